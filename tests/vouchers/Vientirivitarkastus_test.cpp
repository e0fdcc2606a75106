// The voucher being entered: the number and date proposals, the date check, the sums, the row
// check with its refusals, limits and save decision, and the VAT, pair and automatic rows an
// entry makes.

#include "Kirjauskanta.h"

#include "vouchers/kirjauspvm.h"
#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <gtest/gtest.h>
#include <tuple>

namespace zelvo {
namespace {

using test::Kirjauskanta;

// A row as "account mk euro code".
QString Rivi(const Vientirivi& r)
{
    // The three texts are filled in by one call, so a percent sign in one of them is not taken for
    // a place marker. The number then goes to %4. Amounts come out with a decimal point and no
    // trailing zeros, so a VAT row of -19,20 reads "2939 -19.2 -19.2 43".
    return QStringLiteral("%1 %2 %3 %4").arg(r.tilinro, r.mk.toText(), r.euro.toText()).arg(r.alvKoodi);
}

// Keeps the voucher's row order, so comparing one list checks the number of rows, their order,
// amounts and VAT codes together.
QStringList Rivit(const Tositetila& tila)
{
    QStringList rivit;
    for (const Vientirivi& r : tila.rivit)
        rivit << Rivi(r);
    return rivit;
}

// Makes a row without the row check, for tests that need rows already in place. Both amounts must
// be texts that Currency can read, written with a decimal point, because the results are used
// without testing them.
Vientirivi Valmisrivi(const char* mk, const char* euro)
{
    Vientirivi r;
    r.tilinro = QStringLiteral("1910");
    r.mk = *Currency::fromText(QString::fromLatin1(mk));
    r.euro = *Currency::fromText(QString::fromLatin1(euro));
    return r;
}

// The row check without a save: the voucher is "saved" by counting.
struct Tallennuslaskuri {
    int tallennukset = 0;
    // Notices given through the callback, such as the date refusal. They are kept apart from the
    // messages that kanta.viestit() returns.
    QStringList huomautukset;
    // The callbacks hold a pointer to this object, so the counter must outlive the connection it
    // hands out.
    Vientiyhteys yhteys()
    {
        Vientiyhteys y;
        // Counts the call and answers true, so the row check takes the voucher as saved. The rows
        // are left as they are, which lets a test look at them after the save.
        y.tallenna = [this](Tositetila&) { return ++tallennukset, true; };
        y.huomautus = [this](const QString& t) { huomautukset << t; };
        return y;
    }
};

TEST(Tositetila, NumberAndDateProposals)
{
    Kirjauskanta kanta;
    // The current-year proposal comes from these two fields: 41 gives number 42, and the date is
    // repeated as ddmmyy. Date literals in the SQL are month/day/year.
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2001#"));
    Tositeehdotus nyt = TositenumeroJaPvmEhdota(false, QStringLiteral("M"));
    EXPECT_EQ(nyt.tositenumero, QStringLiteral("42"));
    EXPECT_EQ(nyt.pvm, QStringLiteral("310301"));

    // The next-year proposal is taken from entries of type 1 of the same voucher kind: number 7
    // gives 8. The type 0 entry below has both a higher number and a later date, so counting it
    // would show as 51 and 200112.
    kanta.sql(QStringLiteral("Insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Viennin_tyyppi) "
                             "values ('M', 7, #1/15/2002#, '1910', 1)"));
    kanta.sql(QStringLiteral("Insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Viennin_tyyppi) "
                             "values ('M', 50, #1/20/2012#, '1910', 0)"));  // a current-year entry does not count
    Tositeehdotus seuraava = TositenumeroJaPvmEhdota(true, QStringLiteral("M"));
    EXPECT_EQ(seuraava.tositenumero, QStringLiteral("8"));
    EXPECT_EQ(seuraava.pvm, QStringLiteral("150102"));
    // A kind with no entries starts from 1 and has no date to propose.
    Tositeehdotus uusiLaji = TositenumeroJaPvmEhdota(true, QStringLiteral("X"));
    EXPECT_EQ(uusiLaji.tositenumero, QStringLiteral("1"));
    EXPECT_TRUE(uusiLaji.pvm.isEmpty());
}

TEST(Tositetila, DateCheckAtBothEndsOfTheYear)
{
    Kirjauskanta kanta;
    // The next period's limits come from the settings, while the current period's come from the
    // test database. The cases below show that one as the year 2011.
    kanta.asetus(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenAlkupvm"), QStringLiteral("1.1.2012"));
    kanta.asetus(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenLoppupvm"), QStringLiteral("31.12.2012"));
    struct Tapaus {
        const char* pvm;
        bool seuraava;
        bool rajoissa;
    };
    // Each period is tried on its first and last day and on a day just outside. 31.12.2011 and
    // 1.1.2012 appear with both flags, so mixing up the two periods would fail. A text that is no
    // date counts as being outside the limits.
    for (const Tapaus& t : {Tapaus{"010111", false, true}, Tapaus{"311211", false, true}, Tapaus{"311210", false, false},
                            Tapaus{"010112", false, false}, Tapaus{"xx", false, false}, Tapaus{"010112", true, true},
                            Tapaus{"311212", true, true}, Tapaus{"311211", true, false}}) {
        const KirjauspvmTulos tulos = KirjausPvmTarkasta(QString::fromLatin1(t.pvm), t.seuraava);
        EXPECT_EQ(tulos.rajoissa, t.rajoissa) << t.pvm << " " << t.seuraava;
        // A message is given exactly when the date is refused.
        EXPECT_EQ(tulos.viesti.isEmpty(), t.rajoissa) << t.pvm;
    }
    EXPECT_EQ(KirjausPvmTarkasta(QStringLiteral("010112"), false).viesti, QStringLiteral("Päivämäärä ei ole tilikauden rajoissa"));
    EXPECT_EQ(KirjausPvmTarkasta(QStringLiteral("010113"), true).viesti,
              QStringLiteral("Päivämäärä ei ole seuraavan tilikauden rajoissa (määritä parametreissa)"));
}

TEST(Tositetila, TheMarkAmountAloneDecidesTheSideOfARow)
{
    Tositetila tila;
    // Debit marks are 10.005 + 0 = 10.005, rounded to 10.01. Debit euros are 1.685 - 3 = -1.315,
    // and halves go towards plus, so the sum is -1.31 and not -1.32. The sign of the euros has no
    // say in the side.
    tila.rivit << Valmisrivi("10.005", "1.685") << Valmisrivi("0", "-3") << Valmisrivi("-20", "-3.36");
    SummatLaske(tila);
    EXPECT_EQ(tila.DebetSummaMk.toText(), QStringLiteral("10.01"));  // rounded, halves up
    EXPECT_EQ(tila.DebetSummaEuro.toText(), QStringLiteral("-1.31"));  // the zero-mark row is debit
    EXPECT_EQ(tila.KreditSummaMk.toText(), QStringLiteral("-20"));
    EXPECT_EQ(tila.KreditSummaEuro.toText(), QStringLiteral("-3.36"));
    // The balancing amount is the opposite of both euro sums together: -(-1.31 - 3.36) = 4.67.
    EXPECT_EQ(TasausEuro(tila).toText(), QStringLiteral("4.67"));

    // Emptying the table must also reset the sums, or the next voucher would start from the old
    // balance. With no rows the last row index is -1.
    TyhjennäVientirivitaulukko(tila);
    EXPECT_EQ(tila.ViimeinenRivi(), -1);
    EXPECT_EQ(tila.DebetSummaEuro, Currency());
}

TEST(Vientirivitarkastus, RefusalsInTheirOrderAddNothing)
{
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    struct Tapaus {
        const char* pvm;
        const char* tilinro;
        const char* mk;
        // Number of the field the cursor should go to: 1 for the date, 2 for the account, 14 for
        // the amount.
        int fokus;
        const char* viesti;
    };
    // Every case also has a zero mark amount, and the first has an unknown account too, so the
    // message shows which check came first. The euro field holds 5 throughout: a zero in marks is
    // enough to refuse the last case.
    for (const Tapaus& t : {Tapaus{"311210", "9999", "0", 1, ""},  // the date is checked first
                            Tapaus{"150311", "9999", "0", 2, "Tiliä 9999 ei ole"},
                            Tapaus{"150311", "", "0", 2, "Tilinumero puuttuu"},
                            Tapaus{"150311", "1000", "0", 2, "Otsikkotille ei voi kirjata"},
                            Tapaus{"150311", "1910", "0,00", 14, "Viennin summa ei saa olla nolla"}}) {
        Tositetila tila = kanta.uusiTosite(QString::fromLatin1(t.pvm));
        Vientisyöttö s = Kirjauskanta::syöttö(QString::fromLatin1(t.tilinro), QString::fromLatin1(t.mk), QStringLiteral("5"));
        const Vientitulos tulos = VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
        EXPECT_EQ(tulos.tulos, 0) << t.tilinro;
        EXPECT_EQ(tulos.fokus, t.fokus) << t.tilinro;
        EXPECT_TRUE(tila.rivit.isEmpty());
        EXPECT_EQ(s.tilinro, QString::fromLatin1(t.tilinro));  // the fields stay as typed
        // Reading the messages also empties them, so each round sees its own. The date case
        // expects none here because its text goes through the notice callback, which is checked
        // after the loop.
        EXPECT_EQ(kanta.viestit(), *t.viesti ? QStringList{QString::fromUtf8(t.viesti)} : QStringList()) << t.tilinro;
    }
    EXPECT_EQ(laskuri.huomautukset, QStringList{QStringLiteral("Päivämäärä ei ole tilikauden rajoissa")});
}

TEST(Vientirivitarkastus, OnlyBalancedEuroSumsSaveAndTemplateRowsBeforeTheLastNever)
{
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    Tositetila tila = kanta.uusiTosite();
    // The first row leaves the euros 10 in debit, so nothing is saved. The fields are made ready
    // for the counter row: the account is cleared, the description stays and the euro field gets
    // -10,00.
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("59,46"), QStringLiteral("10"));
    s.selitys = QStringLiteral("Kassa");
    Vientitulos tulos = VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
    EXPECT_EQ(tulos.tulos, -1);
    EXPECT_EQ(tulos.fokus, 2);
    EXPECT_EQ(s.euro, QStringLiteral("-10,00"));  // the balancing amount is proposed
    EXPECT_EQ(s.selitys, QStringLiteral("Kassa"));
    EXPECT_TRUE(s.tilinro.isEmpty());
    // A second debit row brings the euros to 20, still out of balance, so the voucher stays open
    // with two rows.
    s = Kirjauskanta::syöttö(QStringLiteral("6800"), QStringLiteral("59,46"), QStringLiteral("10"));
    VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
    EXPECT_EQ(laskuri.tallennukset, 0);  // all debit: never saved
    EXPECT_EQ(tila.ViimeinenRivi(), 1);

    // Balanced rows of a template save only on its last row.
    s = Kirjauskanta::syöttö(QStringLiteral("3000"), QStringLiteral("-118,92"), QStringLiteral("-20"));
    // The euros now balance, 10 + 10 - 20 = 0, but more template rows are to come. Saving here
    // would cut the template short, so the row type holds the save back.
    tulos = VientiriviTalleta(tila, s, Vientitoiminta::Pohjarivi, laskuri.yhteys());
    EXPECT_EQ(laskuri.tallennukset, 0);
    EXPECT_EQ(tulos.fokus, -1);
    EXPECT_EQ(s.euro, QStringLiteral("0,00"));
    // The assignment refills the fields and passes the same object on, since the call writes back
    // into it. The row adds 1 mk and no euros: marks end at 59,46 + 59,46 + 1 - 118,92 = 1 and
    // euros at 0.
    VientiriviTalleta(tila, s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("1"), QStringLiteral("0")),
                      Vientitoiminta::ViimeinenPohjarivi, laskuri.yhteys());
    EXPECT_EQ(laskuri.tallennukset, 1);  // euros balance: the mark difference does not hold the save
    EXPECT_EQ(tila.KreditSummaEuro.toText(), QStringLiteral("-20"));
}

TEST(Vientirivitarkastus, RowLimitRefusesAndWarnsFromRow995)
{
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    Tositetila tila = kanta.uusiTosite();
    // Rows go straight into the table to reach the limit quickly. 994 rows take the indexes 0 to
    // 993, so the next entry lands on 994 without a warning.
    for (int i = 0; i < 994; ++i)
        tila.rivit << Valmisrivi("1", "1");
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("1"), QStringLiteral("1"));
    VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
    EXPECT_EQ(tila.ViimeinenRivi(), 994);
    EXPECT_TRUE(kanta.viestit().isEmpty());
    // This entry would be at index 995, the first one that brings the warning.
    VientiriviTalleta(tila, s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("1"), QStringLiteral("1")),
                      Vientitoiminta::Uusi, laskuri.yhteys());
    EXPECT_EQ(kanta.viestit(),
              QStringList{QStringLiteral("Tositteessa ei voi olla enempää rivejä ==> tallenna tosite ennen rivien lisäystä")});

