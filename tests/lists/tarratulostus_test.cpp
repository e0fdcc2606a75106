// Labels: the walk across and down the sheet on the page model (copies, empty labels, pages,
// positions, orientation), the texts of the layout's lines, and label layouts in a print run.

#include "ListanRivitTesti.h"
#include "Pdfteksti.h"

#include "lists/listakirjeet.h"
#include "lists/tarraarkki.h"
#include "lists/tarratulostus.h"
#include "lists/tktulostus.h"

#include "core/kysymykset.h"
#include "core/odotusruutu.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "database/tietokanta.h"
#include "designer/TulostusForm.h"
#include "designer/lomakemaaritys.h"
#include "forms/yleisdialogi.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace zelvo::test {

namespace {

// Twips per millimetre, 1440 / 25.4 rounded to one decimal.
constexpr double TwipsMm = 56.7;

// Calls the label printing directly, without the print dialog. SetUp gives it 30 numbered rows, a
// sheet of 3 × 8 labels and a layout of one line; tulosta() prints the first rows and tekstit()
// turns a page into texts with millimetre places. Sheet values, layout lines and the open database
// are globals that SetUp sets, so a test changes the sheet simply by calling arkki() before the
// next tulosta().
class TarratulostusTesti : public ListanRivitTesti {
protected:
    void SetUp() override
    {
        ListanRivitTesti::SetUp();
        Käynnistyshakemisto = kansio.path();
        jet::Database& kanta = aineisto.kanta();
        ASSERT_TRUE(kanta.execute(
            QStringLiteral("CREATE TABLE Tarrat (Nro LONG, Nimi TEXT(40), Summa CURRENCY, Tila INTEGER, Tiedot MEMO)")));
        // Nimi is padded to two digits (Nimi 01). Tila is 0 for the first row, 1 for the second
        // and 5 after that, so a value list of two texts meets both of its entries and one number
        // outside it.
        for (int i = 1; i <= 30; ++i) {
            ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Tarrat VALUES (%1, 'Nimi %2', 2500.5, %3, "
                                                     "'{Osoite=[Katu=\"Kuja %1\"]}')")
                                          .arg(i)
                                          .arg(i, 2, 10, QLatin1Char('0'))
                                          .arg(i == 1 ? 0 : i == 2 ? 1 : 5)));
        }
        Tietokanta = jet::Database::open(aineisto.polku());
        ASSERT_TRUE(Tietokanta);
        // Centimetres and counts in the order of the sheet file: margins 0,5 and 1, label 7 × 3,7,
        // 3 across, 8 down, gaps 0,2 and 0, portrait. One page holds 24 labels.
        arkki({0.5, 1, 7, 3.7f, 3, 8, 0.2f, 0, 0});
        // The only line stands at offset 0, 0 of the label, so a text's place on the page is the
        // label's own corner.
        LomakeKentät = {LomakeKenttä{LajiKenttä, 0, 0, 5, 60, QStringLiteral("Nimi"), QString(), QString()}};
        TarraArkkiTiedosto.clear();
        TarraKirjoitin.clear();
    }
    void TearDown() override
    {
        LomakeKentät.clear();
        TarramääritysLue(QString());
        ListanRivitTesti::TearDown();
    }

    static void arkki(const std::array<float, TarraArvojaLkm>& arvot) { TarraArkkiArvot() = arvot; }

    // Labels of the first `rivejä` rows, with copies and empty labels, straight on the page model.
    void tulosta(int rivejä, int16_t kappaleita, int16_t tyhjiä)
    {
        ajo = ListaAjo();
        ajo.määritys.tulostuslaji = 8;
        ajo.tarroja = kappaleita;
        ajo.tyhjiäTarroja = tyhjiä;
        tietueet = Tietokanta->openRecordset(
            QStringLiteral("SELECT Nimi, Summa, Tila, Tiedot FROM Tarrat WHERE Nro <= %1 ORDER BY Nro").arg(rivejä));
        ASSERT_TRUE(tietueet);
        ASSERT_TRUE(TarratTulosta(ajo, tietueet.get()));
        ASSERT_FALSE(esikatsellut.isEmpty());
    }
    // The texts of a page with their places in millimetres from the paper's corner.
    struct Teksti {
        QString teksti;
        int x;
        int y;
        bool operator==(const Teksti&) const = default;
    };
    std::vector<Teksti> tekstit(int sivu) const
    {
        std::vector<Teksti> tulos;
        const print::Page& p = esikatsellut.back()->pages()[size_t(sivu - 1)];
        for (const print::PageItem& osa : p.items) {
            // Item places are relative to the page origin, so the origin is added to measure from
            // the paper's corner. Items other than text are skipped, and rounding to whole
            // millimetres hides the small error of the twip conversion.
            if (const auto* t = std::get_if<print::TextItem>(&osa))
                tulos.push_back({t->text, qRound((t->topLeft.x() + p.origin.x()) / TwipsMm),
                                 qRound((t->topLeft.y() + p.origin.y()) / TwipsMm)});
        }
        return tulos;
    }

    ListaAjo ajo;
    std::unique_ptr<jet::Recordset> tietueet;
};

