/*
 * Carries a change in one entry's ledger data over to the entries linked with it: a payment's
 * change goes to the paid sums and state of its invoice, an invoice's change to its payments.
 * KäsitteleSaldoreskontramuutos picks the case from the old and new values it is given, and the
 * helpers fetch, edit and save the linked entries. They all work through the one current record of
 * the Vienti slot, so after the call the slot may hold another entry than before. Writes go
 * through the caller's transaction, and once it has failed the remaining steps are skipped.
 */
#include "vouchers/saldoreskontramuutos.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/rahakentat.h"
#include "database/saldoreskontrasuoritus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositerahat.h"

#include <QList>
#include <functional>
#include <QVariant>

namespace zelvo {

namespace {

// The keys of the invoice entries (or the payment entries) linked to the entry `linkki`; none for
// link 0, which is no link.
QList<qint64> LinkinViennit(qint64 linkki, bool laskut)
{
    QList<qint64> avaimet;
    if (linkki == 0 || !Tietokanta)
        return avaimet;
    // Invoices and their payments share the same link value; the kind alone tells them apart, 1
    // and 2 being invoices, 3 and 4 payments.
    const QString lajit = laskut ? QStringLiteral("(Saldoreskontratyyppi=1 or Saldoreskontratyyppi=2)")
                                 : QStringLiteral("(Saldoreskontratyyppi=3 or Saldoreskontratyyppi=4)");
    auto rivit = Tietokanta->openRecordset(
        QStringLiteral("Select Yksilöinti from Vienti where Saldoreskontratos_yksilöinti=? and ") + lajit
            + QStringLiteral(" order by Yksilöinti"),
        QVariantList{linkki});
    for (; rivit && rivit->hasCurrentRecord(); rivit->moveNext())
        avaimet << rivit->value(0).value_or(QVariant()).toLongLong();
    return avaimet;
}

bool VientiHae(qint64 yksilöinti)
{
    // Makes the entry current in the slot, which the field reads and writes below depend on; the
    // entry that was there before is no longer at hand.
    return TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), yksilöinti) == 0;
}

QString Tositenumero()
{
    return LukuTekstinä(LukuTekstistä(KenttäLue(VientiNro, QStringLiteral("Tositenumero")).toString()));
}

void Kirjoita(Kirjaustapahtuma& t, const QString& kenttä, const QVariant& arvo)
{
    // Skipping after a failure lets callers list several writes in a row without a test between
    // them.
    if (t.kunnossa())
        t.tarkista(KenttäTalleta(VientiNro, kenttä, arvo));
}

void MuistioonAseta(Kirjaustapahtuma& t, const QString& osio, const QList<std::pair<QString, QString>>& arvot)
{
    // The text is read once, passed through every pair and written back once, so the entry must
    // already be open for editing. The other contents of the field go through the same text and
    // are kept with it.
    QString muistio = KenttäLue(VientiNro, QStringLiteral("Parametrit")).toString();
    for (auto [avain, arvo] : arvot)
        ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
    Kirjoita(t, QStringLiteral("Parametrit"), muistio);
}

// The OK box of a change goes out once the change is in the books.
void Kerro(const QString& teksti)
{
    // The text is captured by value because the box is shown later, when the caller's string is
    // gone.
    TapahtumanJälkeen([teksti] { VIESTI(teksti); });
}

// The one invoice entry of the link, current in the slot; false after the error box.
bool LaskuHae(qint64 linkki)
{
    // The payment's link must lead to exactly one invoice. None or several stops here, before any
    // sum is touched.
    const QList<qint64> laskut = LinkinViennit(linkki, true);
    if (laskut.isEmpty()) {
        ViestiStop(QStringLiteral("Saldoreskontran laskuvientiä ei löydy saldoreskontraviennin suorituksen käsittelyssä"));
        return false;
    }
    if (laskut.size() > 1) {
        ViestiStop(QStringLiteral("Saldoreskontrasuoritukselle löytyi useampi laskuvienti!?"));
        return false;
    }
    if (!VientiHae(laskut.first())) {
        ViestiStop(QStringLiteral("Vientiä ei löydy päiväkirjan selauksessa saldoreskontramuutoksen käsittelyssä"));
        return false;
    }
    return true;
}

