// The spreadsheet copy of a recordset, read back from the .xlsx through the zip layer: the sheet
// layout, the formats, the field limit, an empty recordset and a cancel.

#include "Vientiaineisto.h"

#include "database/parametrivarasto.h"
#include "core/odotusruutu.h"
#include "platform/jet/Recordset.h"
#include "platform/zip/ZipArchive.h"
#include "printing/excelvienti.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zelvo::test {

namespace {

// Unpacks a written workbook into the test's folder and picks cells out of the raw XML with
// regular expressions, so the tests see exactly what was stored, without a spreadsheet's
// interpretation.
class Excelvienti : public Vientiaineisto {
protected:
    // The parts of the workbook: the sheet's XML and the styles' XML.
    struct Kirja {
        QString taulukko;
        QString tyylit;
    };
    Kirja lue(const QString& xlsx)
    {
        const QString kohde = kansio.filePath(QStringLiteral("purettu"));
        // The folder is emptied first, so a part missing from this workbook can't be answered by
        // one left from an earlier unpacking.
        QDir(kohde).removeRecursively();
        EXPECT_EQ(zip::unpackAll(xlsx, kohde), zip::ZipOk);
        // A part that can't be opened comes back as an empty string; the checks on its content
        // then fail rather than this helper.
        const auto osa = [&](const char* nimi) {
            QFile f(QDir(kohde).filePath(QString::fromLatin1(nimi)));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        return {osa("xl/worksheets/sheet1.xml"), osa("xl/styles.xml")};
    }
    // The cells of a row of the sheet: reference and XML.
    static QStringList rivinSolut(const QString& taulukko, int rivi)
    {
        // The match is the shortest one up to the next row end, so cells of later rows don't leak
        // in. A row that isn't in the sheet gives an empty list, the same as a row without cells.
        const QRegularExpression riviLauseke(QStringLiteral("<row r=\"%1\"[^>]*>(.*?)</row>").arg(rivi));
        const QRegularExpressionMatch osuma = riviLauseke.match(taulukko);
        QStringList solut;
        if (!osuma.hasMatch())
            return solut;
        const QRegularExpression solu(QStringLiteral("<c r=\"[A-Z]+\\d+\".*?</c>"));
        for (auto it = solu.globalMatch(osuma.captured(1)); it.hasNext();)
            solut << it.next().captured(0);
        return solut;
    }
};

// Reads the raw XML: row 1 holds no cells, the headings are in row 2 and the first record is in
// row 3.
TEST_F(Excelvienti, TheSheetHasItsHeadingRowWidthsAndFormats)
{
    auto tietue = kysely(QStringLiteral("select Yksilöinti, Asiakas, Vienti_euro, Pvm, Osuus from Myynnit order by Yksilöinti"));
    SiirräExceliin(*tietue, QString());
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QString xlsx = ui.openedDocuments[0];
    EXPECT_TRUE(xlsx.endsWith(QStringLiteral(".xlsx")));
    const Kirja kirja = lue(xlsx);

    // Nothing is written above the headings, so record n is in row n + 2.
    EXPECT_TRUE(rivinSolut(kirja.taulukko, 1).isEmpty());
    const QStringList otsikot = rivinSolut(kirja.taulukko, 2);
    ASSERT_EQ(otsikot.size(), 4);  // the key field is left out: column A holds the second field
    EXPECT_TRUE(otsikot[0].startsWith(QStringLiteral("<c r=\"A2\"")));
    EXPECT_TRUE(otsikot[0].contains(QStringLiteral("<t>Asiakas</t>")));
    EXPECT_TRUE(otsikot[3].contains(QStringLiteral("<t>Osuus</t>")));
    // The heading row bold: its cells' style has a bold font.
    EXPECT_TRUE(kirja.taulukko.contains(QRegularExpression(QStringLiteral("<row r=\"2\"[^>]*s=\"\\d+\"[^>]*customFormat=\"1\""))));
    EXPECT_TRUE(kirja.tyylit.contains(QStringLiteral("<b/>")));
    // Widths: text 50 -> 36, currency 8 -> 9.6, date 8 -> 9.6, double 8 -> 9.6 (plus the sheet's padding).
    EXPECT_TRUE(kirja.taulukko.contains(QRegularExpression(QStringLiteral("<col min=\"1\" max=\"1\" width=\"36\\.7"))));
    EXPECT_TRUE(kirja.taulukko.contains(QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\" width=\"10\\.28"))));
    EXPECT_TRUE(kirja.tyylit.contains(QStringLiteral("formatCode=\"########0.00\"")));

    const QStringList ensimmäinen = rivinSolut(kirja.taulukko, 3);
    ASSERT_EQ(ensimmäinen.size(), 4);
    EXPECT_TRUE(ensimmäinen[0].contains(QStringLiteral("<t>Mäki\tOy</t>")));
    EXPECT_TRUE(ensimmäinen[1].contains(QStringLiteral("<v>100</v>")));
    EXPECT_TRUE(ensimmäinen[1].contains(QStringLiteral(" s=\"")));  // the currency format
    // The date is stored as text with two-digit day and month, while the amount and the share are
    // stored as numbers in a v element.
    EXPECT_TRUE(ensimmäinen[2].contains(QStringLiteral("<t>15.03.2011</t>")));
    EXPECT_TRUE(ensimmäinen[3].contains(QStringLiteral("<v>0.25</v>")));
    // Row 5 is the third record, Oja: its name and the amount -5 are the two cells.
    EXPECT_EQ(rivinSolut(kirja.taulukko, 5).size(), 2);  // a Null date and number stay empty
}

