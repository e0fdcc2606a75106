/*
 * Drives the print preview window the way a user would, by clicking, typing and scrolling its
 * named controls, and checks the result in its pages, its notice text and the print calls. The
 * fixture installs the printing module over faked printers and dialogs, and most tests then build
 * a short job and act on the window it opens. Dialog answers are queued before the action that
 * asks for them, because that call returns only once the dialog is over. Commands of the popup
 * menu travel through the global PopupKomento, and the chosen printer through TulostusKirjoitin.
 * Both outlive a single call, so the order of the steps within a test matters.
 */
#include "TulostusTesti.h"

#include "core/kysymykset.h"
#include "core/odotusruutu.h"
#include "core/valitysmuuttujat.h"
#include "database/tietojensiirto.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRuutu.h"
#include "printing/kirjoittimet.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostusasennus.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QScrollBar>

namespace zelvo::test {

// Holds two printers, Laser as the default and Tarrat as the one to change to, so a test can tell
// a choice from the list apart from the default.
class PreviewTest : public TulostusTesti {
protected:
    void SetUp() override
    {
        TulostusTesti::SetUp();
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrat")};
        ui.defaultPrinter = QStringLiteral("Laser");
        // TulostusAsenna may put its own value in this variable. The value left by the base SetUp
        // is kept over the call and put back, so the tests run with the fixture's one.
        const auto yrityksenKentät = TulostusParametriKenttä;
        TulostusAsenna();
        TulostusParametriKenttä = yrityksenKentät;
    }
    void TearDown() override
    {
        // The hooks are global and would still point to the printing module after the test, so
        // they are cleared before the base class takes its own parts down.
        runkoKoukut().ikkunaTulosta = nullptr;
        runkoKoukut().tekstiEsikatseluun = nullptr;
        TulostusTesti::TearDown();
    }

    // A preview job of three pages; "Toinen sivu" stands on page 2.
    TulRuutu& kolmeSivua()
    {
        // Two page breaks make three pages: the last break opens page 3, which stays without text.
        esikatselu([] {
            VsPrinterTable(QStringLiteral(">2000;Ensimmäinen sivu;"));
            VsPrinterSivunsiirto();
            VsPrinterTable(QStringLiteral(">2000;Toinen sivu;"));
            VsPrinterSivunsiirto();
        });
        return Esikatseluruutu();
    }

    // Fetches the control anew on each call, so it follows the current preview window. The name
    // and index must exist on the form, as the pointer is dereferenced at once. An index is given
    // for control arrays such as Tulostustapa.
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *Esikatseluruutu().control(nimi, indeksi); }
    QString huomautus() { return c(QStringLiteral("Huomautusteksti")).Caption(); }
};

TEST_F(PreviewTest, JobEndLeavesTheScrollerOverThePagesAndTheZoomApplied)
{
    TulRuutu& ruutu = kolmeSivua();
    ASSERT_TRUE(ruutu.isLoaded());
    EXPECT_EQ(ruutu.Caption(), QStringLiteral("Tulostuksen katseluruutu"));
    EXPECT_EQ(ruutu.VSPrinter().pageCount(), 3);
    EXPECT_EQ(ruutu.VSPrinter().page(), 1);
    auto* palkki = c(QStringLiteral("SivunroScroll")).widgetAs<QScrollBar>();
    // The scroller runs from 1 to the page count, so its value is the page number itself with no
    // offset.
    EXPECT_EQ(palkki->minimum(), 1);
    EXPECT_EQ(palkki->maximum(), 3);
    // Both numbers are padded to two characters, hence the extra space before 1 and before 3.
    EXPECT_EQ(c(QStringLiteral("SivunroTeksti")).Caption(), QStringLiteral("Sivu  1 ( 3)"));
    EXPECT_DOUBLE_EQ(ruutu.VSPrinter().zoom(), 100);
    EXPECT_EQ(c(QStringLiteral("Kirjoitinvalinta")).Text(), QStringLiteral("Laser"));
    // A chosen option has the value -1, not 1. Index 0 is portrait and index 1 landscape.
    EXPECT_EQ(c(QStringLiteral("Tulostustapa"), 0).Value(), -1);

    c(QStringLiteral("SivunroScroll")).setValue(3);
    EXPECT_EQ(ruutu.VSPrinter().page(), 3);
    EXPECT_EQ(c(QStringLiteral("SivunroTeksti")).Caption(), QStringLiteral("Sivu  3 ( 3)"));
}

