/*
 * Tests the helpers that prepare content for a print job: scaling and joining the column widths in
 * a table format, keeping a block of lines on one page, filling the fields of an RTF text and
 * writing a table as HTML. Most of them turn one text into another and are called directly. Those
 * that depend on the page run inside esikatselu, because they read the margins and position of the
 * shared TulostusPinta(). Several also read or set globals, so a test sets the ones it relies on
 * just before the call.
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "database/taulut_tietueet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/rtf/RtfPlainText.h"
#include "printing/htmltaulukko.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <QFile>

namespace zelvo::test {

using HelperTest = TulostusTesti;

TEST_F(HelperTest, ColumnWidthsScaleByAFactorOrFitThePage)
{
    float kerroin = 0.5f;
    // The alignment sign stays in front of the scaled number.
    EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|>1000|3000;"), kerroin), QStringLiteral("|>500|1500;"));
    EXPECT_FLOAT_EQ(kerroin, 0.5f);
    kerroin = 0.3f;
    // 1001 times 0.3 is 300.3, and the width is written as whole twips.
    EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|1001;"), kerroin), QStringLiteral("|300;"));
    kerroin = 1;
    // A factor of 1 gives the text back as it is, even without the closing semicolon.
    EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|1001"), kerroin), QStringLiteral("|1001"));

    esikatselu([] {
        auto& pinta = TulostusPinta();
        // 6000 twips available: the page less both margins and the left-margin setting again.
        pinta.margins.right = pinta.pageWidth() - 6000 - pinta.margins.left - MarginaaliVasen * 56.7;
        // A factor of 0 asks for a fit to the page, and the factor found is returned in the same
        // variable: the columns take 12000 twips, 6000 are available, so it becomes 0.5.
        float sovitus = 0;
        EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|3000|3000|6000;"), sovitus), QStringLiteral("|1500|1500|3000;"));
        EXPECT_FLOAT_EQ(sovitus, 0.5f);
        EXPECT_FLOAT_EQ(TulostusRivinKorkeus, 4.95f);
        // Cleared to show that a table which fits exactly, 3000 + 3000 = 6000, leaves the height
        // alone. The factor is then 1.
        TulostusRivinKorkeus = 0;
        sovitus = 0;
        EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|3000|3000;"), sovitus), QStringLiteral("|3000|3000;"));
        EXPECT_FLOAT_EQ(sovitus, 1);
        EXPECT_FLOAT_EQ(TulostusRivinKorkeus, 0);

        // No size chosen ("Oletus"): the job prints at 10 points, so the fitted size is 4.95 too,
        // and the amounts of the narrowed columns still fit them.
        TulostusFonttikoko = 0;
        sovitus = 0;
        EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|3000|3000|6000;"), sovitus), QStringLiteral("|1500|1500|3000;"));
        EXPECT_FLOAT_EQ(TulostusRivinKorkeus, 4.95f);
    });
}

TEST_F(HelperTest, AFormatWithoutItsEndIsTold)
{
    float kerroin = 0.5f;
    // With a real scaling to do, the missing semicolon gives a message and the unchanged text, not
    // a half-scaled one.
    EXPECT_EQ(SarakeleveydetSkaalaa(QStringLiteral("|1000|2000"), kerroin), QStringLiteral("|1000|2000"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Virhe sarakkeiden otsikoiden leveyden skaalauksessa"));
}

TEST_F(HelperTest, BlockStartsANewPageWhenItsLinesDoNotFit)
{
    const auto dokumentti = esikatselu([] {
        auto& pinta = TulostusPinta();
        TulostusMerkinKorkeus = 240;
        // Three lines of 240 twips are 720. With 1000 twips left the block stays on the page, but
        // 900 is not enough, so the helper asks for some room beyond the bare lines.
        pinta.currentY = pinta.pageHeight() - pinta.margins.bottom - 1000;
        VsPrinterTilaaSivulla(3);
        EXPECT_EQ(pinta.pageCount(), 1);
        pinta.currentY = pinta.pageHeight() - pinta.margins.bottom - 900;
        VsPrinterTilaaSivulla(3);
        EXPECT_EQ(pinta.pageCount(), 2);
    });
}

TEST_F(HelperTest, ColumnsJoinIntoOneOfTheirSummedWidth)
{
    const QString muoto = QStringLiteral("|>1700|>1700|800|4000;");
    // 1700 + 1700 = 3400, and the joined column loses its alignment sign. Joining the whole row,
    // or columns past the fourth, leaves the format unchanged.
    EXPECT_EQ(SarakkeetYhdistä(1, 2, muoto), QStringLiteral("|3400|800|4000;"));
    EXPECT_EQ(SarakkeetYhdistä(1, 4, muoto), muoto);
    EXPECT_EQ(SarakkeetYhdistä(6, 7, muoto), muoto);
}

TEST_F(HelperTest, RtfFieldsAreFilledAndTheirValuesNotSearchedAgain)
{
    // The second field ends at the first ">|", so its value is |<"x, and with the ">|" left over
    // it looks like a field again. The search continues after the inserted value, so the count
    // stays at 2.
    QString teksti = QStringLiteral("{\\rtf1 Hyv\\'e4 |<\"Asiakas>| ja |<\"|<\"x>|>| loppu}");
    EXPECT_EQ(RtfMuuttujatKorvaa(teksti), 2);
    EXPECT_EQ(teksti, QStringLiteral("{\\rtf1 Hyv\\'e4 Asiakas ja |<\"x>| loppu}"));

    QString kesken = QStringLiteral("|<\"A>| ja |<\"B");
    // The complete field is counted and the one without an end is reported.
    EXPECT_EQ(RtfMuuttujatKorvaa(kesken), 1);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Muutettavan kentän loppukohta puuttuu"));
    EXPECT_EQ(RtfSkanditKorvaa(QStringLiteral("\\'F6\\'e4\\'D6\\'c4")), QStringLiteral("öäÖÄ"));
}

// A field's value is text: braces, backslashes, letters with dots and line breaks go into the RTF
// escaped. The request dispatcher's answers are RTF already and go in as they stand.
TEST_F(HelperTest, RtfFieldValuesGoInAsTextAndTheDispatchersAnswersAsRtf)
{
    QString teksti = QStringLiteral("{\\rtf1 Yritys |<\"A\\B {Oy} Mäki>| loppu\\par}");
    EXPECT_EQ(RtfMuuttujatKorvaa(teksti), 1);
    EXPECT_EQ(teksti, QStringLiteral("{\\rtf1 Yritys A\\\\B \\{Oy\\} M\\'e4ki loppu\\par}"));
    // Reading the RTF back gives the original characters, which shows that the escapes are right
    // and not merely present.
    EXPECT_EQ(rtf::plainText(teksti), QStringLiteral("Yritys A\\B {Oy} Mäki loppu"));

    int16_t lippuKysyttäessä = 0;
    // Stands in for the application's dispatcher: it writes the answer into the request text under
    // "Arvo" and notes the value of RtfKenttäLaskennassa during the call, which is -1 then and 0
    // again afterwards.
    SovellusToimintoKoukku = [&](QString& pyyntö) -> int16_t {
        lippuKysyttäessä = RtfKenttäLaskennassa;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Muuttuja"), QStringLiteral("Arvo"), QStringLiteral("\\pard\\tx6000 A\\tab B\\par "));
        return -1;
    };
    // The text that follows the field stays text, not part of the answer's last control word.
    QString allekirjoitukset = QStringLiteral("{\\rtf1 |<#allekirjoitukset>|Helsinki\\par}");
    EXPECT_EQ(RtfMuuttujatKorvaa(allekirjoitukset), 1);
    // The hook is global and the lambda refers to locals of this test, so it has to be removed
    // before they go.
    SovellusToimintoKoukku = nullptr;
    // The space after the answer's last \par has to survive; without it a reader would take
    // "\parHelsinki" as one control word and lose the town.
    EXPECT_EQ(allekirjoitukset, QStringLiteral("{\\rtf1 \\pard\\tx6000 A\\tab B\\par Helsinki\\par}"));
    EXPECT_EQ(rtf::plainText(allekirjoitukset), QStringLiteral("A\tB\r\nHelsinki"));
    EXPECT_EQ(lippuKysyttäessä, -1);
    EXPECT_EQ(RtfKenttäLaskennassa, 0);
}

TEST_F(HelperTest, RtfTextOfAMissingShortFileNamePrintsNothing)
{
    // The last 30 characters of the path name a file that does not exist. The call then opens no
    // document and shows no message.
    QString nimi = kansio.filePath(QStringLiteral("ei.rtf")).right(30);
    RtfTulosta(nimi);
    EXPECT_EQ(TulostusPinta().documentOpen(), false);
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(HelperTest, HtmlTableFileHasColumnsAndRowWeights)
{
    Tekstitaulukko taulukko(5);
    // Rows are filled from index 1. The first text of a row is its kind, which decides the weight
    // and is not a column; the 4 and 2 passed below match the four rows and their two columns.
    taulukko[1] = QStringList{QStringLiteral("12"), QStringLiteral("Liikevaihto"), QStringLiteral("1 000")};
    taulukko[2] = QStringList{QStringLiteral("5"), QStringLiteral("Myynti"), QStringLiteral("900")};
    taulukko[3] = QStringList{QStringLiteral("T"), QStringLiteral("Muut"), QStringLiteral("100")};
    taulukko[4] = QStringList{QStringLiteral("40"), QStringLiteral("Kulut"), QStringLiteral("50")};
    HtmlTulostusTee(QString(), QStringLiteral("3000|>1200|"), QString(), taulukko, 4, 2);
    QFile tiedosto(HtmlTulostusTiedosto());
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(tiedosto.readAll());
    // Fifteen twips make a pixel: 3000 / 15 = 200 and 1200 / 15 = 80.
    EXPECT_TRUE(html.contains(QStringLiteral("<col style=\"width:200px\"><col style=\"width:80px\">")));
    // The piece before the first row tag is dropped, so rivit[0] is table row 1.
    const QStringList rivit = html.split(QStringLiteral("<tr>")).mid(1);
    ASSERT_EQ(rivit.size(), 4);
    EXPECT_TRUE(rivit[0].contains(QStringLiteral("font-weight:bold"))) << "kind 12 is bold";
    EXPECT_TRUE(rivit[1].contains(QStringLiteral("font-weight:bold"))) << "kind 5 keeps the weight before";
    EXPECT_FALSE(rivit[2].contains(QStringLiteral("font-weight:bold")));
    EXPECT_FALSE(rivit[3].contains(QStringLiteral("font-weight:bold"))) << "kind 40 lies above 4";
    EXPECT_TRUE(rivit[0].contains(QStringLiteral("text-align:right;font-family:'Arial';font-size:10pt;font-weight:bold\">1 000")));
}

}  // namespace zelvo::test
