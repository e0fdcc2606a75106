// The records of forms 6B (page 1), 73 and 8A in one filing run of the tax forms, line by line,
// for a company with five shareholders, one flat, two dividends and three share rows; and the
// same company's print run: each form's page over its image and the pages written to PDF.

#include "Pdfteksti.h"
#include "Verolomaketesti.h"

#include "tax/verolomake6b_s1.h"
#include "tax/verolomake72.h"
#include "tax/verolomake73.h"
#include "tax/verolomake8a.h"
#include "tax/tyviaineisto.h"
#include "tax/verolomaketulostus.h"

#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Builds one company whose figures reach forms 6B, 72, 73 and 8A, then runs the same form list
// twice, once into a filing file and once into a print job. The base class calls for the company
// data through aineisto(), which must save the parameters before a run reads them. Each test then
// calls ajaVuosi() with its mode and looks at what that run left behind: tyvi.txt for the filing,
// the dokumentti member for the print. The expected records and the printed amounts both derive
// from the inputs in aineisto(), so a changed input has to be followed through to both tests.
class Verolomakkeet2011Tietueet : public Verolomaketesti {
protected:
    void aineisto() override
    {
        Verolomaketesti::aineisto();
        täysiYritys();
        // The two lines balance to zero. The -1000 on account 3000 is what the rule T:3000 below
        // picks up, and it is filed with its sign turned, as 330:1000.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Osinko"),
                           {{QStringLiteral("1910"), 1000}, {QStringLiteral("3000"), -1000}});
        QList<QStringList> osakkaat;
        // Each shareholder gets a different amount, r * 100, so a swapped or repeated row shows up
        // in field 706. The cells left blank are expected as zeros in 864, 707, 708 and 709.
        for (int r = 1; r <= 5; ++r)
            osakkaat << QStringList{QStringLiteral("Osakas %1").arg(r), QStringLiteral("1234567-1"), QStringLiteral("20"), QString(),
                                    QString(), QString(), QStringLiteral("S:%1").arg(r * 100), QString(), QString(), QString()};
        parametrit.asetaOsakasluettelo(osakkaat);
        parametrit.asetaHuoneistoluettelo(
            {{QStringLiteral("131052-308T"), QStringLiteral("As Oy Koti"), QStringLiteral("01012011-31122011"), QStringLiteral("S:85000")}});
        asetaYleinen(QStringLiteral("Osingonjako_Osinko"), QStringLiteral("S:5000"));
        asetaYleinen(QStringLiteral("Osingonjako_PäätösTehtyPvm"), QStringLiteral("15032011"));
        asetaYleinen(QStringLiteral("Osingonjako_OsinkoNostettavissaPvm"), QStringLiteral("31032011"));
        aseta(Verolomake73Osio, QStringLiteral("330"), QStringLiteral("T:3000"));
        // Filed with its sign turned, as 333:200. With the 1000 from account 3000 it makes the
        // total 338:1200.
        aseta(Verolomake73Osio, QStringLiteral("333"), QStringLiteral("S:-200"));
        // Two rows, so the sums can be told from single values: 3000 + 2000 gives 556:5000, 2500 +
        // 1500 gives 562:4000, and 100 + 50 gives 600:150.
        parametrit.asetaOsaketaulukko(KäyttöomaisuusAvain, {{QStringLiteral("Alfa Oy"), QStringLiteral("S:3000"), QStringLiteral("S:10"),
                                                              QStringLiteral("S:2500"), QStringLiteral("S:100")},
                                                             {QStringLiteral("Beta Oy"), QStringLiteral("S:2000"), QStringLiteral("S:20"),
                                                              QStringLiteral("S:1500"), QStringLiteral("S:50")}});
        // The blank cell is expected as 250:0. This row's sums join the other table's in the
        // closing totals: 5000 + 700 = 5700 (489), 4000 + 900 = 4900 (490), 150 + 10 = 160 (603).
        parametrit.asetaOsaketaulukko(RahoitusomaisuusAvain, {{QStringLiteral("Gamma Oyj"), QStringLiteral("S:700"), QString(),
                                                               QStringLiteral("S:900"), QStringLiteral("S:10")}});
        aseta(TyviOsio, TiedostonNimiAvain, ohjelma.filePath(QStringLiteral("tyvi.txt")));
        parametrit.leimaa(QStringLiteral("14d"));
        ASSERT_TRUE(parametrit.talleta());
    }
    // Form 6B (page 1 only), 72, 73 and 8A as the year's run makes them.
    static Verolomakevuosi lomakkeet()
    {
        // The order here is the order of the records and of the printed pages. Form 72 has an
        // empty record code and no record in the expected file, so form 73 closes with 999:2 and
        // 8A with 999:3.
        return {2011,
                {{QStringLiteral("VSY06B"), 600, 0, Verolomake6BSivu1},
                 {QString(), 600, 0, Verolomake72},
                 {QStringLiteral("VSY073"), 640, 49, Verolomake73},
                 {QStringLiteral("VSY08A"), 680, 0, Verolomake8A}}};
    }
    // Has to stay void, because ASSERT_EQ leaves the function without a value. The print job is
    // opened before the run, and its document is fetched only afterwards.
    void ajaVuosi(int16_t tila)
    {
        QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
        ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        QString pyyntö;
        VerolomakkeetTulosta(lomakkeet(), tila, pyyntö);
        dokumentti = TulostusPinta().document();
    }
};

