#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "OdotusTila.h"
#include "core/odota.h"
#include "core/odotusruutu.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::OdotusTilaAlusta();
    }
    void TearDown() override
    {
        OdotaRuutuNäytä(-1);
        ui::forms().reset();
    }

    test::ScriptedUiServices scripted;
};

TEST_F(ProgressWindow, ClosingWhileClosedOnlyClearsTheFlagsAndSetsTheHourglass)
{
    OdotusKeskeytetty = -1;
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-1);
    EXPECT_EQ(OdotusKeskeytetty, 0);
    EXPECT_EQ(OdotusKeskeytettävissä, 0);
    EXPECT_EQ(scripted.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(ui::forms().peek(OdotusFormNimi), nullptr);  // never made, never shown
}

TEST_F(ProgressWindow, WithoutAWindowNothingIsShownAndTheFlagsFollow)
{
    test::NoticeForm& form = ui::forms().create<test::NoticeForm>("Lomake");
    test::activate(form);
    OdotaRuutuNäytä(0);
    OdotaRuutuNäytä(45);
    EXPECT_EQ(scripted.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(form.notice()->Caption(), "");
    EXPECT_TRUE(scripted.shown.isEmpty());
    OdotusKeskeytetty = -1;
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-1);
    EXPECT_EQ(OdotusKeskeytetty, 0);
    EXPECT_EQ(OdotusKeskeytettävissä, 0);
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
    EXPECT_TRUE(scripted.shown.isEmpty());
}

}  // namespace
