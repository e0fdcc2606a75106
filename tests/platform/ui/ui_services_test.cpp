#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(UiServices, ScriptedServicesAreInstalledForTheirLifetime)
{
    ui::UiServices* before = &ui::uiServices();
    {
        test::ScriptedUiServices scripted;
        EXPECT_EQ(&ui::uiServices(), &scripted);
        scripted.answers.push_back(ui::MessageResult::No);
        ui::MessageRequest question{"ZelvoKp", "Jatketaanko?", ui::MessageButtons::YesNo};
        EXPECT_EQ(ui::uiServices().showMessage(question), ui::MessageResult::No);
        // With nothing queued, the default button answers.
        EXPECT_EQ(ui::uiServices().showMessage(question), ui::MessageResult::Yes);
        EXPECT_EQ(scripted.shown.size(), 2);
        EXPECT_EQ(scripted.lastText(), "Jatketaanko?");
    }
    EXPECT_EQ(&ui::uiServices(), before);
}

TEST(UiServices, QtPointerFollowsTheHourglass)
{
    ui::UiServices& qt = ui::uiServices();
    qt.setMousePointer(ui::MousePointer::Hourglass);
    EXPECT_EQ(qt.mousePointer(), ui::MousePointer::Hourglass);
    qt.setMousePointer(ui::MousePointer::Normal);
    EXPECT_EQ(qt.mousePointer(), ui::MousePointer::Normal);
}
