#pragma once
// The changes of the year-end run, from the copies of the closing year to the counters of the new
// period. They run as one unit: the caller holds the transaction, and the first failure stops the
// changes with the engine's error kept for the report.

#include "platform/jet/Currency.h"
#include "platform/jet/JetError.h"

#include <QDate>
#include <QString>

namespace zelvo {

struct VuodenvaihteenTiedot {
    QDate alkupvm;             // the closing period
    QDate loppupvm;
    QString pääte;             // the old period end as yyyymmdd
    QString voittovaratTili;   // the retained-earnings account
    Currency tulos;            // the period's result; positive is a loss
    bool euroina = false;      // the processed currency: euros, else marks
    QString muistio;           // the settings memo as read before the run
};

struct VuodenvaihteenTulos {
    qint64 seuraavanKaudenVientejä = 0;  // next-period entries found
};

// The name of a closed year's copy of a table: "Tilit_" and the suffix.
QString EdVuodenTaulu(const QString& taulu, const QString& pääte);

// The copies of the closing year with their indexes, the balances carried over, the result booked,
// the new period, the closed year's entries and vouchers removed (open items and next-period
// entries kept) and the counters taken from the next-period entries. False at the first failure,
// with its error in `virhe`; what ran before it is left for the caller's rollback.
bool VuodenvaihdeMuutokset(VuodenvaihteenTiedot& tiedot, VuodenvaihteenTulos& tulos, jet::ErrorRecord& virhe);

}  // namespace zelvo