    // An entry at index 1000 with its VAT row after it would pass the last index: refused whole.
    while (tila.ViimeinenRivi() < 999)
        tila.rivit << Valmisrivi("1", "1");
    // With a VAT counter account the entry on 3010 needs two places, 1000 and 1001. Room must be
    // checked for both before either is added, or the voucher would keep a net row without its
    // VAT.
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939' where Tilinro='3010'"));
    s = Kirjauskanta::syöttö(QStringLiteral("3010"), QStringLiteral("-124"), QStringLiteral("-124"), QStringLiteral("24"), 0);
    EXPECT_EQ(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys()).tulos, 0);
    EXPECT_EQ(tila.ViimeinenRivi(), 999);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositteessa liian monta riviä")});

    // The 1001st row (index 1000) is accepted, a further one refused with the result -1.
    VientiriviTalleta(tila, s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("1"), QStringLiteral("1")),
                      Vientitoiminta::Uusi, laskuri.yhteys());
    EXPECT_EQ(tila.ViimeinenRivi(), RivienMaksimimäärä);
    // Drops what the accepted row reported, so the check below sees the messages of the refused
    // one alone.
    kanta.viestit();
    s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("1"), QStringLiteral("1"));
    // A full table answers -1, the same value an added row gives, so the result alone does not
    // tell the two apart. The row count and the message do.
    EXPECT_EQ(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys()).tulos, -1);
    EXPECT_EQ(tila.ViimeinenRivi(), RivienMaksimimäärä);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositteessa liian monta riviä")});  // no warning after it
}