TEST_F(PreviewTest, PageKeysStepThePagesAndAreConsumedAtTheEnds)
{
    TulRuutu& ruutu = kolmeSivua();
    ui::Control& sulje = c(QStringLiteral("Sulje"));
    int16_t vaihto = 0;
    // The key code is passed by reference and the handler sets it to 0 to consume it, so it has to
    // be a variable and not a literal.
    int16_t näppäin = 33;  // Page Up on the first page
    ruutu.onKeyDown(sulje, näppäin, vaihto);
    EXPECT_EQ(näppäin, 0);
    EXPECT_EQ(ruutu.VSPrinter().page(), 1);
    // Three presses from page 1 go to 2, to 3, and then stay on 3; the last one must be consumed
    // too, though the page does not change.
    for (int i = 0; i < 3; ++i) {
        // Page Down, set again on every round because the previous call left 0 here.
        näppäin = 34;
        ruutu.onKeyDown(sulje, näppäin, vaihto);
        EXPECT_EQ(näppäin, 0);
    }
    EXPECT_EQ(ruutu.VSPrinter().page(), 3);
}

// The text typed in the zoom box and the zoom percent expected after it; 100 is also what a new
// job starts with, so it marks input that was refused.
struct ZoomTapaus {
    QString kirjoitettu;
    double zoom;
};

class PreviewZoomTest : public PreviewTest, public ::testing::WithParamInterface<ZoomTapaus> {};

TEST_P(PreviewZoomTest, TypedZoomIsAppliedOnlyInsideItsRange)
{
    TulRuutu& ruutu = kolmeSivua();
    c(QStringLiteral("cmbZoom")).setText(GetParam().kirjoitettu);
    EXPECT_DOUBLE_EQ(ruutu.VSPrinter().zoom(), GetParam().zoom);
}

// Both limits are outside the range: 20 and 500 leave the zoom at 100, while 21 and 499 are taken.
// Text without a number is ignored, and a percent sign after the number does no harm.
INSTANTIATE_TEST_SUITE_P(Zoom, PreviewZoomTest,
                         ::testing::Values(ZoomTapaus{QStringLiteral("20"), 100}, ZoomTapaus{QStringLiteral("21"), 21},
                                           ZoomTapaus{QStringLiteral("499"), 499}, ZoomTapaus{QStringLiteral("500"), 100},
                                           ZoomTapaus{QStringLiteral("abc"), 100}, ZoomTapaus{QStringLiteral("150%"), 150}));

TEST_F(PreviewTest, ChosenZoomFromTheList)
{
    TulRuutu& ruutu = kolmeSivua();
    // List rows count from 0, so this picks the second one, 50 percent.
    c(QStringLiteral("cmbZoom")).setListIndex(1);
    EXPECT_DOUBLE_EQ(ruutu.VSPrinter().zoom(), 50);
}

TEST_F(PreviewTest, LandscapeRefusedByThePrinterStaysPortraitWithANotice)
{
    TulRuutu& ruutu = kolmeSivua();
    // The first click succeeds, which proves that the portrait seen later comes from the refusal
    // and not from a click that did nothing.
    c(QStringLiteral("Tulostustapa"), 1).Click();
    EXPECT_EQ(ruutu.Orientation(), print::Orientation::Landscape);
    vaakaMahdollinen = false;
    // Landscape is already chosen here, yet the click must ask the printer again and fall back,
    // moving the option mark along with the orientation.
    c(QStringLiteral("Tulostustapa"), 1).Click();
    EXPECT_EQ(ruutu.Orientation(), print::Orientation::Portrait);
    EXPECT_EQ(c(QStringLiteral("Tulostustapa"), 0).Value(), -1);
    EXPECT_EQ(huomautus(), QStringLiteral("Käytössä oleva kirjoitin ei voi tulostaa vaakasuunnassa"));
}

