#pragma once
// Keeping the balance ledger in step after a saved entry was corrected or deleted: the invoice's
// paid sums and state follow its payments, and the payments follow their invoice's removal or new
// party. The caller has written the changed entry itself; this changes the other entries, inside
// the caller's transaction, and tells the user what it changed once the transaction is committed.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>

namespace zelvo {

class Kirjaustapahtuma;
struct Saldoreskontrasuoritus;

// The entry's balance-ledger data before and after the change (kinds: 0 none, 1 sales invoice,
// 2 purchase invoice, 3 sales payment, 4 purchase payment).
struct Saldoreskontramuutos {
    int16_t UusiSaldoreskontratyyppi = 0;
    int16_t EdSaldoreskontratyyppi = 0;
    qint64 EdSaldoreskontratos_yksilöinti = 0;
    Currency Ed_mk;
    Currency Ed_euro;
    Currency UusiMk;
    Currency UusiEuro;
    QString EdSaldoreskontra_asnro;
    QString UusiSaldoreskontra_asnro;
    // The invoice entry the payment is allocated to now; 0 none.
    qint64 KohdistettuLaskuYksilöinti = 0;
};

// The first matching case runs:
// - an invoice's kind removed: its payments are unlinked (old values logged under "Poistettu");
// - a payment's kind removed: its old amounts leave its invoice's paid sums;
// - a payment allocated (newly, or for the first time after being saved unallocated): its amounts
//   join the paid sums of the allocated invoice;
// - a payment moved to another invoice: out of the old one, into the new one;
// - the party number changed: the payments of the old link take it (logged under "Muutettu");
// - a payment's amount changed: the difference moves into its invoice's paid sums.
// A missing counterpart is told in an error box and leaves the books as they are; a failed write
// fails the transaction.
void KäsitteleSaldoreskontramuutos(Kirjaustapahtuma& tapahtuma, const Saldoreskontramuutos& muutos);

// The state of an invoice of vientiMk / vientiEuro whose payments sum to suoritettuMk /
// suoritettuEuro (rounded to cents): paid in full when the processing currency (euros when
// euroina) nets to zero, the other currency's paid sum then exactly minus the invoice amount;
// otherwise open with the sums as they are.
Saldoreskontrasuoritus LaskunSuoritustila(Currency vientiMk, Currency vientiEuro, Currency suoritettuMk,
                                          Currency suoritettuEuro, bool euroina);
// True when the company processes in euros (Parametrit.Käsittelyvaluutta not 0).
bool KäsitelläänEuroina();

// Logs the balance-ledger data of the Vienti slot's current record (being edited) under
// "Poistettu" in its Parametrit memo: link, party, kind and state.
void SaldoreskontratiedotPoistettuMuistioon(Kirjaustapahtuma& tapahtuma);

}  // namespace zelvo
