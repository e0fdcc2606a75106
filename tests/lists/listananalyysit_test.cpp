// The ABC cells and the statistics table of a list, printed end to end on the shared company.

#include "ListanRivitTesti.h"

#include <map>

namespace zelvo::test {

TEST_F(ListanRivitTesti, AbcCellsAddTheCumulativeSumAndTheShares)
{
    viennit(QStringLiteral("Abc.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                        QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""),
                                        QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro;RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("Abc.Lis")), 0);
    EXPECT_EQ(rivit().mid(3), (QStringList{"Tilinro | Vienti euro | Yhteensä | % | % yht",
                                           "1910 | 1 000,00 | 1 000,00 | 74,1 | 74,1",
                                           "4000 | 300,00 | 1 300,00 | 22,2 | 96,3",
                                           "6800 | 50,00 | 1 350,00 | 3,7 | 100,0"}));
}

TEST_F(ListanRivitTesti, TotalRowKeepsTheColumnsAfterTheAbcCellsUnderTheirHeadings)
{
    viennit(QStringLiteral("AbcSumma.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                             QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""),
                                             QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro;YhtSumma=1;RaporttiRivi=\"abcanalyysi\","
                                                            "Vienti_euro;YhtSumma=1")});
    EXPECT_EQ(aja(QStringLiteral("AbcSumma.Lis")), 0);
    EXPECT_TRUE(rivit().join(u'\n').contains(QStringLiteral("1 350,00 | 1 350,00")));
    // "1 000,00" of the first row and "1 350,00" of the total are equally wide: right-aligned in
    // the same column they start at the same place.
    std::map<QString, QList<double>> paikat;
    for (const print::PageItem& osa : esikatsellut.back()->pages()[0].items)
        if (const auto* teksti = std::get_if<print::TextItem>(&osa))
            paikat[teksti->text].append(teksti->topLeft.x());
    ASSERT_EQ(paikat[QStringLiteral("1 000,00")].size(), 3);  // the amount, its sum and the last column
    ASSERT_EQ(paikat[QStringLiteral("1 350,00")].size(), 3);  // the third row's sum, the two totals
    EXPECT_NEAR(paikat[QStringLiteral("1 350,00")].last(), paikat[QStringLiteral("1 000,00")].last(), 1);
    EXPECT_NEAR(paikat[QStringLiteral("1 350,00")][1], paikat[QStringLiteral("1 000,00")][0], 1);
}

TEST_F(ListanRivitTesti, AbcCellsOfAGroupedSumShareTheListsTotal)
{
    // Positive entries by account: 1910 1 000,00, 4000 300,00, 6800 50,00; 1 350,00 in all.
    viennit(QStringLiteral("AbcRyhmat.Lis"), {QStringLiteral("TULOSTUSEHTO=\"Vienti_euro>0\""), QStringLiteral("RYHMÄT=\"Tilinro\""),
                                              QStringLiteral("JÄRJESTYS=\"Sum(Vienti_euro) desc\""),
                                              QStringLiteral("TULOSTUSKENTÄT=Tilinro,Sum(Vienti_euro);Otsikko=\"Myynti\";RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("AbcRyhmat.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    EXPECT_EQ(rivit().mid(3), (QStringList{"Tilinro | Myynti | Yhteensä | % | % yht",
                                           "1910 | 1 000,00 | 1 000,00 | 74,1 | 74,1",
                                           "4000 | 300,00 | 1 300,00 | 22,2 | 96,3",
                                           "6800 | 50,00 | 1 350,00 | 3,7 | 100,0"}));
}

TEST_F(ListanRivitTesti, AbcSharesOfAZeroTotalAreZeroWhileTheSumGrows)
{
    viennit(QStringLiteral("Nolla.Lis"), {QStringLiteral("JÄRJESTYS=\"Vienti_euro desc\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Vienti_euro;RaporttiRivi=\"abcanalyysi\"")});
    EXPECT_EQ(aja(QStringLiteral("Nolla.Lis")), 0);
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
    for (int i = 1; i <= 20; ++i)
        rajat << QString::number(i * 10);
    viennit(QStringLiteral("Rajat.Lis"), {QStringLiteral("TULOSTUSKENTÄT=Vienti_euro;Tilasto=\"") + rajat.join(u'/') +
                                          QStringLiteral("\";Tilastokenttä=\"Vienti_euro\"")});
    EXPECT_EQ(aja(QStringLiteral("Rajat.Lis")), 0);
    EXPECT_TRUE(näytetyt().isEmpty()) << näytetyt().join(u'\n').toStdString();
    const QStringList r = rivit();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.constLast(), QStringLiteral("201 | .. | n | 2 | 1300")) << "the values above the last limit";
}

}  // namespace zelvo::test
