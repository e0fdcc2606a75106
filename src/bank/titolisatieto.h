#pragma once
// The additional information of a T11 or T81 record by its type: the lines it adds to the
// transaction's message and what else the program keeps of it.

#include "bank/titotietueet.h"

#include <QStringView>

namespace zelvo {

// The information of `tieto` (the record from its 9th character) read by its type; false for a
// type the program does not read.
bool TitoLisätietoLue(const QString& tyyppi, QStringView tieto, TitoLisätieto& lisätieto);
// The message lines of 35 characters as they stand, taken while the rest is not all blank.
QStringList TitoLisätiedonPalat(QStringView tieto);

}  // namespace zelvo
