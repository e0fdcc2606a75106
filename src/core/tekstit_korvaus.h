#pragma once
// Replacing and removing parts of a text.

#include <QString>

namespace zelvo {

// Replaces every occurrence (without regard to case); the search goes on behind each replacement.
QString KorvaaKaikki(const QString& teksti, const QString& haettava, const QString& korvaava);
// Removes occurrences (without regard to case), searching again from the start after each one.
void PoistaKaikki(QString& teksti, const QString& haettava);
QString MrkPoistaJono(const QString& teksti, const QString& poistettava);
// Removes every occurrence of each of the characters (exact).
QString MrkPoistaMerkit(const QString& teksti, const QString& merkit);
// Removes the prefix as long as the text begins with it (without regard to case).
QString MrkPoistaAlusta(const QString& teksti, const QString& alku);
// Removes the suffix as long as the text ends with it (exact).
QString MrkPoistaLopusta(const QString& teksti, const QString& loppu);
QString MrkPoistaViimeinen(const QString& teksti);
// Fills every character strictly between a start marker and the next end marker with the fill
// character; the next start marker is sought from the second character behind the end marker.
QString MrkVaihdaVälissäOlevat(const QString& teksti, QChar alkumerkki, QChar loppumerkki, QChar täyte);
QString PilkutRivinvaihdoiksi(const QString& teksti);
QString RivinvaihdotPilkuiksi(const QString& teksti);

}  // namespace zelvo
