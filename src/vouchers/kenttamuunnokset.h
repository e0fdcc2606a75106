#pragma once
// What the entry fields compute while the user types, apart from the widgets: the euro amount of
// typed marks and the marks of typed euros (a row that balances the voucher in one currency takes
// the exact balancing amount of the other), a percentage of the voucher's euro difference, the
// number and date a voucher type proposes, the remark an account shows for an amount, and the
// colour of a negative amount.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

struct Tositetila;

// The euro amount of marks typed on a row of the voucher.
Currency MarkoistaEurot(const Tositetila& tila, Currency mk);
// The mark amount of euros typed on a row of the voucher.
Currency EuroistaMarkat(const Tositetila& tila, Currency euro);
// A euro text holding "%": the rest read as a percentage of the voucher's euro difference,
// rounded to cents; nothing when the text has no "%".
std::optional<Currency> EuroProsentista(const Tositetila& tila, const QString& teksti);

// The proposal of a voucher type: the number after the type's latest entry of the year (1 when
// that is below 1) and that entry's date as six digits; nothing when the type has no entry.
struct Tositelajiehdotus {
    qint64 yksilöinti = 0;  // the latest entry
    QString tositenumero;
    QString pvm;
};
std::optional<Tositelajiehdotus> TositelajinEhdotus(const QString& tositelaji, bool seuraavanTilikauden);

// The remark an account's remark texts give for an amount: debit texts for a positive amount,
// credit texts otherwise. valinta 1 and 2 are notices, 3 a question; 0 when nothing is shown.
struct Tilihuomautus {
    int16_t valinta = 0;
    QString teksti;
};
Tilihuomautus TilinHuomautus(const QString& huomautusteksti, Currency summa);

// The colour of an amount field: nothing when the setting leaves colours alone (0); otherwise
// true for red and bold (a negative amount, setting other than 2), false for black.
std::optional<bool> SummaPunaisella(int16_t kreditSummatPunaisella, double summa);

}  // namespace zelvo
