#pragma once
// Numbered open files, as the file routines hand them out: the next free number is taken for each
// open. Text modes read and write Windows-1252 lines ended by CR LF; binary files are read and
// written byte by byte at 1-based positions.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zelvo {

// Open modes of FileAvaa.
inline constexpr int16_t TilaTuloste = 1;  // a new or emptied text file
inline constexpr int16_t TilaSyöte = 2;    // an existing text file for reading
inline constexpr int16_t TilaLisäys = 3;   // a text file written at its end
inline constexpr int16_t TilaBinääri = 4;  // as any other mode

// Error numbers of file operations, as the program reports and tests them.
inline constexpr int VirheVirheellinenNumero = 52;  // bad file name or number
inline constexpr int VirheEiLöydy = 53;             // file not found
inline constexpr int VirheLaite = 57;               // device input/output error
inline constexpr int VirheOnJo = 58;                // file already exists
inline constexpr int VirheLevyTäynnä = 61;
inline constexpr int VirheLoppuOhitettu = 62;       // input past the end of the file
inline constexpr int VirheVirheellinenTietue = 63;  // bad record number
inline constexpr int VirheKäyttöEstetty = 70;       // permission denied
inline constexpr int VirhePolkuTaiTiedosto = 75;    // path or file access error
inline constexpr int VirhePolkuEiLöydy = 76;        // path not found

// The Finnish text of a file error number.
QString TiedostoVirheTeksti(int virhenumero);

// The number the next open would take; 0 when every number is in use.
int16_t TiedostoVapaaNumero();

// Opens the file (a path as on disk) under the next free number; a binary file that may not be
// written is opened for reading. Returns the number, or 0 with
// the error number in virhenumero.
int16_t TiedostoNumerolleAvaa(const QString& polku, int16_t tila, int& virhenumero);

bool TiedostoAuki(int16_t numero);
void TiedostoNumeroSulje(int16_t numero);
// Closes every open file but the trace log, which stays open for the whole run.
void TiedostotSuljeKaikki();

// Text files. A line ends at CR LF, CR or LF; false at the end of the file.
bool TiedostoRiviLue(int16_t numero, QString& rivi);
bool TiedostoLoppu(int16_t numero);
// Writes the text and, unless rivinvaihto is false, CR LF. 0 or the error number.
int TiedostoKirjoita(int16_t numero, const QString& teksti, bool rivinvaihto = true);

// Binary files: the length, and bytes at a 1-based position. Reading past the end fills the rest of
// the buffer with byte 0. Each returns 0 or the error number.
int64_t TiedostoPituus(int16_t numero);
int TiedostoTavutLue(int16_t numero, int64_t sijainti, QByteArray& puskuri);
int TiedostoTavutKirjoita(int16_t numero, int64_t sijainti, const QByteArray& tavut);

}  // namespace zelvo
