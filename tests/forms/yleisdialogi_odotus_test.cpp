// The wait box on its own window: the percentage and the gauge, the text and the cancel button,
// and the notice line that stands in for it under a modal dialog.

#include "Kehys.h"
#include "OdotusTila.h"

#include "core/odota.h"
#include "core/odotusruutu.h"
#include "forms/yleisdialogi.h"
#include "forms/yleisdialogi_odotus.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>

using namespace zelvo;

namespace {

class Odotusruutu : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        YleisdialogiAsenna();
        test::OdotusTilaAlusta();
    }
    void TearDown() override
    {
        OdotaRuutuNäytä(-1);
        Kehys::TearDown();
    }

    ui::Form& window() { return *ui::forms().instance(OdotusFormNimi); }
    QString percent() { return window().control("OdotusProsenttia")->Caption(); }
    ui::CanvasBox& gauge() { return *window().control("PictureGauge")->widgetAs<ui::CanvasBox>(); }
};

TEST_F(Odotusruutu, IsTheRegisteredWindow)
{
    OdotaRuutuNäytä(0);
    EXPECT_NE(dynamic_cast<OdotusForm*>(&window()), nullptr);
    EXPECT_EQ(window().Caption(), "Odota");
}

TEST_F(Odotusruutu, PercentagesShowTheirWholePartUpTo100)
{
    struct Case {
        double code;
        QString shown;
    };
    for (const Case& c : {Case{37.8, "37%"}, Case{150, "100%"}, Case{0, "0%"}}) {
        OdotaRuutuNäytä(c.code);
        EXPECT_EQ(percent(), c.shown) << c.code;
        OdotaRuutuNäytä(-1);
    }
    OdotaRuutuNäytä(20);
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(window().control("Odotusteksti")->Caption(), "Lasketaan");
    ASSERT_EQ(gauge().boxes().size(), 1);
    EXPECT_EQ(gauge().boxes()[0].area, QRectF(QPointF(0, 9), QPointF(20, 90)));
    EXPECT_EQ(gauge().boxes()[0].colour, ui::toQColor(ui::QBColor(12)));
    OdotaRuutuNäytä(45);
    ASSERT_EQ(gauge().boxes().size(), 2);
    EXPECT_EQ(gauge().boxes()[1].area.left(), 20);  // only the new strip
    OdotaRuutuNäytä(-1);
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(percent(), "0 %");
    EXPECT_EQ(RunkoTila::OdotusViimeProsentti, -2);
    EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
}

TEST_F(Odotusruutu, TheSamePercentageTwiceDrawsNothing)
{
    OdotaRuutuNäytä(30);
    ui.setMousePointer(ui::MousePointer::Normal);
    const qsizetype drawn = gauge().boxes().size();
    OdotaRuutuNäytä(30.4);
    EXPECT_EQ(gauge().boxes().size(), drawn);
    EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
}

TEST_F(Odotusruutu, ASubRangeFillsItsShare)
{
    OdotaRuutuNäytä(0);
    OdotusAlueAlku = 50;
    OdotusAlueLaajuus = 25;
    OdotaRuutuNäytä(40);
    EXPECT_EQ(percent(), "60%");
    OdotusTeksti = "Uusi";
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-2);  // ignored, the flag kept
    EXPECT_EQ(window().control("Odotusteksti")->Caption(), "Lasketaan");
    EXPECT_EQ(OdotusKeskeytettävissä, -1);
    OdotaRuutuNäytä(-4);
    EXPECT_EQ(OdotusKeskeytettävissä, 0);
    EXPECT_TRUE(window().Visible());
    OdotusAlueAlku = 0;
}

TEST_F(Odotusruutu, ACancelHoldsUntilTheDisplayCloses)
{
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    ui::Control* cancel = window().control("Keskeytä");
    EXPECT_TRUE(cancel->Visible());
    EXPECT_EQ(OdotusKeskeytettävissä, 0);
    cancel->Click();
    EXPECT_EQ(OdotusKeskeytetty, -1);
    EXPECT_FALSE(cancel->Visible());
    EXPECT_TRUE(window().control("KeskeytettyTeksti")->Visible());
    OdotaRuutuNäytä(50);
    EXPECT_EQ(OdotusKeskeytetty, -1);
    OdotaRuutuNäytä(-1);
    EXPECT_EQ(OdotusKeskeytetty, 0);
    EXPECT_FALSE(window().control("KeskeytettyTeksti")->Visible());
}

TEST_F(Odotusruutu, UnderAModalDialogTheNoticeLineShowsTheProgress)
{
    test::KehysForm& dialog = ui::forms().create<test::KehysForm>("Dialogi");
    QString duringRun;
    bool redBold = false;
    QString afterClose;
    bool restored = false;
    ui.modalActions.push_back([&](QWidget&) {
        OdotaRuutuNäytä(0);
        ui.clock += 5;
        OdotaRuutuNäytä(45);
        duringRun = dialog.control("Huomautusteksti")->Caption();
        redBold = dialog.control("Huomautusteksti")->ForeColor() == ui::QBColor(4) && dialog.control("Huomautusteksti")->FontBold();
        ui.clock += 5;
        OdotaRuutuNäytä(-1);
        afterClose = dialog.control("Huomautusteksti")->Caption();
        restored = dialog.control("Huomautusteksti")->ForeColor() == ui::QBColor(0) && !dialog.control("Huomautusteksti")->FontBold();
    });
    dialog.Load();
    QApplication::setActiveWindow(dialog.window());
    dialog.Show(true);
    EXPECT_EQ(duringRun, "ODOTA! Lasketaan 45%");
    EXPECT_TRUE(redBold);
    EXPECT_EQ(afterClose, "");
    EXPECT_TRUE(restored);
    EXPECT_FALSE(window().Visible());
    // The next run opens the window again.
    OdotaRuutuNäytä(10);
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(RunkoTila::OdotusHuomautusrivillä, 0);
}

}  // namespace