// Checks the same copy through a spreadsheet library, which resolves the styles and shared formats
// to what a user would see.
TEST_F(Excelvienti, ASpreadsheetReaderSeesTheAmountsDatesAndHeadings)
{
    auto tietue = kysely(QStringLiteral("select Yksilöinti, Asiakas, Vienti_euro, Pvm, Osuus from Myynnit order by Yksilöinti"));
    SiirräExceliin(*tietue, QString());
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    // The doubled backslash is the reader's own escape for the TAB in the name. B3 is an unquoted
    // 100 with the amount format, C3 a quoted date, thus text. The list ends at B5, because the
    // Null date and share of the third record give no cells.
    EXPECT_EQ(TaulukkolaskimenSolut(ui.openedDocuments[0]),
              (QStringList{"A2 'Asiakas' General lihava", "B2 'Vienti_euro' General lihava", "C2 'Pvm' General lihava",
                           "D2 'Osuus' General lihava",
                           "A3 'Mäki\\tOy' General ohut", "B3 100 ########0.00 ohut", "C3 '15.03.2011' General ohut",
                           "D3 0.25 General ohut",
                           "A4 'Harju' General ohut", "B4 1234.5 ########0.00 ohut", "C4 '01.12.2011' General ohut",
                           "D4 12 General ohut",
                           "A5 'Oja' General ohut", "B5 -5 ########0.00 ohut"}));
}

TEST_F(Excelvienti, AtMostTheFieldPositionsUpToAHundredAreCopied)
{
    // Builds 120 fields: the key at position 0 and K1 to K119 at positions 1 to 119. The key is
    // left out, positions 1 to 100 are copied, so 100 headings remain and the last is K100.
    QStringList kentät{QStringLiteral("Yksilöinti")};
    for (int k = 1; k < 120; ++k)
        kentät << QStringLiteral("%1 as K%1").arg(k);
    auto tietue = kysely(QStringLiteral("select ") + kentät.join(QStringLiteral(", ")) + QStringLiteral(" from Myynnit"));
    SiirräExceliin(*tietue, QString());
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QStringList otsikot = rivinSolut(lue(ui.openedDocuments[0]).taulukko, 2);
    ASSERT_EQ(otsikot.size(), 100);
    EXPECT_TRUE(otsikot.last().contains(QStringLiteral("<t>K100</t>")));
}

TEST_F(Excelvienti, OnlyEurosLeavesTheMarksOutAndAnEmptyRecordsetWritesNothing)
{
    // With this flag at -1 the field Vienti_mk is dropped, and only Vienti_euro of the two gets a
    // column.
    VainEuroKäytössä = -1;
    auto tietue = kysely(QStringLiteral("select Vienti_mk, Vienti_euro from Myynnit"));
    SiirräExceliin(*tietue, QString());
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QStringList otsikot = rivinSolut(lue(ui.openedDocuments[0]).taulukko, 2);
    ASSERT_EQ(otsikot.size(), 1);
    EXPECT_TRUE(otsikot[0].contains(QStringLiteral("<t>Vienti_euro</t>")));

    // No record has key 0, so the recordset is empty. The user is told so, and the count of opened
    // documents stays at 1 from the copy above.
    auto tyhjä = kysely(QStringLiteral("select Asiakas from Myynnit where Yksilöinti = 0"));
    SiirräExceliin(*tyhjä, QString());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei siirrettäviä tietoja"));
    EXPECT_EQ(ui.openedDocuments.size(), 1);
}

TEST_F(Excelvienti, ACancelKeepsTheRowsSoFarAndNothingToOpenIsAnError)
{
    auto tietue = kysely(QStringLiteral("select Asiakas from Myynnit order by Yksilöinti"));
    // The cancel is already set when the copy starts, yet the first record is still written: row 3
    // has its one cell and row 4 none. The flag is global and is cleared at once, before the
    // second copy below.
    OdotusKeskeytetty = -1;
    const QString xlsx = ExcelTiedostoKirjoita(*tietue, 3);
    OdotusKeskeytetty = 0;
    const QString taulukko = lue(xlsx).taulukko;
    EXPECT_EQ(rivinSolut(taulukko, 3).size(), 1);
    EXPECT_TRUE(rivinSolut(taulukko, 4).isEmpty());
    // This workbook was written without being opened, so the tear-down, which removes only opened
    // documents, would leave it behind.
    QFile::remove(xlsx);

    // Now the workbook can't be handed to any program, and the copy must report an error instead
    // of ending silently.
    ui.programsStart = false;
    SiirräExceliin(*tietue, QString());
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe tietojen siirrossa Exceliin"))) << ui.lastText().toStdString();
}

}  // namespace

}  // namespace zelvo::test
