// The voucher save on the test company: every field written, the last-row correction, the year
// balances, invoices and their payments in marks and in euros, the continued voucher, the
// next-year voucher, the counters, the checks before writing, and a failure at each write.

#include "Kirjoitusvirhe.h"
#include "Kirjauskanta.h"

#include "session/uudelleenkaynnistys.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "vouchers/jatkotosite.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Kirjauskanta;

// Builds one entry of type M dated 15 March 2011. The amounts come as text with a decimal point
// and must be parseable, since the result of fromText is dereferenced without a test. The voucher
// number is left to the caller.
Vientirivi Rivi(const char* tilinro, const char* mk, const char* euro)
{
    Vientirivi r;
    r.tositelaji = QStringLiteral("M");
    r.pvm = QDate(2011, 3, 15);
    r.tilinro = QString::fromLatin1(tilinro);
    r.mk = *Currency::fromText(QString::fromLatin1(mk));
    r.euro = *Currency::fromText(QString::fromLatin1(euro));
    return r;
}

// The fixture saves through a Tallennusyhteys whose callbacks collect the notes and count the
// refreshes of the journal list, so the tests can check what the window would be told without
// opening one.
class Tallennus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This is a global kept from the previous save, so without the reset one test's voucher
        // would show in the next.
        EdellinenTositenumero = 0;
        yhteys.huomautus = [this](const QString& t) { huomautukset << t; };
        yhteys.päiväkirjaSelausruutuun = [this] { ++listanPäivitykset; };
    }
    // The header date 150311 is day, month and year, the same day that Rivi gives its rows. The
    // rows are taken by value so that the number can be written into each before they go into the
    // state.
    Tositetila tosite(const QString& numero, QList<Vientirivi> rivit)
    {
        Tositetila tila = kanta.uusiTosite(QStringLiteral("150311"), numero);
        for (Vientirivi& r : rivit)
            r.tositenumero = numero.toDouble();
        tila.rivit = rivit;
        return tila;
    }
    // A payment of the invoice from the bank account: the payment row pays mk and euro.
    Tositetila maksu(qint64 lasku, const char* mk, const char* euro)
    {
        // The bank row starts at zero and then gets the payment with its sign turned, so the
        // voucher balances in both currencies: a payment of -297.29 marks and -50 euros puts
        // 297.29 and 50 on 1910. Type 3 makes the second row a payment, and kohdistus holds the
        // Yksilöinti of the invoice entry it pays.
        Tositetila tila = tosite(QStringLiteral("2"), {Rivi("1910", "0", "0"), Rivi("1700", mk, euro)});
        tila.rivit[0].mk = -tila.rivit[1].mk;
        tila.rivit[0].euro = -tila.rivit[1].euro;
        tila.rivit[1].saldoreskontratyyppi = 3;
        tila.rivit[1].kohdistus = lasku;
        return tila;
    }
    // Marks come first, then euros. Rounding to two decimals in the query keeps the comparison
    // free of binary fractions left by adding up the balance.
    QString saldo(const char* tilinro)
    {
        return kanta.arvo(QStringLiteral("select printf('%.2f %.2f', Vuosisaldo_mk, Vuosisaldo_euro) from Tilit where Tilinro='%1'")
                              .arg(QString::fromLatin1(tilinro)))
            .toString();
    }
    Kirjauskanta kanta;
    Tallennusyhteys yhteys;
    QStringList huomautukset;
    int listanPäivitykset = 0;
};

