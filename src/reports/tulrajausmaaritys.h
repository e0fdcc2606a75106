#pragma once
// The report selection window's own reading of a list definition file: every line a key, "=" and a
// value, in file order; the key trimmed and lower-cased; "'" begins a comment outside double
// quotes; every value evaluated as a formula.

#include <QList>
#include <QString>

namespace zelvo {

struct TulRajausMääritysrivi {
    QString avain;   // lower-cased
    QString teksti;  // the evaluated value
    double luku = 0; // 0 for a quoted value, else the evaluated value evaluated again, its leading number
};

// The lines of the file in file order; none when the file is missing or empty.
QList<TulRajausMääritysrivi> TulRajausMäärityksetLue(const QString& tiedosto);

}  // namespace zelvo
