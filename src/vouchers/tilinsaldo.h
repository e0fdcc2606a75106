#pragma once
// The balance line of the entry window: the year balance of the account being typed, and what it
// becomes with the voucher's rows to that account and the amounts being typed.

#include "platform/jet/Currency.h"

#include <QString>

namespace zelvo {

struct Tositetila;

struct Tilinsaldo {
    QString tilinro;
    QString nimi;
    Currency vuosisaldoMk;
    Currency vuosisaldoEuro;
};

// "Tilin <account> <name> saldo=" with the mark part when marks are in use and the euro part
// when euros are, each with " (uusi=…)" when the voucher's rows to the account or the typed
// amount move it; no trailing comma.
QString TilinSaldoteksti(const Tositetila& tila, const Tilinsaldo& tili, Currency typedMk, Currency typedEuro, bool mk,
                         bool euro);

}  // namespace zelvo