TEST_F(Tallennus, VoucherWithEveryFieldAndTheStateAfterIt)
{
    // The last number is above and the largest far above the 15 to be saved, so the checks below
    // can tell the two counters apart.
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Suurin_tositenro=100"));
    Tositetila tila = tosite(QStringLiteral("15"), {Rivi("1910", "148.65", "25"), Rivi("3000", "-119.92", "-20.17"),
                                                    Rivi("2939", "-28.73", "-4.83")});
    // The blanks around the text are there to be trimmed: the header and EdellinenTositeselitys
    // must both hold "Myynti".
    tila.tositeselitys = QStringLiteral(" Myynti ");
    tila.TositekuvaTeksti = QStringLiteral("kuva.png");
    Vientirivi& r = tila.rivit[0];
    r.selitys = QStringLiteral("Kassaan");
    r.selitysRtf = QStringLiteral("{\\rtf1 Kassaan}");
    r.dimensiot = {QStringLiteral("KP1"), QStringLiteral("LK1"), QStringLiteral("P1"), QStringLiteral("TK1"), QStringLiteral("TL1")};
    r.saldoreskontraAsnro = QStringLiteral("A1");
    r.täsmäytetty = true;
    r.tarkastettava = true;
    r.määrä = 2.5;
    tila.rivit[1].alvProsentti = QStringLiteral("24");
    tila.rivit[1].alvKoodi = 20;
    // Started seven seconds ago, so Aika_sek must be at least 7; the save itself may add to it,
    // which is why the check is not for equality.
    tila.TositeAloitettu = QDateTime::currentDateTime().addSecs(-7);

    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    EXPECT_EQ(huomautukset, (QStringList{"Tallennetaan tosite", "Tallennettiin tosite 15 tileille 1910,3000,2939"}));
    EXPECT_EQ(listanPäivitykset, 1);

    const QList<QVariantList> otsikko = kanta.rivit(QStringLiteral(
        "select Tositelaji, Tositenumero, Pvm, Tositeselitys, Tositeselitys_rtf, Tositekuva, Aika_sek, Luontipvm is not null, "
        "Yksilöinti from Tosite"));
    ASSERT_EQ(otsikko.size(), 1);
    // 40617 is 15 March 2011 as a Jet day number. The rich text column gets the plain text because
    // the voucher was given no rich text.
    EXPECT_EQ(otsikko[0].mid(0, 6), (QVariantList{"M", 15.0, 40617.0, "Myynti", "Myynti", "kuva.png"}));
    EXPECT_GE(otsikko[0][6].toInt(), 7);
    EXPECT_EQ(otsikko[0][7].toInt(), 1);
    const qint64 avain = otsikko[0][8].toLongLong();

    const QList<QVariantList> viennit = kanta.rivit(QStringLiteral(
        "select Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, Vientiselitys, Vientiselitys_rtf, Kustannuspaikka, "
        "Laskentakohde, Projekti, Työkohde, Työlaji, Saldoreskontratyyppi, Saldoreskontratila, Saldoreskontra_suoritettu_mk, "
        "Saldoreskontra_asnro, Täsmäytetty, Tarkastettava, Määrä, Saldoreskontratos_yksilöinti, Alv_prosentti, Alv_koodi, "
        "Tositteen_yksilöinti, Viennin_tyyppi, Luontipvm is not null from Vienti order by Yksilöinti"));
    ASSERT_EQ(viennit.size(), 3);
    // The five dimensions go to their columns in the order they have in the list. True is stored
    // as -1, and an entry outside the ledger of invoices has a null paid sum, not zero.
    EXPECT_EQ(viennit[0], (QVariantList{"M", 15.0, 40617.0, "1910", 148.65, 25.0, "Kassaan", "{\\rtf1 Kassaan}", "KP1", "LK1", "P1",
                                        "TK1", "TL1", 0, 0, QVariant(), "A1", -1, -1, 2.5, 0, 0.0, 0, avain, 0, 1}));
    EXPECT_EQ(viennit[1][3], "3000");
    // Columns 21 and 22 of the query are Alv_prosentti and Alv_koodi; the percentage was given as
    // text and is stored as a number.
    EXPECT_EQ(viennit[1][21], 24.0);
    EXPECT_EQ(viennit[1][22], 20);

    EXPECT_EQ(saldo("1910"), QStringLiteral("148.65 25.00"));
    EXPECT_EQ(saldo("2939"), QStringLiteral("-28.73 -4.83"));
    // The last number follows the saved voucher even downwards, from 41 to 15, while the largest
    // stays at 100.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Viimeinen_tositenro, Suurin_tositenro, Viimeinen_kirjauspvm, Suurin_pvm, "
                                         "Muutospvm is not null from Parametrit"))[0],
              (QVariantList{15.0, 100.0, 40617.0, 40617.0, 1}));

    // The window's memory of the saved voucher, and the next voucher started.
    EXPECT_EQ(EdellinenTositenumero, 15);
    EXPECT_EQ(tila.EdellisenTositteenYksilöinti, avain);
    EXPECT_EQ(tila.EdellinenTositeselitys, QStringLiteral("Myynti"));
    EXPECT_EQ(tila.TallennetutTositteet, 1);
    EXPECT_EQ(tila.TallennetutViennit, 3);
    // Each key is written with a comma in front, so the list begins with one.
    EXPECT_EQ(tila.TallennetutYksilöinnit, QStringLiteral(",%1").arg(avain));
    EXPECT_EQ(tila.PieninTallennettuTositenro, 15);
    EXPECT_EQ(tila.SuurinTallennettuTositenro, 15);
    // A successful save clears the rows and moves the state on to number 16, keeping the date.
    // Tests that need the saved rows afterwards read them from the database.
    EXPECT_TRUE(tila.rivit.isEmpty());
    EXPECT_EQ(tila.tositenumero, QStringLiteral("16"));
    EXPECT_EQ(tila.pvm, QStringLiteral("150311"));
}

