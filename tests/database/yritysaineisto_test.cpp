// The shared company fixture: what later tests rely on.

#include "Yritysaineisto.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

TEST(Yritysaineisto, AccountsCarryTheirVatCodesAndLedgerKinds)
{
    Yritysaineisto yritys;
    const auto tilit = yritys.rivit(QStringLiteral(
        "SELECT Tilinro, Alv_koodi, Saldoreskontratili, Tyyppi FROM Tilit ORDER BY Tilinrolajittelu, Tilinro"));
    ASSERT_EQ(tilit.size(), Yritysaineisto::Tilit().size());
    QSet<int> koodit;
    QSet<int> reskontrat;
    for (qsizetype i = 0; i < tilit.size(); ++i) {
        EXPECT_EQ(tilit[i][0].toString(), QString::fromUtf8(Yritysaineisto::Tilit()[i].tilinro));
        koodit << tilit[i][1].toInt();
        reskontrat << tilit[i][2].toInt();
    }
    EXPECT_EQ(koodit, (QSet<int>{0, 20, 21, 30, 31, 32}));
    EXPECT_EQ(reskontrat, (QSet<int>{0, 1, 2}));
    const auto kausi = yritys.rivit(QStringLiteral("SELECT Tilikauden_alkupvm, Tilikauden_loppupvm FROM Parametrit"));
    ASSERT_EQ(kausi.size(), 1);
    EXPECT_DOUBLE_EQ(kausi[0][0].toDouble(), 40544);  // 1.1.2011 as a day number
    EXPECT_DOUBLE_EQ(kausi[0][1].toDouble(), 40908);  // 31.12.2011
}

TEST(Yritysaineisto, VouchersBalanceAndKeepTheYearBalances)
{
    Yritysaineisto yritys;
    const long myynti = yritys.lisääMyyntilasku(1, QDate(2011, 2, 3), 100.10);
    const long osto = yritys.lisääOstolasku(2, QDate(2011, 2, 4), 55.55);
    const long maksu = yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 3, 1), QStringLiteral("Toimistotarvikkeet"),
                                          {{QStringLiteral("6800"), 12.5}, {QStringLiteral("1910"), -12.5}});
    ASSERT_GT(myynti, 0);
    EXPECT_NE(myynti, osto);
    EXPECT_NE(osto, maksu);

    const auto summat = yritys.rivit(QStringLiteral(
        "SELECT Tositteen_yksilöinti, round(sum(Vienti_euro) * 100), count(*) FROM Vienti GROUP BY Tositteen_yksilöinti"));
    ASSERT_EQ(summat.size(), 3);
    for (const QVariantList& tosite : summat)
        EXPECT_EQ(tosite[1].toDouble(), 0) << "voucher " << tosite[0].toLongLong();

    const auto saldot = yritys.rivit(QStringLiteral(
        "SELECT Tilinro, round(Vuosisaldo_euro * 100), (SELECT round(sum(Vienti_euro) * 100) FROM Vienti v "
        "WHERE v.Tilinro = t.Tilinro) FROM Tilit t WHERE Tyyppi = -1"));
    for (const QVariantList& tili : saldot)
        EXPECT_EQ(tili[1].toDouble(), tili[2].isNull() ? 0 : tili[2].toDouble()) << tili[0].toString().toStdString();

    const auto avoimet = yritys.rivit(QStringLiteral(
        "SELECT Tilinro, Saldoreskontratyyppi, Saldoreskontratos_yksilöinti, Vienti_euro FROM Vienti "
        "WHERE Saldoreskontratila = 1 ORDER BY Tilinro"));
    ASSERT_EQ(avoimet.size(), 2);
    // A sales invoice (kind 1) on the sales ledger account, a purchase invoice (kind 2) on the
    // purchase ledger's.
    EXPECT_EQ(avoimet[0], (QVariantList{QStringLiteral("1700"), 1, qlonglong(myynti), 124.12}));
    EXPECT_EQ(avoimet[1], (QVariantList{QStringLiteral("2870"), 2, qlonglong(osto), -68.88}));
}

}  // namespace
}  // namespace zelvo::test
