/*
 * Builds small vectors of statement rows by hand, runs them through TitoRuudukkoLaske and checks
 * the grid that comes back: cell texts, colours, hidden flags, counters and the summary sentence.
 * Accounts are resolved through a lookup function passed as the last argument, so no database is
 * needed. The row vector is both input and output, because the calculation also stores the VAT
 * code of the account it found in the caller's row. The summary is read from the finished grid and
 * depends on its counters.
 */
#include "bank/titoruudukko.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// The amount is given in cents and scaled by 100 into currency units, so 10000 becomes 1000000
// units, or 100.00. The sign alone decides between deposit and withdrawal.
TitoTiliöintirivi rivi(int64_t sentit, const QString& debet = {}, const QString& kredit = {})
{
    TitoTiliöintirivi r;
    r.summa = Currency::fromUnits(sentit * 100);
    // Year, month, day with two digits each; the grid turns it round into 05.03.11.
    r.pvm = QStringLiteral("110305");
    r.debetTili = debet;
    r.kreditTili = kredit;
    r.tiliotenro = 7;
    return r;
}

// The chart of the tests: 1910 by number, 3000 also by its search code "MYY".
std::optional<TitoKirjanpidonTili> tili(const QString& haettu)
{
    if (haettu == u"1910")
        return TitoKirjanpidonTili{QStringLiteral("Pankki"), 0, QString()};
    // The VAT text has stray spaces and two rates on purpose: the grid must show the first one
    // trimmed, "24".
    if (haettu == u"3000" || haettu == u"MYY")
        return TitoKirjanpidonTili{QStringLiteral("Myynti"), 1, QStringLiteral(" 24 , 23")};
    // An empty result is what makes a typed account, such as 9999 or 8888, count as erroneous.
    return std::nullopt;
}

}  // namespace

TEST(TitoRuudukko, RowsShowTheirStateInColours)
{
    // In order: a deposit by search code, a withdrawal, a zero row without accounts, a split whose
    // second account is unknown, and a deposit with its account on the debit side.
    QVector<TitoTiliöintirivi> taulu{rivi(10000, {}, QStringLiteral("MYY")), rivi(-500, QStringLiteral("1910")),
                                     rivi(0), rivi(2000, QStringLiteral("3000\r\n9999")),
                                     rivi(300, QStringLiteral("1910"))};
    taulu[0].selitys = QStringLiteral("VIITE\r\nRIVI 2\r\nRIVI 3");
    taulu[1].huomautukset = QStringLiteral("KORJAUS!");
    const TitoRuudukko r = TitoRuudukkoLaske(taulu, {}, tili);
    ASSERT_EQ(r.rivit.size(), 5);

    const TitoRuudukonRivi& myynti = r.rivit[0];
    EXPECT_EQ(myynti.solut[TitoSarakeSuunta], QStringLiteral("Pano"));
    EXPECT_EQ(myynti.etuväri, TitoVäri::Vihreä);
    EXPECT_EQ(myynti.solut[TitoSarakePvm], QStringLiteral("05.03.11"));
    // Found by the search code: the account text stays as typed.
    EXPECT_EQ(myynti.solut[TitoSarakeKredit], QStringLiteral("MYY"));
    EXPECT_EQ(myynti.solut[TitoSarakeTilinNimi], QStringLiteral("Myynti"));
    EXPECT_EQ(myynti.solut[TitoSarakeAlvProsentti], QStringLiteral("24"));
    // The code comes from the account and is written back into the input row, not only into the
    // grid.
    EXPECT_EQ(taulu[0].alvKoodi, 1);
    EXPECT_EQ(myynti.kreditTausta, TitoVäri::Valkoinen);
    EXPECT_EQ(myynti.rivejäViestissä, 3);
    EXPECT_EQ(myynti.solut[TitoSarakeRivi], QStringLiteral("1"));

    EXPECT_EQ(r.rivit[1].solut[TitoSarakeSuunta], QStringLiteral("Otto"));
    EXPECT_EQ(r.rivit[1].etuväri, TitoVäri::Tummanpunainen);
    EXPECT_TRUE(r.rivit[1].huomautus);
    // A zero amount without accounts: a deposit, its credit column magenta.
    EXPECT_EQ(r.rivit[2].solut[TitoSarakeSuunta], QStringLiteral("Pano"));
    EXPECT_EQ(r.rivit[2].kreditTausta, TitoVäri::Magenta);
    // A split whose second line is wrong shows only the error; its first line counts as posted.
    EXPECT_EQ(r.rivit[3].solut[TitoSarakeTilinNimi], QStringLiteral("*** virheellinen tilinro: 9999 ***"));
    EXPECT_EQ(r.rivit[3].debetTausta, TitoVäri::Valkoinen);
    EXPECT_EQ(r.rivit[3].kreditTausta, TitoVäri::Punainen);
    // A deposit with only a debit account: its debit text is checked, the colours go to credit.
    EXPECT_EQ(r.rivit[4].solut[TitoSarakeTilinNimi], QStringLiteral("Pankki"));

    // Split lines are counted one by one, so five rows give six: posted are rows 1, 2, 5 and the
    // 3000 line of row 4; not posted are row 3 and the 9999 line. The erroneous line is included
    // in the 2.
    EXPECT_EQ(r.tiliöityjä, 4);
    EXPECT_EQ(r.tiliöimättömiä, 2);
    EXPECT_EQ(r.virheellisiä, 1);
    EXPECT_EQ(r.huomautusteksti(), QStringLiteral("HUOM! KATSO HUOMAUTUKSET! Tiliöityjä 4 ja tiliöimättömiä 2, "
                                                  "joista virheellisiä  1"));
}