TEST_F(TarratulostusTesti, CopiesOfEachRowLieSideBySideAcrossAndDown)
{
    // 3 rows × 2 copies make 6 labels. Copies take the next free place, so the two of Nimi 02 are
    // split between the end of the first row and the start of the second.
    tulosta(3, 2, 0);
    EXPECT_EQ(OdotusTeksti, QStringLiteral("Tarrojen tulostus käynnissä (6 tarraa)"));
    ASSERT_EQ(esikatsellut.back()->pageCount(), 1);
    // x0 = (70 + 2) × column + 5, y0 = 37 × row + 10 (mm).
    EXPECT_EQ(tekstit(1), (std::vector<Teksti>{{"Nimi 01", 5, 10}, {"Nimi 01", 77, 10}, {"Nimi 02", 149, 10},
                                               {"Nimi 02", 5, 47}, {"Nimi 03", 77, 47}, {"Nimi 03", 149, 47}}));
    EXPECT_FALSE(ajo.työAuki);
}

TEST_F(TarratulostusTesti, EmptyLabelsAndFullSheetsDecideWhereTheFirstAndLastLabelsGo)
{
    // Five places are skipped, so the label has index 5: column 5 mod 3 = 2 and row 5 / 3 = 1,
    // which gives 149, 47.
    tulosta(1, 1, 5);
    EXPECT_EQ(tekstit(1), (std::vector<Teksti>{{"Nimi 01", 149, 47}}));

    // 24 empty labels use up a whole sheet, which still comes out as a blank first page.
    tulosta(1, 1, 24);
    ASSERT_EQ(esikatsellut.back()->pageCount(), 2);
    EXPECT_TRUE(tekstit(1).empty());
    EXPECT_EQ(tekstit(2), (std::vector<Teksti>{{"Nimi 01", 5, 10}}));

    // The last label has index 23, column 2 of row 7: y = 37 × 7 + 10 = 269. A new page is started
    // only when another label follows, as the 25-row run below shows.
    tulosta(24, 1, 0);
    EXPECT_EQ(esikatsellut.back()->pageCount(), 1) << "no empty page after a full sheet";
    EXPECT_EQ(tekstit(1).back(), (Teksti{"Nimi 24", 149, 269}));

    tulosta(25, 1, 0);
    ASSERT_EQ(esikatsellut.back()->pageCount(), 2);
    EXPECT_EQ(tekstit(2), (std::vector<Teksti>{{"Nimi 25", 5, 10}}));
}

TEST_F(TarratulostusTesti, LandscapeWhenTheSheetOrTheLayoutAsks)
{
    const auto vaaka = [this] {
        const print::Page& p = esikatsellut.back()->pages().front();
        return p.width > p.height;
    };
    tulosta(1, 1, 0);
    EXPECT_FALSE(vaaka());
    arkki({0.5, 1, 7, 3.7f, 3, 8, 0.2f, 0, 1});
    tulosta(1, 1, 0);
    EXPECT_TRUE(vaaka());
    // Back to portrait, so that only the layout's own parameter can turn the page.
    arkki({0.5, 1, 7, 3.7f, 3, 8, 0.2f, 0, 0});
    ajo = ListaAjo();
    ajo.tarraParametrit = QStringLiteral("{Parametrit=[TulostusVaakatasossa=\"1\"]}");
    // No recordset means no labels, yet a page is still produced, which is enough to see its
    // direction.
    ASSERT_TRUE(TarratTulosta(ajo, nullptr));
    EXPECT_TRUE(vaaka());
}

