// What the entry fields compute while the user types: marks and euros kept in step, a percentage
// of the difference, the account's remark texts, the colour of an amount, the balance line, and
// the statements of the journal list and the allocation window by the company's switches.

#include "Kirjauskanta.h"

#include "vouchers/kenttamuunnokset.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/saldoreskontrakohdistus.h"
#include "vouchers/tilinsaldo.h"
#include "vouchers/tositetila.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// The result is dereferenced unchecked, so pass only amounts that Currency can hold.
Currency Raha(double arvo)
{
    return *Currency::fromDouble(arvo);
}

// Three debit rows of 10,00 marks, 1,68 euros each.
Tositetila KolmeDebetriviä()
{
    Tositetila tila;
    for (int i = 0; i < 3; ++i) {
        Vientirivi rivi;
        rivi.tilinro = QStringLiteral("6800");
        rivi.mk = Raha(10);
        rivi.euro = Raha(1.68);
        tila.rivit << rivi;
    }
    // The rows were appended directly, so the sums have to be counted here: 30,00 marks and 5,04
    // euros of debit, against which the conversions are measured.
    SummatLaske(tila);
    return tila;
}

TEST(Kirjauskentat, TheBalancingRowTakesTheOtherCurrencysExactDifference)
{
    const Tositetila tila = KolmeDebetriviä();
    // -30 marks cancels the whole mark difference, so the result is the euro difference itself and
    // the voucher closes in both currencies at once. By the rate, 30 / 5,94573 would leave it one
    // cent off.
    EXPECT_EQ(MarkoistaEurot(tila, Raha(-30)), Raha(-5.04));  // converted it would be -5,05
    // An amount that does not close the voucher goes by the rate: 50 / 5,94573 = 8,4094, rounded
    // to 8,41.
    EXPECT_EQ(MarkoistaEurot(tila, Raha(-50)), Raha(-8.41));
    EXPECT_EQ(MarkoistaEurot(tila, Raha(10)), Raha(1.68));
    // The same rule the other way: -5,04 closes the euros and gives exactly -30 marks, where the
    // rate would give 29,97. 16,82 closes nothing, so it is converted: 100,007 rounded to 100,01.
    EXPECT_EQ(EuroistaMarkat(tila, Raha(-5.04)), Raha(-30));
    EXPECT_EQ(EuroistaMarkat(tila, Raha(16.82)), Raha(100.01));
}

TEST(Kirjauskentat, APercentageOfTheEuroDifference)
{
    Tositetila tila;
    // With no credit the difference is 200 euros, so -50 % gives -100,00 and 12,5 % gives 25,00.
    // The typed sign is kept: a percentage meant to reduce a debit difference has to be typed
    // negative.
    tila.DebetSummaEuro = Raha(200);
    EXPECT_EQ(EuroProsentista(tila, QStringLiteral("-50%")), Raha(-100));
    EXPECT_EQ(EuroProsentista(tila, QStringLiteral("12,5%")), Raha(25));
    // Without the percent sign there is no result, so a plain amount is not mistaken for a
    // percentage.
    EXPECT_FALSE(EuroProsentista(tila, QStringLiteral("-50")));
}

TEST(Kirjauskentat, RemarkTextsBySideAndChoice)
{
    // One text holds the remarks of both sides, and the sign of the amount picks between them:
    // above zero the debit remark, below zero the credit one.
    const QString teksti = QStringLiteral("{Huomautusteksti_debet=[Valinta=\"1\"][Teksti=\"Muista kuitti\"]}"
                                          "{Huomautusteksti_kredit=[Valinta=\"3\"][Teksti=\"Hyvitys?\"]}");
    const Tilihuomautus debet = TilinHuomautus(teksti, Raha(10));
    EXPECT_EQ(debet.valinta, 1);
    EXPECT_EQ(debet.teksti, QStringLiteral("Muista kuitti"));
    const Tilihuomautus kredit = TilinHuomautus(teksti, Raha(-10));
    EXPECT_EQ(kredit.valinta, 3);
    EXPECT_EQ(kredit.teksti, QStringLiteral("Hyvitys?"));
    // Choice 0 stays 0 although it has a text, and an account without remarks gives 0 as well, so
    // the caller can test the choice alone.
    EXPECT_EQ(TilinHuomautus(QStringLiteral("{Huomautusteksti_debet=[Valinta=\"0\"][Teksti=\"x\"]}"), Raha(1)).valinta, 0);
    EXPECT_EQ(TilinHuomautus(QString(), Raha(1)).valinta, 0);
}

