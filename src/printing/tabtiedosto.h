#pragma once
// The grid command "Tallenna tiedot levylle": every field and record of the recordset into a
// TAB-separated text file that the user names.

#include <QString>
#include <QStringList>

namespace zelvo {

namespace jet {
class Recordset;
}

// The heading line (the field names) and one line per record, from the first; the recordset is
// left after its last record. A TAB, CR or LF inside a value is written as a blank, so that no
// value can shift or split its line.
QStringList TabTiedostonRivit(jet::Recordset& tietue);

// The file dialog (proposal "Tiedot.CSV"), the file in Windows-1252 with CR LF, and the notice
// where it went. The parameter text is not read.
void TallennaTabTiedostoon(jet::Recordset& tietue, const QString& parametrit);

}  // namespace zelvo
