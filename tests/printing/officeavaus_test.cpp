// Reports printed to the word processor or the spreadsheet: the hand-over of the export file, the
// print's tables as a workbook, and what is told when nothing takes the file.

#include "TulostusTesti.h"

#include "platform/zip/ZipArchive.h"
#include "printing/officeavaus.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

using OfficeAvaus = TulostusTesti;

// The file is opened when the job ends. The list must equal the one export file, which also proves
// that the first call added nothing.
TEST_F(OfficeAvaus, TheWordProcessorPrintOpensTheExportAndAnEmptyNameNothing)
{
    AvaaWordissa(QString());
    EXPECT_TRUE(ui.openedDocuments.isEmpty());

    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 4, 0), 0);
    // The text up to the first semicolon gives the columns, and each later semicolon ends a row
    // whose cells are parted by bars.
    VsPrinterTable(QStringLiteral("|2000;|Rivi;"));
    VsPrinterLoppu();
    EXPECT_EQ(ui.openedDocuments, QStringList{QDir(TulostusTilapäiskansio()).filePath(QStringLiteral("Tmp.rtf"))});

    // The same file is handed over again, now with no program starting, and the failure must be
    // told to the user.
    ui.programsStart = false;
    AvaaWordissa(ui.openedDocuments[0]);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe printer-lopetuksessa"))) << ui.lastText().toStdString();
}

// Device 5 turns the job's tables into a workbook, which is opened when the job ends and then read
// as raw XML.
TEST_F(OfficeAvaus, TheSpreadsheetPrintBecomesAWorkbookOfItsTables)
{
    QString otsikko = QStringLiteral("Tase");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 5, 0), 0);
    // Two columns, a heading row and one body row. The amount has a space between thousands and a
    // decimal comma, and must arrive as the number 1234.5.
    VsPrinterTable(QStringLiteral("|2000|>1500;Tili|Summa;Vastaavaa|1 234,50;"));
    VsPrinterLoppu();
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QString purettu = kansio.filePath(QStringLiteral("purettu"));
    ASSERT_EQ(zip::unpackAll(ui.openedDocuments[0], purettu), zip::ZipOk);
    // The base fixture doesn't remove opened documents, so each workbook test here deletes its own
    // file.
    QFile::remove(ui.openedDocuments[0]);
    QFile taulukko(QDir(purettu).filePath(QStringLiteral("xl/worksheets/sheet1.xml")));
    ASSERT_TRUE(taulukko.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(taulukko.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<t>Vastaavaa</t>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<v>1234.5</v>"))) << "an amount of the print is a number";
    EXPECT_TRUE(xml.contains(QStringLiteral("<t>Tili</t>")));
}

TEST_F(OfficeAvaus, ASpreadsheetReaderSeesTheAmountsAsNumbersAndCodesAsWritten)
{
    QString otsikko = QStringLiteral("Asiakkaat");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 5, 0), 0);
    // The codes and amounts are picked to look alike: 00100 and 01510 begin with a zero, 33100
    // doesn't, and 0,05 begins with a zero but is an amount.
    VsPrinterTable(QStringLiteral("|2000|1000|>1500;Asiakas|Postinumero|Saldo;Mäki Oy|00100|1 234,50;"
                                  "Oja|33100|-5,00;Harju|01510|0,05;"));
    VsPrinterLoppu();
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QStringList solut = TaulukkolaskimenSolut(ui.openedDocuments[0]);
    QFile::remove(ui.openedDocuments[0]);
    // The page header and the title fill rows 1 and 2, the table's headings row 3. A code with a
    // leading zero stays text, since a number would lose the zero. 33100 becomes a number, and so
    // does 0,05, because its zero stands before the decimal comma.
    EXPECT_EQ(solut, (QStringList{"A1 'Firma Oy   Sivu 1' General lihava", "A2 'Asiakkaat' General lihava",
                                  "A3 'Asiakas' General lihava", "B3 'Postinumero' General lihava",
                                  "C3 'Saldo' General lihava",
                                  "A4 'Mäki Oy' General ohut", "B4 '00100' General ohut", "C4 1234.5 General ohut",
                                  "A5 'Oja' General ohut", "B5 33100 General ohut", "C5 -5 General ohut",
                                  "A6 'Harju' General ohut", "B6 '01510' General ohut", "C6 0.05 General ohut"}))
        << solut.join(u'\n').toStdString();
}

// A total row is bold and still an amount to sum; a digit string longer than a double holds
// exactly (a payment reference) keeps every digit as text.
TEST_F(OfficeAvaus, BoldTotalsAreNumbersAndLongDigitStringsStayText)
{
    QString otsikko = QStringLiteral("Maksut");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 5, 0), 0);
    // With 1 here, the first row of the next table is not printed as a bold heading. The total
    // below is printed without setting it again and comes out bold.
    Taulukkolaji = 1;
    // The middle column tries the limit from both sides: 15 digits become a number, 16 and 20
    // digits stay text. A double keeps any 15 decimal digits, but not every longer string.
    VsPrinterTable(QStringLiteral("|2000|3000|>1500;Oja|12345678901234567894|-1 234,01;"
                                  "Harju|123456789012345|-1 234,01;Mäki|1234567890123456|0,00;"));
    VsPrinterTable(QStringLiteral("|2000|3000|>1500;Yhteensä||-2 468,02;"));
    VsPrinterLoppu();
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    const QStringList solut = TaulukkolaskimenSolut(ui.openedDocuments[0]);
    QFile::remove(ui.openedDocuments[0]);
    // The first two entries are the page header and the title, skipped here. The total row has an
    // empty middle cell, so there is no B6 between A6 and C6.
    EXPECT_EQ(solut.mid(2), (QStringList{"A3 'Oja' General ohut", "B3 '12345678901234567894' General ohut",
                                         "C3 -1234.01 General ohut", "A4 'Harju' General ohut",
                                         "B4 123456789012345 General ohut", "C4 -1234.01 General ohut",
                                         "A5 'Mäki' General ohut", "B5 '1234567890123456' General ohut",
                                         "C5 0 General ohut", "A6 'Yhteensä' General lihava",
                                         "C6 -2468.02 General lihava"}))
        << solut.join(u'\n').toStdString();
}

TEST_F(OfficeAvaus, NoSpreadsheetShowsTheErrorOf429)
{
    ui.programsStart = false;
    // An empty document is enough, as the test is about the hand-over and not the content.
    print::PrintDocument tyhjä;
    AvaaExcelissä(QString(), tyhjä);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe 429 (ei voi luoda Excel-objektia)"))) << ui.lastText().toStdString();
    // The workbook may have been recorded as opened although no program started, so whatever is
    // listed is removed.
    for (const QString& avattu : ui.openedDocuments)
        QFile::remove(avattu);
}

}  // namespace

}  // namespace zelvo::test
