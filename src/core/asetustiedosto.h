#pragma once
// The settings file PPARAMET.P00: 128-byte records, of which record 6 holds the number and date
// formats, record 15 the keyboard options and record 16 the print margins and font.

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

inline constexpr int AsetusTietuePituus = 128;
inline constexpr int16_t NumeroasetusTietueNro = 6;
inline constexpr int16_t OptioTietueNro = 15;
inline constexpr int16_t TulostusasetusTietueNro = 16;
inline const QString AsetustiedostonNimi = QStringLiteral("PPARAMET.P00");

// The record buffer of the settings file.
inline QString AsetusTietue = QString(AsetusTietuePituus, QLatin1Char(' '));

// Record 15: the seven option bytes as read. Byte 2 is MerkkiKoodi1 ("&" and "(" move between the
// fields of a single-line text box), byte 3 MerkkiKoodi2 (Enter moves to the next field), byte 6
// MerkkiKoodi3; the others have no effect.
inline std::array<int16_t, 7> AsetusOptiot{1, 1, 1, 1, 1, 0, 0};
inline int16_t MerkkiKoodi1 = 1;
inline int16_t MerkkiKoodi2 = 1;
inline int16_t MerkkiKoodi3 = 0;

// Record 16: the print margins in mm and the default print font (empty: none) and size in points.
inline int16_t MarginaaliVasen = 0;
inline int16_t MarginaaliOikea = 0;
inline int16_t MarginaaliYlä = 0;
inline int16_t MarginaaliAla = 0;
inline QString TulostusFontti;
inline double TulostusFonttikoko = 10;

// The records laid out from the variables, and the variables read from the records.
QString NumeroasetusTietue();
// Takes bytes 2 to 7 into the number and date settings.
void NumeroasetuksetTietueesta(const QString& tietue);
QString OptioTietue();
// Bytes 6 and 7 count only as 1 or 0; without the mark 1 in byte 5 the defaults 1, 1, 1, 1, 1, 0, 0.
void OptiotTietueesta(const QString& tietue);
QString TulostusasetusTietue();
// The size is the stored hundredths; sizes below 5 points read as 10.
void TulostusasetuksetTietueesta(const QString& tietue);

// Writes a new settings file of 16 records as the program is delivered: record 6 from the number
// and date settings now in use, record 15 with the default options, record 16 with the default
// margins and font; the other records blank. 0 or the error number.
int AsetustiedostoOletuksinKirjoita(const QString& polku);

// Opens the settings file in binary mode and gives back its number: the company folder's file when
// there is one, or the file named by "/P:" on the command line. A missing file ends the program.
void ParametritiedostoAvaa(int16_t& numero);
// Saves record n: records 15 and 16 are laid out again from their variables, any other record is
// written back as read.
void ParametritiedostoTalleta(int16_t n);
// True, after a stop box, when numbers are not written with a decimal comma.
bool DesimaalierotinTarkasta();

}  // namespace zelvo