TEST(Vientirivitarkastus, PaymentWithoutInvoiceOpensTheAllocationAndIsAddedUnallocated)
{
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    int kohdistukset = 0;
    Vientiyhteys yhteys = laskuri.yhteys();
    // Stands for an allocation window closed without a choice: it counts the opening and leaves
    // KohdistettavaVienti as it was.
    yhteys.saldoreskontrakohdistus = [&](Tositetila&, const Vientisyöttö&) { ++kohdistukset; };
    Tositetila tila = kanta.uusiTosite();
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("1700"), QStringLiteral("-10"), QStringLiteral("-10"));
    s.saldoreskontratyyppi = 3;
    s.saldoreskontraAsnro = QStringLiteral("A1");
    // The missing allocation is reported, yet the row goes in with allocation 0 and the result -1.
    // It is not a refusal, which would give 0.
    EXPECT_EQ(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys).tulos, -1);
    EXPECT_EQ(kohdistukset, 1);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Saldoreskontrasuoritus täytyy kohdistaa ennen talletusta")});
    ASSERT_EQ(tila.rivit.size(), 1);
    EXPECT_EQ(tila.rivit[0].kohdistus, 0);
    EXPECT_EQ(tila.rivit[0].saldoreskontratyyppi, 3);

    // A chosen invoice of another party is refused; a missing one too.
    const qint64 laskuvienti = kanta.lasku(QStringLiteral("1700"), QStringLiteral("A1"), 124, 1);
    // This time an invoice is chosen. The callback gives its entry to the row check through the
    // voucher state, not through a return value.
    yhteys.saldoreskontrakohdistus = [&](Tositetila& t, const Vientisyöttö&) { t.KohdistettavaVienti = laskuvienti; };
    s = Kirjauskanta::syöttö(QStringLiteral("1700"), QStringLiteral("-10"), QStringLiteral("-10"));
    s.saldoreskontratyyppi = 3;
    s.saldoreskontraAsnro = QStringLiteral("T1");
    // The invoice belongs to A1 but the payment names T1. The refusal sends the cursor to field
    // 12, the party number.
    const Vientitulos vieras = VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys);
    EXPECT_EQ(vieras.tulos, 0);
    EXPECT_EQ(vieras.fokus, 12);
    EXPECT_EQ(kanta.viestit().last(),
              QStringLiteral("Saldoreskontra-asiakasnumero ei täsmää alkuperäisen saldoreskontrakirjauksen kanssa"));
    // A refused entry keeps its fields, so correcting the party number is enough for a new try
    // with the same object.
    s.saldoreskontraAsnro = QStringLiteral("A1");
    EXPECT_EQ(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys).tulos, -1);
    EXPECT_EQ(tila.rivit.last().kohdistus, laskuvienti);
}

