/*
 * Drives OdotaRuutuNäytä through its runs, where -1 closes the progress window and 0 or a larger
 * number such as 45 opens or advances it. The window is looked up among the shared forms under
 * OdotusFormNimi, and the results are read from global flags, the scripted pointer and the form
 * itself. Since that state outlives a test, the fixture sets it up before and clears it after each
 * one.
 */
#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "OdotusTila.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "platform/ui/KehysTila.h"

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
        // Closes a run the test may have left open while the forms still exist, then drops the
        // forms and the screen flag so the next test starts without them.
        OdotaRuutuNäytä(-1);
        PääikkunaToisellaNäytöllä = 0;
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
    // The active form has a notice field but is no progress window. Its caption must stay empty,
    // and no message box may take the window's place.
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

// A bare progress window: only where it stands matters here.
class PaikkaOdotusForm : public test::NoticeForm {
public:
    PaikkaOdotusForm() : NoticeForm(OdotusFormNimi, false) {}
};

TEST_F(ProgressWindow, BesideAMainWindowOnTheSecondScreenEveryRunOpensOnThatScreen)
{
    scripted.screenGeometries = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1024, 768)};
    PääikkunaToisellaNäytöllä = -1;
    // The default instance under the window's name, gone again with the forms at the test's end.
    ui::Form& odotus = ui::forms().instance<PaikkaOdotusForm>();
    odotus.Load();
    // Left starts at 1500 twips on the primary screen, so the second screen gives 1500 + 15360 =
    // 16860. Three runs must all give 16860; a shift added anew on each opening would give 32220
    // on the second.
    odotus.setLeft(1500);
    // The primary screen is 1024 pixels = 15360 twips wide.
    for (int ajo = 1; ajo <= 3; ++ajo) {
        OdotaRuutuNäytä(0);
        EXPECT_EQ(odotus.Left(), 16860) << ajo;
        OdotaRuutuNäytä(-1);
    }
}

}  // namespace
