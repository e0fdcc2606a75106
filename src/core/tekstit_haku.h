#pragma once
// Simple searches and tests on texts. Positions are 1-based.

#include <QString>
#include <cstdint>

namespace zelvo {

// Occurrences without regard to case; overlapping ones count ("aaa" holds "aa" twice).
int MrkJonoLukumäärä(const QString& teksti, const QString& osa);
// -1 when the text begins with the start text (without regard to case); an empty start is -1.
int16_t MrkAlkaa(const QString& teksti, const QString& alku);
// The last position at or before alku where the character stands (exact), 0 when none. An alku
// of 0 is first set to the text's length.
int MrkViimeinenPaikka(const QString& teksti, const QString& merkki, int& alku);
// -1 when any of the characters occurs (exact). The characters are tried in their own order; the
// first that occurs is reported with its first position, when a position is asked for.
int16_t MrkJokinMerkeistä(const QString& teksti, const QString& merkit, int* paikka = nullptr,
                          QString* merkki = nullptr);
// The character of the set that occurs earliest in the text and its position; none: an empty
// character and position -1.
void MrkEnsimmäinenMerkeistä(const QString& teksti, const QString& merkit, QString& merkki, int& paikka);
// The first candidate that does not occur in the text (exact), empty when all occur.
QString VapaaErotinmerkki(const QString& teksti, const QString& ehdokkaat);

}  // namespace zelvo
