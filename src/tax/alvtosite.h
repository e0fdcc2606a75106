#pragma once
// The VAT settlement voucher: the listing of its rows that both VAT reports print after their
// sections, and the automatic posting after the print, which writes the voucher, its entries, the
// accounts' year balances and the voucher counter and stamps the settled entries with the run
// number, all in one transaction.

#include "tax/alvsummat.h"

#include <QString>

namespace zelvo {

class AlvTilitysrivit;
class Raporttiajo;

// Prints the listing "TILIÖINTI ..." with a row per settlement row and the debit and credit totals.
// The rate column is kantaleveys twips wide. False when an account of the rows is missing (after
// its messages) or has the numeric value 0: the voucher must then not be posted.
bool AlvTilitysTulosta(Raporttiajo& ajo, const AlvTilitysrivit& rivit, const QString& valuutta, int kantaleveys);

// What the posting needs from the run.
struct Alvkirjaus {
    const AlvTilitysrivit* rivit = nullptr;
    bool markat = false;             // the rows' amounts are marks (else euros)
    bool seuraavaTilikausi = false;  // the run read the next fiscal year's entries
    alv::Alvkausi kausi;                  // the period settled
    QString aikavalinta;             // the period's text, for the voucher text
    // The entries the run added up, which it settles: the condition after "where" on the entry
    // table (AlvValinta::vientiehto).
    QString vientiehto;
};

// After the question "Tehdäänkö alv-automaattikirjaus?" (No the default), posts the settlement.
// Nothing is asked with fewer than two rows. Every account is checked first: a missing one (after
// its messages) or any failed write posts nothing, leaves the entries unstamped and shows the error.
// True when the voucher was posted.
bool AlvAutomaattikirjausTee(const Alvkirjaus& kirjaus);

}  // namespace zelvo
