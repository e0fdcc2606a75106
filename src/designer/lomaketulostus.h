#pragma once
// Printing documents through a print form: the records chosen in the print-selection dialog, one
// page per record, every field of the form at its place in millimetres.

#include <QString>

namespace zelvo {

// Prints through the print-form definition (a name relative to the program folder). The records
// come from the definition's type (a "Kirjanpito" form prints the company's parameter record),
// its fixed condition and order and the answers of the selection dialog; the pages go to the
// device chosen there. With the keys Rivitaulu and Rivilinkki each page also prints the rows of
// that table sharing the record's link field in the form's row area.
void LomakeTulosta(const QString& nimi);

// The place of the first field of the text (any case) by the word "X", "Y", "LEVEYS" or
// "KORKEUS", as number text; for the text "RIVIVÄLI" the row spacing (the greatest height of the
// fields at top -1, else 5). Empty for another word or when no field has the text.
QString LomakeKenttäPaikka(const QString& teksti, const QString& sana);

}  // namespace zelvo
