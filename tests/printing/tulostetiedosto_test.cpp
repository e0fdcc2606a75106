/*
 * Runs print jobs whose target is a text file and compares the bytes that end up on disk. A test
 * names the file in the global TulostustiedostoNimi, starts the job with VsPrinterAloita, whose
 * fourth argument 2 selects the file and 0 the preview, and sends tables or lines to it. The file
 * is read after VsPrinterLoppu or after the start of another job, since both finish it.
 */
#include "TulostusTesti.h"

#include "printing/taulukkotulostus.h"
#include "printing/tulostetiedosto.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

// A file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one.
QByteArray sisältö(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray("(puuttuu)");
}

}  // namespace

using TextFileTest = TulostusTesti;

TEST_F(TextFileTest, JobWritesHeaderOnceAndTableRowsAsTabLines)
{
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("raportti.html"));
    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    EXPECT_EQ(TulostusTapa, 2) << "\".html\" is no HTML export: its last four characters are \"html\"";
    // The part before the first semicolon is the column format and is not written. In the rows
    // each leading bar becomes a tab, while the closing bar of "|A|B|" adds none.
    EXPECT_EQ(VsPrinterTable(QStringLiteral(" 0|>1500|1200;|A|B|;|C;")), 0);
    VsPrinterUusiSivu();
    EXPECT_EQ(TulostusKeskeytetty, -1);
    // An empty cell keeps its tab, an empty row becomes an empty line and markup is written as it
    // stands.
    VsPrinterTable(QStringLiteral("1000|1000|1000;x||y;;<b>z;"));
    VsPrinterLoppu();
    // The title lines come once although a new page was started, and "ä" is the single byte E4,
    // not UTF-8.
    EXPECT_EQ(sisältö(TulostustiedostoNimi),
              QByteArray("Firma Oy   Sivu 1\r\nP\xe4iv\xe4kirja\r\n\tA\tB\r\n\tC\r\nx\t\ty\r\n\r\n<b>z\r\n"));
}

TEST_F(TextFileTest, AFileLeftOpenIsKeptWholeWhenTheNextJobStarts)
{
    const QString ensimmäinen = kansio.filePath(QStringLiteral("eka.txt"));
    TulostustiedostoNimi = ensimmäinen;
    QString otsikko;
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    VsPrinterTable(QStringLiteral("1000|1000;a|b;c|d;"));
    // No job end: the next job, to the preview, starts straight away.
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    EXPECT_EQ(sisältö(ensimmäinen), QByteArray("a\tb\r\nc\td\r\n"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettiin tuloste tiedostoon ") + ensimmäinen);
    VsPrinterLoppu();
}

TEST_F(TextFileTest, EmptyNameFallsBackToTulostusPrnInTheCurrentFolder)
{
    const QString ennen = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back before the checks.
    QDir::setCurrent(kansio.path());
    TulostustiedostoNimi.clear();
    QString otsikko;
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    TulosteTiedostoon(2, QStringLiteral("rivi"));
    // With 7 as the first argument nothing is written and 0 comes back; the file below holds just
    // the one line.
    EXPECT_EQ(TulosteTiedostoon(7, QStringLiteral("ei kirjoiteta")), 0);
    VsPrinterLoppu();
    QDir::setCurrent(ennen);
    EXPECT_EQ(sisältö(kansio.filePath(QStringLiteral("Tulostus.Prn"))), QByteArray("rivi\r\n"));
    EXPECT_TRUE(TulosteTiedostonNimi().endsWith(QStringLiteral("Tulostus.Prn")));
}

TEST_F(TextFileTest, UnwritableFileAndFallbackStopTheJob)
{
    const QString ennen = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    QDir().mkdir(QStringLiteral("Tulostus.Prn"));  // a folder where the fallback file should go
    // The parent folders do not exist, so this name cannot be opened either, and the two failures
    // together show a single box.
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("puuttuva/kansio/x.txt"));
    QString otsikko = QStringLiteral("X");
    QString alatunniste;
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), -1);
    QDir::setCurrent(ennen);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("Tallennus tiedostoon ei onnistu")));
}

}  // namespace zelvo::test