TEST(Vientirivitarkastus, CorrectedRowKeepsItsPlaceAndItsVatRowsFollowItsNewAmount)
{
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939' where Tilinro='3010'"));
    kanta.sql(QStringLiteral("Update Tilit set Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]"
                             "[Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' where Tilinro='4150'"));
    Tositetila tila = kanta.uusiTosite();
    // A new entry on 3010 is typed gross: -124 splits into -100 and VAT -24. The acquisition on
    // 4150 keeps its 100 and gets a pair of 24 and -24 after it.
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("3010"), QStringLiteral("-124"), QStringLiteral("-124"), QStringLiteral("24"), 0);
    VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
    VientiriviTalleta(tila, s = Kirjauskanta::syöttö(QStringLiteral("4150"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("24"), 0),
                      Vientitoiminta::Uusi, laskuri.yhteys());
    VientiriviTalleta(tila, s = Kirjauskanta::syöttö(QStringLiteral("6800"), QStringLiteral("50"), QStringLiteral("50")),
                      Vientitoiminta::Uusi, laskuri.yhteys());
    ASSERT_EQ(Rivit(tila), (QStringList{"3010 -100 -100 21", "2939 -24 -24 50", "4150 100 100 32", "2939 -24 -24 43",
                                        "1763 24 24 44", "6800 50 50 0"}));
    // A correction needs both the flag and the zero-based row index set before the call. They are
    // set anew each time, so one refused correction does not affect the next.
    const auto korjaa = [&](int rivi, const char* tilinro, const char* summa, const char* prosentti) {
        tila.korjataan = true;
        tila.KorjattavaRivi = rivi;
        Vientisyöttö k = Kirjauskanta::syöttö(QString::fromLatin1(tilinro), QString::fromLatin1(summa), QString::fromLatin1(summa),
                                              QString::fromLatin1(prosentti), 0);
        return VientiriviTalleta(tila, k, Vientitoiminta::Korjaus, laskuri.yhteys());
    };
    // The net row's amount as corrected; its VAT is 24 % on top of it (-62 x 0.24 = -14.88).
    EXPECT_EQ(korjaa(0, "3010", "-62", "24").tulos, -1);
    // The EU acquisition keeps its amount; its pair is 24 % of it (80 x 0.24 = 19.20).
    EXPECT_EQ(korjaa(2, "4150", "80", "24").tulos, -1);
    EXPECT_EQ(Rivit(tila), (QStringList{"3010 -62 -62 21", "2939 -14.88 -14.88 50", "4150 80 80 32", "2939 -19.2 -19.2 43",
                                        "1763 19.2 19.2 44", "6800 50 50 0"}));
    // Row numbers start from 1 and stay unbroken, because the VAT rows are rewritten in their
    // places and not added to the end.
    for (int i = 0; i < tila.rivit.size(); ++i)
        EXPECT_EQ(tila.rivit[i].rivinumero, i + 1);
    // A correction that goes through ends the correction state, so the next entry is not taken for
    // one.
    EXPECT_EQ(tila.KorjattavaRivi, -1);
    EXPECT_FALSE(tila.korjataan);
    // -(-62 - 14.88 + 80 - 19.20 + 19.20 + 50) = -53.12
    EXPECT_EQ(TasausEuro(tila).toText(), QStringLiteral("-53.12"));
    kanta.viestit();

    // A correction that would add or drop VAT rows is refused with the rows as they were.
    const QStringList ennen = Rivit(tila);
    // The three ways the rows would no longer match: a percentage of 0 drops the VAT row of 3010,
    // moving the 6800 row to 3010 would need a new one, and moving the 3010 row to 6800 would
    // leave its VAT row without an owner.
    for (const auto& [rivi, tilinro, prosentti] : {std::tuple{0, "3010", "0"}, std::tuple{5, "3010", "24"}, std::tuple{0, "6800", "24"}}) {
        const Vientitulos tulos = korjaa(rivi, tilinro, "-10", prosentti);
        EXPECT_EQ(tulos.tulos, 0) << rivi << tilinro;
        EXPECT_EQ(tulos.fokus, 2);
        EXPECT_EQ(kanta.viestit(),
                  QStringList{QStringLiteral("Korjaus muuttaisi rivin alv-rivejä ==> poista rivi alv-riveineen ja kirjoita se uudelleen")});
        EXPECT_EQ(Rivit(tila), ennen);
    }
}