TEST_F(Tallennus, TypedRowsWithVatSaveOnceTheyBalance)
{
    // The counter account tells where the tax split from an entry on 3010 goes. Without it the
    // third row on 2939 expected below would have no account.
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939' where Tilinro='3010'"));
    Tositetila tila = kanta.uusiTosite();
    Vientiyhteys rivit;
    // VientiriviTalleta calls this when the rows balance, so the row entry and the save are tested
    // together and not through a save called by the test.
    rivit.tallenna = [this](Tositetila& t) { return TallennaTosite(t, yhteys); };
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("737,27"), QStringLiteral("124"));
    // The first row leaves 124 euros open, so nothing is saved yet. The second brings the sum to
    // zero and its result reports the save.
    VientiriviTalleta(tila, s, Vientitoiminta::Uusi, rivit);
    s = Kirjauskanta::syöttö(QStringLiteral("3010"), QStringLiteral("-737,27"), QStringLiteral("-124"), QStringLiteral("24"), 0);
    EXPECT_TRUE(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, rivit).tallennettu);
    EXPECT_EQ(huomautukset.last(), QStringLiteral("Tallennettiin tosite 1 tileille 1910,3010,2939"));
    // The typed -124 includes 24 % tax and is split into -100 and -24; in marks -737.27 becomes
    // -594.57 and -142.70. The codes change too: the typed 0 is saved as 21 on the sale and 50 on
    // the tax row.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, printf('%.2f %.2f', Vienti_mk, Vienti_euro), Alv_koodi from Vienti "
                                         "order by Yksilöinti")),
              (QList<QVariantList>{{"1910", "737.27 124.00", 0}, {"3010", "-594.57 -100.00", 21}, {"2939", "-142.70 -24.00", 50}}));
    EXPECT_TRUE(tila.rivit.isEmpty());
}

TEST_F(Tallennus, RoundedRunningSumsComeOutOfTheLastRowInEachCurrency)
{
    // The marks add up to 59.46 + 59.46 - 118.91 = 0.01 and the euros to 10 + 10 - 20.01 = -0.01.
    // The save takes each difference out of the last row, giving -118.92 and -20.00, so the two
    // currencies are corrected in opposite directions.
    Tositetila tila = tosite(QStringLiteral("1"), {Rivi("1910", "59.46", "10"), Rivi("6800", "59.46", "10"),
                                                   Rivi("3000", "-118.91", "-20.01")});
    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select printf('%.2f %.2f', Vienti_mk, Vienti_euro) from Vienti order by Yksilöinti")),
              (QList<QVariantList>{{"59.46 10.00"}, {"59.46 10.00"}, {"-118.92 -20.00"}}));
    // The year balance must be raised by the corrected amounts, not by those the row was given.
    EXPECT_EQ(saldo("3000"), QStringLiteral("-118.92 -20.00"));
}

