// The ABC cells and the statistics table of a list, printed end to end on the shared company.

#include "ListanRivitTesti.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "printing/TulRajausform.h"

#include <map>

namespace zelvo::test {

// Prints small list definitions to the preview and compares the text rows that come out, cells
// joined with " | ". Most tests let viennit write a definition over the shared account entries,
// print it with aja, where 0 means success, and read the result with rivit. The ABC tests follow a
// running sum and its shares of the list's total through plain, totalled, grouped, computed and
// zero-sum columns. The statistics tests check how limits divide the values into classes.
TEST_F(ListanRivitTesti, AbcCellsAddTheCumulativeSumAndTheShares)
{
    // The falling order matters, because the running sum follows the printed rows. The total is 1
    // 350: 1 000 / 1 350 gives 74,1 % and 1 300 / 1 350 gives 96,3 %.
    viennit(QStringLiteral("Abc.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                        QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""),
                                        QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro;RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("Abc.Lis")), 0);
    // The three rows above the column headings are skipped.
    EXPECT_EQ(rivit().mid(3), (QStringList{"Tilinro | Vienti euro | Yhteensä | % | % yht",
                                           "1910 | 1 000,00 | 1 000,00 | 74,1 | 74,1",
                                           "4000 | 300,00 | 1 300,00 | 22,2 | 96,3",
                                           "6800 | 50,00 | 1 350,00 | 3,7 | 100,0"}));
}

// The ABC field prints three extra cells, so a column after it lies three places further right
// than its place in the definition. The total row has to make the same shift.
TEST_F(ListanRivitTesti, TotalRowKeepsTheColumnsAfterTheAbcCellsUnderTheirHeadings)
{
    viennit(QStringLiteral("AbcSumma.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                             QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""),
                                             QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro;YhtSumma=1;RaporttiRivi=\"abcanalyysi\","
                                                            "Vienti_euro;YhtSumma=1")});
    EXPECT_EQ(aja(QStringLiteral("AbcSumma.Lis")), 0);
    // The joined row puts the two totals side by side although the ABC cells lie between them. It
    // cannot show a wrong column, so the positions are measured below.
    EXPECT_TRUE(rivit().join(u'\n').contains(QStringLiteral("1 350,00 | 1 350,00")));
    // "1 000,00" of the first row and "1 350,00" of the total are equally wide: right-aligned in
    // the same column they start at the same place.
    std::map<QString, QList<double>> paikat;
    // Gathers the left edge of each text on the first page in drawing order, row by row from the
    // left. Lines and other items are passed over.
    for (const print::PageItem& osa : esikatsellut.back()->pages()[0].items)
        if (const auto* teksti = std::get_if<print::TextItem>(&osa))
            paikat[teksti->text].append(teksti->topLeft.x());
    // The sizes are asserted before anything is indexed, since looking up an absent text in the
    // map gives an empty list.
    ASSERT_EQ(paikat[QStringLiteral("1 000,00")].size(), 3);  // the amount, its sum and the last column
    ASSERT_EQ(paikat[QStringLiteral("1 350,00")].size(), 3);  // the third row's sum, the two totals
    EXPECT_NEAR(paikat[QStringLiteral("1 350,00")].last(), paikat[QStringLiteral("1 000,00")].last(), 1);
    // Index 1 is the total under the ABC field, after the third row's running sum at 0. It must
    // line up with the first row's amount.
    EXPECT_NEAR(paikat[QStringLiteral("1 350,00")][1], paikat[QStringLiteral("1 000,00")][0], 1);
}

