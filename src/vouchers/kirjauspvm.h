#pragma once
// The entry date check of voucher entry: the date typed must lie inside the fiscal year, or, for a
// voucher of the next fiscal year, inside that year's limits kept in the settings memo.

#include <QString>

namespace zelvo {

struct KirjauspvmTulos {
    bool rajoissa = false;
    QString viesti;  // the notice of a date outside the limits; empty inside
};

// Checks the date text against the limits; an unreadable date is outside.
KirjauspvmTulos KirjausPvmTarkasta(const QString& pvmTeksti, bool seuraavanTilikauden);

}  // namespace zelvo
