#pragma once
// The lines of a tab-separated chart-of-accounts file: comments cut, the header's column names
// matched to the fields of Tilit, the values of a data line split. No database here.

#include <QString>
#include <QStringList>

namespace zelvo {

// The most columns a chart file may name.
inline constexpr int TilikarttatiedostonSarakkeitaEnintään = 20;

// The line without its comment (everything from the first apostrophe on), without the spaces at
// its ends.
QString TilikarttarivinSisältö(const QString& rivi);

// True for a line skipped before the header: blank, or beginning with "taulu" in any case.
bool TilikarttaOtsikonEdellä(const QString& sisältö);

// The header split into its column names, quotes removed, tabs at the end dropped.
QStringList TilikarttaOtsikonNimet(const QString& sisältö);

// The field of Tilit that a column name means (blanks inside taken as "_", case ignored), empty
// for a name the file may not have.
QString TilikarttaSarakkeenKenttä(const QString& nimi);

// The values of a data line in column order, one per column (a missing one empty), each with a
// quote at its very start and end removed and then the
// spaces at its ends.
QStringList TilikarttarivinArvot(const QString& sisältö, int sarakkeita);

// The value written into Tyyppi: -1 (a posting account) for "tili", "t" or empty, else as given.
QString TilikarttaTyyppiArvo(const QString& arvo);

// The sort key of a new account: the number of its first four characters plus the number of its
// fifth and sixth characters divided by 100, as a single-precision number.
float TilikarttaUudenTilinLajittelu(const QString& tilinro);

}  // namespace zelvo
