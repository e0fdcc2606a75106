#pragma once
// The months whose VAT is settled. The automatic VAT posting stamps every entry it settled with its
// run number, so a month that holds a stamped entry has had its VAT settled and maybe filed: a
// voucher entered or changed in it no longer reaches that return.

#include <QString>

class QDate;

namespace zelvo {

// The warning for a date in a settled month; empty for a month not settled.
QString TilitetynKaudenVaroitus(const QDate& pvm);

}  // namespace zelvo
