#pragma once
// The delivered list definitions: kept as readable UTF-8 texts, written into the program folder
// in the definition files' own form, Windows-1252 with CR LF line ends.

#include <QByteArray>
#include <QString>

namespace zelvo {

// The file bytes of a definition text; false, with the reason, when a character cannot be
// written in Windows-1252 or would read back as another letter (the letters of the DOS code
// page that every definition line is converted from).
bool ListamääritysToimitettavaksi(const QString& teksti, QByteArray& tavut, QString& virhe);

}  // namespace zelvo
