#pragma once
// The choice of an earlier fiscal year's table set: the suffixes of the company's tables whose
// name begins "Tilit_".

#include <QString>
#include <cstdint>

namespace zelvo {

// Lists the suffixes with the given one pre-selected; -1 with the chosen suffix in `tunnus`, 0
// when there is none or the user cancelled.
int16_t EdVuodenTauluValitse(QString& tunnus);

}  // namespace zelvo
