// The rows of a list printed end to end on the shared company: group values shown once,
// subtotals and grand totals, percentages of sums, zero texts after formatting, ";" in texts, a
// cancel part way, the empty result, a list of several pages and the hotel list's own table.

#include "ListanRivitTesti.h"
#include "Pdfteksti.h"

#include "lists/listanrivit.h"

#include "core/odotusruutu.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "database/tietokanta.h"
#include "platform/ui/Colours.h"
#include "printing/TulRajausform.h"
#include "printing/tulostustyo.h"

#include <QProcess>

namespace zelvo::test {

// EiSama=1 prints the account on the first row of its group, and Välisummakäsittely=1 closes the
// group with a subtotal and an empty row. An empty cell does not appear in the row text, so
// "O'Brien | -300,00" is a row with its account left blank.
TEST_F(ListanRivitTesti, GroupsPrintTheirValueOnceASubtotalAndAnEmptyRowThenTheGrandTotal)
{
    // Groups break where Tilinro changes from one row to the next, so it must come first in the
    // order. Tositenumero after it settles the order within an account.
    viennit(QStringLiteral("Ryhmat.Lis"),
            {QStringLiteral("JÄRJESTYS=\"Tilinro, Tositenumero\""),
             QStringLiteral("TULOSTUSKENTÄT=Tilinro;EiSama=1;Välisummakäsittely=1,Vientiselitys,Vienti_euro;YhtSumma=1")});
    EXPECT_EQ(aja(QStringLiteral("Ryhmat.Lis")), 0);
    // Account 1910 adds up to 1000 - 300 - 50 = 650. The grand total is 650 - 1000 + 300 + 50 = 0,
    // as debits and credits cancel out.
    EXPECT_EQ(rivit(), (QStringList{"Firma Oy",
                                    "Viennit |   Sivu 1 ",
                                    "",
                                    "Tilinro | Vientiselitys | Vienti euro",
                                    "1910 | Myynti tammi | 1 000,00",
                                    "O'Brien | -300,00",
                                    "Toimisto | -50,00",
                                    "650,00",
                                    "",
                                    "3000 | Myynti tammi | -1 000,00",
                                    "-1 000,00",
                                    "",
                                    "4000 | O'Brien | 300,00",
                                    "300,00",
                                    "",
                                    "6800 | Toimisto | 50,00",
                                    "50,00",
                                    "",
                                    "Yhteensä  6 kpl  | 0,00"}));
}

TEST_F(ListanRivitTesti, SubtotalOnlyFieldsAndPercentFormulasOfOtherFieldsSums)
{
    // Field 3 is summed in subtotals only; field 4 prints field 2's sum less field 3's.
    viennit(QStringLiteral("Prosentti.Lis"),
            {QStringLiteral("JÄRJESTYS=\"Tilinro, Tositenumero\""), QStringLiteral("TULOSTUSEHTO=\"Tilinro<'4000'\""),
             QStringLiteral("TULOSTUSKENTÄT=Tilinro;EiSama=1;Välisummakäsittely=1;Pituus=20,Vienti_euro;YhtSumma=1,"
                            "Tositenumero;Välisumma=1,Vienti_euro;YhtSumma=1;Prosentti=\"#2-#3\"")});
    EXPECT_EQ(aja(QStringLiteral("Prosentti.Lis")), 0);
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 4);
    // Fields count from 1, and the formula applies to total rows while entry rows show the field's
    // own value. For account 1910 it gives 650 - (1 + 2 + 3) = 644. In the grand total it gives
    // -350 - 7 = -357: the sum of field 3 is still kept there although it is not printed. The
    // first three lines, company, title and blank, are skipped.
    EXPECT_EQ(r.mid(3), (QStringList{"Tilinro | Vienti euro | Tositenumero | Vienti euro",
                                     "1910 | 1 000,00 |  1 | 1 000,00",
                                     "-300,00 |  2 | -300,00",
                                     "-50,00 |  3 | -50,00",
                                     "650,00 |  6 | 644,00",
                                     "",
                                     "3000 | -1 000,00 |  1 | -1 000,00",
                                     "-1 000,00 |  1 | -1 001,00",
                                     "",
                                     "Yhteensä  4 kpl  | -350,00 | -357,00"}));
}

// The count text goes into the first column. When that column is itself summed, its cell belongs
// to the sum and the last line is just "0,00".
TEST_F(ListanRivitTesti, CountTextOnlyBesideAnUnsummedFirstColumn)
{
    viennit(QStringLiteral("Summa.Lis"), {QStringLiteral("JÄRJESTYS=\"Tilinro, Tositenumero\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Vienti_euro;YhtSumma=1,Vientiselitys")});
    EXPECT_EQ(aja(QStringLiteral("Summa.Lis")), 0);
    EXPECT_EQ(rivit().constLast(), QStringLiteral("0,00"));
}

