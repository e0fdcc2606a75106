#pragma once
// The paid state of a balance-ledger invoice entry. The paid sums carry the payments' sign, so an
// invoice is fully paid when its paid sums are exactly minus its amounts, in marks and in euros.
// Every place that pays or reopens an invoice (the account browse, the voucher save, the journal
// corrections) computes the new state here, so the two currencies never drift apart.

#include "platform/jet/Currency.h"

#include <cstdint>

namespace zelvo {

// Saldoreskontratila of an invoice entry.
inline constexpr int16_t SaldoreskontraAvoin = 1;
inline constexpr int16_t SaldoreskontraSuoritettu = 2;

struct Saldoreskontrasuoritus {
    Currency suoritettuMk;
    Currency suoritettuEuro;
    int16_t tila = SaldoreskontraAvoin;

    bool operator==(const Saldoreskontrasuoritus&) const = default;
};

// The invoice of amounts vientiMk / vientiEuro paid in full.
Saldoreskontrasuoritus SaldoreskontraLoppuunsuoritettu(Currency vientiMk, Currency vientiEuro);

// The invoice when `suoritettu` (payments' sign, in the processing currency: euros when `euroina`)
// has been paid of it in total. When it and the invoice amount of that currency cancel out to the
// cent, the invoice is paid in full; otherwise it is open, with `suoritettu` as the paid sum of
// the processing currency and its conversion at `kurssi` marks per euro, rounded to cents, as
// that of the other.
Saldoreskontrasuoritus SaldoreskontraSuoritus(Currency vientiMk, Currency vientiEuro, Currency suoritettu, bool euroina,
                                              double kurssi);

}  // namespace zelvo
