#pragma once
// A voucher corrected or thinned an entry at a time may stop netting to zero. A change that would
// leave it out of balance is stored only after the user has agreed to it; a voucher left out of
// balance is told at once in a message, the notice line keeps the difference, and the browser
// asks again before it closes on such a voucher.

#include "platform/jet/Currency.h"

#include <QString>

namespace zelvo {

namespace ui {
class Form;
}

// The difference of the voucher's saved entries, with their sums changed by the amounts given,
// in the currencies the company keeps its books in: "10,00 euroa" or "10,25 euroa, 60,94 mk";
// empty when it nets to zero.
QString TositteenErotus(qint64 tosite, Currency muutosMk = {}, Currency muutosEuro = {});

// Before a change of the voucher's sums is stored. A change that leaves the voucher in balance,
// or leaves its difference as it was, passes at once; otherwise the question
// "Tosite <numero> ei täsmää <milloin>: erotus <erotus>. <kysymys>" (No the default). True when
// the change may be stored.
bool ErotusHyväksytään(qint64 tosite, const QString& numero, Currency muutosMk, Currency muutosEuro, const QString& milloin,
                       const QString& kysymys);

// When the saved entries of the voucher do not net to zero: a message box
// "Tosite <numero> ei täsmää: erotus <erotus>", and the same on the notice line of the form when
// one is given. True when it was told.
bool TositteenErotusKerro(ui::Form* ikkuna, qint64 tosite, const QString& numero);

}  // namespace zelvo
