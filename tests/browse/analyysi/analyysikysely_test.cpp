// The analysis browse's query rebuilt from its selections: the split at Where and Order, the join
// kept in front of the selections, the union's parts each narrowed, and a date that cannot be read
// stopping the run.

#include "ScriptedUiServices.h"

#include "browse/analyysi/analyysikysely.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Runs of blanks and line breaks become one space, so comparisons do not depend on how the builder
// spaces the parts.
QString tiivis(QString teksti)
{
    return teksti.simplified();
}

const QString Liitos = QStringLiteral(
    "select Tilit.Tilinro, Nimi, Vienti_euro from Tilit, Vienti where Tilit.Tilinro=Vienti.Tilinro order by Tilinro");

TEST(AnalyysiKysely, TheQueryIsSplitAtWhereAndOrderOutsideQuotedTexts)
{
    // The blank before a keyword stays with the part in front of it, so the parts can be joined
    // again as they are. The keyword's first word is rewritten while the rest keeps its case:
    // "ORDER BY O" gives "Order BY O". In the last case 'where', "order" and 'x order' are quoted
    // and must not split the query.
    struct Tapaus {
        QString kysely, valinta, ehto, järjestys;
    } const tapaukset[] = {
        {QStringLiteral("select a from T where C order by O"), QStringLiteral("select a from T "),
         QStringLiteral("Where C "), QStringLiteral("Order by O")},
        {QStringLiteral("select a from T ORDER BY O"), QStringLiteral("select a from T "), QString(),
         QStringLiteral("Order BY O")},
        {QStringLiteral("select a from T where C"), QStringLiteral("select a from T "), QStringLiteral("Where C"),
         QString()},
        {QStringLiteral("select a from T"), QStringLiteral("select a from T"), QString(), QString()},
        {QStringLiteral("select 'where' as w, \"order\" from T where a='x order' order by w"),
         QStringLiteral("select 'where' as w, \"order\" from T "), QStringLiteral("Where a='x order' "),
         QStringLiteral("Order by w")},
    };
    for (const Tapaus& t : tapaukset) {
        const AnalyysiKyselynOsat osat = AnalyysiKyselyJaa(t.kysely);
        EXPECT_EQ(osat.valinta, t.valinta) << t.kysely.toStdString();
        EXPECT_EQ(osat.ehto, t.ehto) << t.kysely.toStdString();
        EXPECT_EQ(osat.järjestys, t.järjestys) << t.kysely.toStdString();
    }
}

TEST(AnalyysiKysely, SelectionsFollowTheQuerysOwnConditionAndBlankOnesAddNothing)
{
    // The three texts are the field, the typed condition and the field's type. "1900..1999" is a
    // range of accounts.
    const AnalyysiValinta tilinro{QStringLiteral("Vienti.Tilinro"), QStringLiteral("1900..1999"),
                                  QStringLiteral("KentänTyyppi=4")};
    // The join condition has to stay in front of the added one. Without it each account would be
    // paired with every entry. The parentheses keep the selection together as one condition after
    // "and".
    const auto liitos = AnalyysiKyselyRakenna(Liitos, false, {tilinro});
    ASSERT_TRUE(liitos);
    const QString sql = tiivis(liitos->sql);
    EXPECT_TRUE(sql.startsWith(QStringLiteral(
        "select Tilit.Tilinro, Nimi, Vienti_euro from Tilit, Vienti Where Tilit.Tilinro=Vienti.Tilinro and (")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("1900"))) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral(") Order by Tilinro"))) << sql.toStdString();
    // The condition text is the part of the query from "Where" up to the blank before "Order". The
    // length given to left() is the distance between those two positions.
    EXPECT_EQ(tiivis(liitos->rajausehtoteksti), tiivis(sql.mid(sql.indexOf(QStringLiteral("Where")))
                                                           .left(sql.indexOf(QStringLiteral(" Order")) -
                                                                 sql.indexOf(QStringLiteral("Where")))));

    // A query without a condition of its own gets a new one, written "where" in small letters,
    // while a keyword already in the query is written "Where".
    const auto yksi = AnalyysiKyselyRakenna(QStringLiteral("select Tilinro from Tilit order by Tilinro"), false,
                                            {AnalyysiValinta{QStringLiteral("Tilit.Tilinro"), QStringLiteral("1910"),
                                                             QStringLiteral("KentänTyyppi=4")}});
    ASSERT_TRUE(yksi);
    EXPECT_TRUE(tiivis(yksi->sql).startsWith(QStringLiteral("select Tilinro from Tilit where (")));
    EXPECT_TRUE(tiivis(yksi->sql).endsWith(QStringLiteral(") Order by Tilinro")));

    // Two selections that must add nothing: one with only blanks as its value and one without a
    // field name. The query comes back the same apart from the capitals of its keywords.
    const auto tyhjät = AnalyysiKyselyRakenna(Liitos, false,
                                              {AnalyysiValinta{QStringLiteral("Vienti.Tilinro"), QStringLiteral("   "),
                                                               QStringLiteral("KentänTyyppi=4")},
                                               AnalyysiValinta{QString(), QStringLiteral("1"), QString()}});
    ASSERT_TRUE(tyhjät);
    EXPECT_EQ(tiivis(tyhjät->sql), tiivis(Liitos).replace(QStringLiteral("where"), QStringLiteral("Where"))
                                       .replace(QStringLiteral("order"), QStringLiteral("Order")));
}