// A 001 line gives the number of rows in the group after it, and 009 closes each row with its
// running number. The bare "198:" is a placeholder that the test fills in.
const char* const Odotettu[] = {
    "000:VSY06B11", "045:x", "046:14d", "198:", "020:Testiyritys Oy", "035:Maija Meikäläinen", "031:Katu 1", "032:00100",
    "033:Helsinki", "010:1234567-1", "985:091", "054:01012011-31122011", "071:62010", "072:Ohjelmistot",
    "094:FI2112345600000785", "095:NDEAFIHH", "001:5",
    "701:Osakas 1", "703:1234567-1", "570:20", "864:0", "706:100", "708:0", "707:0", "709:0", "009:1",
    "701:Osakas 2", "703:1234567-1", "570:20", "864:0", "706:200", "708:0", "707:0", "709:0", "009:2",
    "701:Osakas 3", "703:1234567-1", "570:20", "864:0", "706:300", "708:0", "707:0", "709:0", "009:3",
    "701:Osakas 4", "703:1234567-1", "570:20", "864:0", "706:400", "708:0", "707:0", "709:0", "009:4",
    "701:Osakas 5", "703:1234567-1", "570:20", "864:0", "706:500", "708:0", "707:0", "709:0", "009:5",
    "001:1", "722:131052-308T", "724:As Oy Koti", "729:01012011-31122011", "730:85000", "009:1",
    "522:5000", "537:15032011", "538:31032011", "999:1",
    "000:VSY07311", "985:091", "045:x", "046:14d", "198:", "020:Testiyritys Oy", "010:1234567-1", "054:01012011-31122011",
    "300:0", "330:1000", "333:200", "338:1200", "329:0", "327:0", "999:2",
    "000:VSY08A11", "010:1234567-1", "020:Testiyritys Oy", "985:091", "054:01012011-31122011", "045:x", "046:14d", "198:",
    "001:2", "140:Alfa Oy", "149:3000", "150:10", "151:2500", "148:100", "009:1",
    "140:Beta Oy", "149:2000", "150:20", "151:1500", "148:50", "009:2", "556:5000", "562:4000", "600:150",
    "001:1", "240:Gamma Oyj", "249:700", "250:0", "251:900", "248:10", "009:1", "559:700", "565:900", "601:10",
    "489:5700", "490:4900", "603:160", "999:3",
};

