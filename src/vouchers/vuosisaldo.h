#pragma once
// The year balances of an account in Tilit, raised by what a saved voucher posts to it. Every
// routine that writes vouchers into the books updates the balances through this one.

#include "platform/jet/Currency.h"

class QString;

namespace zelvo {

class Kirjaustapahtuma;

enum class Vuosisaldonpäivitys { Päivitetty, TiliPuuttuu, Epäonnistui };

// Adds mk and euro to the account's "Vuosisaldo_mk" and "Vuosisaldo_euro", each new balance
// rounded to cents (halves upwards), inside the transaction. A missing account is reported to the
// user unless hiljaa; a missing account or a failed write fails the transaction. Nothing is done
// once the transaction has failed (Epäonnistui).
Vuosisaldonpäivitys VuosisaldoLisää(Kirjaustapahtuma& tapahtuma, const QString& tilinro, Currency mk, Currency euro,
                                    bool hiljaa = false);

}  // namespace zelvo
