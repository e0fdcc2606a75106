#pragma once
// Document files: opening files into new document windows, saving the active document, inserting
// a file at the caret. The format comes from the end of the file name.

#include <QString>

namespace zelvo {

class frmMDIChild;
class TekstiOhjain;

// Format codes of the text control.
inline constexpr int MuotoTeksti = 1, MuotoOma = 3, MuotoHtml = 4, MuotoRtf = 5, MuotoWord = 9;

// The code a file of this name is opened with; a name that none of the known endings ends is
// looked at by its first bytes: a header of the own format opens it in the own format.
int AvausmuotoNimestä(const QString& polku);
// The code a document is saved with under this name (the own format for unknown endings).
int TallennusmuotoNimestä(const QString& polku);

// Opens a file (asking its name when empty; quotes round the name are dropped) in a new window.
void AsiakirjaAvaa(QString nimi);
// Loads a file in the format into a new window; on failure no window remains. False on failure.
bool AsiakirjaLataa(const QString& polku, int muoto);
// The folder of a path as the control's picture folder.
void KuvakansioAseta(const QString& polku, TekstiOhjain& ohjain);

void AsiakirjaTallenna();
void AsiakirjaTallennaNimellä();
// The save dialog; the chosen path, or empty when cancelled.
QString TallennusnimiKysy();
// Writes the window's document (the active window's when none is given); false on failure.
bool AsiakirjaKirjoita(const QString& polku, frmMDIChild& ikkuna);
bool AsiakirjaKirjoita(const QString& polku);
// Inserts a text or RTF file at the caret of the active document.
void TekstiLisää();

}  // namespace zelvo