// --- Rows an entry makes ---

class Lisärivit : public ::testing::Test {
protected:
    // The chart settings the tests below start from. The items of Alv_prosentit and
    // Alv_autom_vastatilit belong together by their place, and a single counter account serves all
    // three percentages. A new fixture object is made for each test.
    void SetUp() override
    {
        kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939', Alv_prosentit='24,14,10' where Tilinro='3010'"));
        kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='1763' where Tilinro='4010'"));
        kanta.sql(QStringLiteral("Update Tilit set Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]"
                                 "[Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' where Tilinro='4150'"));
    }
    // Makes one entry on a fresh voucher and returns its rows, so the result holds that entry and
    // what it generated. An empty list means the entry was refused. valinta is the place of the
    // percentage in the account's list, from 0.
    QStringList syötä(const char* tilinro, const char* mk, const char* euro, const char* prosentti = "24", int valinta = 0,
                      Vientitoiminta toiminta = Vientitoiminta::Uusi)
    {
        Tositetila tila = kanta.uusiTosite();
        Vientisyöttö s = Kirjauskanta::syöttö(QString::fromLatin1(tilinro), QString::fromLatin1(mk), QString::fromLatin1(euro),
                                              QString::fromLatin1(prosentti), valinta);
        tulos = VientiriviTalleta(tila, s, toiminta, laskuri.yhteys());
        viimeisin = tila;
        return Rivit(tila);
    }
    Kirjauskanta kanta;
    Tallennuslaskuri laskuri;
    Vientitulos tulos;
    // A copy of the latest voucher, for fields that the row texts leave out, such as the
    // percentage.
    Tositetila viimeisin;
};

