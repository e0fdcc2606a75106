#pragma once
// The allocation of a balance-ledger payment to an open invoice entry, apart from the windows:
// the statement listing an account's invoice entries, and the description of the chosen invoice
// that the entry window shows beside the payment row.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

struct Kirjauskytkimet;

// The list of the allocation window: the invoice entries of kind `laskulaji` (1 sales, 2
// purchase) on the account, of the party when `asnroRajattu`, open ones, or also the paid ones.
// The account and the party are "?" marks, bound in that order.
QString SaldoreskontraSql(const Kirjauskytkimet& kytkimet, int16_t laskulaji, bool asnroRajattu, bool loppuunsuoritetut);

// The chosen invoice as the payment row describes it: "Tos <number>, <date>, <description>,
// lasku <amount>", the paid sum when there is one, and what is paid and left open when the payment
// does not close it (a part payment).
struct Kohdistuskuvaus {
    QString teksti;
    QString asnro;  // the invoice's party, which the payment takes
    bool osasuoritus = false;
};
// Reads the invoice entry; nothing when it is not in Vienti.
std::optional<Kohdistuskuvaus> KohdistusKuvaa(qint64 laskunYksilöinti, bool euroina, Currency suoritus);

}  // namespace zelvo
