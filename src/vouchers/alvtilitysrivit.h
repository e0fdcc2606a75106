#pragma once
// A voucher that settles VAT (session/alvtilitys.h) empties the VAT debt and receivable accounts:
// its rows on them are no VAT of any period, so they are stored without a VAT code, and a return
// printed again after the settlement is the one filed, however the settlement was typed.

#include <QList>
#include <cstdint>

namespace zelvo {

struct Vientirivi;

// The VAT code each row is stored with, in the rows' order.
QList<int16_t> TallennettavatAlvKoodit(const QList<Vientirivi>& rivit);

}  // namespace zelvo