TEST_F(PreviewTest, PrintingTheShownPageUsesThePrinterOfTheList)
{
    kolmeSivua();
    c(QStringLiteral("SivunroScroll")).setValue(2);
    // Row 1 is Tarrat, the printer that is not the default, so a print that ignored the list would
    // go to Laser and fail the check.
    c(QStringLiteral("Kirjoitinvalinta")).setListIndex(1);
    c(QStringLiteral("TulostaSivu")).Click();
    ASSERT_EQ(tulostetut.size(), 1);
    EXPECT_EQ(tulostetut[0].kirjoitin, QStringLiteral("Tarrat"));
    EXPECT_EQ(tulostetut[0].ensimmäinen, 2);
    EXPECT_EQ(tulostetut[0].viimeinen, 2);
    EXPECT_EQ(huomautus(), QStringLiteral("Sivu tulostettu kirjoittimelle: Tarrat"));
}

TEST_F(PreviewTest, PrintingAllPagesGoesPageByPageAndStopsOnCancel)
{
    TulRuutu& ruutu = kolmeSivua();
    c(QStringLiteral("TulostaTeksti")).Click();
    // Three pages give three separate print calls and not one call for the range 1 to 3; this is
    // what lets a cancel take effect between pages.
    ASSERT_EQ(tulostetut.size(), 3);
    EXPECT_EQ(tulostetut[2].ensimmäinen, 3);
    EXPECT_EQ(huomautus(), QStringLiteral("Tulostettiin kirjoittimelle: Laser"));

    tulostetut.clear();
    // The success notice of the first run would otherwise still be there and hide whether the
    // cancelled run wrote one.
    c(QStringLiteral("Huomautusteksti")).setCaption(QString());
    // Runs after each page has been recorded. With two entries in the list it raises the cancel
    // flag, so page 3 is not sent and the preview stays on page 2.
    tulostettaessa = [this] {
        if (tulostetut.size() == 2) {
            OdotusKeskeytetty = -1;
        }
    };
    c(QStringLiteral("TulostaTeksti")).Click();
    EXPECT_EQ(tulostetut.size(), 2);
    EXPECT_EQ(ruutu.VSPrinter().page(), 2);
    EXPECT_TRUE(huomautus().isEmpty());
}

