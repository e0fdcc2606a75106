#pragma once
// The value list of one column ("Tallenna arvot sarakkeesta"): the values of a field of every
// record, one a line, in a file named after the field with the extension ".Arv", which the print
// selection offers for that field.

#include <QString>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace ui {
class Form;
}

// Writes the values of field `kenttä` (its position) of every record into `kansio` + "/" + the
// field's name + ".Arv" (the previous file kept as ".Bak"), under the progress window, and shows
// the notice "Tallennettu n kpl … tietoa tiedostoon '…'" on the form's notice line. The number of
// values written; -1 when the file could not be written.
int RajausarvolistaTallenna(jet::Recordset& tietue, int kenttä, const QString& kansio, ui::Form* form);

}  // namespace zelvo
