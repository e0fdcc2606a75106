#pragma once
// The rows an entry makes besides its own, decided by its account: a VAT row that splits the typed
// amount into its net part and its VAT (VAT codes 21 and 31), a VAT debt and a VAT receivable row
// for EU acquisitions and reverse-charge purchases (codes 32, 33, 34, 72), and the automatic
// counter-entries listed on the account. Every account these rows need is sought before any row
// is made: a missing one refuses the whole entry.

#include "platform/jet/Currency.h"
#include "vouchers/tilitiedot.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace zelvo {

struct Lisärivi {
    Tilitiedot tili;        // the row's account
    QString tilinro;        // as the row writes it
    Currency mk;
    Currency euro;
    int16_t alvKoodi = 0;
    bool automaattivienti = false;  // an automatic counter-entry, not a VAT or pair row
};

// The entry split into its own row and its generated rows.
struct Vientijako {
    bool hyväksytty = false;
    int fokus = -1;          // the entry field to move to after a refusal; -1 none
    Currency mk;             // the entry's own amounts after the net/gross split
    Currency euro;
    int16_t alvKoodi = 0;    // the entry's own VAT code
    QList<Lisärivi> lisärivit;
};

// Splits the entry on `tili` of the typed amounts. alvProsentti is the VAT percentage chosen (its
// text) and alvValinta its place in the account's list (0 the first, -1 none chosen).
// automaattiviennit makes the automatic counter-entries too. omaMäärä: the amounts are the row's
// own, already net (a corrected row), so the VAT is taken on top of them whatever the entry
// setting says. A refusal has shown its messages.
Vientijako VientiJaa(const Tilitiedot& tili, Currency mk, Currency euro, const QString& alvProsentti, int alvValinta,
                     bool automaattiviennit, bool omaMäärä = false);

// The VAT codes of the rows an entry of the code makes beside its own, in their order: 50 for 21,
// 60 for 31, the debt and receivable codes of an EU or reverse-charge code; none for others.
QList<int16_t> AlvRivienKoodit(int16_t koodi);

}  // namespace zelvo