TEST_F(ListanRivitTesti, ZeroTextAfterFormattingSemicolonsAndHeadingFields)
{
    // Dated 2.1.2011, before the fixture's own entries, so with the order Pvm, Tilinro the 1910
    // entry of this voucher is the first row printed.
    aineisto.lisääTosite(QStringLiteral("M"), 4, QDate(2011, 1, 2), QStringLiteral("Puoli"),
                         {{QStringLiteral("1910"), 5, 0, 0, QStringLiteral("A;B")},
                          {QStringLiteral("3000"), -5, 0, 0, QStringLiteral("A;B")}});
    viennit(QStringLiteral("Nolla.Lis"),
            {QStringLiteral("JÄRJESTYS=\"Pvm, Tilinro\""), QStringLiteral("NOLLANTULOSTUSARVO=\"-\""),
             QStringLiteral("TULOSTUSKENTÄT=Vientiselitys;Otsikkokenttä=1,Tilinro,Vientiselitys,Alv_koodi,"
                            "Alv_koodi;Muoto=\"0\",Alv_koodi;Muoto=\"0.00\"")});
    EXPECT_EQ(aja(QStringLiteral("Nolla.Lis")), 0);
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 6);
    // Otsikkokenttä=1 moves the field out of the columns and its value into the title, here that
    // of the first entry. The semicolon of "A;B" appears as a colon, both in the title and in a
    // cell.
    EXPECT_EQ(r[2], QStringLiteral("Viennit A:B |   Sivu 1 "));
    EXPECT_EQ(r[4], QStringLiteral("Tilinro | Vientiselitys | Alv koodi | Alv koodi | Alv koodi"));
    // The same 0 in three forms. Unformatted it reads " 0" with its leading blank and stays, with
    // format "0" it reads exactly 0 and becomes "-", and with "0.00" it reads 0,00 and stays.
    EXPECT_EQ(r[5], QStringLiteral("1910 | A:B |  0 | - | 0,00"))
        << "the zero text replaces a value that reads 0 after its format";
}