TEST_F(Lisärivit, VatSplitOfNetAccounts)
{
    EXPECT_EQ(syötä("3010", "-124", "-124"), (QStringList{"3010 -100 -100 21", "2939 -24 -24 50"}));
    // VAT inside a gross 100 is 100 x 24 / 124 = 19.35, and the net part is the rest, 80.65, so
    // the two rows add up to the typed amount.
    EXPECT_EQ(syötä("4010", "100", "100"), (QStringList{"4010 80.65 80.65 31", "1763 19.35 19.35 60"}));
    // Each currency is split from its own typed amount.
    EXPECT_EQ(syötä("4010", "594.57", "100"), (QStringList{"4010 479.49 80.65 31", "1763 115.08 19.35 60"}));
    // With this setting the typed amount is the net part and VAT comes on top of it. A negative
    // percentage turns the sign of the VAT row, and 0 makes no VAT row.
    kanta.asetus(QStringLiteral("Alv"), QStringLiteral("Alv_nettomyyntien_kirjauksessa_syötetään_netto_osa"), QStringLiteral("1"));
    EXPECT_EQ(syötä("3010", "-100", "-100"), (QStringList{"3010 -100 -100 21", "2939 -24 -24 50"}));
    EXPECT_EQ(syötä("3010", "-100", "-100", "-24"), (QStringList{"3010 -100 -100 21", "2939 24 24 50"}));
    EXPECT_EQ(syötä("3010", "-100", "-100", "0"), (QStringList{"3010 -100 -100 21"}));
}

TEST_F(Lisärivit, CounterAccountByThePercentagesPlace)
{
    // The places answer to the percentages 24, 14 and 10. For 10 the third account is used, 124 x
    // 10 / 110 = 11.27. For 14 the item is empty and the first account steps in, 124 x 14 / 114 =
    // 15.23.
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939,,1763' where Tilinro='3010'"));
    EXPECT_EQ(syötä("3010", "-124", "-124", "10", 2).last(), QStringLiteral("1763 -11.27 -11.27 50"));
    EXPECT_EQ(syötä("3010", "-124", "-124", "14", 1).last(), QStringLiteral("2939 -15.23 -15.23 50"));  // empty item: the first
    // A percentage without a counter account refuses the entry rather than posting no VAT.
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='' where Tilinro='3010'"));
    kanta.viestit();
    EXPECT_TRUE(syötä("3010", "-124", "-124").isEmpty());
    EXPECT_EQ(tulos.tulos, 0);
    EXPECT_EQ(tulos.fokus, 2);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tilin 3010 alv-prosentille 24 ei ole alv-vastatiliä")});
    EXPECT_EQ(syötä("3010", "-124", "-124", "0"), (QStringList{"3010 -124 -124 21"}));  // no percentage, no VAT row
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='2939' where Tilinro='3010'"));
    // This setting turns off both the split and the acquisition pair. The amounts stay as typed
    // while the rows keep their VAT codes.
    kanta.asetus(QStringLiteral("Alv"), QStringLiteral("Alv_automaattikirjaus_ei_käytössä_syöttöruudussa"), QStringLiteral("1"));
    EXPECT_EQ(syötä("3010", "-124", "-124"), (QStringList{"3010 -124 -124 21"}));
    EXPECT_EQ(syötä("4150", "100", "100"), (QStringList{"4150 100 100 32"}));
}

