// Where windows open: beside the window they are opened from, and wholly on the free area of the
// screen with their frame, however their place was given.

#include "platform/ui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace zelvo::ui {
namespace {

const QRect Näyttö(0, 0, 1280, 1000);
const QMargins Kehys(4, 30, 4, 4);

TEST(WindowPlacement, APlaceIsMovedAndIfNeedBeShrunkUntilTheFramedWindowIsOnTheScreen)
{
    struct Tapaus {
        const char* nimi;
        QRect paikka;
        QRect tulos;
    } tapaukset[] = {
        {"on the screen already", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"lower edge below the screen", {400, 450, 800, 600}, {400, 396, 800, 600}},
        {"title bar above the screen", {100, 1, 800, 600}, {100, 30, 800, 600}},
        {"right edge past the screen", {700, 100, 800, 600}, {476, 100, 800, 600}},
        {"left of the screen", {-50, 100, 800, 600}, {4, 100, 800, 600}},
        {"taller than the screen", {100, 100, 800, 1200}, {100, 30, 800, 966}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const QRect tulos = keptInside(t.paikka, Kehys, Näyttö);
        EXPECT_EQ(tulos, t.tulos);
        EXPECT_TRUE(Näyttö.contains(tulos.marginsAdded(Kehys)));
    }
}

TEST(WindowPlacement, ANewWindowOpensBesideTheWindowItWasOpenedFromElseInTheMiddle)
{
    const QRect pää(200, 150, 900, 600);
    EXPECT_EQ(firstPlace({853, 613}, Kehys, &pää, Näyttö), QRect(QPoint(240, 190), QSize(853, 613)));
    // Beside a main window low on the screen the new window is moved up to stay on it.
    const QRect alhaalla(200, 500, 900, 450);
    EXPECT_EQ(firstPlace({853, 613}, Kehys, &alhaalla, Näyttö), QRect(QPoint(240, 383), QSize(853, 613)));
    EXPECT_EQ(firstPlace({640, 400}, Kehys, nullptr, Näyttö).center(), Näyttö.center());
}

}  // namespace
}  // namespace zelvo::ui