TEST(AnalyysiKysely, AUnionGetsTheSelectionsInEachPartAndRunsUnchangedWithout)
{
    const QString union_ = QStringLiteral(
        "select a.Tilinro, a.Summa from A as a where a.Laji=1 union select b.Tilinro, b.Summa from B as b where b.Laji=2");
    // A bare column name is resolved to the name it has in the union's first part. A name that is
    // not found comes back unchanged.
    EXPECT_EQ(UnionKentänNimi(union_, QStringLiteral("Tilinro")), QStringLiteral("a.Tilinro"));
    EXPECT_EQ(UnionKentänNimi(union_, QStringLiteral("Muu")), QStringLiteral("Muu"));
    const auto rajattu = AnalyysiKyselyRakenna(
        union_, true, {AnalyysiValinta{QStringLiteral("Tilinro"), QStringLiteral("1910"), QStringLiteral("KentänTyyppi=4")}});
    ASSERT_TRUE(rajattu);
    // The union itself has the name once, so the selection brings in two more.
    EXPECT_EQ(rajattu->sql.count(QStringLiteral("a.Tilinro")), 3) << rajattu->sql.toStdString();
    // In a union the selection goes before the part's own condition, which then follows with
    // "and". In a plain query the order is the other way round.
    EXPECT_EQ(rajattu->sql.count(QStringLiteral("and a.Laji=1")), 1);
    EXPECT_EQ(rajattu->sql.count(QStringLiteral("and b.Laji=2")), 1);
    EXPECT_EQ(rajattu->sql.count(QStringLiteral("where (")), 2);
    const auto ilman = AnalyysiKyselyRakenna(union_, true, {});
    ASSERT_TRUE(ilman);
    // Compared without tiivis(), because the text must come back exactly, small keywords included.
    EXPECT_EQ(ilman->sql, union_);
}

TEST(AnalyysiKysely, ADateThatCannotBeReadStopsTheRunWithItsMessage)
{
    // The scripted services have to exist before the query is built, since the message is shown
    // during the build.
    ScriptedUiServices ui;
    // The first date of the list is good and the second is not. One bad date is enough to give no
    // query, and the message names only that one.
    const auto tulos = AnalyysiKyselyRakenna(
        Liitos, false, {AnalyysiValinta{QStringLiteral("Vienti.Pvm"), QStringLiteral("1.1.2011,3000"),
                                        QStringLiteral("KentänTyyppi=8")}});
    EXPECT_FALSE(tulos) << "the join is never dropped into a cross product";
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virheellinen pvm-ehto: 3000"))) << ui.lastText().toStdString();
}

}  // namespace

}  // namespace zelvo::test
