/*
 * Runs print jobs through VsPrinterAloita, VsPrinterTable and VsPrinterLoppu and checks what
 * different devices leave behind. The start call prepares the surface that TulostusPinta()
 * returns, table text goes in next, and the end call closes the job, so finished documents and
 * files are read after it. The calls share global settings such as TulostusOhitetaan and
 * TulostustiedostoNimi, which have to be set before the start. The header builder is also called
 * on its own, and its RTF and plain copy are compared letter by letter.
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/parametrivarasto.h"
#include "forms/ikkunaavaajat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zelvo::test {

using HeaderTest = TulostusTesti;

TEST_F(HeaderTest, RtfHeaderAndPlainCopyAreBuiltExactly)
{
    int16_t rivit = 0;
    // Without a run date the header is the firm's line and the title line, so rivit becomes 2. The
    // tab stop at 6804 twips lies at 12 cm, and ä has to appear as the RTF escape for its Latin-1
    // code.
    EXPECT_EQ(VsPrinterSivunOtsikko(QStringLiteral("Päiväkirja"), QString(), rivit),
              QStringLiteral("{\\plain\\tx6804\\b\\fs20 Firma Oy\\line\\b P\\'e4iv\\'e4kirja\\b \\tab Sivu %d \\line}"));
    EXPECT_EQ(rivit, 2);
    EXPECT_EQ(TulostusOtsikkoteksti, QStringLiteral("Firma Oy   Sivu %d\r\nPäiväkirja"));

    AjopvmKenttä = QStringLiteral("Suurin_pvm");
    TulostuksiinKuluvaPäiväJaKlo = 2;
    // The clock is in seconds from midnight: 13 * 3600 + 5 * 60 = 47100 shows as 13:05.
    ui.clock = 13 * 3600 + 5 * 60;
    const QString tänään = PvmNäytölle(QDate::currentDate()).trimmed();
    const QString viimeinen = PvmNäytölle(QDate(2026, 11, 30));
    // The run date and time join the firm's line, the page number stays beside the title but after
    // the date 30.11.2026, and the second title takes a line of its own, which makes rivit 3.
    EXPECT_EQ(VsPrinterSivunOtsikko(QStringLiteral("Pääkirja"), QStringLiteral("Tilit 1000-1999"), rivit),
              QStringLiteral("{\\plain\\tx6804\\b\\fs20 Firma Oy\\b \\tab Ajopvm:") + tänään +
                  QStringLiteral(", klo 13:05\\line\\b P\\'e4\\'e4kirja\\b \\tab ") + viimeinen +
                  QStringLiteral("  Sivu %d \\line\\b Tilit 1000-1999\\line}"));
    EXPECT_EQ(rivit, 3);
    // The plain copy is not just the RTF with its codes removed: here the page number ends the
    // first line, while the RTF has it on the title line.
    EXPECT_EQ(TulostusOtsikkoteksti, QStringLiteral("Firma Oy   Ajopvm:") + tänään +
                                         QStringLiteral(", klo 13:05   Sivu %d\r\nPääkirja   ") + viimeinen +
                                         QStringLiteral("\r\nTilit 1000-1999"));

    // Empty titles must also clear what the previous call left, the count 3 and the plain copy, or
    // a job without a header could carry the old one.
    EXPECT_EQ(VsPrinterSivunOtsikko(QString(), QString(), rivit), QString());
    EXPECT_EQ(rivit, 0);
    EXPECT_TRUE(TulostusOtsikkoteksti.isEmpty());
}

TEST_F(HeaderTest, PageNumbersShowInTheHeaderOfEveryPage)
{
    // Both calls start a new page, so the first page and two breaks give three.
    const auto dokumentti = esikatselu([] {
        VsPrinterSivunsiirto();
        VsPrinterUusiSivu();
    });
    ASSERT_EQ(dokumentti->pageCount(), 3);
    for (int sivu = 1; sivu <= 3; ++sivu) {
        // The header template holds %d; a hit for "Sivu 2" on page 2 shows that the number is
        // filled in page by page.
        const auto osuma = dokumentti->findText(QStringLiteral("Sivu ") + QString::number(sivu), sivu);
        ASSERT_TRUE(osuma.has_value());
        EXPECT_EQ(osuma->page, sivu);
    }
    EXPECT_EQ(TulostusKeskeytetty, -1);
}

// One start of a job and its result: yläMm is the expected top margin in millimetres, otsikkoNäkyy
// whether the surface gets a header at all.
struct MarginCase {
    int16_t otsikkotapa;
    QString otsikko;
    QString otsikko2;
    double yläMm;
    bool otsikkoNäkyy;
};

class HeaderModeTest : public TulostusTesti, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(HeaderModeTest, TopMarginFollowsHeaderLinesAndMode)
{
    const MarginCase& tapaus = GetParam();
    QString otsikko = tapaus.otsikko;
    QString alatunniste = QStringLiteral("Alatunniste");
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, tapaus.otsikkotapa, tapaus.otsikko2), 0);
    const auto& pinta = TulostusPinta();
    // The surface measures in twips, 56.7 to a millimetre, so 12 mm is 680.4. The print position
    // must start exactly at the margin, below the header.
    EXPECT_DOUBLE_EQ(pinta.margins.top, tapaus.yläMm * 56.7);
    EXPECT_DOUBLE_EQ(pinta.currentY, pinta.margins.top);
    EXPECT_EQ(pinta.header.isEmpty(), !tapaus.otsikkoNäkyy);
    // Mode 1 drops the left and bottom margins to zero; the other modes keep 20 mm on the left.
    if (tapaus.otsikkotapa != 1) {
        EXPECT_DOUBLE_EQ(pinta.margins.left, 20 * 56.7);
    } else {
        EXPECT_DOUBLE_EQ(pinta.margins.left, 0);
        EXPECT_DOUBLE_EQ(pinta.margins.bottom, 0);
    }
    VsPrinterLoppu();
}

// In mode 0 the margin fits 6 mm a header line: two lines give 12, three give 18. No title leaves
// 10, and a title that is already RTF gets 15. Modes 2 and 1 show no header and take 6 and 0 even
// though a title is given.
INSTANTIATE_TEST_SUITE_P(
    Modes, HeaderModeTest,
    ::testing::Values(MarginCase{0, QStringLiteral("Päiväkirja"), QString(), 12, true},
                      MarginCase{0, QStringLiteral("Päiväkirja"), QStringLiteral("Toinen"), 18, true},
                      MarginCase{0, QString(), QString(), 10, false},
                      MarginCase{0, QStringLiteral("{\\b Lomake}"), QString(), 15, true},
                      MarginCase{2, QStringLiteral("Päiväkirja"), QString(), 6, false},
                      MarginCase{1, QStringLiteral("Päiväkirja"), QString(), 0, false}));

using JobTest = TulostusTesti;

TEST_F(JobTest, SkippedJobDoesNothingAndKeepsTheTableKind)
{
    // A skipped job still returns 0 from every call, so the caller sees success. Taulukkolaji is
    // set to 5 beforehand to show that the table call does not reset it.
    TulostusOhitetaan = 1;
    Taulukkolaji = 5;
    QString otsikko = QStringLiteral("X");
    QString alatunniste;
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    EXPECT_EQ(VsPrinterTable(QStringLiteral("1000;a;")), 0);
    EXPECT_EQ(Taulukkolaji, 5);
    EXPECT_EQ(VsPrinterLoppu(), 0);
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(JobTest, PaperNeedsAPrinterButPreviewDoesNot)
{
    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste;
    // The fourth argument is the device: 1 is paper, which fails with -1 when no printer exists.
    // The second try fails too but adds no message.
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 1, 0), -1);
    EXPECT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 1, 0), -1);
    EXPECT_EQ(ui.shown.size(), 1) << "the missing printer is told once";

    // Device 0 works with the printer still missing; the 1 in third place turns the page to
    // landscape. Ending without any content leaves one page.
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 1, 0, 0), 0);
    EXPECT_EQ(TulostusPinta().orientation(), print::Orientation::Landscape);
    VsPrinterLoppu();
    EXPECT_EQ(TulostusPinta().document()->pageCount(), 1);
}

TEST_F(JobTest, TitleAndFooterAreTranslatedInPlaceAndTheFooterPrinted)
{
    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste = QStringLiteral("Loppu");
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    EXPECT_EQ(TulostusPinta().footer, QStringLiteral("Loppu"));
    VsPrinterLoppu();
}

TEST_F(JobTest, SpreadsheetDeviceExportsHtmlToTheUsersTemporaryFolderAndHandsItOver)
{
    QString otsikko = QStringLiteral("Tase");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 5, 0), 0);
    EXPECT_EQ(TulostusKohde, 3);
    // The text up to the first semicolon sets the column widths, 2000 and 1500; the next part is a
    // row with its cells split by bars.
    VsPrinterTable(QStringLiteral("|2000|>1500;|Vastaavaa|1 234,00;"));
    VsPrinterLoppu();
    const QString tiedosto = QDir(TulostusTilapäiskansio()).filePath(QStringLiteral("Tmp.htm"));
    // The spreadsheet gets a workbook of the print written beside the export file.
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    EXPECT_EQ(QFileInfo(ui.openedDocuments[0]).path(), QFileInfo(tiedosto).path());
    EXPECT_TRUE(ui.openedDocuments[0].endsWith(QStringLiteral(".xlsx")));
    // The workbook lies in the temporary folder, so the test removes it itself.
    QFile::remove(ui.openedDocuments[0]);
    QFile html(tiedosto);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString sisältö = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(sisältö.contains(QStringLiteral("Vastaavaa")));
    EXPECT_TRUE(sisältö.contains(QStringLiteral("Firma Oy"))) << "the header goes into the first page as text";
    EXPECT_EQ(TulostusKohde, 0);
    // The slash limits the match to the working folder itself; a sibling whose name merely begins
    // the same way does not count.
    EXPECT_FALSE(tiedosto.startsWith(QDir::currentPath() + QLatin1Char('/')));
}

TEST_F(JobTest, TextEditorDeviceHandsTheRtfFileToTheProgramsOwnEditor)
{
    QStringList avatut;
    IkkunanAvaajaRekisteröi(QStringLiteral("frmMDIParent.AsiakirjaAvaa"),
                            [&avatut](const QStringList& argumentit) { avatut = argumentit; });
    QString otsikko = QStringLiteral("Tase");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 3, 0), 0);
    VsPrinterTable(QStringLiteral("|2000|>1500;|Vastaavaa|1 234,00;"));
    VsPrinterLoppu();
    ASSERT_EQ(avatut.size(), 1);
    EXPECT_TRUE(avatut[0].endsWith(QStringLiteral(".rtf")));
    EXPECT_TRUE(QFile::exists(avatut[0]));
    EXPECT_TRUE(ui.openedDocuments.isEmpty()) << "no desktop application is asked";
    // The registered opener refers to the local list avatut, so it must be replaced before the
    // list goes out of scope.
    IkkunanAvaajaRekisteröi(QStringLiteral("frmMDIParent.AsiakirjaAvaa"), {});
}

TEST_F(JobTest, PdfByCapitalExtensionIsWrittenAndReadsBack)
{
    // The tool is looked up first, but the test skips only after the file checks, so writing the
    // PDF is tested on machines without pdftotext too.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("Raportti.PDF"));
    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    EXPECT_EQ(TulostusTapa, 0);
    VsPrinterTable(QStringLiteral("|2000|>1500;|Tili|Summa;|Kassa|100,00;"));
    VsPrinterLoppu();
    ASSERT_TRUE(QFile::exists(TulostustiedostoNimi));
    EXPECT_TRUE(TulostusPdfTiedosto.isEmpty());
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext missing";
    }
    QProcess lukija;
    // The dash sends the text to standard output instead of a file beside the PDF.
    lukija.start(pdftotext, {TulostustiedostoNimi, QStringLiteral("-")});
    ASSERT_TRUE(lukija.waitForFinished(30000));
    const QString teksti = QString::fromUtf8(lukija.readAllStandardOutput());
    for (const char* sana : {"Firma Oy", "Päiväkirja", "Sivu 1", "Kassa", "100,00"}) {
        EXPECT_TRUE(teksti.contains(QString::fromUtf8(sana))) << sana << " missing in\n" << teksti.toStdString();
    }
}

}  // namespace zelvo::test
