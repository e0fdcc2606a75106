// The balance ledger kept in step after an entry was corrected or deleted: the invoice's paid sums
// and state, the payments' links and parties, the logs in their memos and the boxes shown.

#include "Kirjauskanta.h"

#include "core/parametriteksti.h"
#include "database/kirjaustapahtuma.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "vouchers/saldoreskontramuutos.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvo {
namespace {

// The conversion result is dereferenced without a check, so arvo must be an amount that Currency
// can hold. The tests pass only literals with at most two decimals.
Currency Raha(double arvo)
{
    return *Currency::fromDouble(arvo);
}

// Rows are written straight into Vienti by SQL, a hand-filled Saldoreskontramuutos is run through
// KäsitteleSaldoreskontramuutos, and the rows are read back. The changed entry itself is not
// rewritten by the tests, so whatever differs afterwards was done by the handler.
class Reskontramuutos : public ::testing::Test {
protected:
    // With 1 the euro sums decide whether an invoice is closed.
    // InvoiceClosesInTheProcessingCurrency switches the value to compare the two currencies.
    void SetUp() override { kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1")); }

    // An entry of voucher `numero` on the sales ledger account; an invoice links to itself.
    qint64 vienti(double numero, double mk, double euro, int tyyppi, qint64 linkki = 0, double suoritettuMk = 0,
                  double suoritettuEuro = 0, const QString& asnro = QStringLiteral("A1"))
    {
        // Each arg() fills the lowest marker left, so the calls must follow the column order and
        // not the parameter order: asnro is the last parameter but goes in sixth, for '%6'. Types
        // 1 and 2 (invoices) start in state 1, a payment (3) in state 0.
        kanta.sql(QStringLiteral("Insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, "
                                 "Saldoreskontratyyppi, Saldoreskontratila, Saldoreskontra_asnro, "
                                 "Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, Saldoreskontratos_yksilöinti, "
                                 "Viennin_tyyppi) values ('M', %1, #3/1/2011#, '1700', %2, %3, %4, %5, '%6', %7, %8, %9, 0)")
                      .arg(numero)
                      .arg(mk)
                      .arg(euro)
                      .arg(tyyppi)
                      .arg(tyyppi <= 2 ? 1 : 0)
                      .arg(asnro)
                      .arg(suoritettuMk)
                      .arg(suoritettuEuro)
                      .arg(linkki));
        // The insert does not give the key, so it is read back as the highest one. This holds as
        // long as new rows get rising keys and nothing else inserts in between.
        const qint64 yksilöinti = kanta.arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toLongLong();
        // An invoice's link is its own key, which exists only after the insert, so it takes a
        // second statement. It replaces any linkki passed in; a payment keeps the linkki it was
        // given.
        if (tyyppi == 1 || tyyppi == 2)
            kanta.sql(QStringLiteral("Update Vienti set Saldoreskontratos_yksilöinti=Yksilöinti where Yksilöinti=%1").arg(yksilöinti));
        return yksilöinti;
    }
    // The change runs inside one transaction that must be confirmed before the caller reads the
    // rows back.
    void käsittele(const Saldoreskontramuutos& muutos)
    {
        Kirjaustapahtuma tapahtuma;
        KäsitteleSaldoreskontramuutos(tapahtuma, muutos);
        EXPECT_TRUE(tapahtuma.vahvista());
    }
    // Paid marks, paid euros and state of an entry.
    QVariantList suoritettu(qint64 lasku)
    {
        // value(0) gives an empty list when the row is missing, so a wrong key shows up as a
        // failed comparison and not as an out-of-range access.
        return kanta.rivit(QStringLiteral("select Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, Saldoreskontratila "
                                          "from Vienti where Yksilöinti=%1")
                               .arg(lasku))
            .value(0);
    }
    // "kind link party" of an entry.
    QString reskontra(qint64 vienti)
    {
        const QVariantList r = kanta.rivit(QStringLiteral("select Saldoreskontratyyppi, Saldoreskontratos_yksilöinti, "
                                                          "Saldoreskontra_asnro from Vienti where Yksilöinti=%1")
                                               .arg(vienti))
                                   .value(0);
        // An entry with no ledger data comes out as "0 0 " with a trailing blank, because the
        // party is empty.
        return QStringLiteral("%1 %2 %3").arg(r.value(0).toInt()).arg(r.value(1).toLongLong()).arg(r.value(2).toString());
    }
    QString muistio(qint64 vienti, const char* osio, const char* avain)
    {
        // The memo is a local copy: the lookup puts the value found in arvo, and nothing is
        // written back to the row.
        QString muisti = kanta.arvo(QStringLiteral("select Parametrit from Vienti where Yksilöinti=%1").arg(vienti)).toString();
        QString arvo;
        ParametriKäsittele(QString::fromUtf8(osio), QString::fromUtf8(avain), arvo, muisti, QStringLiteral("{Arvo}"));
        return arvo;
    }

    test::Kirjauskanta kanta;
};

// A payment's share of the invoice, as each case changes it.
TEST_F(Reskontramuutos, PaidSumsAndStateFollowThePayments)
{
    // Payments are negative, so an invoice of 100 paid in full holds -100. State 1 is open and 2
    // is paid.
    struct Tapaus {
        const char* nimi;
        double suoritettu;  // the invoice's paid euros before
        // A function and not a ready value, because the invoices are inserted anew for each case
        // and their keys are known only then.
        std::function<Saldoreskontramuutos(qint64 lasku, qint64 toinen)> muutos;
        double uusiLasku;   // the invoice's paid euros after
        int tila;
        double uusiToinen;  // the second invoice's paid euros after
        // The first message expected; nullptr means that no message may come at all.
        const char* viesti;
    };
    // Type 0 stands for no ledger data on that side, so (0, 3) is a deletion and (3, 0) an
    // addition. linkki is the invoice the payment was on before, kohdistettu the one it is on now.
    // The party is the same on both sides, and marks are left unset, so only euros move.
    const auto suoritus = [](int uusi, int ed, qint64 linkki, double edEuro, double uusiEuro, qint64 kohdistettu) {
        Saldoreskontramuutos m;
        m.UusiSaldoreskontratyyppi = int16_t(uusi);
        m.EdSaldoreskontratyyppi = int16_t(ed);
        m.EdSaldoreskontratos_yksilöinti = linkki;
        m.Ed_euro = Raha(edEuro);
        m.UusiEuro = Raha(uusiEuro);
        m.EdSaldoreskontra_asnro = m.UusiSaldoreskontra_asnro = QStringLiteral("A1");
        m.KohdistettuLaskuYksilöinti = kohdistettu;
        return m;
    };
    // New paid sum = old sum - old share + new share. Lowering -40 to -30 on -100 gives -90, and
    // the invoice opens again. Moving -40 away leaves -60 + 40 = -20, and the second invoice goes
    // from -40 to -80. With no earlier link the old share was never counted, so nothing is taken
    // off: -60 - 40 = -100.
    const Tapaus tapaukset[] = {
        {"payment deleted", -60, [&](qint64 l, qint64) { return suoritus(0, 3, l, -60, 0, 0); }, 0, 1, -40,
         "Poistettiin saldoreskontraviennin osuus laskun suoritustiedoista tositteesta 1"},
        {"payment added", -60, [&](qint64 l, qint64) { return suoritus(3, 0, 0, 0, -40, l); }, -100, 2, -40,
         "Lisättiin saldoreskontraviennin osuus laskun suoritusosaan tositteella 1"},
        {"payment lowered", -100, [&](qint64 l, qint64) { return suoritus(3, 3, l, -40, -30, l); }, -90, 1, -40,
         "Päivitettiin myös saldoreskontraviennin osuus laskun suoritustiedoihin tositteessa 1"},
        {"saved unallocated, allocated later", -60, [&](qint64 l, qint64) { return suoritus(3, 3, 0, -40, -40, l); },
         -100, 2, -40, "Lisättiin saldoreskontraviennin osuus laskun suoritusosaan tositteella 1"},
        {"moved to another invoice", -60, [&](qint64 l, qint64 t) { return suoritus(3, 3, l, -40, -40, t); }, -20, 1, -80,
         "Poistettiin saldoreskontraviennin osuus laskun suoritustiedoista tositteesta 1"},
        {"nothing changed", -60, [&](qint64 l, qint64) { return suoritus(3, 3, l, -40, -40, l); }, -60, 1, -40, nullptr},
        {"no link, new party", -60,
         [&](qint64, qint64) {
             // With no invoice before or after, a new party alone changes no sum and gives no
             // message, unlike a new payment without an invoice.
             Saldoreskontramuutos m = suoritus(3, 3, 0, -40, -40, 0);
             m.UusiSaldoreskontra_asnro = QStringLiteral("A2");
             return m;
         },
         -60, 1, -40, nullptr},
        {"new payment without invoice", -60, [&](qint64, qint64) { return suoritus(3, 0, 0, 0, -40, 0); }, -60, 1, -40,
         "Saldoreskontrasuoritusta ei ole kohdistettu laskulle, ei kohdisteta suoritusta"},
        {"invoice of the link missing", -60, [&](qint64, qint64) { return suoritus(0, 3, 999999, -40, 0, 0); }, -60, 1, -40,
         "Saldoreskontran laskuvientiä ei löydy saldoreskontraviennin suorituksen käsittelyssä"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kanta.sql(QStringLiteral("Delete from Vienti"));
        const qint64 lasku = vienti(1, 594.57, 100, 1, 0, 0, t.suoritettu);
        const qint64 toinen = vienti(2, 594.57, 100, 1, 0, 0, -40);
        // Reading the messages also empties them, so the check below sees only what this case
        // produces.
        kanta.viestit();
        käsittele(t.muutos(lasku, toinen));
        const QVariantList l = suoritettu(lasku);
        EXPECT_DOUBLE_EQ(l.value(1).toDouble(), t.uusiLasku);
        EXPECT_EQ(l.value(2).toInt(), t.tila);
        EXPECT_DOUBLE_EQ(suoritettu(toinen).value(1).toDouble(), t.uusiToinen);
        const QStringList viestit = kanta.viestit();
        // Only the first message is compared here; the move gives two, and both are checked after
        // the loop.
        if (t.viesti)
            EXPECT_EQ(viestit.value(0), QString::fromUtf8(t.viesti));
        else
            EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'|').toStdString();
    }
    // Moving a payment tells both invoices.
    kanta.sql(QStringLiteral("Delete from Vienti"));
    // The removal is reported before the addition, each with the voucher number of its own
    // invoice.
    const qint64 lasku = vienti(1, 0, 100, 1, 0, 0, -40);
    const qint64 toinen = vienti(2, 0, 100, 1);
    käsittele(suoritus(3, 3, lasku, -40, -40, toinen));
    EXPECT_EQ(kanta.viestit(), (QStringList{QStringLiteral("Poistettiin saldoreskontraviennin osuus laskun suoritustiedoista tositteesta 1"),
                                            QStringLiteral("Lisättiin saldoreskontraviennin osuus laskun suoritusosaan tositteella 2")}));
}

// An invoice of 594.57 marks / 100.00 euros paid -594.58 / -100.00 closes only where euros are
// the processing currency.
TEST_F(Reskontramuutos, InvoiceClosesInTheProcessingCurrency)
{
    for (const int euroina : {1, 0}) {
        SCOPED_TRACE(euroina);
        kanta.sql(QStringLiteral("Delete from Vienti"));
        kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=%1").arg(euroina));
        const qint64 lasku = vienti(1, 594.57, 100, 1);
        Saldoreskontramuutos m;
        m.UusiSaldoreskontratyyppi = 3;
        // One penny more than the invoice's 594.57 marks, while the euros match exactly.
        m.UusiMk = Raha(-594.58);
        m.UusiEuro = Raha(-100);
        m.KohdistettuLaskuYksilöinti = lasku;
        käsittele(m);
        const QVariantList l = suoritettu(lasku);
        if (euroina) {
            // Closed by euros, the invoice gets its own mark sum as paid, -594.57 and not -594.58,
            // so no penny is left over.
            EXPECT_EQ(l, (QVariantList{-594.57, -100.0, 2}));
        } else {
            // In marks 594.57 - 594.58 leaves -0.01, so the invoice stays open and the paid sum is
            // kept as it came.
            EXPECT_EQ(l, (QVariantList{-594.58, -100.0, 1}));
        }
    }
}

TEST_F(Reskontramuutos, RemovedInvoiceUnlinksItsPaymentsAndLogsThem)
{
    const qint64 lasku = vienti(10, 0, 100, 1, 0, 0, -100);
    const qint64 a = vienti(15, 0, -60, 3, lasku);
    const qint64 b = vienti(22, 0, -40, 3, lasku);
    // A payment on another invoice, which the removal must not touch. The inner call inserts that
    // invoice first to get its key.
    const qint64 muu = vienti(30, 0, -10, 3, vienti(31, 0, 10, 1));
    Saldoreskontramuutos m;
    // The new type is left unset while the euros stay 100 on both sides: the entry remains, and
    // only its invoice role goes.
    m.EdSaldoreskontratyyppi = 1;
    m.EdSaldoreskontratos_yksilöinti = lasku;
    m.Ed_euro = Raha(100);
    m.UusiEuro = Raha(100);
    m.EdSaldoreskontra_asnro = QStringLiteral("A1");
    kanta.viestit();
    käsittele(m);
    for (const qint64 s : {a, b}) {
        EXPECT_EQ(reskontra(s), QStringLiteral("0 0 "));
        // The old values go to the memo before they are lost. Numbers are logged with a leading
        // blank, text without one.
        EXPECT_EQ(muistio(s, "Poistettu", "Saldoreskontrayksilöinti"), QStringLiteral(" ") + QString::number(lasku));
        EXPECT_EQ(muistio(s, "Poistettu", "Saldoreskontra_asnro"), QStringLiteral("A1"));
        EXPECT_EQ(muistio(s, "Poistettu", "Saldoreskontratyyppi"), QStringLiteral(" 3"));
        EXPECT_EQ(muistio(s, "Poistettu", "Saldoreskontratila"), QStringLiteral(" 0"));
    }
    EXPECT_TRUE(reskontra(muu).startsWith(QStringLiteral("3 ")));
    // One message covers both payments, listing their voucher numbers and not their keys.
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Koska viennin saldoreskontratiedot (lasku) poistettiin, poistettiin myös "
                                                          "tähän vientiin saldoreskontrakohdistukset tositteilta 15, 22")});
}