TEST_F(PreviewTest, AFailedPrintIsToldOnceAndNeverAsASuccess)
{
    kolmeSivua();
    tulostusEpäonnistuu = true;
    // Counts only the boxes with the failure text, so the test catches both a missing message and
    // one repeated for each page.
    const auto epäonnistumisia = [this] {
        int n = 0;
        for (const auto& laatikko : ui.shown)
            n += laatikko.text == QStringLiteral("Tulostus kirjoittimelle ei onnistunut");
        return n;
    };
    ui.shown.clear();
    c(QStringLiteral("TulostaSivu")).Click();
    EXPECT_EQ(epäonnistumisia(), 1);
    EXPECT_TRUE(huomautus().isEmpty());

    ui.shown.clear();
    c(QStringLiteral("TulostaTeksti")).Click();
    // Failed attempts are recorded as well: one from the single page and one from the full print.
    // Going on after the failure would make it four.
    EXPECT_EQ(tulostetut.size(), 2) << "the page shown, then page 1 of all pages, where it stopped";
    EXPECT_EQ(epäonnistumisia(), 1);
    EXPECT_TRUE(huomautus().isEmpty());
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

// Without printers the print buttons save the whole print or the shown page as a PDF file.
TEST_F(PreviewTest, WithoutPrintersTheButtonsSaveThePrintAsPdf)
{
    const struct {
        const char* nappi;
        const char* tiedosto;
        int sivuja;
        const char* huomautus;
    } tapaukset[] = {{"TulostaTeksti", "kaikki", 3, "Tallennettiin koko tulostus (3 sivua) pdf-muodossa tiedostoon "},
                     {"TulostaSivu", "sivu", 1, "Tallennettiin sivu 2 pdf-muodossa tiedostoon "}};
    for (const auto& t : tapaukset) {
        TulRuutu& ruutu = kolmeSivua();
        // The list is emptied only after the job is ready, so the buttons have to look at the
        // printers when clicked, not when the window opened.
        ui.printers.clear();
        // Page 2 is the one saved by TulostaSivu, and for TulostaTeksti it shows that saving all
        // the pages does not move the preview.
        c(QStringLiteral("SivunroScroll")).setValue(2);
        const QString nimi = kansio.filePath(QString::fromUtf8(t.tiedosto) + QStringLiteral(".pdf"));
        ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
        ui.shown.clear();
        c(QString::fromUtf8(t.nappi)).Click();
        EXPECT_TRUE(ui.shown.isEmpty()) << t.nappi << ": " << ui.lastText().toStdString();
        EXPECT_TRUE(tulostetut.empty()) << t.nappi;
        EXPECT_EQ(huomautus(), QString::fromUtf8(t.huomautus) + nimi) << t.nappi;
        QFile pdf(nimi);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << t.nappi;
        // Counts the page objects in the raw file. The closing slash matters: without it the
        // /Type/Pages node of the page tree would be counted too.
        EXPECT_EQ(pdf.readAll().count("/Type/Page/"), t.sivuja) << t.nappi;
        EXPECT_EQ(ruutu.VSPrinter().page(), 2) << t.nappi;
        // The next round builds its job with printers present again.
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrat")};
    }
}

TEST_F(PreviewTest, PreviewAndPrinterLayAnOfficialFormOutOnTheChosenPrintersPaper)
{
    // "Tarrat" cannot print the outer 500 twips on each side, nor 600 at the top and bottom.
    kirjoitinpalvelut().paperi = [](const QString& kirjoitin) {
        // Paper width and height in twips, then the printable width and height. Tarrat loses 1000
        // across and 1200 down, so its area starts at (500, 600); the other printer loses 680 both
        // ways and would start at (340, 340). A layout made for the wrong printer therefore shows
        // in the origin.
        return kirjoitin == QStringLiteral("Tarrat") ? print::PageGeometry{11906, 16838, 11906 - 1000, 16838 - 1200}
                                                     : print::PageGeometry{11906, 16838, 11906 - 680, 16838 - 680};
    };
    struct Paperilla {
        QPointF alku;        // where the printable area starts on the paper
        QPointF lomakkeella; // where the text stands on the paper
    };
    // Finds the text on a page numbered from 1 and gives its place on the paper: items are placed
    // relative to the page origin, so the two are added. If the text is missing, the point (-1,
    // -1) makes the position checks fail.
    const auto paperilla = [](const print::PrintDocument& dokumentti, int sivu) {
        const print::Page& s = dokumentti.pages().at(size_t(sivu - 1));
        for (const print::PageItem& osa : s.items)
            if (const auto* t = std::get_if<print::TextItem>(&osa); t && t->text == QStringLiteral("Y-tunnus"))
                return Paperilla{s.origin, s.origin + t->topLeft};
        return Paperilla{s.origin, QPointF(-1, -1)};
    };
    std::vector<Paperilla> kirjoittimella;
    // Replaces the recording print service, because the positions have to be read from the
    // document while it is being printed; tulostetut is not used in this test.
    kirjoitinpalvelut().tulosta = [&](const QString&, const print::PrintDocument& dokumentti, int ensimmäinen, int,
                                      std::optional<print::Orientation>) {
        kirjoittimella.push_back(paperilla(dokumentti, ensimmäinen));
        return true;
    };
    // Must be set before the job starts, since the layout is made for the paper of this printer.
    TulostusKirjoitin = QStringLiteral("Tarrat");
    // Runs the same form to the preview with 0 and straight to the printer with 1. A failed ASSERT
    // leaves only the lambda, and the later count of prints then catches a job that did not start.
    const auto lomake = [](int16_t laite) {
        QString otsikko = QStringLiteral("Lomake");
        QString alatunniste;
        ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, laite, 1), 0);
        VsPrinterTeksti(10, 20, 50, 5, QStringLiteral("Y-tunnus"), QString());
        VsPrinterLoppu();
    };

    lomake(0);
    const Paperilla esikatselussa = paperilla(*TulostusPinta().document(), 1);
    EXPECT_EQ(esikatselussa.alku, QPointF(500, 600));
    // Header mode 1 counts from the paper's edge: 10 mm and 20 mm from it, whatever the printer.
    EXPECT_NEAR(esikatselussa.lomakkeella.x(), 10 * 56.7, 1);
    // A millimetre is about 56.7 twips, so the text stands at about (567, 1134) on the paper,
    // which is (67, 534) inside the printable area of Tarrat.
    EXPECT_NEAR(esikatselussa.lomakkeella.y(), 20 * 56.7, 1);

    // One print comes from the preview's own button and the other from a job sent directly; both
    // must land exactly where the preview showed the text.
    c(QStringLiteral("TulostaSivu")).Click();
    lomake(1);
    ASSERT_EQ(kirjoittimella.size(), 2u);
    for (const Paperilla& tulostettu : kirjoittimella) {
        EXPECT_EQ(tulostettu.alku, esikatselussa.alku);
        EXPECT_EQ(tulostettu.lomakkeella, esikatselussa.lomakkeella);
    }
}

