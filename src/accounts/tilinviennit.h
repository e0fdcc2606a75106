#pragma once
// The entries of an account in the current year's entry table: their sums in marks and in
// euros, and whether there are any. Looked up through the entry table's account index.

#include <QString>

namespace zelvo {

struct TilinViennit {
    double mk = 0;
    double euro = 0;
    bool onVientejä = false;
};

TilinViennit TilinViennitLaske(const QString& tilinro);

}  // namespace zelvo
