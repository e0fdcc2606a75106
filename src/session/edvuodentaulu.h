#pragma once
// The choice of an earlier fiscal year's table set: the suffixes of the open tables whose name
// begins "Tilit_" and ends in a period end.

#include <QString>
#include <cstdint>

namespace zelvo {

// Asks which earlier year's tables to use among the open "Tilit_yyyymmdd" tables, in slot order,
// proposing the one of the given suffix. -1 with the suffix replaced by the chosen one; 0 when
// there is none or the user cancelled (the suffix is then unchanged).
int16_t EdVuodenTauluValitse(QString& pääte);

// True for the suffix of an earlier year's tables: eight digits, the period end as yyyymmdd.
bool EdVuodenPääteKelpaa(const QString& pääte);

}  // namespace zelvo