TEST_F(PreviewTest, PrinterNamedInAnotherCaseIsNotFoundAndTheKeptOneIsTold)
{
    TulRuutu& ruutu = kolmeSivua();
    ui.shown.clear();
    // Printer names are compared with their case, so this one counts as absent. Laser stays in
    // use, and the message names both.
    ruutu.AsetaKirjoitin(QStringLiteral("tarrat"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Kirjoitinta tarrat on poissa (luultavasti usb-liitännäinen), joten "
                                               "nyt käytetään kirjoitinta Laser"));
    ruutu.AsetaKirjoitin(QStringLiteral("Tarrat"));
    EXPECT_EQ(TulostusKirjoitin, QStringLiteral("Tarrat"));
}

TEST_F(PreviewTest, FindShowsThePageOfTheHitOrTellsThereIsNone)
{
    TulRuutu& ruutu = kolmeSivua();
    auto vastaa = [this](const QString& teksti) {
        // Queued to run while the question window is open, as PopupToimintoSuorita waits for its
        // answer. The text is captured by value because the lambda runs after vastaa has returned.
        ui.modalActions.push_back([teksti](QWidget&) {
            ui::Form* ruutu = ui::forms().peek(KysymysruutuNimi);
            ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(teksti);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
    };
    // Lower case finds "Toinen sivu", so the search ignores case, unlike the lookup of printer
    // names.
    vastaa(QStringLiteral("toinen"));
    PopupKomento = QStringLiteral("Etsi");
    ruutu.PopupToimintoSuorita();
    EXPECT_EQ(ruutu.VSPrinter().page(), 2);
    // The command is cleared once it has run, so it must be set again before the next call.
    EXPECT_TRUE(PopupKomento.isEmpty());

    vastaa(QStringLiteral("Ei ole"));
    PopupKomento = QStringLiteral("Etsi");
    ruutu.PopupToimintoSuorita();
    // A search without a hit leaves the page where the last one put it.
    EXPECT_EQ(ruutu.VSPrinter().page(), 2);
    EXPECT_EQ(huomautus(), QStringLiteral("Etsittävää tekstiä ei löytynyt"));
}

TEST_F(PreviewTest, PdfOfTheShownPageGetsItsExtension)
{
    TulRuutu& ruutu = kolmeSivua();
    c(QStringLiteral("SivunroScroll")).setValue(2);
    // Given without an extension; the file, the global variable and the notice must all have the
    // name with .pdf added.
    const QString nimi = kansio.filePath(QStringLiteral("sivu"));
    ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
    PopupKomento = QStringLiteral("Tallenna käsiteltävä sivu PDF-muodossa");
    ruutu.PopupToimintoSuorita();
    EXPECT_TRUE(QFile::exists(nimi + QStringLiteral(".pdf")));
    EXPECT_EQ(EsikatselunPdfTiedosto, nimi + QStringLiteral(".pdf"));
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].title, QStringLiteral("Millä nimellä tallennetaan käsiteltävä sivu 2 pdf-muodossa"));
    EXPECT_EQ(ui.fileRequests[0].mode, ui::FileDialogMode::Save);  // its button saves
    EXPECT_EQ(huomautus(), QStringLiteral("Tallennettiin sivu 2 pdf-muodossa tiedostoon ") + nimi + QStringLiteral(".pdf"));
}

