#pragma once
// The voucher counters after a transfer that wrote vouchers under numbers of its own: the last
// and the largest voucher number of Parametrit are raised to the largest number written, so that
// the next voucher proposed does not repeat one of them.

namespace zelvo {

class Kirjaustapahtuma;

// Raises Viimeinen_tositenro and Suurin_tositenro to the number where they stand below it; a
// counter above it keeps its value. The Parametrit record is saved straight through its slot's
// recordset. False after a failure (the transaction is failed).
bool TositelaskuritNosta(Kirjaustapahtuma& tapahtuma, double suurinNumero);

}  // namespace zelvo
