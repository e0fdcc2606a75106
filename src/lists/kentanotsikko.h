#pragma once
// The heading text of a list field: its option Otsikko, or else its expression, cleaned for a
// reader (no leading "Kum_", no brackets, blanks for underscores, no table prefix and no function
// wrapper).

#include <QString>

namespace zelvo {

QString KentänOtsikkoteksti(const QString& lauseke, const QString& optiot);

}  // namespace zelvo