TEST_F(ListanRivitTesti, AbcCellsOfAGroupedSumShareTheListsTotal)
{
    // Positive entries by account: 1910 1 000,00, 4000 300,00, 6800 50,00; 1 350,00 in all.
    viennit(QStringLiteral("AbcRyhmat.Lis"), {QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""), QStringLiteral("RYHMÄT=\"Tilinro\""),
                                              QStringLiteral("JÄRJESTYS=\"Sum(Vienti_euro) desc\""),
                                              QStringLiteral("TULOSTUSKENTÄT=Tilinro,Sum(Vienti_euro);Otsikko=\"Myynti\";RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("AbcRyhmat.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    // Each account has one positive entry, so the grouped sums give the same figures as the
    // ungrouped list. Only the heading differs, taken from the field's own Otsikko.
    EXPECT_EQ(rivit().mid(3), (QStringList{"Tilinro | Myynti | Yhteensä | % | % yht",
                                           "1910 | 1 000,00 | 1 000,00 | 74,1 | 74,1",
                                           "4000 | 300,00 | 1 300,00 | 22,2 | 96,3",
                                           "6800 | 50,00 | 1 350,00 | 3,7 | 100,0"}));
}

TEST_F(ListanRivitTesti, AbcCellsOfAnUngroupedColumnUnderItsOwnNameShareTheListsTotal)
{
    // By hand: 1 000 + 600 + 400 + 200 + 0 - 100 = 2 100,00; shares 47,6 / 28,6 / 19,0 / 9,5 /
    // 0,0 / -4,8; cumulative 47,6 / 76,2 / 95,2 / 104,8 / 104,8 / 100,0.
    jet::Database& kanta = aineisto.kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Myynnit (Asiakas TEXT(30), Summa CURRENCY)")));
    // The names bring in an apostrophe, doubled for SQL, as well as brackets and letters outside
    // ASCII. The zero and the negative amount test the shares at their edges.
    for (const char* rivi : {"('Äijälä', 1000)", "('Öhman', 600)", "('O''Brien', 400)", "('Kivi (Oy)', 200)",
                             "('Nolla', 0)", "('Hyvitys', -100)"})
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Myynnit VALUES ") + QString::fromUtf8(rivi)));
    // The database is opened anew once the table and its rows exist, and the list is printed
    // through this connection.
    Tietokanta = jet::Database::open(aineisto.polku());
    ASSERT_TRUE(Tietokanta);
    // The second form has the same value but is an expression and not a bare column name, so both
    // must give the same shares.
    for (const char* kenttä : {"Summa;Otsikko=\"Myynti\";RaporttiRivi=\"abcanalyysi\"",
                               "-(-Summa);Otsikko=\"Myynti\";RaporttiRivi=\"abcanalyysi\""}) {
        SCOPED_TRACE(kenttä);
        kirjoita(QStringLiteral("AbcOtsikko.Lis"),
                 {QStringLiteral("OTSIKKO=\"Myynnit\""), QStringLiteral("TAULU=\"Myynnit\""),
                  QStringLiteral("JÄRJESTYS=\"Summa desc\""),
                  QStringLiteral("TULOSTUSKENTÄT=Asiakas,") + QString::fromUtf8(kenttä)});
        // "Oletus" keeps the definition's falling order (the preselected "Summa" would rise).
        käyttäjä([](TulRajausform& d) { d.control(QStringLiteral("Tulostusjärjestys"))->setListIndex(0); });
        EXPECT_EQ(aja(QStringLiteral("AbcOtsikko.Lis")), 0) << näytetyt().join(u'\n').toStdString();
        EXPECT_TRUE(näytetyt().isEmpty()) << näytetyt().join(u'\n').toStdString();
        const QStringList r = rivit();
        ASSERT_GE(r.size(), 10);
        QStringList osuudet;
        // The last six rows are the six records. The first cell and the last three are kept and
        // the amount is left out: "Nolla | 0,00 | 2 200,00 | 0,0 | 104,8" becomes "Nolla|2 200,00
        // | 0,0 | 104,8".
        for (const QString& rivi : r.mid(r.size() - 6))
            osuudet << rivi.section(QStringLiteral(" | "), 0, 0) + u'|' + rivi.section(QStringLiteral(" | "), -3);
        EXPECT_EQ(osuudet, (QStringList{"Äijälä|1 000,00 | 47,6 | 47,6", "Öhman|1 600,00 | 28,6 | 76,2",
                                        "O'Brien|2 000,00 | 19,0 | 95,2", "Kivi (Oy)|2 200,00 | 9,5 | 104,8",
                                        "Nolla|2 200,00 | 0,0 | 104,8", "Hyvitys|2 100,00 | -4,8 | 100,0"}));
    }
}

TEST_F(ListanRivitTesti, AbcSharesOfAZeroTotalAreZeroWhileTheSumGrows)
{
    viennit(QStringLiteral("Nolla.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Vienti_euro;RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("Nolla.Lis")), 0);
    // The entries cancel out: 1 350 - 1 350 = 0. There is nothing to divide by, so the shares
    // print as 0,0 while the running sum climbs to 1 350 and returns to zero. Four rows are
    // skipped here, the headings included.
    EXPECT_EQ(rivit().mid(4), (QStringList{"1 000,00 | 1 000,00 | 0,0 | 0,0", "300,00 | 1 300,00 | 0,0 | 0,0",
                                           "50,00 | 1 350,00 | 0,0 | 0,0", "-50,00 | 1 300,00 | 0,0 | 0,0",
                                           "-300,00 | 1 000,00 | 0,0 | 0,0", "-1 000,00 | 0,00 | 0,0 | 0,0"}));
}

TEST_F(ListanRivitTesti, StatisticsClassesRunFromOneLimitToTheNextWithNegativesFirst)
{
    viennit(QStringLiteral("Tilasto.Lis"),
            {QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro;Tilasto=\"100/500\";Tilastokenttä=\"[Vienti_euro]\"")});
    EXPECT_EQ(aja(QStringLiteral("Tilasto.Lis")), 0);
    const QStringList r = rivit();
    ASSERT_GE(r.size(), 4);
    // The field's heading stands in the blank cells of the table's heading row.
    EXPECT_EQ(r.mid(r.size() - 4), (QStringList{"Vienti euro | Lkm | Summa", "1 | .. |  100 | 4 | -1300",
                                                "101 | .. |  500 | 1 | 300", "501 | .. | n | 1 | 1000"}));
}

TEST_F(ListanRivitTesti, TwentyLimitsGiveTwentyOneClasses)
{
    QStringList rajat;
    // The limits are 10, 20 and so on up to 200, joined with slashes as the definition expects.
    for (int i = 1; i <= 20; ++i)
        rajat << QString::number(i * 10);
    viennit(QStringLiteral("Rajat.Lis"), {QStringLiteral("TULOSTUSKENTÄT=Vienti_euro;Tilasto=\"") + rajat.join(u'/') +
                                          QStringLiteral("\";Tilastokenttä=\"Vienti_euro\"")});
    EXPECT_EQ(aja(QStringLiteral("Rajat.Lis")), 0);
    EXPECT_TRUE(näytetyt().isEmpty()) << näytetyt().join(u'\n').toStdString();
    const QStringList r = rivit();
    ASSERT_FALSE(r.isEmpty());
    // The class after the twentieth limit starts at 201 and has no upper end. It holds 300 and 1
    // 000, so the count is 2 and the sum 1300.
    EXPECT_EQ(r.constLast(), QStringLiteral("201 | .. | n | 2 | 1300")) << "the values above the last limit";
}

}  // namespace zelvo::test
