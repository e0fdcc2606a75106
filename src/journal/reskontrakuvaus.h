#pragma once
// What the journal browser's edit panel says of an entry's balance-ledger links: for an invoice
// its amount, paid and open sums and the vouchers of its payments; for a payment the invoice it
// is allocated to. Amounts are read in the processing currency (euros when `euroina`).

#include <QString>
#include <optional>

namespace zelvo {

struct Reskontrakuvaus {
    QString teksti;  // the label's caption
    QString vihje;   // its tooltip
    QString asnro;   // the invoice's party
};

// An invoice entry: "Lasku …, suoritettu …, avoinna …" and a line naming its payments' vouchers;
// nothing when the entry is not in Vienti.
std::optional<Reskontrakuvaus> LaskunSuorituksetKuvaa(qint64 laskunYksilöinti, bool euroina);
// The invoice entry a payment is allocated to: "Laskun tosite …, lasku …" and, when something is
// paid, what is paid and open; nothing when the entry is not in Vienti.
std::optional<Reskontrakuvaus> KohdistettuLaskuKuvaa(qint64 laskunYksilöinti, bool euroina);

}  // namespace zelvo