TEST_F(TarratulostusTesti, LineTextsFromConstantsColumnsFormatsValueListsAndParameterParts)
{
    // The column numbers passed below count in this SELECT's order, and the list fields that
    // follow are in that same order.
    tietueet = Tietokanta->openRecordset(QStringLiteral("SELECT Nimi, Summa, Tila, Tiedot FROM Tarrat ORDER BY Nro"));
    ASSERT_TRUE(tietueet);
    ajo.kentät.kentät = {ListanKenttä{QStringLiteral("Nimi"), QString()},
                         ListanKenttä{QStringLiteral("Summa"), QStringLiteral("Muoto=\"EURO\"")},
                         ListanKenttä{QStringLiteral("Tila"), QStringLiteral("Arvolista=\"Ei/Kyllä\"")},
                         ListanKenttä{QStringLiteral("Tiedot"), QStringLiteral("ValitaanOsa=\"Osoite:Katu\"")}};
    const auto rivi = [](int16_t laji, const QString& teksti) {
        return LomakeKenttä{laji, 0, 0, 5, 60, teksti, QString(), QString()};
    };
    const auto teksti = [&](int16_t laji, const QString& t, int sarake) {
        return TarranRiviteksti(ajo, rivi(laji, t), sarake, tietueet.get());
    };
    // A constant that begins with # is looked up as a column of the current row; without it the
    // text is printed as it stands.
    EXPECT_EQ(teksti(LajiVakioteksti, QStringLiteral("#Nimi"), 0), QStringLiteral("Nimi 01"));
    EXPECT_EQ(teksti(LajiVakioteksti, QStringLiteral("Kiitos"), 0), QStringLiteral("Kiitos"));
    EXPECT_EQ(teksti(LajiKenttä, QStringLiteral("Summa"), 1), QStringLiteral("2 500,50"));
    // The option's Osoite:Katu is a path into the parameter text: the Katu part inside Osoite.
    EXPECT_EQ(teksti(LajiKenttä, QStringLiteral("Tiedot"), 3), QStringLiteral("Kuja 1"));
    const QStringList tilat{QStringLiteral("Ei"), QStringLiteral("Kyllä"), QStringLiteral("5")};
    // 0 and 1 pick the list's first and second text, while 5 has none and is printed as a number.
    // The moves leave the recordset on row 4, which does not matter later because Summa is the
    // same in every row.
    for (const QString& odotettu : tilat) {
        EXPECT_EQ(teksti(LajiKenttä, QStringLiteral("Tila"), 2), odotettu);
        tietueet->moveNext();
    }
    // A currency column without a format of its own takes the money format; a layout line's own
    // format stands when the list field has none.
    ajo.kentät.kentät[1].optiot.clear();
    EXPECT_EQ(teksti(LajiKenttä, QStringLiteral("Summa"), 1), QStringLiteral("2 500,50"));
    LomakeKenttä muodolla = rivi(LajiKenttä, QStringLiteral("Summa"));
    // The layout line's format has no grouping and one decimal, so the same 2500.5 prints without
    // the space.
    muodolla.muoto = QStringLiteral("\"0.0\"");
    EXPECT_EQ(TarranRiviteksti(ajo, muodolla, 1, tietueet.get()), QStringLiteral("2500,5"));
}