TEST_F(Tallennus, InvoicePointsToItselfAndPaymentsCloseItInTheProcessingCurrency)
{
    struct Tapaus {
        int käsittelyvaluutta;
        const char* osaMk;
        const char* osaEuro;
        const char* loppuMk;
        const char* loppuEuro;
    };
    // Marks processing: the marks close the invoice and the euros paid become exactly its euros;
    // euro processing the other way round.
    for (const Tapaus& t : {Tapaus{0, "-297.29", "-50", "-439.98", "-74.01"}, Tapaus{1, "-297.29", "-50", "-439.99", "-74"}}) {
        // Entries of the previous round are removed so that the query by account 1700 finds this
        // round's invoice and the payment rows number two.
        kanta.sql(QStringLiteral("Delete from Vienti"));
        kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=%1").arg(t.käsittelyvaluutta));
        Tositetila tila = tosite(QStringLiteral("1"), {Rivi("1700", "737.27", "124"), Rivi("3000", "-737.27", "-124")});
        // Type 1 makes this row an invoice. On saving it gets state 1, paid sums of zero instead
        // of null, and its own key in Saldoreskontratos_yksilöinti, which its payments will carry
        // as well.
        tila.rivit[0].saldoreskontratyyppi = 1;
        tila.rivit[0].saldoreskontraAsnro = QStringLiteral("A1");
        ASSERT_TRUE(TallennaTosite(tila, yhteys));
        const qint64 lasku = kanta.arvo(QStringLiteral("select Yksilöinti from Vienti where Tilinro='1700'")).toLongLong();
        const QString laskunTila = QStringLiteral(
            "select Saldoreskontratila, Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, Saldoreskontratos_yksilöinti "
            "from Vienti where Yksilöinti=%1").arg(lasku);
        EXPECT_EQ(kanta.rivit(laskunTila)[0], (QVariantList{1, 0.0, 0.0, lasku}));

        for (const auto& [mk, euro] : {std::pair{t.osaMk, t.osaEuro}, std::pair{t.loppuMk, t.loppuEuro}}) {
            Tositetila suoritus = maksu(lasku, mk, euro);
            // Each payment is a voucher of its own number.
            suoritus.tositenumero = mk == t.osaMk ? QStringLiteral("2") : QStringLiteral("3");
            ASSERT_TRUE(TallennaTosite(suoritus, yhteys));
            // State 1 is an open invoice and 2 a closed one, so the part payment must leave it at
            // 1.
            EXPECT_EQ(kanta.rivit(laskunTila)[0][0], mk == t.osaMk ? 1 : 2);
        }
        const QVariantList suljettu = kanta.rivit(laskunTila)[0];
        EXPECT_EQ(suljettu[0], 2) << t.käsittelyvaluutta;
        EXPECT_EQ(suljettu[1], -737.27) << t.käsittelyvaluutta;
        EXPECT_EQ(suljettu[2], -124.0) << t.käsittelyvaluutta;
        // The payment rows themselves carry no state and no paid sums.
        EXPECT_EQ(kanta.rivit(QStringLiteral("select Saldoreskontratila, Saldoreskontra_suoritettu_mk, Saldoreskontratos_yksilöinti "
                                             "from Vienti where Saldoreskontratyyppi=3 order by Yksilöinti")),
                  (QList<QVariantList>{{0, QVariant(), lasku}, {0, QVariant(), lasku}}));
    }
}

TEST_F(Tallennus, PartialPaymentLeavesTheInvoiceOpenWithBothSumsAsPaid)
{
    // The invoice is put straight into the test company, without a save. A payment of 50 euros out
    // of 124 leaves it in state 1, and the paid sums are stored as they were given, with neither
    // currency fitted to the invoice.
    const qint64 lasku = kanta.lasku(QStringLiteral("1700"), QStringLiteral("A1"), 124, 1);
    Tositetila tila = maksu(lasku, "-297.3", "-50");
    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Saldoreskontratila, Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro "
                                         "from Vienti where Yksilöinti=%1").arg(lasku))[0],
              (QVariantList{1, -297.3, -50.0}));
}

