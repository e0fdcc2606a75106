#pragma once
// Printing in a second language: the word table of a list, applied to whole words of every print
// text, and the company's own translations of whole print texts.

#include <QString>

#include <cstdint>
#include <vector>

namespace zelvo {

struct Käännös {
    QString lähde;
    QString kohde;
};

// The word table: at most 300 entries, longest source first once loaded.
inline constexpr int KäännöstaulunKoko = 300;
inline std::vector<Käännös> Käännöstaulu;

// On while a print job prints in the second language; the print selection sets it, every print
// job's end clears it.
inline int16_t TulostusToisellaKielellä = 0;
// The company's translations as loaded: a line feed, the memo's lines and a carriage return.
// Emptied when the company parameters are saved, so that the next print loads them again.
inline QString KielikäännösTiedosto;

// "ToimintoLueFile:" and a file name loads the word table, "TOIMINTOTYHJENNÄ" empties it; both
// give an empty text. Any other text comes back translated by the table.
QString TekstiKäännä(const QString& teksti);
// The print text translated by the company's translations while TulostusToisellaKielellä is on.
QString TulosteTekstiKäännä(const QString& teksti);
// Whether the two translations of a print text, TekstiKäännä and then TulosteTekstiKäännä, may give
// anything but the text itself: a word table is loaded, the print is in the second language, or the
// text is a command to the table.
bool TulosteTekstiMuuttuu(const QString& teksti);

}  // namespace zelvo
