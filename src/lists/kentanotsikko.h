#pragma once
// The heading text of a list field: its option Otsikko, or else its expression cleaned for a
// reader (no "Kum_", brackets, underscores, table prefix or function wrapper).

#include <QString>

namespace zelvo {

QString KentänOtsikkoteksti(const QString& lauseke, const QString& optiot);

}  // namespace zelvo
