// The floating field-help label: its place, the area that keeps it alive, and its timer rules on
// the scripted clock and mouse pointer.

#include "ohjeikkuna_kehys.h"

#include "help/ohjeform.h"
#include "platform/ui/KehysTila.h"

namespace zelvo::test {

namespace {

// Drives the label by hand: a request, then single timer ticks at chosen times and pointer places.
// The timer handler is called directly, so no test waits for real time.
class OhjeLappu : public OhjeKehys {
protected:
    // Asks for a label at the pointer (pixels) at the time given.
    void pyydä(QPoint hiiri, double aika)
    {
        ui.cursor = hiiri;
        ui.clock = aika;
        int16_t väli = 0;
        lappu().OhjetietoRuutuun(ikkuna(), nullptr, QStringLiteral("  Tilinumero  "), väli, 1);
    }
    // The default pointer is the point most tests make their request at, so a tick without a place
    // means the mouse has not moved.
    void tikitä(double aika, QPoint hiiri = QPoint(200, 100))
    {
        ui.clock = aika;
        ui.cursor = hiiri;
        lappu().Timer1Tick();
    }
    OhjeForm& lappu() { return ohjeForm(); }
    // A hidden label is recognised by its size, as hiding takes its width or height to zero.
    bool näkyy() { return lappu().ikkunanLeveys() > 0 && lappu().ikkunanKorkeus() > 0; }
};

}  // namespace

TEST_F(OhjeLappu, ARequestAtThePointerPlacesTheLabelAndStartsTheTimer)
{
    OhjeFormAloita();
    ui.cursor = QPoint(200, 100);  // 3000, 1500 twips
    int16_t väli = 0;
    lappu().OhjetietoRuutuun(ikkuna(), nullptr, QStringLiteral("  Tilinumero  "), väli, 1);
    // The interval comes back through the argument and matches the one the timer now runs at.
    EXPECT_EQ(väli, 50);
    EXPECT_EQ(lappu().Timer1Interval(), 50);
    EXPECT_EQ(lappu().ohjeteksti(), QStringLiteral("Tilinumero"));
    // The pointer is at 3000, 1500 twips. The label goes 100 to the left and 100 below it, and the
    // target point, 2900, 1400, lies 100 to the left and 100 above.
    EXPECT_EQ(lappu().ikkunanVasen(), 2900);
    EXPECT_EQ(lappu().ikkunanYlä(), 1600);
    EXPECT_FALSE(näkyy());
    EXPECT_EQ(OhjeKohdeForm, &ikkuna());
    EXPECT_EQ(OhjeKohdeYlä, 1400);
    EXPECT_EQ(OhjeKohdeVasen, 2900);
}

TEST_F(OhjeLappu, ThePointerKeepsTheLabelAliveInsideItsArea)
{
    // The area runs from 100 twips above to 900 below, and from 180 left to 900 right of the point.
    const struct {
        // Offsets in pixels of 15 twips, set on both sides of each limit: 12 pixels left are 180
        // twips and still inside, 13 are 195 and outside. Upwards, 6 pixels are 90 twips and 7 are
        // 105.
        int dx, dy;
        bool sisällä;
    } tapaukset[] = {{-12, 0, true}, {-13, 0, false}, {60, 0, true}, {61, 0, false},
                     {0, -6, true},  {0, -7, false},  {0, 60, true}, {0, 61, false}};
    for (const auto& t : tapaukset) {
        // Asked for anew in each round, since a case outside the area has stopped the timer.
        pyydä(QPoint(200, 100), 1000);
        tikitä(1000.1, QPoint(200 + t.dx, 100 + t.dy));
        EXPECT_EQ(lappu().Timer1Interval() != 0, t.sisällä) << t.dx << "," << t.dy;
    }
}

TEST_F(OhjeLappu, AResetLabelShowsAfterASecondAndGoesAfterFiveUntilThePointerLeaves)
{
    pyydä(QPoint(200, 100), 1000);
    // The one-second wait runs from this first tick, not from the request: at 1002.9 it is 0.9 s
    // old, and at 1003 the label shows.
    tikitä(1002);  // first tick inside, 2 s after the request: waits
    EXPECT_FALSE(näkyy());
    tikitä(1002.9);
    EXPECT_FALSE(näkyy());
    tikitä(1003);
    ASSERT_TRUE(näkyy());
    EXPECT_EQ(lappu().Tag, QStringLiteral("1"));
    EXPECT_EQ(lappu().ikkunanKorkeus(), 225);
    tikitä(1007.9);
    EXPECT_TRUE(näkyy());
    // Five seconds after the label appeared at 1003. The Tag stays "1", which keeps it from
    // showing again while the pointer remains in the area, even at 1030.
    tikitä(1008);
    EXPECT_FALSE(näkyy());
    EXPECT_EQ(lappu().Tag, QStringLiteral("1"));
    tikitä(1030);
    EXPECT_FALSE(näkyy());
    EXPECT_NE(lappu().Timer1Interval(), 0);
    tikitä(1031, QPoint(600, 600));  // leaves
    EXPECT_EQ(lappu().Timer1Interval(), 0);
    EXPECT_EQ(lappu().Tag, QStringLiteral("0"));
    // Leaving stamps the request time with the moment of leaving and clears the arrival time.
    EXPECT_FLOAT_EQ(lappu().OhjePyydetty, 1031);
    EXPECT_FLOAT_EQ(lappu().HiiriSaapui, 0);
}

TEST_F(OhjeLappu, WithinOneAndAHalfSecondsOfTheRequestTheLabelShowsAtTheFirstTick)
{
    pyydä(QPoint(200, 100), 1000);
    // Exactly 1.5 s after the request still counts as in time. The second request below is ticked
    // at 1.6 s and has to wait.
    tikitä(1001.5);
    EXPECT_TRUE(näkyy());
    tikitä(1010, QPoint(600, 600));  // leaves
    pyydä(QPoint(200, 100), 2000);
    tikitä(2001.6);
    EXPECT_FALSE(näkyy());
}

TEST_F(OhjeLappu, ALabelOfAnInactiveWindowWaits)
{
    pyydä(QPoint(200, 100), 1000);
    ikkuna().Hide();
    // One second after the request the label would show over an active window. Here the arrival
    // time stays 0 and the timer keeps running, so the label is only put off.
    tikitä(1001);
    EXPECT_FALSE(näkyy());
    EXPECT_FLOAT_EQ(lappu().HiiriSaapui, 0);
    EXPECT_NE(lappu().Timer1Interval(), 0);
}

TEST_F(OhjeLappu, ALabelAtTheScreenEdgeIsMovedInside)
{
    // The scripted screen is 1024 × 768 pixels: 15360 × 11520 twips.
    pyydä(QPoint(1020, 760), 1000);
    tikitä(1000.1, QPoint(1020, 760));
    ASSERT_TRUE(näkyy());
    EXPECT_EQ(lappu().ikkunanVasen(), 15360 - lappu().ikkunanLeveys());
    EXPECT_EQ(lappu().ikkunanYlä(), 11520 - 225);
    // At 30 twips from the left the usual place would be -70, and the label is held at 1.
    pyydä(QPoint(2, 0), 2000);
    tikitä(2000.1, QPoint(2, 0));
    ASSERT_TRUE(näkyy());
    EXPECT_EQ(lappu().ikkunanVasen(), 1);
    EXPECT_EQ(lappu().ikkunanYlä(), 100);
}

TEST_F(OhjeLappu, TakingTheLabelOffTheScreenLeavesTheTimerToHideIt)
{
    pyydä(QPoint(200, 100), 1000);
    tikitä(1000.1);
    ASSERT_TRUE(näkyy());
    // This only moves the label above the screen and clears its target. The next tick then hides
    // it and stops the timer, although the pointer has not moved.
    lappu().OhjetietoPoisRuudusta();
    EXPECT_EQ(lappu().ikkunanYlä(), -300);
    EXPECT_EQ(OhjeKohdeYlä, 0);
    EXPECT_FLOAT_EQ(lappu().OhjeNäytetty, 0);
    EXPECT_NE(lappu().Timer1Interval(), 0);
    tikitä(1000.2);
    EXPECT_FALSE(näkyy());
    EXPECT_EQ(lappu().Timer1Interval(), 0);
}

TEST_F(OhjeLappu, ALabelForAControlIsSeenAtOnceUnderIt)
{
    OhjeTestiForm& lomake = ikkuna();
    ui::Control& kenttä = *lomake.control(QStringLiteral("Teksti"));
    lappu().KontrollinOhjeNäytä(lomake, kenttä, QStringLiteral("Tilin numero"));
    EXPECT_TRUE(näkyy());
    // Width less ScaleWidth is the window's frame, which takes the control's place from the client
    // area to the screen. The height works the same way with the title bar, less 60 twips.
    EXPECT_EQ(OhjeKohdeVasen, lomake.Left() + kenttä.Left() + lomake.Width() - lomake.ScaleWidth());
    EXPECT_EQ(OhjeKohdeYlä, lomake.Top() + kenttä.Top() + lomake.Height() - lomake.ScaleHeight() - 60);
    EXPECT_EQ(lappu().ikkunanYlä(), OhjeKohdeYlä + kenttä.Height());
    EXPECT_EQ(lappu().ikkunanVasen(), lomake.Left() + kenttä.Left() + kenttä.Width() - 200);
    EXPECT_EQ(lappu().Timer1Interval(), 50);
    // Unlike taking the label off the screen, this hides it, stops the timer and resets the Tag at
    // once, without waiting for a tick.
    lappu().OhjetietoPiilota();
    EXPECT_FALSE(näkyy());
    EXPECT_EQ(lappu().Timer1Interval(), 0);
    EXPECT_EQ(lappu().Tag, QStringLiteral("0"));
}

}  // namespace zelvo::test