TEST_F(Verolomakkeet2011Tietueet, TheFilingFileHoldsTheRecordsLineByLine)
{
    ajaVuosi(9);
    QFile tiedosto(ohjelma.filePath(QStringLiteral("tyvi.txt")));
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << ui.lastText().toStdString();
    const QString teksti = QString::fromLatin1(tiedosto.readAll());
    // Checked on the whole text, since the split below drops empty parts and would hide a missing
    // or doubled line end.
    ASSERT_TRUE(teksti.endsWith(QStringLiteral("999:3\r\n")));
    const QStringList rivit = teksti.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Every record carries the run's time of making from the scripted clock.
    const QString tehty = QStringLiteral("198:") + TyviaineistonTekohetki().toString(QStringLiteral("ddMMyyyyhhmmss"));
    QStringList odotettu;
    for (const char* rivi : Odotettu)
        odotettu << (qstrcmp(rivi, "198:") == 0 ? tehty : QString::fromUtf8(rivi));
    // Fatal, because the loop indexes both lists by the same i; the loop's own checks go on, so
    // every differing line is reported.
    ASSERT_EQ(rivit.size(), odotettu.size()) << rivit.join(u'\n').toStdString();
    for (qsizetype i = 0; i < rivit.size(); ++i)
        EXPECT_EQ(rivit[i], odotettu[i]) << "line " << i + 1;
}

TEST_F(Verolomakkeet2011Tietueet, ThePrintRunDrawsEachFormOverItsImageAndWritesToPdf)
{
    ajaVuosi(2);
    // The images at their places, in cm: 6B page 1, 72, 73 and 8A on pages of their own.
    const QList<int> sivut{kuvanSivu(-5, -1, 210, 290), kuvanSivu(-5, -4, 210, 296), kuvanSivu(-5, 1, 210, 280),
                           kuvanSivu(-5, 1, 210, 290)};
    // Page numbers count from 1, hence the sivu - 1 when the page texts are indexed below.
    EXPECT_EQ(sivut[0], 1);
    for (int i = 1; i < sivut.size(); ++i)
        EXPECT_GT(sivut[i], sivut[i - 1]);

    const QString pdf = ohjelma.filePath(QStringLiteral("Verolomakkeet.pdf"));
    ASSERT_TRUE(print::writePdf(*dokumentti, pdf));
    const std::optional<QString> teksti = PdfTeksti(pdf);
    // The image and PDF-writing checks have already run by now; only the text checks are skipped.
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList sivuTekstit = teksti->split(u'\f');
    ASSERT_GE(sivuTekstit.size(), sivut[3]);
    // The text's words in order; the blanks between them as the PDF's layout gives them.
    const auto sivulla = [&](int sivu, const QString& teksti) {
        // Each word is escaped so that its punctuation matches literally, then joined with \s+:
        // "As Oy Koti" becomes As\s+Oy\s+Koti.
        QStringList sanat = teksti.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (QString& sana : sanat)
            sana = QRegularExpression::escape(sana);
        return sivuTekstit[sivu - 1].contains(QRegularExpression(sanat.join(QStringLiteral("\\s+"))));
    };
    EXPECT_TRUE(sivulla(sivut[0], QStringLiteral("Osakas 4")));
    // Page 1 of form 6B takes four shareholders. The fifth is looked for on form 72's page below,
    // although the filing record lists all five.
    EXPECT_FALSE(sivulla(sivut[0], QStringLiteral("Osakas 5")));
    EXPECT_TRUE(sivulla(sivut[0], QStringLiteral("As Oy Koti")));
    EXPECT_TRUE(sivulla(sivut[0], lomakesumma(85000)));
    EXPECT_TRUE(sivulla(sivut[1], QStringLiteral("Osakas 5")));
    EXPECT_TRUE(sivulla(sivut[2], lomakesumma(1200)));
    EXPECT_TRUE(sivulla(sivut[3], QStringLiteral("Gamma Oyj")));
    EXPECT_TRUE(sivulla(sivut[3], lomakesumma(5700)));
}

}  // namespace
}  // namespace zelvo::test
