#pragma once
// The entries of an account in the current year's entry table: the sums in marks and in euros
// of this year's entries, and whether there are any entries at all, next year's too.

#include <QString>

namespace zelvo {

struct TilinViennit {
    double mk = 0;
    double euro = 0;
    bool onVientejä = false;
};

TilinViennit TilinViennitLaske(const QString& tilinro);

}  // namespace zelvo