TEST(Kirjauskentat, RedAmountsFollowTheSetting)
{
    // With the setting at 0 a negative amount is not marked. At -1 only amounts below zero are,
    // and zero itself is not. A setting of 2 does not count as on.
    EXPECT_FALSE(SummaPunaisella(0, -5));
    EXPECT_EQ(SummaPunaisella(-1, -5), true);
    EXPECT_EQ(SummaPunaisella(-1, 5), false);
    EXPECT_EQ(SummaPunaisella(-1, 0), false);
    EXPECT_EQ(SummaPunaisella(2, -5), false);
}

TEST(Kirjauskentat, BalanceLine)
{
    Tositetila tila;
    Tilinsaldo tili{QStringLiteral("1910"), QStringLiteral("Pankkitili"), Raha(594.57), Raha(100)};
    struct Tapaus {
        bool mk, euro;
        Currency kirjoitettuMk, kirjoitettuEuro;
        const char* odotettu;
    };
    // The two flags choose which currencies are shown. Typed amounts left at zero give the bare
    // balance; otherwise the new balance follows in brackets, 594,57 + 59,46 = 654,03 marks and
    // 100 + 10 = 110 euros.
    const Tapaus tapaukset[] = {
        {false, true, {}, {}, "Tilin 1910 Pankkitili saldo=100,00 euro"},
        {true, false, {}, {}, "Tilin 1910 Pankkitili saldo=594,57 mk"},
        {true, true, Raha(59.46), Raha(10),
         "Tilin 1910 Pankkitili saldo=594,57 mk (uusi=654,03 mk), 100,00 euro (uusi=110,00 euro)"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(TilinSaldoteksti(tila, tili, t.kirjoitettuMk, t.kirjoitettuEuro, t.mk, t.euro), QString::fromUtf8(t.odotettu));

    // Earlier rows to the same account count; rows to other accounts do not.
    for (const char* tilinro : {"1910", "1910", "3000"}) {
        Vientirivi rivi;
        rivi.tilinro = QString::fromLatin1(tilinro);
        rivi.euro = Raha(5);
        tila.rivit << rivi;
    }
    // 100 + 5 + 5 from the two rows on 1910 + 1 being typed = 111. Counting the row on 3000 too
    // would give 116.
    EXPECT_EQ(TilinSaldoteksti(tila, tili, {}, Raha(1), false, true),
              QStringLiteral("Tilin 1910 Pankkitili saldo=100,00 euro (uusi=111,00 euro)"));
}

TEST(Kirjauskentat, JournalListStatementBySwitches)
{
    Kirjauskytkimet pois;
    // With every switch off the voucher type and both amounts are left out, and the order starts
    // from the voucher number.
    EXPECT_EQ(PäiväkirjaSelausSql(pois),
              QStringLiteral("Select Tositenumero,Pvm,Vienti.Tilinro,Tilin_nimi,Vientiselitys,Alv_prosentti,"
                             "Vienti.Alv_koodi,Tositteen_yksilöinti,Vienti.Yksilöinti from Vienti,tilit  where "
                             "Vienti.Tositenumero>0 and Tilit.Tilinro=Vienti.Tilinro order by Tositenumero,vienti.Yksilöinti"));
    // The ten values fill the switches by position, so this line has to follow the struct when a
    // switch is added. The voucher type now leads both the columns and the order.
    Kirjauskytkimet päällä{true, true, true, true, true, true, true, true, true, true};
    EXPECT_EQ(PäiväkirjaSelausSql(päällä),
              QStringLiteral("Select Tositelaji, Tositenumero,Pvm,Vienti.Tilinro,Tilin_nimi,Vienti_mk,Vienti_euro,"
                             "Vientiselitys,Kustannuspaikka,Laskentakohde,Projekti,Työkohde,Työlaji,Saldoreskontra_asnro,"
                             "Saldoreskontratyyppi,Saldoreskontratila,Täsmäytetty,Tarkastettava,Määrä,Alv_prosentti,"
                             "Vienti.Alv_koodi,Tositteen_yksilöinti,Vienti.Yksilöinti from Vienti,tilit  where "
                             "Vienti.Tositenumero>0 and Tilit.Tilinro=Vienti.Tilinro order by "
                             "Tositelaji,Tositenumero,Vienti.yksilöinti"));
}

TEST(Kirjauskentat, AllocationStatementBindsTheAccountAndTheParty)
{
    Kirjauskytkimet k;
    k.euro = true;
    // The account is the first bound value and the party the second, so the caller must bind them
    // in that order. Only the entry type, a number, is written into the statement.
    EXPECT_EQ(SaldoreskontraSql(k, 1, true, false),
              QStringLiteral("Select Vientiselitys,Vienti.Yksilöinti,Saldoreskontra_asnro,(select saldoreskontra.yritys "
                             "from saldoreskontra where saldoreskontra.asnro=vienti.saldoreskontra_asnro) as Yritys, "
                             "Vienti_euro,Saldoreskontra_suoritettu_euro,Vienti_euro+Saldoreskontra_suoritettu_euro as "
                             "[Avoinna euro],Tositenumero,Pvm,Vienti.Tilinro,Tilin_nimi From Vienti,Tilit where "
                             "Vienti.Tilinro=Tilit.Tilinro and Tilit.Tilinro=? and Saldoreskontratyyppi=1 and "
                             "Saldoreskontra_asnro=? and Saldoreskontratila=1"));
    // Without the party condition the type is followed directly by the state, and the last
    // argument widens that from state 1 to states 1 and 2.
    EXPECT_TRUE(SaldoreskontraSql(k, 2, false, true)
                    .endsWith(QStringLiteral("Saldoreskontratyyppi=2 and (Saldoreskontratila=1 or Saldoreskontratila=2)")));
}

class Tositelajiehdotukset : public ::testing::Test {
protected:
    // The member is built anew for each test, so the vouchers one test adds are in place only for
    // that test.
    test::Kirjauskanta kanta;
};

TEST_F(Tositelajiehdotukset, ATypeProposesItsLatestNumberAndDate)
{
    kanta.yritys.lisääTosite(QStringLiteral("M"), 41, QDate(2011, 3, 15), QStringLiteral("a"),
                             {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    kanta.yritys.lisääTosite(QStringLiteral("O"), 7, QDate(2011, 4, 2), QStringLiteral("b"),
                             {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    // The proposal is the type's own highest number plus one, 41 + 1 = 42 for M and 7 + 1 = 8 for
    // O, so the types do not disturb each other. The date is written as it is typed, day, month
    // and two-digit year.
    const std::optional<Tositelajiehdotus> m = TositelajinEhdotus(QStringLiteral("M"), false);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->tositenumero, QStringLiteral("42"));
    EXPECT_EQ(m->pvm, QStringLiteral("150311"));
    EXPECT_EQ(TositelajinEhdotus(QStringLiteral("O"), false)->tositenumero, QStringLiteral("8"));
    // A type without vouchers has no proposal, and neither has M when the second argument is true.
    EXPECT_FALSE(TositelajinEhdotus(QStringLiteral("X"), false));
    EXPECT_FALSE(TositelajinEhdotus(QStringLiteral("M"), true));
    // The type is a bound value: a quote in it finds nothing and breaks nothing.
    EXPECT_FALSE(TositelajinEhdotus(QStringLiteral("M' or '1'='1"), false));
}

}  // namespace
}  // namespace zelvo