TEST_F(Lisärivit, EuAcquisitionPairs)
{
    // The pair cancels itself out, -24 + 24, so an acquisition adds just its own 100 to the
    // balance. At 0 % the pair is still made with zero amounts, unlike the VAT row of a net
    // account.
    EXPECT_EQ(syötä("4150", "100", "100"), (QStringList{"4150 100 100 32", "2939 -24 -24 43", "1763 24 24 44"}));
    EXPECT_EQ(syötä("4150", "100", "100", "0"), (QStringList{"4150 100 100 32", "2939 0 0 43", "1763 0 0 44"}));
    kanta.viestit();
    kanta.sql(QStringLiteral("Update Tilit set Parametrit='' where Tilinro='4150'"));
    EXPECT_TRUE(syötä("4150", "100", "100").isEmpty());  // nothing of a refused entry stays
    EXPECT_EQ(tulos.tulos, 0);
    // A pair account not given names the field to fill; one given but missing is named as it stands.
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tilin 4150 alv-vastatiliä ei ole annettu: anna se tilikartassa tilin "
                                                          "4150 kenttään \"Yhteisöhankintojen alv-velkatili (alv-koodiksi tulee 43)\"")});
    // The first account of the pair exists and the second does not. The entry is still refused
    // whole, so a half pair does not stay on the voucher. The account lookup reports first and the
    // pair after it.
    kanta.sql(QStringLiteral("Update Tilit set Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]"
                             "[Yhteisöhankintojen_alv_saaminentili=\"9998\"]}' where Tilinro='4150'"));
    EXPECT_TRUE(syötä("4150", "100", "100").isEmpty());
    EXPECT_EQ(kanta.viestit(), (QStringList{"Tiliä 9998 ei ole", "Yhteisöhankintojen alv-vastatiliä 9998 ei ole"}));
    kanta.sql(QStringLiteral("Update Tilit set Alv_autom_vastatilit='9999' where Tilinro='4010'"));
    EXPECT_TRUE(syötä("4010", "100", "100").isEmpty());
    EXPECT_EQ(tulos.fokus, 2);
    EXPECT_EQ(kanta.viestit(), (QStringList{"Tiliä 9999 ei ole", "Alv-vastatiliä 9999 ei ole"}));
}

TEST_F(Lisärivit, AutomaticCounterEntries)
{
    // One counter entry to a line: account, tab, amount. With a percent sign it is a share of the
    // typed amount in each currency, 24 % of 16.82 = 4.04. Without one it is a fixed sum in the
    // processing currency, here 10 mk = 1.68 euros.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='2939\t-24%\r\n1763\t10\r\n\t5\r\n1910\t7' where Tilinro='6800'"));
    EXPECT_EQ(syötä("6800", "100", "16.82"),
              (QStringList{"6800 100 16.82 0", "2939 -24 -4.04 0", "1763 10 1.68 0"}));  // the empty account ends the list
    // In euros the fixed amount is euros.
    kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
    EXPECT_EQ(syötä("6800", "100", "16.82").last(), QStringLiteral("1763 59.46 10 0"));
    // Template rows make none; an automatic row of a net account makes no VAT row.
    EXPECT_EQ(syötä("6800", "100", "16.82", "", 0, Vientitoiminta::Pohjarivi), (QStringList{"6800 100 16.82 0"}));
    // The fixed sum is still in euros: 50 x 5.94573 = 297.29 mk. The row takes the code of 3010
    // but is not split, so -50 stays whole.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='3010\t-50' where Tilinro='6800'"));
    EXPECT_EQ(syötä("6800", "100", "16.82").last(), QStringLiteral("3010 -297.29 -50 21"));
    EXPECT_EQ(viimeisin.rivit.last().alvProsentti, QStringLiteral("24"));  // the counter account's first percentage
}

// 594,63 mk / 100,01 EUR on 6800; each percentage of the typed amount in its own currency, to cents
// halves up: 1,34 % 7,968042 / 1,340134; 25,5 % 151,63065 / 25,50255; 12,5 % 74,32875 / 12,50125;
// 24 % 142,7112 / 24,0024; 100 % whole amounts.
TEST_F(Lisärivit, AutomaticPercentagesWithADecimalCommaOrPoint)
{
    // The same percentages are given with a comma and with a point, and must give the same rows.
    // Each is taken from the typed amount, not from what earlier rows left. The line end after the
    // last item adds no row.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='1763\t1,34%\r\n1763\t25,5%\r\n1763\t12,5%\r\n"
                             "2939\t-12,5%\r\n1763\t12.5%\r\n2939\t-12.5%\r\n1763\t24%\r\n2939\t-100%\r\n' where Tilinro='6800'"));
    EXPECT_EQ(syötä("6800", "594.63", "100.01"),
              (QStringList{"6800 594.63 100.01 0", "1763 7.97 1.34 0", "1763 151.63 25.5 0", "1763 74.33 12.5 0",
                           "2939 -74.33 -12.5 0", "1763 74.33 12.5 0", "2939 -74.33 -12.5 0", "1763 142.71 24 0",
                           "2939 -594.63 -100.01 0"}));
    // A half cent goes up: 0,5 % of 1,00 is 0,005 and of 5,95 is 0,02975.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='1763\t0,5%' where Tilinro='6800'"));
    // The marks are again counted from the marks typed: converting the rounded 0.01 euros would
    // give 0.06 and not 0.03.
    EXPECT_EQ(syötä("6800", "5.95", "1").last(), QStringLiteral("1763 0.03 0.01 0"));
}