TEST(TitoRuudukko, CollectiveAndItemisationRows)
{
    QVector<TitoTiliöintirivi> taulu{rivi(1000), rivi(600, {}, QStringLiteral("3000")), rivi(400)};
    // The first row is the collective one; the levels 1 and 2 mark the rows that itemise it.
    taulu[0].koonti = true;
    taulu[1].taso = 1;
    taulu[2].taso = 2;
    const TitoRuudukko r = TitoRuudukkoLaske(taulu, {}, tili);
    EXPECT_EQ(r.rivit[0].solut[TitoSarakeSuunta], QStringLiteral("Pano (Koonti)"));
    EXPECT_EQ(r.rivit[0].solut[TitoSarakeTilinNimi], QStringLiteral("KOONTI"));
    EXPECT_EQ(r.rivit[0].rivinTausta, TitoVäri::Keltainen);
    EXPECT_EQ(r.rivit[1].rivinTausta, TitoVäri::Vaaleankeltainen);
    // The collective row is checked nowhere.
    EXPECT_EQ(r.tiliöityjä, 1);
    EXPECT_EQ(r.tiliöimättömiä, 1);
    EXPECT_EQ(r.huomautusteksti(), QStringLiteral("Tiliöityjä 1 ja tiliöimättömiä 1"));
}

TEST(TitoRuudukko, ShowFiltersHideRows)
{
    // A posted deposit, a posted withdrawal, an unposted deposit, a withdrawal on an unknown
    // account and a collective deposit.
    QVector<TitoTiliöintirivi> taulu{rivi(100, {}, QStringLiteral("3000")), rivi(-100, QStringLiteral("1910")),
                                     rivi(100), rivi(-100, QStringLiteral("8888")), rivi(100)};
    taulu[4].koonti = true;
    // The four flags switch on, in order, withdrawals, deposits, unposted and posted rows. A row
    // must pass both its direction and its posting state. The collective row goes with the
    // deposits and is hidden when either posting state is switched off.
    struct Tapaus {
        TitoNäytettävät näytettävät;
        QVector<bool> piilossa;
    };
    const Tapaus tapaukset[] = {
        {{true, true, true, true}, {false, false, false, false, false}},
        {{false, true, true, true}, {false, true, false, true, false}},
        {{true, false, true, true}, {true, false, true, false, true}},
        {{true, true, false, true}, {false, false, true, true, true}},
        {{true, true, true, false}, {true, true, false, false, true}},
    };
    for (const Tapaus& tapaus : tapaukset) {
        const TitoRuudukko r = TitoRuudukkoLaske(taulu, tapaus.näytettävät, tili);
        QVector<bool> piilossa;
        for (const TitoRuudukonRivi& näyttö : r.rivit)
            piilossa << näyttö.piilossa;
        EXPECT_EQ(piilossa, tapaus.piilossa);
    }
    QVector<TitoTiliöintirivi> tyhjä;
    EXPECT_EQ(TitoRuudukkoLaske(tyhjä, {}, tili).huomautusteksti(), QStringLiteral("Tiliöityjä 0 ja tiliöimättömiä 0"));
}

}  // namespace zelvo::test
