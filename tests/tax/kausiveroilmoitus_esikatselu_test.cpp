// The periodic tax return printed from its own window into the preview, worked there with the
// mouse as a user does: the page scroller's arrows and track, and "Tulosta kaikki" on a machine
// without printers, which keeps the return as a PDF file.

#include "Kausiveroilmoitustesti.h"
#include "Pdfteksti.h"

#include "tax/KausiveroilmoitusForm.h"

#include "database/tietojensiirto.h"
#include "forms/kontrollikoukut.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRuutu.h"
#include "printing/tulostusasennus.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace zelvo::test {
namespace {

// Drives the return's window and the print preview with real mouse events, on top of the tax
// return fixture. The fixture copies the global preview and form hooks before installing the
// program's own, and the teardown writes the copies back, so the changes do not reach later tests.
// Each test prints from the return's window first and then works in the preview that the helper
// returns. Scroll bar clicks are aimed at points worked out from the style and the bar's state at
// that moment.
class Kausiveroilmoituksenesikatselu : public Kausiveroilmoitustesti {
protected:
    void aineisto() override
    {
        Kausiveroilmoitustesti::aineisto();
        // The program's preview and form hooks, put back as they were after the test.
        avaa_ = TulostusEsikatseluAvaa;
        valmis_ = TulostusEsikatseluValmis;
        kenttä_ = TulostusParametriKenttä;
        taulukot_ = TaulukotEsikatseluunKoukku;
        runko_ = runkoKoukut();
        flex_ = flexValikkoKoukut();
        lomake_ = ui::formEventHooks();
        // The installers must run after the copies above; otherwise the copies could hold the
        // installed hooks and the teardown would put those back.
        TulostusAsenna();
        LomakeKehysAsenna();
    }
    void TearDown() override
    {
        // The preview is reached through a global accessor, so a window left loaded would carry
        // over into the next test. It is unloaded while the hooks it was opened with are still in
        // place.
        if (Esikatseluruutu().isLoaded())
            Esikatseluruutu().Unload();
        TulostusEsikatseluAvaa = avaa_;
        TulostusEsikatseluValmis = valmis_;
        TulostusParametriKenttä = kenttä_;
        TaulukotEsikatseluunKoukku = taulukot_;
        runkoKoukut() = runko_;
        flexValikkoKoukut() = flex_;
        ui::formEventHooks() = lomake_;
        Kausiveroilmoitustesti::TearDown();
    }
    // March's VAT part printed with a click on the window's button.
    TulRuutu& tulostaIkkunasta()
    {
        KausiveroilmoitusForm& ikkuna = ui::forms().instance<KausiveroilmoitusForm>();
        ikkuna.Aloitus();
        ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
        QTest::mouseClick(ikkuna.c(QStringLiteral("Tulosta")).widget(), Qt::LeftButton);
        // The reference comes back whether or not the preview opened, so callers check isLoaded()
        // before using it.
        return Esikatseluruutu();
    }
    // The middle of a part of the scroll bar (an arrow, the track beside the thumb).
    static QPoint kohta(QScrollBar& palkki, QStyle::SubControl osa)
    {
        // QScrollBar's own initStyleOption is protected, so the option is filled by hand. The
        // thumb's place and size follow from the range, position and page step, so the point must
        // be computed anew for each click.
        QStyleOptionSlider valinnat;
        valinnat.initFrom(&palkki);
        valinnat.orientation = palkki.orientation();
        valinnat.minimum = palkki.minimum();
        valinnat.maximum = palkki.maximum();
        valinnat.sliderPosition = palkki.sliderPosition();
        valinnat.sliderValue = palkki.value();
        valinnat.singleStep = palkki.singleStep();
        valinnat.pageStep = palkki.pageStep();
        valinnat.subControls = QStyle::SC_All;
        return palkki.style()->subControlRect(QStyle::CC_ScrollBar, &valinnat, osa, &palkki).center();
    }

private:
    // Held by value, so that reassigning the globals leaves these copies untouched.
    std::function<void()> avaa_;
    std::function<void(std::shared_ptr<const print::PrintDocument>)> valmis_;
    std::function<QVariant(const QString&)> kenttä_;
    std::function<bool(const QString&, const QStringList&)> taulukot_;
    RunkoKoukut runko_;
    FlexValikkoKoukut flex_;
    ui::FormEventHooks lomake_;
};

TEST_F(Kausiveroilmoituksenesikatselu, ThePageScrollerTurnsThePagesUnderTheMouse)
{
    TulRuutu& ruutu = tulostaIkkunasta();
    ASSERT_TRUE(ruutu.isLoaded()) << ui.lastText().toStdString();
    const int sivuja = ruutu.VSPrinter().pageCount();
    // The clicks go from page 1 to 2 and then past 2, which takes at least three pages.
    ASSERT_GE(sivuja, 3);
    auto* palkki = ruutu.control(QStringLiteral("SivunroScroll"))->widgetAs<QScrollBar>();
    ASSERT_TRUE(palkki->isVisible());
    EXPECT_EQ(ruutu.VSPrinter().page(), 1);
    QTest::mouseClick(palkki, Qt::LeftButton, {}, kohta(*palkki, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(ruutu.VSPrinter().page(), 2);
    QTest::mouseClick(palkki, Qt::LeftButton, {}, kohta(*palkki, QStyle::SC_ScrollBarAddPage));
    EXPECT_GT(ruutu.VSPrinter().page(), 2);
    QTest::mouseClick(palkki, Qt::LeftButton, {}, kohta(*palkki, QStyle::SC_ScrollBarSubLine));
    // The page reached depends on how far the track click jumped, so it is read here and the bar
    // and caption are compared with it: page 3 of 5 reads "Sivu  3 ( 5)".
    const int sivu = ruutu.VSPrinter().page();
    EXPECT_EQ(palkki->value(), sivu);
    EXPECT_EQ(ruutu.control(QStringLiteral("SivunroTeksti"))->Caption(),
              QStringLiteral("Sivu  %1 ( %2)").arg(sivu).arg(sivuja));
}

TEST_F(Kausiveroilmoituksenesikatselu, WithoutPrintersPrintingAllKeepsTheReturnAsAPdfFile)
{
    TulRuutu& ruutu = tulostaIkkunasta();
    ASSERT_TRUE(ruutu.isLoaded()) << ui.lastText().toStdString();
    ui.printers.clear();
    const QString pdf = ohjelma.filePath(QStringLiteral("Kausiveroilmoitus.pdf"));
    // The answer is queued before the click, because mouseClick delivers its events before it
    // returns.
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    // Earlier messages are dropped so that the emptiness check covers only what the click shows.
    ui.shown.clear();
    QTest::mouseClick(ruutu.control(QStringLiteral("TulostaTeksti"))->widget(), Qt::LeftButton);
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.lastText().toStdString();
    EXPECT_EQ(ruutu.control(QStringLiteral("Huomautusteksti"))->Caption(),
              QStringLiteral("Tallennettiin koko tulostus (%1 sivua) pdf-muodossa tiedostoon ").arg(ruutu.VSPrinter().pageCount()) + pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const std::optional<QString> teksti = PdfTeksti(pdf);
    // The skip comes last, so the caption and the file's existence are checked even where the text
    // cannot be extracted.
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(teksti->contains(QStringLiteral("Käsitelty alv-kausi: 2011 Maaliskuu"))) << teksti->toStdString();
}

}  // namespace
}  // namespace zelvo::test