TEST_F(Lisärivit, GeneratedRowsRepeatTheEntrysFieldsAndAutomaticRowsTheirAccountsOnly)
{
    // The entry's account asks for the cost centre and 6800 asks for the project instead, so the
    // two kinds of generated row can be told apart by their dimensions.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='6800\t10', Kustannuspaikka_kysytään=-1 where Tilinro='3010'"));
    kanta.sql(QStringLiteral("Update Tilit set Kustannuspaikka_kysytään=0, Projekti_kysytään=-1 where Tilinro='6800'"));
    Tositetila tila = kanta.uusiTosite();
    Vientisyöttö s = Kirjauskanta::syöttö(QStringLiteral("3010"), QStringLiteral("-124"), QStringLiteral("-124"), QStringLiteral("24"), 0);
    s.selitys = QStringLiteral("Myynti");
    s.dimensiot = {QStringLiteral("KP"), QStringLiteral("LK"), QStringLiteral("P"), QStringLiteral("TK"), QStringLiteral("TL")};
    s.saldoreskontratyyppi = 1;
    s.saldoreskontraAsnro = QStringLiteral("A1");
    s.täsmäytetty = true;
    s.määrä = QStringLiteral("3.5");
    VientiriviTalleta(tila, s, Vientitoiminta::Uusi, laskuri.yhteys());
    // The order is fixed: the entry, its VAT row, then the automatic rows. The fixed 10 is marks
    // here and becomes 1.68 euros.
    ASSERT_EQ(Rivit(tila), (QStringList{"3010 -100 -100 21", "2939 -24 -24 50", "6800 10 1.68 0"}));
    for (const Vientirivi& r : tila.rivit) {
        EXPECT_EQ(r.selitys, QStringLiteral("Myynti"));
        EXPECT_EQ(r.saldoreskontratyyppi, 1);
        EXPECT_EQ(r.saldoreskontraAsnro, QStringLiteral("A1"));
        EXPECT_TRUE(r.täsmäytetty);
        EXPECT_EQ(r.määrä, 3.5);
    }
    // The VAT row copies all five dimensions. The automatic row follows the settings of its own
    // account: the first two are left empty and the project and those after it are kept.
    EXPECT_EQ(tila.rivit[1].dimensiot, s.dimensiot);
    EXPECT_EQ(tila.rivit[2].dimensiot, (std::array<QString, 5>{"", "", "P", "TK", "TL"}));
    EXPECT_EQ(tila.rivit[2].alvProsentti, QString());  // the counter account allows no percentage
    EXPECT_EQ(tila.rivit[2].rivinumero, 3);
}

TEST_F(Lisärivit, MissingOrHeadingAutomaticAccountRefusesTheEntry)
{
    struct Tapaus {
        const char* lista;
        const char* viesti;
    };
    // In the first case a valid line stands before the missing account, so the test also shows
    // that rows already worked out are not left on the voucher. A heading account is refused in
    // the same way, with its own message.
    for (const Tapaus& t : {Tapaus{"1763\t10\r\n9999\t10", "Automaattiviennin tiliä 9999 ei ole"},
                            Tapaus{"1000\t10", "Tili 1000 on otsikkotili => ei voi tehdä automaattivientiä."}}) {
        kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='%1' where Tilinro='6800'").arg(QString::fromLatin1(t.lista)));
        kanta.viestit();
        EXPECT_TRUE(syötä("6800", "100", "16.82").isEmpty()) << t.lista;
        EXPECT_EQ(tulos.tulos, 0);
        EXPECT_EQ(kanta.viestit(), QStringList{QString::fromUtf8(t.viesti)});
    }
}

}  // namespace
}  // namespace zelvo
