#pragma once
// Check numbers and check files. A check number is a transmission check of a file's bytes (not a
// protection against tampering: the signed package list is that); the file tool writes it beside a
// file as a check file "<name>.tar" of one line "title,version,number".

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zelvo {

// The check number of the bytes, one byte a character; "" (after a message) when fewer than 10.
QString TarkistelukuLaske(const QByteArray& tavut);
// The same of a text of one byte a character (as FileLueBinäärinä gives a file).
QString TarkistelukuLaske(const QString& teksti);

// The check file of a file: its extension (the first "." within the last five characters)
// replaced by "tar", or ".tar" appended.
QString TarkistetiedostonNimi(const QString& tiedosto);

// The check number a check file holds: its CR LF pairs removed, what follows the first two commas.
QString TarkistetiedostonLuku(const QString& tarkistetiedostonTeksti);

// Checks a file against its check file. Mode 1 is silent; any other mode shows both numbers and
// offers to write the check file and, for a zip package, the "Tarkistekoodi:" block of Info.txt.
// 0 found (silent: and matching), 1 no name or the file missing or empty, 2 no check file,
// 3 (silent) the numbers differ.
int16_t TiedostonTarkisteTarkasta(int16_t tila, const QString& tiedosto);

}  // namespace zelvo