// Adds mk / euro (a payment's share, signed as the payment) to the paid sums of the link's invoice
// and sets its state again.
void LaskunSuorituksiin(Kirjaustapahtuma& t, qint64 linkki, Currency mk, Currency euro, const QString& teksti)
{
    if (!t.kunnossa() || !LaskuHae(linkki))
        return;
    // Read while the invoice is current, so the message names the invoice's voucher and not the
    // payment's.
    const QString numero = Tositenumero();
    if (!t.tarkista(TauluEditoi(VientiNro)))
        return;
    // The paid sums are first brought up to date and the state is then judged from the result. An
    // invoice of 100 with -60 paid that gets -40 reaches -100 and is closed; taking that payment
    // away again adds 40, which leaves -60 paid and the invoice open.
    const Saldoreskontrasuoritus tila = LaskunSuoritustila(
        Rahakenttänä(VientiNro, QStringLiteral("Vienti_mk")), Rahakenttänä(VientiNro, QStringLiteral("Vienti_euro")),
        Pyöristä(Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_mk")) + mk),
        Pyöristä(Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_euro")) + euro), KäsitelläänEuroina());
    Kirjoita(t, QStringLiteral("Saldoreskontra_suoritettu_mk"), QVariant::fromValue(tila.suoritettuMk));
    Kirjoita(t, QStringLiteral("Saldoreskontra_suoritettu_euro"), QVariant::fromValue(tila.suoritettuEuro));
    Kirjoita(t, QStringLiteral("Saldoreskontratila"), tila.tila);
    // The message is queued only after the save has succeeded.
    if (t.kunnossa() && t.tarkista(TauluTalleta(VientiNro)))
        Kerro(teksti + numero);
}

// Every payment of the link, edited by `muuta`; the voucher numbers of those changed.
QString SuorituksetMuuta(Kirjaustapahtuma& t, qint64 linkki, const QString& puuttuu, const std::function<void()>& muuta)
{
    QString numerot;
    // The keys are collected in full before the first edit. One of the edits clears the link,
    // which is the very condition the keys are searched by.
    for (const qint64 suoritus : LinkinViennit(linkki, false)) {
        if (!t.kunnossa())
            break;
        if (!VientiHae(suoritus)) {
            ViestiStop(puuttuu);
            // A payment that cannot be fetched is reported and passed over; the others are still
            // handled.
            continue;
        }
        // The number is added before the edit is known to succeed, so callers test the transaction
        // before they show the list.
        numerot += (numerot.isEmpty() ? QString() : QStringLiteral(", ")) + Tositenumero();
        if (!t.tarkista(TauluEditoi(VientiNro)))
            break;
        muuta();
        if (t.kunnossa())
            t.tarkista(TauluTalleta(VientiNro));
    }
    return numerot;
}

void SuorituksetIrrota(Kirjaustapahtuma& t, qint64 linkki)
{
    const QString numerot = SuorituksetMuuta(
        t, linkki, QStringLiteral("Vientiä ei löydy päiväkirjan selauksessa tos.muiden vientien päivityksessä"), [&t] {
            // The note must come first: it reads from the slot the values that the next three
            // writes clear.
            SaldoreskontratiedotPoistettuMuistioon(t);
            Kirjoita(t, QStringLiteral("Saldoreskontra_asnro"), QString());
            Kirjoita(t, QStringLiteral("Saldoreskontratyyppi"), 0);
            Kirjoita(t, QStringLiteral("Saldoreskontratos_yksilöinti"), 0);
        });
    if (!numerot.isEmpty() && t.kunnossa())
        Kerro(QStringLiteral("Koska viennin saldoreskontratiedot (lasku) poistettiin, poistettiin myös tähän vientiin "
                             "saldoreskontrakohdistukset tositteilta ")
              + numerot);
}

void SuorituksetAsiakkaalle(Kirjaustapahtuma& t, qint64 linkki, const QString& asnro)
{
    const QString numerot = SuorituksetMuuta(
        t, linkki, QStringLiteral("Vientiä ei löydy päiväkirjan selauksessa saldoreskontra-asiakkaiden muutoksessa"),
        [&t, &asnro] {
            // Keeps the old party number in the note, so it has to be read before the new one is
            // written over it.
            MuistioonAseta(t, QStringLiteral("Muutettu"),
                           {{QStringLiteral("Saldoreskontra_asnro"),
                             KenttäLue(VientiNro, QStringLiteral("Saldoreskontra_asnro")).toString()}});
            Kirjoita(t, QStringLiteral("Saldoreskontra_asnro"), asnro);
        });
    if (!numerot.isEmpty() && t.kunnossa())
        Kerro(QStringLiteral("Koska laskun saldoreskontra-asiakasnumero muutettiin, muutettiin myös tähän vientiin "
                             "saldoreskontrakohdistukset tositteilta ")
              + numerot);
}

// These texts end in a space because LaskunSuorituksiin appends the invoice's voucher number to
// them.
const QString PoistettiinOsuus =
    QStringLiteral("Poistettiin saldoreskontraviennin osuus laskun suoritustiedoista tositteesta ");
const QString LisättiinOsuus = QStringLiteral("Lisättiin saldoreskontraviennin osuus laskun suoritusosaan tositteella ");
const QString PäivitettiinOsuus =
    QStringLiteral("Päivitettiin myös saldoreskontraviennin osuus laskun suoritustiedoihin tositteessa ");

void Kohdista(Kirjaustapahtuma& t, const Saldoreskontramuutos& m)
{
    if (m.KohdistettuLaskuYksilöinti == 0) {
        ViestiStop(QStringLiteral("Saldoreskontrasuoritusta ei ole kohdistettu laskulle, ei kohdisteta suoritusta"));
        return;
    }
    // The full new amounts are added, since nothing of this payment is yet in the chosen invoice's
    // paid sums.
    LaskunSuorituksiin(t, m.KohdistettuLaskuYksilöinti, m.UusiMk, m.UusiEuro, LisättiinOsuus);
}

}  // namespace

bool KäsitelläänEuroina()
{
    // Any number other than zero in the parameter record means that euro amounts decide.
    return LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toString()) != 0;
}

Saldoreskontrasuoritus LaskunSuoritustila(Currency vientiMk, Currency vientiEuro, Currency suoritettuMk,
                                          Currency suoritettuEuro, bool euroina)
{
    // One currency alone decides whether the invoice is closed. In euro handling, 100 with -100
    // paid closes it even if the mk amounts leave a remainder. The closed state is then built from
    // the entry's own amounts, not from the paid sums passed in.
    const Currency loppu = Pyöristä(euroina ? vientiEuro + suoritettuEuro : vientiMk + suoritettuMk);
    if (loppu == Currency())
        return SaldoreskontraLoppuunsuoritettu(vientiMk, vientiEuro);
    return {suoritettuMk, suoritettuEuro, SaldoreskontraAvoin};
}

void SaldoreskontratiedotPoistettuMuistioon(Kirjaustapahtuma& tapahtuma)
{
    // Reads the entry current in the slot, so the caller must have it fetched and open for
    // editing, and must call this before clearing the fields.
    const auto arvo = [](const char16_t* kenttä) { return KenttäLue(VientiNro, QString::fromUtf16(kenttä)).toString(); };
    MuistioonAseta(tapahtuma, QStringLiteral("Poistettu"),
                   {{QStringLiteral("Saldoreskontrayksilöinti"), arvo(u"Saldoreskontratos_yksilöinti")},
                    {QStringLiteral("Saldoreskontra_asnro"), arvo(u"Saldoreskontra_asnro")},
                    {QStringLiteral("Saldoreskontratyyppi"), arvo(u"Saldoreskontratyyppi")},
                    {QStringLiteral("Saldoreskontratila"), arvo(u"Saldoreskontratila")}});
}

void KäsitteleSaldoreskontramuutos(Kirjaustapahtuma& tapahtuma, const Saldoreskontramuutos& m)
{
    if (!tapahtuma.kunnossa())
        return;
    // The old link is used because the payments and the invoice affected by the change are still
    // found by it.
    const qint64 linkki = m.EdSaldoreskontratos_yksilöinti;
    // The entry has lost its ledger data, so the old kind decides: an invoice lets go of its
    // payments, a payment takes its share back out of its invoice with the sign turned.
    if (m.UusiSaldoreskontratyyppi == 0) {
        if (OnLasku(m.EdSaldoreskontratyyppi))
            SuorituksetIrrota(tapahtuma, linkki);
        else if (OnSuoritus(m.EdSaldoreskontratyyppi))
            LaskunSuorituksiin(tapahtuma, linkki, -m.Ed_mk, -m.Ed_euro, PoistettiinOsuus);
        return;
    }
    if (OnSuoritus(m.UusiSaldoreskontratyyppi)) {
        if (m.EdSaldoreskontratyyppi == 0) {
            // The entry was no ledger entry before, so there is no earlier share to take out.
            Kohdista(tapahtuma, m);
            return;
        }
        // A payment saved without an invoice and allocated now joins its invoice as a new one does.
        if (OnSuoritus(m.EdSaldoreskontratyyppi) && linkki == 0 && m.KohdistettuLaskuYksilöinti != 0) {
            Kohdista(tapahtuma, m);
            return;
        }
        // A payment moved to another invoice leaves the old one and joins the new one.
        if (OnSuoritus(m.EdSaldoreskontratyyppi) && linkki != 0 && m.KohdistettuLaskuYksilöinti != 0
            && m.KohdistettuLaskuYksilöinti != linkki) {
            // The old invoice gives back the old amount and the new one receives the new amount,
            // so a changed sum is covered as well: a payment moved while going from -40 to -50
            // adds 40 to the first and -50 to the second.
            LaskunSuorituksiin(tapahtuma, linkki, -m.Ed_mk, -m.Ed_euro, PoistettiinOsuus);
            Kohdista(tapahtuma, m);
            return;
        }
    }
    if (m.EdSaldoreskontra_asnro != m.UusiSaldoreskontra_asnro) {
        // An entry whose old link is 0 has no linked payments, and the call then changes nothing.
        SuorituksetAsiakkaalle(tapahtuma, linkki, m.UusiSaldoreskontra_asnro);
        return;
    }
    // Just the difference is passed on, as the old amount is already in the paid sum: a payment
    // corrected from -40 to -50 adds -10. A change in either currency is enough.
    const bool muuttui = Pyöristä(m.Ed_mk - m.UusiMk) != Currency() || Pyöristä(m.Ed_euro - m.UusiEuro) != Currency();
    if (muuttui && OnSuoritus(m.EdSaldoreskontratyyppi))
        LaskunSuorituksiin(tapahtuma, linkki, m.UusiMk - m.Ed_mk, m.UusiEuro - m.Ed_euro, PäivitettiinOsuus);
}

}  // namespace zelvo
