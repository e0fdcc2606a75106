/*
 * The tests put a small chart of accounts into a test company, print its key figures and compare
 * the printed texts with values worked out by hand. aineisto() sets the company up in euros, a
 * test then fills the accounts with tilikartta(), and laske() prints the report and sorts its rows
 * into figures and explanations. Credit balances are negative, so sales of 100 000 are entered as
 * -100000. A change to Parametrit is followed by parametritLue() before the report is run.
 */
#include "Erittelytesti.h"

#include "core/luvut.h"
#include "reports/tunnusluvut.h"

#include <QHash>

namespace zelvo::test {

namespace {

// The key figures printed: each figure row's value by the figure's name, and the explanation rows.
struct Tunnusluvut {
    // A name that was not printed reads as an empty text through value(), so a comparison fails
    // instead of crashing.
    QHash<QString, QString> arvot;
    QStringList selitykset;
};

}  // namespace

class Tunnuslukutesti : public Erittelytesti {
protected:
    void aineisto() override
    {
        sql(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=1"));
        parametritLue();
        paikat(0);
    }

    Tunnusluvut laske()
    {
        Tunnusluvut tulos;
        for (const Tulosrivi& rivi : tulosta(TunnusluvutTulosta, QString())) {
            const QStringList solut = rivi.solut.split(u'|');
            // Empty cells count, because split() keeps them. A row of exactly five cells is a
            // figure, and its first cell must hold at least the two closing characters that
            // chopped(2) cuts off. Another row is an explanation only if its second cell has text;
            // the rest are dropped.
            if (solut.size() == 5)
                tulos.arvot.insert(solut[0].chopped(2), solut[4]);
            else if (solut.size() >= 2 && !solut[1].trimmed().isEmpty())
                tulos.selitykset << solut[1];
        }
        return tulos;
    }
};

// Five-digit accounts: the sales 30001 keyed 3000.1 end the turnover at the position 3000.1, which
// the single-precision key holds as 3000.1000977; sales 100 000, variable costs 40 000: 60 %.
TEST_F(Tunnuslukutesti, AnAccountKeyedAtTheTurnoverPositionIsTurnover)
{
    tilikartta({{"30001", "Myynti", -1, 0, 0, -100000}, {"40000", "Ostot", -1, 0, 0, 40000, 0, "10,11"}});
    lajitteluavain(QStringLiteral("30001"), 3000.1);
    lajitteluavain(QStringLiteral("40000"), 4000);
    // The turnover ends exactly at the sales account's key. Compared as it stands, 3000.1000977
    // would lie past 3000.1 and the only sales account would fall out of the turnover.
    paikat(0, 1999, 2999, 3000.1);
    const Tunnusluvut luvut = laske();
    EXPECT_EQ(luvut.arvot.value(QStringLiteral("Myyntikateprosentti")), QStringLiteral("60,0%"));
    EXPECT_EQ(luvut.arvot.value(QStringLiteral("Liikevoittoprosentti")), QStringLiteral("60,0%"));
}

TEST_F(Tunnuslukutesti, TheFiguresFollowTheGroupsMarkedOnTheAccounts)
{
    struct Tapaus {
        const char* nimi;
        QList<Testitili> tilit;
        QList<std::pair<QString, QString>> arvot;
    };
    // Ratios: (20 000 + 30 000) / 50 000 = 1,0, and without the stock marked "1" 30 000 / 50 000 =
    // 0,6. Receivables: 36 500 / 365 000 of 365 days is 36,5, printed as 37.
    const QList<Tapaus> tapaukset{
        {"nothing marked",
         {{"3000", "Myynti", -1, 0, 0, -100000}},
         {{QStringLiteral("Myyntikateprosentti"), QStringLiteral("100,0%")},
          {QStringLiteral("Liikevoittoprosentti"), QStringLiteral("100,0%")},
          {QStringLiteral("Myyntisaamisten kiertoaika"), QStringLiteral("0 päivää")},
          {QStringLiteral("Vaihto-omaisuuden kiertoaika"), QStringLiteral("0 päivää")},
          {QStringLiteral("Ostovelkojen kiertoaika"), QStringLiteral(" <ei voi laskea> päivää")},
          {QStringLiteral("Current ratio"), QStringLiteral("0,00")},
          {QStringLiteral("Quick ratio"), QStringLiteral("0,00")}}},
        {"variable costs",
         {{"3000", "Myynti", -1, 0, 0, -100000}, {"4000", "Ostot", -1, 0, 0, 40000, 0, "10,11"}},
         {{QStringLiteral("Myyntikateprosentti"), QStringLiteral("60,0%")},
          {QStringLiteral("Liikevoittoprosentti"), QStringLiteral("60,0%")},
          {QStringLiteral("Vaihto-omaisuuden kiertoaika"), QStringLiteral("0 päivää")}}},
        {"ratios",
         {{"1500", "Varasto", -1, 0, 0, 20000, 0, "1"},
          {"1910", "Pankki", -1, 0, 0, 30000, 0, "3"},
          {"2870", "Ostovelat", -1, 0, 0, -50000, 0, "6,7"},
          {"3000", "Myynti", -1, 0, 0, -1000}},
         {{QStringLiteral("Current ratio"), QStringLiteral("1,0")}, {QStringLiteral("Quick ratio"), QStringLiteral("0,6")}}},
        {"receivables",
         {{"1700", "Myyntisaamiset", -1, 0, 0, 36500, 0, "2"}, {"3000", "Myynti", -1, 0, 0, -365000}},
         {{QStringLiteral("Myyntisaamisten kiertoaika"), QStringLiteral("37 päivää")}}},
    };
    // tilikartta() has to replace the previous case's accounts, since 3000 comes again in each
    // case with its own balance.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tilikartta(t.tilit);
        const Tunnusluvut luvut = laske();
        for (const auto& [nimi, arvo] : t.arvot)
            EXPECT_EQ(luvut.arvot.value(nimi), arvo) << nimi.toStdString();
    }
}

// Variable costs read as a cost in the explanation of the sales margin.
TEST_F(Tunnuslukutesti, TheMarginExplanationShowsTheVariableCosts)
{
    tilikartta({{"3000", "Myynti", -1, 0, 0, -100000}, {"4000", "Ostot", -1, 0, 0, 40000, 0, "10"}});
    const Tunnusluvut luvut = laske();
    // first() needs a list with something in it, so an empty one ends the test here.
    ASSERT_FALSE(luvut.selitykset.isEmpty());
    EXPECT_TRUE(luvut.selitykset.first().endsWith(QStringLiteral(" - ") + RahaTekstiksi(40000) + QStringLiteral(" = ")
                                                  + RahaTekstiksi(60000)))
        << luvut.selitykset.first().toStdString();
}

TEST_F(Tunnuslukutesti, AMarksCompanySumsTheMarkBalances)
{
    tilikartta({{"3000", "Myynti", -1, 0, 0, -100000}, {"4000", "Ostot", -1, 0, 0, 40000, 0, "10"}});
    // In marks (50 000 - 40 000) / 50 000 = 20,0 %; the euro balances would still give 60,0 %.
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_mk=-50000 WHERE Tilinro='3000'"));
    sql(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=0"));
    parametritLue();
    EXPECT_EQ(laske().arvot.value(QStringLiteral("Myyntikateprosentti")), QStringLiteral("20,0%"));
}

TEST_F(Tunnuslukutesti, NoTurnoverStopsBeforeAnyFigure)
{
    tilikartta({{"1910", "Pankki", -1, 0, 0, 100, 0, "3"}});
    // laske() has to run first: the message compared below comes from that run.
    EXPECT_TRUE(laske().arvot.isEmpty());
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Liikevaihto on nolla, ei voi laskea tunnuslukuja")});
}

}  // namespace zelvo::test
