#pragma once
// Letter tables and conversions: Scandinavian letters written by old DOS programs (code page 437)
// and by 7-bit bank files (ISO 646 Finnish-Swedish) become Windows letters. Texts arrive here
// decoded from Windows-1252, so the DOS codes appear as the characters that decoding gives them.

#include <QString>

namespace zelvo {

// Seven characters each, position by position: Ö Ä Å ö ä å §.
inline QString AnsiMerkit;
inline QString DosMerkit;
inline QString Bit7Merkit;

// Fills the three tables when the Windows table is still empty.
void MerkkitaulutAlusta();
QString MerkitDosAnsiksi(const QString& teksti);
QString Merkit7bitAnsiksi(const QString& teksti);
// Every character of the from table becomes the to table's character of the same position.
QString MerkitVaihda(const QString& teksti, const QString& mistä, const QString& mihin);

}  // namespace zelvo
