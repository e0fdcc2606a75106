#pragma once
// The custom properties that the program keeps on fields and tables (Muoto, Valinnat,
// Käsittelytapa, …), and widening an existing text field of the open company database.

#include <QString>
#include <cstdint>

namespace zelvo {

// The property of a field (or of the table itself when the field is empty) as text; empty when
// there is no such property or it cannot be read. Never reports an error.
QString KenttäOminaisuusArvo(const QString& taulu, const QString& kenttä, const QString& nimi);
// Sets the property, creating it with the type code when it is missing; an empty value removes
// it. -1 on success, 0 on failure; shows nothing.
int16_t KenttäOminaisuusAseta(const QString& taulu, const QString& kenttä, const QString& nimi, int16_t tyyppi,
                              const QString& arvo);
// Gives the text field the new size in characters, keeping its values and the table's indexes
// over it, in their order. The table's recordsets are closed first and stay closed. The change is
// made whole or not at all: false, with the current error set, when it failed (the table is then
// as it was).
bool TekstikenttäLevennä(const QString& taulu, const QString& kenttä, int16_t koko);

// True when the name can stand in a statement as a table or field name: letters (Finnish ones
// too), digits, "_" and blanks, at most 64 characters, not empty.
bool KelvollinenNimi(const QString& nimi);

}  // namespace zelvo