// Takes label layouts through the whole print run, with the limit dialog answered by käyttäjä().
// SetUp copies in a ready layout, writes a sheet of 2 × 5 labels that names its own printer, and
// points the preset at that sheet. Tests that need another sheet or none change the preset before
// aja().
class TarraAjoTesti : public TarratulostusTesti {
protected:
    void SetUp() override
    {
        TarratulostusTesti::SetUp();
        ui.defaultPrinter = QStringLiteral("Laser");
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrakirjoitin")};
        // The printer in force before a label run. The sheet names a different one, so a run that
        // fails to restore this is noticed.
        TulostusKirjoitin = QStringLiteral("Laser");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_LISTAT_KANSIO) + QStringLiteral("/AsTarra.Tr"),
                                kansio.filePath(QStringLiteral("AsTarra.Tr"))));
        kirjoita(QStringLiteral("ARKKI.TRA"), {QStringLiteral("{Parametrit=[Tarrakirjoitin=\"Tarrakirjoitin\"]}"),
                                               QStringLiteral("Tarroja vierekkäin=2"),
                                               QStringLiteral("Tarroja peräkkäin=5")});
        TulostusEsiasetukset = QStringLiteral("{Parametrit=[TarraArkki=\"ARKKI.TRA\"]}");
        ASSERT_TRUE(aineisto.kanta().execute(QStringLiteral(
            "UPDATE Saldoreskontra SET Osoite = 'Katu 1', Pnro = '90100 OULU' WHERE Asnro = 'A1'")));
    }
    void TearDown() override
    {
        TulostusKirjoitin.clear();
        TarratulostusTesti::TearDown();
    }
};