TEST_F(Tallennus, ContinuedVoucherAddsRowsUnderTheSavedHeader)
{
    Tositetila tila = tosite(QStringLiteral("15"), {Rivi("1910", "59.46", "10"), Rivi("3000", "-59.46", "-10")});
    tila.tositeselitys = QStringLiteral("Myynti");
    tila.tositeselitysRtf = QStringLiteral("{\\rtf1 Myynti}");
    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    // Read before the continuation so that the header can be compared afterwards, with Muutospvm
    // among the values.
    const QVariantList otsikko =
        kanta.rivit(QStringLiteral("select Yksilöinti, Muutospvm, Tositeselitys, Tositeselitys_rtf from Tosite"))[0];
    // With 20 as the last number, getting 15 back shows that the continuation takes the voucher
    // saved last from this state and not the one the counter points to.
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=20"));

    EdellinenTositenumero = 0;  // as after a restart: the header is read back
    tila.EdellinenTositeselitys.clear();
    JatkotositeAloita(tila);
    EXPECT_TRUE(tila.Jatkotosite);
    EXPECT_EQ(tila.tositenumero, QStringLiteral("15"));
    EXPECT_EQ(tila.pvm, QStringLiteral("150311"));
    EXPECT_EQ(tila.tositeselitys, QStringLiteral("Myynti"));
    EXPECT_EQ(tila.tositeselitysRtf, QStringLiteral("Myynti"));  // stored without rich text: the plain text again
    tila.rivit = {Rivi("6800", "29.73", "5"), Rivi("1910", "-29.73", "-5")};
    // The new rows have a later date than the header, which lets the check of Viimeinen_kirjauspvm
    // tell which of the two it follows: 40635 is 2 April 2011, the date of the rows.
    tila.rivit[0].pvm = tila.rivit[1].pvm = QDate(2011, 4, 2);
    // The rows are set straight into the state, past tosite(), so they need the voucher number
    // here.
    for (Vientirivi& r : tila.rivit)
        r.tositenumero = 15;
    const int32_t tallennuksia = TallennuksiaLkm;
    ASSERT_TRUE(TallennaTosite(tila, yhteys));

    const QList<QVariantList> otsikot =
        kanta.rivit(QStringLiteral("select Yksilöinti, Muutospvm, Tositeselitys, Tositeselitys_rtf, Aika_sek from Tosite"));
    ASSERT_EQ(otsikot.size(), 1);
    // The first four columns must be untouched. Aika_sek is fifth in the query and stays out of
    // the comparison.
    EXPECT_EQ(otsikot[0].mid(0, 4), otsikko);
    // Two rows from the first save and two from the continuation hang on the same header key. The
    // state likewise counts one voucher and four entries, and TallennuksiaLkm does not move.
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositteen_yksilöinti=%1").arg(otsikko[0].toLongLong())), 4);
    EXPECT_EQ(tila.TallennetutTositteet, 1);
    EXPECT_EQ(tila.TallennetutViennit, 4);
    EXPECT_EQ(TallennuksiaLkm, tallennuksia);
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Viimeinen_tositenro, Viimeinen_kirjauspvm from Parametrit"))[0],
              (QVariantList{15.0, 40635.0}));
    EXPECT_FALSE(tila.Jatkotosite);  // the next voucher is a new one
}

// A voucher for the next accounting year is written with Viennin_tyyppi 1 on its entries. This
// year's balances, the last number 41 and the last date stay as they were, though Muutospvm is
// still set.
TEST_F(Tallennus, NextYearVoucherLeavesBalancesAndCountersAlone)
{
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41"));
    Tositetila tila = tosite(QStringLiteral("3"), {Rivi("1910", "59.46", "10"), Rivi("3000", "-59.46", "-10")});
    tila.SeuraavanTilikaudenTosite = true;
    tila.rivit[0].pvm = tila.rivit[1].pvm = QDate(2012, 1, 5);
    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    // The smallest value being 1 rules out a row saved with the ordinary type 0.
    EXPECT_EQ(kanta.arvo(QStringLiteral("select min(Viennin_tyyppi) from Vienti")), 1);
    EXPECT_EQ(saldo("1910"), QStringLiteral("0.00 0.00"));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Viimeinen_tositenro, Viimeinen_kirjauspvm, Muutospvm is not null from Parametrit"))[0],
              (QVariantList{41.0, QVariant(), 1}));
    EXPECT_EQ(tila.tositenumero, QStringLiteral("4"));  // the next next-year number of the type
}

