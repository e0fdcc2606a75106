#pragma once
// The truth options of a print form's fields (such as the column total of a row field).

#include <QString>

namespace zelvo {

// On for "true" or "tosi" (any case), which the designer writes, and for a non-zero number, which
// is also what "true" reads as when option values are read as formulas.
bool LomakeoptioPäällä(const QString& avain, const QString& optiot);

}  // namespace zelvo