// A PDF file that exists is written over only on Kyllä; Enter on the question keeps it.
TEST_F(PreviewTest, PdfOverAnExistingFileIsWrittenOnlyOnYes)
{
    TulRuutu& ruutu = kolmeSivua();
    const QString nimi = kansio.filePath(QStringLiteral("vanha.pdf"));
    QFile vanha(nimi);
    ASSERT_TRUE(vanha.open(QIODevice::WriteOnly) && vanha.write("vanha") == 5);
    // Closing writes the bytes to disk before the preview looks at the file.
    vanha.close();
    // Opens the file anew on each call, so it sees what is on disk now. A file that cannot be read
    // gives an empty array, which fails both checks below.
    const auto sisältö = [&nimi] {
        QFile f(nimi);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // No answer is queued for the question about overwriting, so its default applies and the old
    // content stays.
    ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
    PopupKomento = QStringLiteral("Tallenna koko tulostus PDF-muodossa");
    ruutu.PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedosto ") + nimi + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(sisältö(), QByteArray("vanha"));

    // The whole command starts over, so the file dialog needs a new answer as well as the
    // question.
    ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
    ui.answers = {ui::MessageResult::Yes};
    PopupKomento = QStringLiteral("Tallenna koko tulostus PDF-muodossa");
    ruutu.PopupToimintoSuorita();
    EXPECT_TRUE(sisältö().startsWith("%PDF"));
}

TEST_F(PreviewTest, FormFrameworkPrintsATextToThePreviewAndAWindowToThePrinter)
{
    // Goes through the hook that TulostusAsenna set, with no job started first, so the hook itself
    // has to open the preview. The last argument, true, asks for landscape, which is checked below
    // from both the option and the form.
    ASSERT_TRUE(runkoKoukut().tekstiEsikatseluun(print::parseTableString(QStringLiteral("500|15000;|Muistiinpano;")), true));
    TulRuutu& ruutu = Esikatseluruutu();
    ASSERT_TRUE(ruutu.isLoaded());
    EXPECT_TRUE(ruutu.VSPrinter().document()->findText(QStringLiteral("Muistiinpano")).has_value());
    EXPECT_EQ(c(QStringLiteral("Tulostustapa"), 1).Value(), -1);
    EXPECT_EQ(ruutu.Orientation(), print::Orientation::Landscape);

    // The window goes to the printer as a single print, on the default printer since no other was
    // chosen.
    runkoKoukut().ikkunaTulosta(ruutu);
    ASSERT_EQ(tulostetut.size(), 1);
    EXPECT_EQ(tulostetut[0].kirjoitin, QStringLiteral("Laser"));
    EXPECT_EQ(tulostetut[0].ensimmäinen, 1);
}

TEST_F(PreviewTest, TableStringsOfTheDatabaseLayerGoToThePreview)
{
    // Checked first, because the next line calls through it.
    ASSERT_TRUE(TaulukotEsikatseluunKoukku);
    // Two tables are given in one call. The words looked for below come from both, two from each,
    // so a preview that kept only one table would fail.
    ASSERT_TRUE(TaulukotEsikatseluunKoukku(QStringLiteral("Taulun 'Tositelaji' kenttien tulostus"),
                                           {QStringLiteral("400|4000|3000;|Kenttä|Tyyppi;|Tositelaji|Memo|;; | ;"),
                                            QStringLiteral("400|4000|5000;|Indeksikentän nimi|Kentät;|Avain|+Tositelaji;")}));
    TulRuutu& ruutu = Esikatseluruutu();
    ASSERT_TRUE(ruutu.isLoaded());
    for (const char* teksti : {"Tyyppi", "Memo", "Indeksikentän nimi", "+Tositelaji"})
        EXPECT_TRUE(ruutu.VSPrinter().document()->findText(QString::fromUtf8(teksti)).has_value()) << teksti;
    // TearDown of the fixture does not clear this hook, so the test does it here.
    TaulukotEsikatseluunKoukku = nullptr;
}

TEST_F(PreviewTest, WindowKeepsItsMinimumSize)
{
    TulRuutu& ruutu = kolmeSivua();
    ruutu.setWidth(5000);
    // The size is corrected while events are handled, so they must run before the width is read:
    // 5000 was asked for, and at least 7800 must come back.
    ui.processEvents();
    EXPECT_GE(ruutu.Width(), 7800);
    ruutu.setHeight(3000);
    ui.processEvents();
    EXPECT_GE(ruutu.Height(), 6000);
}

}  // namespace zelvo::test