TEST_F(Tallennus, LargestNumberAndDateRules)
{
    struct Tapaus {
        const char* numero;
        int pvm;  // day of March 2011
        double suurinNumero;
        int suurinPvm;
    };
    // Voucher 15 after Suurin_tositenro 0 and no Suurin_pvm, then 12 earlier: the largest stay,
    // the last follow the voucher.
    for (const Tapaus& t : {Tapaus{"15", 20, 15, 20}, Tapaus{"12", 10, 15, 20}, Tapaus{"30", 25, 30, 25}}) {
        Tositetila tila = tosite(QString::fromLatin1(t.numero), {Rivi("1910", "1", "1"), Rivi("3000", "-1", "-1")});
        tila.rivit[0].pvm = tila.rivit[1].pvm = QDate(2011, 3, t.pvm);
        ASSERT_TRUE(TallennaTosite(tila, yhteys));
        // 40602 is the day before 1 March 2011 as a day number, so adding the day of the month
        // gives the date: the 20th is 40622. The date comes from the rows, as the header keeps
        // 150311.
        EXPECT_EQ(kanta.rivit(QStringLiteral("select Viimeinen_tositenro, Suurin_tositenro, Viimeinen_kirjauspvm, Suurin_pvm "
                                             "from Parametrit"))[0],
                  (QVariantList{QString::fromLatin1(t.numero).toDouble(), t.suurinNumero, 40602.0 + t.pvm, 40602.0 + t.suurinPvm}))
            << t.numero;
    }
}

TEST_F(Tallennus, MissingAccountHeaderOrInvoiceRefusesBeforeAnyWrite)
{
    struct Tapaus {
        const char* tilinro;
        bool jatko;
        qint64 kohdistus;
        QStringList viestit;
    };
    // The cases are an unknown account, a heading account, a continuation whose header does not
    // exist, and a payment of an invoice entry that does not exist. Each refusal leaves the tables
    // empty, so the cases can follow one another on the same company.
    for (const Tapaus& t : {Tapaus{"9999", false, 0, {"Tiliä 9999 ei ole", "Tiliä 9999 ei löydy saldon päivityksessä"}},
                            Tapaus{"1000", false, 0, {"Otsikkotille ei voi kirjata"}},
                            Tapaus{"6800", true, 0, {"Tositteen tietoja ei löydy jatkotositetta varten"}},
                            Tapaus{"6800", false, 777, {"Saldoreskontraviennin kohdistus tositteen tallennuksessa"}}}) {
        Tositetila tila = tosite(QStringLiteral("5"), {Rivi("1910", "1", "1"), Rivi(t.tilinro, "-1", "-1")});
        tila.Jatkotosite = t.jatko;
        // No voucher has been saved, so no header has this key. It matters in the case with
        // Jatkotosite set.
        tila.EdellisenTositteenYksilöinti = 555;
        tila.rivit[1].kohdistus = t.kohdistus;
        // Reading the messages also drops them, so the comparison after the save sees only what
        // that save reported.
        kanta.viestit();
        EXPECT_FALSE(TallennaTosite(tila, yhteys)) << t.tilinro;
        EXPECT_EQ(kanta.viestit(), t.viestit);
        // A refused voucher keeps its rows, so the user can correct them.
        EXPECT_EQ(tila.rivit.size(), 2);
        EXPECT_EQ(kanta.arvo(QStringLiteral("select (select count(*) from Vienti) + (select count(*) from Tosite)")), 0);
    }
}