TEST_F(ListanRivitTesti, CustomersWithCentsGroupSubtotalsAndAMarginPercentOfTheSums)
{
    // By hand: group A sells 1 000,50 + 0,25 = 1 000,75 with a margin of 250,25 - 0,50 = 249,75
    // (24,96 %); group B -200,00 + 300,75 = 100,75 with -20,00 + 60,15 = 40,15 (39,85 %); all
    // 1 101,50 with 289,90 (26,32 %).
    jet::Database& kanta = aineisto.kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Asiakkaat (Nimi TEXT(30), Ryhma TEXT(5), Myynti CURRENCY, Kate CURRENCY)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Asiakkaat VALUES ('Aalto', 'A', 1000.50, 250.25)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Asiakkaat VALUES ('Berg', 'A', 0.25, -0.50)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Asiakkaat VALUES ('Cedar', 'B', -200, -20)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Asiakkaat VALUES ('Dahl', 'B', 300.75, 60.15)")));
    // The table was made through the fixture's own connection, so the program's is opened anew on
    // the same file before the list looks for it.
    Tietokanta = jet::Database::open(aineisto.polku());
    ASSERT_TRUE(Tietokanta);
    // In the formula #4 is Kate and #3 is Myynti, counting from Ryhma as 1. The fifth column reads
    // Kate as its own field, which is why entry rows repeat the margin there and the percentage
    // appears on the total rows.
    kirjoita(QStringLiteral("Asiakkaat.Lis"),
             {QStringLiteral("OTSIKKO=\"Asiakkaat\""), QStringLiteral("TAULU=\"Asiakkaat\""), QStringLiteral("EITULRAJAUSTA=1"),
              QStringLiteral("JÄRJESTYS=\"Ryhma, Nimi\""),
              QStringLiteral("TULOSTUSKENTÄT=Ryhma;EiSama=1;Välisummakäsittely=1,Nimi,Myynti;YhtSumma=1;Otsikko=\"Myynti yhteensä\","
                             "Kate;YhtSumma=1,Kate;YhtSumma=1;Prosentti=\"#4/#3*100\";Otsikko=\"Kate-%\";Muoto=\"0.00\"")});
    EXPECT_EQ(aja(QStringLiteral("Asiakkaat.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 3);
    // Each percentage comes from the sums of its own level. The last is 289,90 / 1 101,50 * 100 =
    // 26,32, whereas averaging the two group percentages would give about 32,4.
    EXPECT_EQ(r.mid(3), (QStringList{"Ryhma | Nimi | Myynti yhteensä | Kate | Kate-%",
                                     "A | Aalto | 1 000,50 | 250,25 | 250,25",
                                     "Berg | 0,25 | -0,50 | -0,50",
                                     "1 000,75 | 249,75 | 24,96",
                                     "",
                                     "B | Cedar | -200,00 | -20,00 | -20,00",
                                     "Dahl | 300,75 | 60,15 | 60,15",
                                     "100,75 | 40,15 | 39,85",
                                     "",
                                     "Yhteensä  4 kpl  | 1 101,50 | 289,90 | 26,32"}));
}

// Braces and \par are control characters in RTF. The selection has to print them as typed, so a
// text taken for markup, with its braces swallowed or its line broken, fails here.
TEST_F(ListanRivitTesti, TheSelectionUnderTheTitleShowsTheTypedTextAsItStands)
{
    kirjoita(QStringLiteral("Kuvaus.Lis"), {QStringLiteral("OTSIKKO=\"Viennit\""), QStringLiteral("TAULU=\"Vienti\""),
                                            QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vientiselitys")});
    käyttäjä([this](TulRajausform& d) { syötä(d, QStringLiteral("TulMista"), 1, QStringLiteral("{Ä}\\par B")); });
    EXPECT_EQ(aja(QStringLiteral("Kuvaus.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 3);
    // The line directly below the title, where a list without a selection has an empty line.
    EXPECT_EQ(r[2], QStringLiteral("Vientiselitys>='{Ä}\\par B'"));
}

// A list with the hotel table over a table of its own: rooms a to a + 4 (a up to 96) with their
// count and sum, in `rivejä` records.
class HotellilistaTesti : public ListanRivitTesti {
protected:
    // Builds the table, prints the list and checks that there is one preview. A failed assertion
    // in here ends this helper alone, so the calling tests check their row counts themselves.
    void huoneet(int rivejä)
    {
        jet::Database& kanta = aineisto.kanta();
        ASSERT_TRUE(kanta.execute(
            QStringLiteral("CREATE TABLE Huoneet (Alku LONG, Vali TEXT(5), Loppu LONG, Lkm LONG, Summa CURRENCY)")));
        // One transaction holds all the inserts. It must be committed before the file is opened
        // again below, or the new connection would not see the rows.
        ASSERT_TRUE(kanta.beginTrans());
        for (int i = 0; i < rivejä; ++i) {
            // The last placeholder is %4, and the ".5" after it is literal text: 10 gives 10.5.
            // Record 0 becomes rooms 1 to 5 with count 0 and 10.5, record 1 rooms 6 to 10 with
            // count 1 and 20.5. Rooms repeat after 20 records, sums after 10.
            ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Huoneet VALUES (%1, '..', %2, %3, %4.5)")
                                          .arg(5 * (i % 20) + 1)
                                          .arg(5 * (i % 20) + 5)
                                          .arg(i % 2)
                                          .arg(10 * (i % 10 + 1))));
        }
        ASSERT_TRUE(kanta.commitTrans());
        Tietokanta = jet::Database::open(aineisto.polku());  // the program's connection sees the new table
        ASSERT_TRUE(Tietokanta);
        // The special function is set on the first field but governs the whole list: the rows go
        // into a table whose heading names just the two summed columns.
        kirjoita(QStringLiteral("Hotelli.Lis"),
                 {QStringLiteral("OTSIKKO=\"Huoneet\""), QStringLiteral("TAULU=\"Huoneet\""),
                  QStringLiteral("EITULRAJAUSTA=1"), QStringLiteral("JÄRJESTYS=\"Alku\""),
                  QStringLiteral("TULOSTUSKENTÄT=Alku;Erikoistoiminto=\"hotellilista\",Vali,Loppu,Lkm;YhtSumma=1,"
                                 "Summa;YhtSumma=1")});
        EXPECT_EQ(aja(QStringLiteral("Hotelli.Lis")), 0) << näytetyt().join(u'\n').toStdString();
        ASSERT_EQ(esikatsellut.size(), 1);
    }
};

TEST_F(HotellilistaTesti, RecordsGoIntoOneTableUnderItsOwnHeadingBeforeTheTotals)
{
    huoneet(3);
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 3);
    // The sums are 0 + 1 + 0 = 1 and 10,50 + 20,50 + 30,50 = 61,50, so the total row still follows
    // the table's records even though the table draws them.
    EXPECT_EQ(r.mid(3), (QStringList{"Lkm | Summa", " 1 | .. |  5 |  0 | 10,50", " 6 | .. |  10 |  1 | 20,50",
                                     " 11 | .. |  15 |  0 | 30,50", "Yhteensä  3 kpl  |  1 | 61,50"}))
        << "the list's own heading and rows give way to the table";
}

TEST_F(HotellilistaTesti, LongTableIsPrintedInPartsEachUnderTheHeadingAndEveryPageRepeatsIt)
{
    huoneet(1500);
    const print::PrintDocument& dokumentti = *esikatsellut.back();
    ASSERT_GT(dokumentti.pageCount(), 2);
    int otsikoita = 0;
    int huoneita = 0;
    for (int sivu = 1; sivu <= dokumentti.pageCount(); ++sivu) {
        QStringList r = rivit(sivu);
        // Without the empty lines the first two are the company and the title, so index 2 is the
        // first line of the table on every page.
        r.removeAll(QString());
        ASSERT_GE(r.size(), 3) << sivu;
        EXPECT_EQ(r[2], QStringLiteral("Lkm | Summa")) << "page " << sivu;
        otsikoita += int(r.count(QStringLiteral("Lkm | Summa")));
        // The middle column holds ".." in each record and in no heading or total, so this text
        // marks a room row. Counting them shows that no record is lost or printed twice where one
        // part ends and the next begins.
        for (const QString& rivi : r)
            huoneita += rivi.contains(QStringLiteral(" | .. | ")) ? 1 : 0;
    }
    EXPECT_EQ(huoneita, 1500);
    // One heading per page would make the counts equal. A larger count means that at least one
    // part began in the middle of a page with a heading of its own.
    EXPECT_GT(otsikoita, dokumentti.pageCount()) << "a part past 20 000 characters starts a new table";
    // Every second record counts 1, so 1500 give 750. The sums average 55,50 over each ten
    // records, and 1500 * 55,50 = 83 250,00.
    EXPECT_EQ(rivit(dokumentti.pageCount()).constLast(), QStringLiteral("Yhteensä  1500 kpl  |  750 | 83 250,00"));
}

// The cancel is set from the cell event, while the row in question is being printed. This places
// it at an exact row without any timing.
TEST_F(ListanRivitTesti, CancelPartWayStillPrintsTheTotalsOfTheRowsPrinted)
{
    auto& pinta = TulostusPinta();
    // The handler in place is kept, called from the new one and put back after the run. The
    // replacement refers to locals of this test, so it must not stay on the print surface.
    const auto tapahtuma = pinta.beforeTableCell;
    pinta.beforeTableCell = [&](print::TableCellEvent& solu) {
        if (solu.text == QStringLiteral("O'Brien"))
            OdotusKeskeytetty = -1;
        if (tapahtuma)
            tapahtuma(solu);
    };
    viennit(QStringLiteral("Keskeytys.Lis"),
            {QStringLiteral("JÄRJESTYS=\"Tilinro, Tositenumero\""),
             QStringLiteral("TULOSTUSKENTÄT=Tilinro;EiSama=1;Välisummakäsittely=1,Vientiselitys,Vienti_euro;YhtSumma=1")});
    EXPECT_EQ(aja(QStringLiteral("Keskeytys.Lis")), 0);
    pinta.beforeTableCell = tapahtuma;
    // The O'Brien row under way is completed and Toimisto is not begun. The subtotal and the grand
    // total cover the two printed rows, 1000 - 300 = 700, and the count says 2.
    EXPECT_EQ(rivit().mid(4), (QStringList{"1910 | Myynti tammi | 1 000,00", "O'Brien | -300,00", "700,00", "",
                                           "Yhteensä  2 kpl  | 700,00"}));
}

// The same empty selection in three settings: alone it gives a message and no preview, with the
// silencing key neither, and as part of a run no message but a marked page.
TEST_F(ListanRivitTesti, EmptyResultIsToldAloneAndMarkedAsASectionOfARun)
{
    const QStringList tyhjä{QStringLiteral("TULOSTUSEHTO=\"Tilinro='9999'\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro")};
    viennit(QStringLiteral("Tyhja.Lis"), tyhjä);
    viennit(QStringLiteral("Hiljaa.Lis"), tyhjä + QStringList{QStringLiteral("EIHUOMAUTUSTAJOSEITULOSTETTAVIA=1")});
    viennit(QStringLiteral("Eka.Lis"), {QStringLiteral("TULOSTUSKENTÄT=Tilinro"), QStringLiteral("TULOSTUSEHTO=\"Tilinro='6800'\"")});

    aja(QStringLiteral("Tyhja.Lis"));
    EXPECT_EQ(näytetyt(), QStringList{"Ei tulostettavia tietoja"});
    EXPECT_TRUE(esikatsellut.isEmpty());
    aja(QStringLiteral("Hiljaa.Lis"));
    // Still the one message of the run before, so the silent file added none.
    EXPECT_EQ(näytetyt().size(), 1);

    aja(QStringLiteral("Eka.Lis/Tyhja.Lis"));
    EXPECT_EQ(näytetyt().size(), 1);
    ASSERT_EQ(esikatsellut.size(), 1);
    // Page 1 holds the 6800 entry of the first file, and the empty file gets page 2 with its title
    // and the mark.
    ASSERT_EQ(esikatsellut.back()->pageCount(), 2);
    EXPECT_TRUE(rivit(2).join(u'\n').contains(QStringLiteral("Viennit <ei tulostettavia>")));
}

// A run through the selection dialogs into a PDF file: the bank account's entries (1 000,00 on
// 15.1., -300,00 on 30.6., -50,00 on 31.12.), a list that finds nothing, a missing file and a
// cancelled dialog, in the order the run meets them.
TEST_F(ListanRivitTesti, ARunOfDialogsToPdfPrintsWhatWasAskedAndTellsWhatWasNot)
{
    const QStringList pankki{QStringLiteral("OTSIKKO=\"Pankkitili\""), QStringLiteral("TAULU=\"Vienti\""),
                             QStringLiteral("TULOSTUSEHTO=\"Tilinro='1910'\""), QStringLiteral("JÄRJESTYS=\"Pvm\""),
                             QStringLiteral("TULOSTUSKENTÄT=Vientiselitys,Vienti_euro")};
    kirjoita(QStringLiteral("Pankki.Lis"), pankki);
    kirjoita(QStringLiteral("Tyhja.Lis"), {QStringLiteral("OTSIKKO=\"Tyhjä\""), QStringLiteral("TAULU=\"Vienti\""),
                                           QStringLiteral("TULOSTUSEHTO=\"Tilinro='9999'\""),
                                           QStringLiteral("TULOSTUSKENTÄT=Vientiselitys")});
    const QString pdf = kansio.filePath(QStringLiteral("Ajo.pdf"));
    // Device 2 is chosen in the first dialog and holds for the whole run: all output goes into the
    // one PDF file. The missing file shows no dialog, so the three actions belong to the first
    // Pankki, Tyhja and the second Pankki.
    käyttäjä([](TulRajausform& d) { d.control(QStringLiteral("Tulostusvalinta"), 2)->setValue(-1); });
    käyttäjä([](TulRajausform&) {});
    käyttäjä([](TulRajausform& d) { d.control(QStringLiteral("Peruutus"))->Click(); });
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    // The missing file sets the result; the cancelled dialog after it leaves the result as it is.
    EXPECT_EQ(aja(QStringLiteral("Pankki.Lis/Tyhja.Lis/Puuttuu.Lis/Pankki.Lis")), -1);
    EXPECT_EQ(näytetytIkkunat, 3);
    // The empty list gives no message within a run; its mark on the page does that work. The
    // message about the saved file comes last, after all files have been gone through.
    EXPECT_EQ(näytetyt(), (QStringList{QStringLiteral("Tulostuksen määritystiedostoa 'Puuttuu.Lis' ei löydy"),
                                       QStringLiteral("Tallennettiin tulostus pdf-muodossa tiedostoon ") + pdf}));
    // Reading the PDF back needs an outside program. The checks above have already run by then, so
    // a machine without it skips just the page contents.
    const std::optional<QString> teksti = PdfTeksti(pdf);
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last one;
    // skipping empty parts makes the size equal to the number of pages.
    const QStringList sivut = teksti->split(u'\f', Qt::SkipEmptyParts);
    // Files that print nothing add no page: no empty page headed by the list before them.
    ASSERT_EQ(sivut.size(), 2) << teksti->toStdString();
    // Within this test the name hides the fixture's rivit. The layout's runs of blanks are reduced
    // to one, so a cell and its amount can be compared as "O'Brien -300,00" whatever the column
    // widths.
    const auto rivit = [](const QString& sivu) {
        QStringList tulos;
        for (const QString& rivi : sivu.split(u'\n'))
            if (!rivi.trimmed().isEmpty())
                tulos << rivi.simplified();
        return tulos;
    };
    const QStringList eka = rivit(sivut[0]);
    EXPECT_TRUE(eka.contains(QStringLiteral("Myynti tammi 1 000,00"))) << sivut[0].toStdString();
    EXPECT_TRUE(eka.contains(QStringLiteral("O'Brien -300,00")));
    EXPECT_TRUE(eka.contains(QStringLiteral("Toimisto -50,00")));
    EXPECT_TRUE(sivut[1].contains(QStringLiteral("Tyhjä <ei tulostettavia>"))) << sivut[1].toStdString();
    EXPECT_FALSE(teksti->contains(QStringLiteral("Pankkitili <ei"))) << "the cancelled list adds nothing";
}

// Each key is checked where it ends up: REUNAMÄÄRITYS as the table border, VÄRI as an index to
// QBColor, and LEVEÄ as bold type.
TEST_F(ListanRivitTesti, DefinitionSetsBordersFontAndColourOfTheRows)
{
    viennit(QStringLiteral("Vari.Lis"), {QStringLiteral("REUNAMÄÄRITYS=1"), QStringLiteral("VÄRI=12"),
                                         QStringLiteral("LEVEÄ=1"), QStringLiteral("TULOSTUSEHTO=\"Tilinro='6800'\""),
                                         QStringLiteral("TULOSTUSKENTÄT=Vientiselitys")});
    EXPECT_EQ(aja(QStringLiteral("Vari.Lis")), 0);
    EXPECT_EQ(TulostusPinta().tableBorder, 1);
    ASSERT_FALSE(esikatsellut.isEmpty());
    const print::PrintDocument& dokumentti = *esikatsellut.back();
    // Without this flag the test would pass with nothing checked if no text item read exactly
    // "Toimisto".
    bool löytyi = false;
    for (const print::PageItem& osa : dokumentti.pages()[0].items) {
        const auto* teksti = std::get_if<print::TextItem>(&osa);
        if (!teksti || teksti->text != QStringLiteral("Toimisto"))
            continue;
        löytyi = true;
        EXPECT_EQ(teksti->colour, ui::QBColor(12));
        EXPECT_TRUE(dokumentti.font(teksti->font).bold);
    }
    EXPECT_TRUE(löytyi);
}

// Two prints in a row, because the print surface is shared between them: the font left by the bold
// total row of the first must not decide the font of the second.
TEST_F(ListanRivitTesti, ABoldListAfterAPrintEndingInABoldTotalRowKeepsItsFontAtTheFittedSize)
{
    viennit(QStringLiteral("Summa.Lis"), {QStringLiteral("TULOSTUSKENTÄT=Vientiselitys,Vienti_euro;YhtSumma=1")});
    ASSERT_EQ(aja(QStringLiteral("Summa.Lis")), 0);
    ASSERT_TRUE(rivit().constLast().startsWith(QStringLiteral("Yhteensä"))) << "the first print ends in its total row";

    // Five columns wider than the page: the list shrinks its font to fit them.
    viennit(QStringLiteral("Leveä.Lis"), {QStringLiteral("LEVEÄ=1"), QStringLiteral("TULOSTUSEHTO=\"Tilinro='6800'\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vientiselitys,Alv_koodi,Alv_koodi,Alv_koodi")});
    ASSERT_EQ(aja(QStringLiteral("Leveä.Lis")), 0);
    EXPECT_EQ(rivit().mid(4, 2), (QStringList{QStringLiteral("Tilinro | Vientiselitys | Alv koodi | Alv koodi | Alv koodi"),
                                              QStringLiteral("6800 | Toimisto |  0 |  0 |  0")}));
    const print::PrintDocument& dokumentti = *esikatsellut.back();
    // Fonts by printed text. emplace keeps the first occurrence, so for "Alv koodi", which occurs
    // three times, the first heading counts.
    std::map<QString, print::FontStyle> fontit;
    for (const print::PageItem& osa : dokumentti.pages()[0].items) {
        if (const auto* teksti = std::get_if<print::TextItem>(&osa))
            fontit.emplace(teksti->text, dokumentti.font(teksti->font));
    }
    ASSERT_TRUE(fontit.contains(QStringLiteral("Tilinro")) && fontit.contains(QStringLiteral("Toimisto")));
    const double sovitettu = fontit[QStringLiteral("Vientiselitys")].size;
    // A size under 10 proves that the font was really shrunk. The heading and the row must then
    // share that size and be bold, so a cell that fell back to an earlier font shows up.
    EXPECT_LT(sovitettu, 10);
    for (const QString& solu : {QStringLiteral("Tilinro"), QStringLiteral("Vientiselitys"), QStringLiteral("6800"),
                                QStringLiteral("Toimisto")}) {
        EXPECT_TRUE(fontit[solu].bold) << solu.toStdString();
        EXPECT_DOUBLE_EQ(fontit[solu].size, sovitettu) << solu.toStdString();
    }
}

TEST_F(ListanRivitTesti, ListOfThreePagesRepeatsItsHeadingInThePreviewAndThePdf)
{
    for (int i = 1; i <= 110; ++i) {
        // Padded to three digits, since the list is sorted as text and "Rivi 10" would otherwise
        // come before "Rivi 2".
        const QString selitys = QStringLiteral("Rivi %1").arg(i, 3, 10, QLatin1Char('0'));
        aineisto.lisääTosite(QStringLiteral("M"), 100 + i, QDate(2011, 3, 1), selitys,
                             {{QStringLiteral("1910"), 10, 0, 0, selitys}, {QStringLiteral("3000"), -10, 0, 0, selitys}});
    }
    // The condition leaves out the fixture's own entries. What remains is 110 vouchers with two
    // entries each, 220 rows, whose 10 and -10 cancel to 0,00.
    const QStringList määritys{QStringLiteral("JÄRJESTYS=\"Vientiselitys, Tilinro\""),
                               QStringLiteral("TULOSTUSEHTO=\"Vientiselitys like 'Rivi*'\""),
                               QStringLiteral("TULOSTUSKENTÄT=Vientiselitys,Tilinro,Vienti_euro;YhtSumma=1")};
    viennit(QStringLiteral("Pitka.Lis"), määritys);
    EXPECT_EQ(aja(QStringLiteral("Pitka.Lis")), 0);
    ASSERT_EQ(esikatsellut.size(), 1);
    ASSERT_EQ(esikatsellut.back()->pageCount(), 3);
    const QString otsikkorivi = QStringLiteral("Vientiselitys | Tilinro | Vienti euro");
    for (int sivu = 1; sivu <= 3; ++sivu) {
        QStringList r = rivit(sivu);
        r.removeAll(QString());
        ASSERT_GE(r.size(), 4) << sivu;
        // Checked on all three pages: the running page number in the title, and the column
        // headings repeated under it.
        EXPECT_EQ(r.mid(1, 2), (QStringList{QStringLiteral("Viennit |   Sivu %1 ").arg(sivu), otsikkorivi}))
            << "page " << sivu;
        if (sivu == 1) {
            EXPECT_EQ(r[3], QStringLiteral("Rivi 001 | 1910 | 10,00"));
        }
    }
    EXPECT_EQ(rivit(3).constLast(), QStringLiteral("Yhteensä  220 kpl  | 0,00"));

    const QString pdf = kansio.filePath(QStringLiteral("Pitka.pdf"));
    // Names the output in advance, and TULOSTUSLAITE=2 in the definition then selects the PDF
    // device for the same list.
    TulostustiedostoNimi = pdf;
    viennit(QStringLiteral("Pdf.Lis"), määritys + QStringList{QStringLiteral("TULOSTUSLAITE=2")});
    EXPECT_EQ(aja(QStringLiteral("Pdf.Lis")), 0);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString teksti = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The word occurs in the headings but not in the rows, so 3 means once on each page. The form
    // feeds, one at the end of each page, confirm the page count separately.
    EXPECT_EQ(teksti.count(QStringLiteral("Vientiselitys")), 3);
    EXPECT_EQ(teksti.count(QLatin1Char('\f')), 3);
    EXPECT_TRUE(teksti.contains(QStringLiteral("Sivu 3")));
    EXPECT_TRUE(teksti.contains(QStringLiteral("Rivi 110")));
    EXPECT_TRUE(teksti.contains(QStringLiteral("220 kpl"))) << teksti.right(300).toStdString();
}

// Compares printed sums with sums kept in whole cents, which have no rounding error, so an error
// of a single cent anywhere in the ten thousand amounts is caught.
TEST_F(ListanRivitTesti, SubtotalsAndTheGrandTotalOfTenThousandAmountsAreExactToTheCent)
{
    jet::Database& kanta = aineisto.kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Summat (Nro LONG, Ryhma TEXT(10), Summa CURRENCY)")));
    ASSERT_TRUE(kanta.beginTrans());
    std::map<QString, qint64> odotetut;  // cents per group
    qint64 kaikki = 0;
    uint32_t siemen = 12345;
    for (int i = 1; i <= 10000; ++i) {
        // A generator with a fixed seed gives the same amounts on each run. The unsigned product
        // wraps at 32 bits by definition, and the low 8 bits, which repeat in short cycles in such
        // a generator, are shifted out.
        siemen = siemen * 1103515245u + 12345u;
        const qint64 sentit = 1 + qint64((siemen >> 8) % 999999u);  // 0,01 to 9 999,99
        // Gives 37 groups, R00 to R36. With two digits the text order equals the number order, so
        // the map and the list's sorting by Ryhma run through the groups alike.
        const QString ryhmä = QStringLiteral("R%1").arg(i % 37, 2, 10, QLatin1Char('0'));
        odotetut[ryhmä] += sentit;
        kaikki += sentit;
        // The amount is put together from whole euros and cents and not from a floating-point
        // number. The padding matters: 1205 cents must become 12.05, not 12.5.
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Summat VALUES (%1, '%2', %3.%4)")
                                      .arg(i)
                                      .arg(ryhmä)
                                      .arg(sentit / 100)
                                      .arg(sentit % 100, 2, 10, QLatin1Char('0'))));
    }
    ASSERT_TRUE(kanta.commitTrans());
    Tietokanta = jet::Database::open(aineisto.polku());  // the program's connection sees the new table
    ASSERT_TRUE(Tietokanta);
    kirjoita(QStringLiteral("Summat.Lis"),
             {QStringLiteral("OTSIKKO=\"Summat\""), QStringLiteral("TAULU=\"Summat\""), QStringLiteral("EITULRAJAUSTA=1"),
              QStringLiteral("JÄRJESTYS=\"Ryhma, Nro\""),
              QStringLiteral("TULOSTUSKENTÄT=Ryhma;EiSama=1;Välisummakäsittely=1,Nro,"
                             "Summa;YhtSumma=1;Pituus=15")});
    EXPECT_EQ(aja(QStringLiteral("Summat.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_EQ(esikatsellut.size(), 1);

    // A subtotal is the one text of its line; the grand total the line beginning "Yhteensä".
    const auto sentteinä = [](QString teksti) {
        // Removes the thousands separator in whichever form it is printed: a plain, a no-break or
        // a narrow no-break space.
        teksti.remove(u' ').remove(QChar(0xA0)).remove(QChar(0x202F));
        // A Currency counts ten-thousandths, so dividing its units by 100 gives cents: 12,05 is
        // 120500 units and 1205 cents. A text that cannot be read becomes -100, which no sum of
        // these positive amounts can equal.
        return Currency::fromText(teksti).value_or(Currency::fromInteger(-1)).units() / 100;
    };
    QList<qint64> välisummat;
    qint64 yhteensä = -1;
    for (int sivu = 1; sivu <= esikatsellut.back()->pageCount(); ++sivu) {
        for (const QString& rivi : rivit(sivu)) {
            const QStringList osat = rivi.split(QStringLiteral(" | "));
            // An entry row has at least its number and amount, even where the group value is left
            // blank, so a lone text with a decimal comma is a subtotal. The comma keeps out the
            // other single texts, such as the company name.
            if (osat.size() == 1 && !osat[0].isEmpty() && osat[0].contains(u','))
                välisummat << sentteinä(osat[0]);
            else if (osat[0].startsWith(QStringLiteral("Yhteensä")))
                yhteensä = sentteinä(osat.value(1));
        }
    }
    QList<qint64> ryhmittäin;
    for (const auto& [ryhmä, sentit] : odotetut)
        ryhmittäin << sentit;
    // Compares values and order in one go: the map yields its groups in the order in which the
    // list prints their subtotals, page after page.
    EXPECT_EQ(välisummat, ryhmittäin);
    EXPECT_EQ(yhteensä, kaikki);
    // A third count made by the database itself, which also shows that the amounts were stored as
    // they were generated.
    const QList<QVariantList> sql = aineisto.rivit(QStringLiteral("SELECT round(sum(Summa) * 100) FROM Summat"));
    ASSERT_EQ(sql.size(), 1);
    EXPECT_EQ(sql[0][0].toLongLong(), kaikki);
}

// One column for each kind of cell: an item picked from a value list, a part of a parameter text,
// a rounded number and a municipality code with its name.
TEST_F(ListanRivitTesti, CellsTakeValueListItemsParameterPartsRoundedNumbersAndMunicipalities)
{
    jet::Database& kanta = aineisto.kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Solut (Nro LONG, Tila INTEGER, Tiedot MEMO, Luku DOUBLE, "
                                             "KUNTAKOODI INTEGER)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Solut VALUES (1, 1, '{Osoite=[Katu=\"Kuja 1\"]}', 2.345, 91)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Solut VALUES (2, 0, '{Osoite=[Katu=\"Tie 2\"]}', 1.004, 49)")));
    Tietokanta = jet::Database::open(aineisto.polku());
    ASSERT_TRUE(Tietokanta);
    // Stands in for the lookup of names and pads them to 20 characters, so the test also shows
    // that the trailing blanks do not reach the cell. The function is global and is reset right
    // after the run.
    ListanKuntaNimi = [](const QVariant& numero) {
        return numero.toInt() == 91 ? QStringLiteral("Helsinki            ") : QStringLiteral("Espoo               ");
    };
    kirjoita(QStringLiteral("Solut.Lis"),
             {QStringLiteral("OTSIKKO=\"Solut\""), QStringLiteral("TAULU=\"Solut\""), QStringLiteral("EITULRAJAUSTA=1"),
              QStringLiteral("JÄRJESTYS=\"Nro\""), QStringLiteral("KUNTAKÄSITTELY=1"),
              QStringLiteral("TULOSTUSKENTÄT=Tila;Pituus=10;Arvolista=\"auki/suljettu\",Tiedot;ValitaanOsa=\"Osoite:Katu\","
                             "Luku;Pyöristys=100;YhtSumma=1;Muoto=\"0.00\",KUNTAKOODI")});
    EXPECT_EQ(aja(QStringLiteral("Solut.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    ListanKuntaNimi = nullptr;
    QStringList r = rivit();
    r.removeAll(QString());
    ASSERT_EQ(r.size(), 6) << r.join(u'\n').toStdString();
    // Value list items count from 0, so 0 is "auki" and 1 "suljettu". "Osoite:Katu" goes into the
    // Osoite part and takes Katu from it. Pyöristys=100 rounds to hundredths: 2.345 gives 2,35 and
    // 1.004 gives 1,00, together 3,35.
    EXPECT_EQ(r.mid(3), (QStringList{"suljettu | Kuja 1 | 2,35 | 91 Helsinki", "auki | Tie 2 | 1,00 | 49 Espoo",
                                     "Yhteensä  2 kpl  | 3,35"}));
}

}  // namespace zelvo::test
