#pragma once
// Texts handed to the desktop's text viewer: each in a new file of a unique name in the user's
// temporary folder, readable by the user only, and removed when the program ends (the viewer
// reads it after the program has handed it over, so it cannot go at once).

#include <QString>

namespace zelvo {

// Writes the text (Windows-1252) into a new temporary "<alku>XXXXXX.txt" and opens it in the
// desktop's viewer; the file's path, or empty when it could not be written.
QString TekstiKatseluun(const QString& teksti, const QString& alku);
// Removes the files handed to the viewer so far (the program's end does it).
void KatseluTiedostotPoista();

}  // namespace zelvo
