#pragma once
// A copy of a saved entry added to its voucher as a new entry to be corrected: the same voucher,
// account, date, descriptions and dimensions, with zero amounts and no VAT, quantity or
// balance-ledger data, so no balance changes and the voucher stays balanced.

#include <QtGlobal>

namespace zelvo {

class Kirjaustapahtuma;

// Copies the Vienti slot's current record through a cursor of its own, so the slot stays on the
// source. The new entry's Yksilöinti, or 0 after a failure (which fails the transaction).
qint64 VientiKopioi(Kirjaustapahtuma& tapahtuma);

}  // namespace zelvo
