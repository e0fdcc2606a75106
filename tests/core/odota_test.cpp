/*
 * Tests the busy pointer and the timed wait through scripted UI services, with RuutuAvautumassa
 * deciding whether the hourglass may be taken off.
 */
#include "core/odota.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(Odota, HourglassOnAndOffUnlessAWindowIsOpening)
{
    test::ScriptedUiServices ui;
    RuutuAvautumassa = 0;
    Odota();
    EXPECT_EQ(ui.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(KursoriTila, 11);

    // A nonzero RuutuAvautumassa makes OdotaPois leave both the pointer and KursoriTila as Odota
    // set them.
    RuutuAvautumassa = -1;
    OdotaPois();
    EXPECT_EQ(ui.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(KursoriTila, 11);

    RuutuAvautumassa = 0;
    OdotaPois();
    EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
    EXPECT_EQ(KursoriTila, 0);
}

TEST(Pysahdy, ZeroReturnsAtOnce)
{
    test::ScriptedUiServices ui;
    ui.clockStepPerEvents = 0.1;
    Pysahdy(0);
    EXPECT_EQ(ui.eventPasses, 0);
}

TEST(Pysahdy, ServesEventsUntilTheTimeHasPassed)
{
    test::ScriptedUiServices ui;
    ui.clock = 86399.0;  // the wait spans midnight on the seconds-of-day clock
    // Each event pass moves the clock by 0.25, so a wait of 1.5 takes 6 passes and ends at 86399 +
    // 1.5 = 86400.5.
    ui.clockStepPerEvents = 0.25;
    Pysahdy(1.5F);
    EXPECT_EQ(ui.eventPasses, 6);
    EXPECT_DOUBLE_EQ(ui.clock, 86400.5);
}

}  // namespace
}  // namespace zelvo
