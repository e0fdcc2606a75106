/*
 * Checks when FokusAseta may move the keyboard focus and when it must leave it alone. The fixture
 * zeroes the ring of times and both flags, activates a real form and gives the focus to the window
 * itself, so a focused box shows that a call moved it.
 */
#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/fokus.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/KehysTila.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class FocusGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunkoTila::FokusAjat.fill(0);
        RunkoTila::FokusIndeksi = 0;
        ViestiToistoEsto = 0;
        SelausKäynnissä = 0;
        scripted.clock = 36000;
        test::activate(form);
        box = form.field();
        form.window()->setFocus();
    }
    void TearDown() override { ui::forms().reset(); }

    test::ScriptedUiServices scripted;
    test::NoticeForm& form = ui::forms().create<test::NoticeForm>("Lomake");
    ui::Control* box = nullptr;
};

TEST_F(FocusGuard, ElevenMovesInTwoSecondsThenRefuses)
{
    int moved = 0;
    for (int call = 1; call <= 12; ++call) {
        // Takes the focus back from the box, as otherwise a refused call would still be counted as
        // a move.
        form.window()->setFocus();
        QCoreApplication::processEvents();
        FokusAseta(box);
        if (box->widget()->hasFocus())
            ++moved;
        // The twelve calls start 0.05 s apart, from 36000 to 36000.55, well inside two seconds, so
        // one of them is refused.
        scripted.clock += 0.05;
    }
    EXPECT_EQ(moved, 11);
    // Two seconds later the ring slot is free again.
    scripted.clock += 2;
    form.window()->setFocus();
    FokusAseta(box);
    EXPECT_TRUE(box->widget()->hasFocus());
}

TEST_F(FocusGuard, AfterABurstOfBoxesTheNextMoveOnlyClearsTheFlag)
{
    ViestiToistoEsto = -1;
    FokusAseta(box);
    EXPECT_EQ(ViestiToistoEsto, 0);
    EXPECT_FALSE(box->widget()->hasFocus());
    scripted.clock += 1;
    FokusAseta(box);
    EXPECT_TRUE(box->widget()->hasFocus());
}

TEST_F(FocusGuard, NothingMovesWhileABrowseFillsItsList)
{
    SelausKäynnissä = -1;
    FokusAseta(box);
    EXPECT_FALSE(box->widget()->hasFocus());
    EXPECT_EQ(RunkoTila::FokusIndeksi, 0);  // the ring does not even advance
    // Cleared first, so that the null control is not stopped by the browse flag.
    SelausKäynnissä = 0;
    FokusAseta(nullptr);  // no control: no error
}

}  // namespace