TEST_F(TarraAjoTesti, LabelLayoutThenListPrintTwoJobsAndTheEarlierPrinterComesBack)
{
    QString kirjoitinLabelien;
    käyttäjä([&](TulRajausform& d) {
        EXPECT_EQ(d.control(QStringLiteral("Tarramääritys"))->Caption(), QStringLiteral("AsTarra.Tr"));
        EXPECT_EQ(d.control(QStringLiteral("TarraArkki"))->Caption(), QStringLiteral("ARKKI.TRA"));
        EXPECT_EQ(d.control(QStringLiteral("Kirjoitin"))->Caption(), QStringLiteral("Tarrakirjoitin"));
        EXPECT_FALSE(d.control(QStringLiteral("PaperinSuuntaFrame"))->Visible());
        d.control(QStringLiteral("Tarralkm"))->setText(QStringLiteral("2"));
    });
    viennit(QStringLiteral("Lista.Lis"), {QStringLiteral("TULOSTUSKENTÄT=Vientiselitys")});
    // Replaces the hook for finished previews, so it has to add to esikatsellut itself. It notes
    // the printer at the moment each document is ready, since the name is back to Laser once the
    // run ends.
    TulostusEsikatseluValmis = [&](std::shared_ptr<const print::PrintDocument> dokumentti) {
        esikatsellut << dokumentti;
        kirjoitinLabelien += TulostusKirjoitin + u';';
    };
    // The slash joins two files into one run: the labels first, then the list.
    EXPECT_EQ(aja(QStringLiteral("AsTarra.Tr/Lista.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_EQ(esikatsellut.size(), 2) << näytetyt().join(u'\n').toStdString();
    const QString tarrat = esikatsellut.front()->pageTexts(1).join(u'\n');
    EXPECT_EQ(tarrat.count(QStringLiteral("Asiakas Oy")), 2) << tarrat.toStdString();
    EXPECT_EQ(tarrat.count(QStringLiteral("Toimittaja Oy")), 2);
    EXPECT_EQ(tarrat.count(QStringLiteral("90100 OULU")), 2);
    EXPECT_FALSE(tarrat.contains(QStringLiteral("Sivu")));
    EXPECT_TRUE(esikatsellut.back()->pageTexts(1).join(u'\n').contains(QStringLiteral("Myynti tammi")));
    EXPECT_TRUE(kirjoitinLabelien.startsWith(QStringLiteral("Tarrakirjoitin;")));
    EXPECT_EQ(TulostusKirjoitin, QStringLiteral("Laser"));
}

TEST_F(TarraAjoTesti, LabelsOfTheCustomersToPdfShowEachNameOncePerCopy)
{
    const QString pdf = kansio.filePath(QStringLiteral("Tarrat.pdf"));
    käyttäjä([](TulRajausform& d) {
        d.control(QStringLiteral("Tarralkm"))->setText(QStringLiteral("3"));
        // Output choice 2 leads to the PDF; its path comes from the file answer queued below,
        // before the run starts.
        d.control(QStringLiteral("Tulostusvalinta"), 2)->setValue(-1);
    });
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    EXPECT_EQ(aja(QStringLiteral("AsTarra.Tr")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString teksti = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_EQ(teksti.count(QStringLiteral("Asiakas Oy")), 3) << teksti.toStdString();
    EXPECT_EQ(teksti.count(QStringLiteral("Toimittaja Oy")), 3);
}

// A label layout made from scratch in the designer, from an empty layout: one data field typed in
// and saved with Ok. Its print to PDF holds each customer's name.
TEST_F(TarraAjoTesti, ALabelLayoutMadeInTheDesignerPrintsEachCustomersName)
{
    kirjoita(QStringLiteral("UUSI.TR"), {QStringLiteral("LOMAKETYYPPI=Tarra")});
    const auto entinenValinta = FileValitse;
    FileValitse = [](const QString&, const QString&, const QString&, const QString&) { return QStringLiteral("UUSI.TR"); };
    TulostusForm& suunnittelija = ui::forms().create<TulostusForm>();
    suunnittelija.TulostusFormMääritys(QStringLiteral("*.TR"), QString(), QString());
    ASSERT_TRUE(suunnittelija.isLoaded());
    // The kind of the new field is asked in the general dialog: its first choice, "Tietuekenttä".
    ui::forms().registerForm(YleisFormNimi, [] { return std::make_unique<YleisForm>(); });
    // The click on UusiKentta opens the dialog modally, so the answer must be queued before it.
    ui.modalActions.push_back([](QWidget&) { ui::forms().peek(YleisFormNimi)->control(QStringLiteral("Ok"))->Click(); });
    suunnittelija.control(QStringLiteral("UusiKentta"))->Click();
    // Zero here with one field present: the value is the index of the last field, not their
    // number.
    ASSERT_EQ(LomakeKenttäLkm(), 0);
    // The designer takes a box's text over when the focus leaves it, so the handler is called by
    // hand after setText.
    const auto kirjoitaRuutuun = [&](const QString& nimi, const QString& teksti) {
        ui::Control& ruutu = *suunnittelija.control(nimi);
        ruutu.setText(teksti);
        suunnittelija.onLostFocus(ruutu);
    };
    // The table name in front of the field is what lets the run find its rows; the next test shows
    // the opposite case.
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral("Saldoreskontra.Yritys"));
    kirjoitaRuutuun(QStringLiteral("Leveys"), QStringLiteral("50"));
    suunnittelija.control(QStringLiteral("Ok"))->Click();
    ASSERT_FALSE(suunnittelija.isLoaded()) << näytetyt().join(u'\n').toStdString();
    ui::forms().release(suunnittelija);
    FileValitse = entinenValinta;

    const QString pdf = kansio.filePath(QStringLiteral("Tarrat.pdf"));
    käyttäjä([](TulRajausform& d) { d.control(QStringLiteral("Tulostusvalinta"), 2)->setValue(-1); });
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    EXPECT_EQ(aja(QStringLiteral("UUSI.TR")), 0) << näytetyt().join(u'\n').toStdString();
    const std::optional<QString> teksti = PdfTeksti(pdf);
    ASSERT_TRUE(teksti) << näytetyt().join(u'\n').toStdString();
    EXPECT_EQ(teksti->count(QStringLiteral("Asiakas Oy")), 1) << teksti->toStdString();
    EXPECT_EQ(teksti->count(QStringLiteral("Toimittaja Oy")), 1) << teksti->toStdString();
}

// Data fields that name no table print no labels: the run says so instead of reporting a print.
TEST_F(TarraAjoTesti, ALabelLayoutWhoseFieldsNameNoTableSaysSoAndPrintsNothing)
{
    kirjoita(QStringLiteral("EITAULUA.TR"), {QStringLiteral("LOMAKETYYPPI=Tarra"),
                                             QStringLiteral("Parametrit={Parametrit=[Kentät=\"Yritys\"]}"),
                                             QStringLiteral("1,6,6,6,58,Yritys")});
    const QString pdf = kansio.filePath(QStringLiteral("Tarrat.pdf"));
    // A file answer is ready, so the missing PDF below comes from the run itself and not from a
    // cancelled dialog.
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    aja(QStringLiteral("EITAULUA.TR"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(näytetyt().join(u'\n').contains(QStringLiteral("kentille ei ole määritelty taulua")))
        << näytetyt().join(u'\n').toStdString();
}

// The words of a PDF page with their top-left corners in millimetres from the paper's corner.
struct PdfSana {
    QString teksti;
    double x;
    double y;
};
// Runs pdftotext in its bounding-box mode and picks each word's corner and text from the output.
// The places come in points from the top left and are turned to millimetres with 25.4 / 72, so 72
// points give 25,4 mm. EXPECT is used because ASSERT needs a function that returns void.
std::vector<PdfSana> pdfSanat(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression sana(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    constexpr double MmPisteessä = 25.4 / 72;
    std::vector<PdfSana> sanat;
    for (const QRegularExpressionMatch& m : sana.globalMatch(html))
        sanat.push_back({m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                         m.captured(1).toDouble() * MmPisteessä, m.captured(2).toDouble() * MmPisteessä});
    return sanat;
}

// A sheet of 3 × 8 labels of 65 × 35 mm, margins 5 and 10 mm, gaps 3 and 2 mm: the label columns
// start at x0 = 5, 73 and 141 mm and the rows at y0 = 10, 47, 84 mm. The layout's name line stands
// 6 mm right and 6 mm down of the label's corner, its sum line 13 mm down in the money format.
// Two empty labels first: the four rows go to column 3 of row 1 and columns 1 to 3 of row 2.
TEST_F(TarraAjoTesti, LabelsToPdfStandAtTheirPlacesOfTheSheetWithTheirTexts)
{
    ASSERT_TRUE(aineisto.kanta().execute(QStringLiteral("CREATE TABLE Tarrasummat (Nro LONG, Nimi TEXT(40), Summa CURRENCY)")));
    const QList<std::pair<QString, QString>> rivit{{QStringLiteral("Äänekosken Öljy Oy"), QStringLiteral("1234.5")},
                                                   {QStringLiteral("Pörriäinen Ky"), QStringLiteral("0.07")},
                                                   {QStringLiteral("Ölli"), QStringLiteral("-15.3")},
                                                   {QStringLiteral("Kärkkäinen"), QStringLiteral("1000000")}};
    for (qsizetype i = 0; i < rivit.size(); ++i)
        ASSERT_TRUE(aineisto.kanta().execute(
            QStringLiteral("INSERT INTO Tarrasummat VALUES (%1, '%2', %3)").arg(i).arg(rivit[i].first, rivit[i].second)));
    // The handle from SetUp was opened before this table existed, so a new one replaces it.
    Tietokanta = jet::Database::open(aineisto.polku());
    kirjoita(QStringLiteral("SUMMAT.TR"),
             {QStringLiteral("LOMAKETYYPPI=Tarra"),
              QStringLiteral("Parametrit={Parametrit=[Taulu=\"Tarrasummat\"][Kentät=\"Tarrasummat.Nimi,Tarrasummat.Summa\"]}"),
              QStringLiteral("1,6,6,6,58,Tarrasummat.Nimi"), QStringLiteral("1,13,6,6,58,Tarrasummat.Summa,MUOTO=\"EURO\"")});
    kirjoita(QStringLiteral("ARKKI3.TRA"),
             {QStringLiteral("Vasenmarginaali=0,5"), QStringLiteral("Ylämarginaali=1"), QStringLiteral("Tarran leveys=6,5"),
              QStringLiteral("Tarran korkeus=3,5"), QStringLiteral("Tarroja vierekkäin=3"), QStringLiteral("Tarroja peräkkäin=8"),
              QStringLiteral("Vierekkäisten väli=0,3"), QStringLiteral("Peräkkäisten väli=0,2")});
    TulostusEsiasetukset = QStringLiteral("{Parametrit=[TarraArkki=\"ARKKI3.TRA\"]}");
    const QString pdf = kansio.filePath(QStringLiteral("Summat.pdf"));
    käyttäjä([](TulRajausform& d) {
        d.control(QStringLiteral("TyhjiäTarrojaAlkuunLkm"))->setText(QStringLiteral("2"));
        d.control(QStringLiteral("Tulostusvalinta"), 2)->setValue(-1);
    });
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    ASSERT_EQ(aja(QStringLiteral("SUMMAT.TR")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    const std::vector<PdfSana> sanat = pdfSanat(pdf);
    // The words within 2 mm of the line's place, left to right.
    const auto teksti = [&sanat](double x, double y) {
        QStringList osat;
        for (const PdfSana& s : sanat) {
            if (s.x > x - 2 && s.x < x + 58 && s.y > y - 2 && s.y < y + 2)
                osat << s.teksti;
        }
        return osat.join(u' ');
    };
    struct Tarra {
        double x0, y0;
        const char* nimi;
        const char* summa;
    };
    for (const Tarra& t : {Tarra{141, 10, "Äänekosken Öljy Oy", "1 234,50"}, Tarra{5, 47, "Pörriäinen Ky", "0,07"},
                           Tarra{73, 47, "Ölli", "-15,30"}, Tarra{141, 47, "Kärkkäinen", "1 000 000,00"}}) {
        EXPECT_EQ(teksti(t.x0 + 6, t.y0 + 6), QString::fromUtf8(t.nimi)) << t.x0 << "," << t.y0;
        // The group separator may come out of the PDF as a no-break space, so it is made a plain
        // one before comparing.
        EXPECT_EQ(teksti(t.x0 + 6, t.y0 + 13).replace(QChar(0xA0), u' '), QString::fromUtf8(t.summa)) << t.x0 << "," << t.y0;
    }
    EXPECT_EQ(teksti(5 + 6, 10 + 6), QString()) << "the empty labels stay empty";
    EXPECT_EQ(teksti(73 + 6, 10 + 6), QString());
}

TEST_F(TarraAjoTesti, TheCompanysDefaultSheetServesWhenNoPresetNamesOne)
{
    // The default sheet is stored inside the company's parameter memo, so the company is opened
    // the program's way afterwards to have it read.
    ASSERT_TRUE(aineisto.kanta().execute(
        QStringLiteral("UPDATE Parametrit SET ParametriMemo = '{Parametrit=[OletustarraArkki=\"ARKKI.TRA\"]}'")));
    Tietokanta.reset();
    aineisto.ohjelmalleAvaa();
    QDir::setCurrent(kansio.path());
    Käynnistyshakemisto = kansio.path();
    // A preset naming ARKKI.TRA would pass the test without the company default ever being used.
    TulostusEsiasetukset.clear();
    QString arkki;
    käyttäjä([&](TulRajausform& d) { arkki = d.control(QStringLiteral("TarraArkki"))->Caption(); });
    EXPECT_EQ(aja(QStringLiteral("AsTarra.Tr")), 0) << näytetyt().join(u'\n').toStdString();
    aineisto.ohjelmaltaSulje();
    EXPECT_EQ(arkki, QStringLiteral("ARKKI.TRA"));
    // 2 across comes from ARKKI.TRA itself, as the built-in default is 3; the file was read and
    // not just named.
    EXPECT_EQ(TarraArkkiArvot()[TarraArvoVierekkäin], 2);
}

TEST_F(TarraAjoTesti, AMissingLayoutEndsTheFileWithMinusOne)
{
    QFile::remove(kansio.filePath(QStringLiteral("AsTarra.Tr")));
    kirjoita(QStringLiteral("Muu.TR"), {QStringLiteral("LOMAKETYYPPI=Lasku2")});
    // Lasku2 is not a kind the run accepts: it ends the file with one message and prints nothing.
    EXPECT_EQ(aja(QStringLiteral("Muu.TR")), -1);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Virheellinen lomaketyyppimääritys:Lasku2")});
    EXPECT_TRUE(esikatsellut.isEmpty());
}

}  // namespace

}  // namespace zelvo::test