TEST_F(Reskontramuutos, NewPartyOfAnInvoiceReachesItsPaymentsAndNoAmountIsLookedAt)
{
    const qint64 lasku = vienti(10, 0, 100, 1, 0, 0, -100);
    const qint64 a = vienti(15, 0, -60, 3, lasku);
    const qint64 b = vienti(22, 0, -40, 3, lasku);
    Saldoreskontramuutos m;
    m.UusiSaldoreskontratyyppi = m.EdSaldoreskontratyyppi = 1;
    m.EdSaldoreskontratos_yksilöinti = lasku;
    m.Ed_euro = Raha(100);
    // The amount changes together with the party, to show that an invoice's own amount does not
    // lead to a new paid sum.
    m.UusiEuro = Raha(120);
    m.EdSaldoreskontra_asnro = QStringLiteral("A1");
    m.UusiSaldoreskontra_asnro = QStringLiteral("A2");
    m.KohdistettuLaskuYksilöinti = lasku;
    kanta.viestit();
    käsittele(m);
    for (const qint64 s : {a, b}) {
        // Only the party changes; type and link stay, and the old party is logged under
        // "Muutettu", not "Poistettu".
        EXPECT_EQ(reskontra(s), QStringLiteral("3 %1 A2").arg(lasku));
        EXPECT_EQ(muistio(s, "Muutettu", "Saldoreskontra_asnro"), QStringLiteral("A1"));
    }
    // The state is still the 1 it was inserted with, although -100 covers the row's 100 euros: it
    // was not worked out again.
    EXPECT_EQ(suoritettu(lasku), (QVariantList{0.0, -100.0, 1}));
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Koska laskun saldoreskontra-asiakasnumero muutettiin, muutettiin myös "
                                                          "tähän vientiin saldoreskontrakohdistukset tositteilta 15, 22")});
}

}  // namespace
}  // namespace zelvo