// A caller that has checked the accounts itself skips the look-ups before writing; an account
// gone missing all the same still fails the save at its year balance, with nothing written.
TEST_F(Tallennus, AccountsCheckedByTheCallerStillFailAtTheBalance)
{
    yhteys.tilitTarkastettu = true;
    Tositetila tila = tosite(QStringLiteral("5"), {Rivi("1910", "1", "1"), Rivi("9999", "-1", "-1")});
    kanta.viestit();
    EXPECT_FALSE(TallennaTosite(tila, yhteys));
    // The first message comes from the balance update and the second from the failed save. In the
    // checked case above the same account gives a different second message, as the refusal comes
    // earlier.
    EXPECT_EQ(kanta.viestit(), (QStringList{"Tiliä 9999 ei ole", "Tositteen tallennus epäonnistui ==> tositetta ei tallennettu"}));
    EXPECT_EQ(kanta.arvo(QStringLiteral("select (select count(*) from Vienti) + (select count(*) from Tosite)")), 0);
    // The row on 1910 comes before the missing account, and its balance must be zero after the
    // failure too.
    EXPECT_EQ(saldo("1910"), QStringLiteral("0.00 0.00"));

    // The same state is corrected and saved, which shows that a failed save leaves the voucher fit
    // for another try.
    tila.rivit[1].tilinro = QStringLiteral("3000");
    ASSERT_TRUE(TallennaTosite(tila, yhteys));
    EXPECT_EQ(saldo("3000"), QStringLiteral("-1.00 -1.00"));
}

// The tables as text, to compare before and after a failed save.
QString Taulut(Kirjauskanta& kanta)
{
    QString teksti;
    // These are the tables a save writes to. The order by rowid keeps the text the same from one
    // reading to the next when nothing has changed.
    for (const char* taulu : {"Tosite", "Vienti", "Tilit", "Parametrit"})
        for (const QVariantList& rivi : kanta.rivit(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(taulu))))
            for (const QVariant& arvo : rivi)
                teksti += arvo.toString() + u'|';
    return teksti;
}

TEST_F(Tallennus, FailureAtAnyWriteLeavesTheBooksAndTheWindowAsTheyWere)
{
    // The invoice is added before the failures are armed and before the tables are copied to text,
    // so it belongs to the state each failed save must return to.
    const qint64 lasku = kanta.lasku(QStringLiteral("1700"), QStringLiteral("A1"), 124, 1);
    sqlite3* db = Tietokanta->handle();
    test::Kirjoitusvirhe virhe(db);
    const QString ennen = Taulut(kanta);
    int epäonnistuneet = 0;
    // Each round makes the write numbered raja fail. When raja passes the number of writes in a
    // save, the save succeeds and the loop breaks; 50 is just an upper bound that keeps it from
    // running on.
    for (int raja = 1; raja < 50; ++raja) {
        virhe.epäonnistuu(raja);
        Tositetila tila = maksu(lasku, "-297.3", "-50");
        // Two more rows that cancel each other out make a voucher of four entries on four
        // accounts, so that failures fall between entries and between balances as well as around
        // them.
        tila.rivit << Rivi("6800", "59.46", "10") << Rivi("3000", "-59.46", "-10");
        const QList<Vientirivi> alussa = tila.rivit;
        // The notes pile up from round to round through the callback, so they are cleared to
        // compare those of one save.
        huomautukset.clear();
        kanta.viestit();
        if (TallennaTosite(tila, yhteys))
            break;
        ++epäonnistuneet;
        EXPECT_EQ(Taulut(kanta), ennen) << "write " << raja;
        // ASSERT stops the test here if the sizes differ, because the loop below indexes both
        // lists by the original size.
        ASSERT_EQ(tila.rivit.size(), alussa.size());
        for (qsizetype i = 0; i < alussa.size(); ++i)
            EXPECT_EQ(tila.rivit[i].mk, alussa[i].mk);
        EXPECT_EQ(tila.TallennetutTositteet, 0);
        EXPECT_EQ(EdellinenTositenumero, 0);
        // The note that the save has begun is given, but the one naming the saved voucher must not
        // be.
        EXPECT_EQ(huomautukset, QStringList{QStringLiteral("Tallennetaan tosite")});
        EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tositteen tallennus epäonnistui ==> tositetta ei tallennettu"));
    }
    // Header, 4 entries, 4 balances, the invoice and the counters: 11 writes, each failed once.
    EXPECT_EQ(epäonnistuneet, 11);
    // The round that succeeded added four entries to the invoice made at the start; the eleven
    // failed ones added none.
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), 5);
}

}  // namespace
}  // namespace zelvo
