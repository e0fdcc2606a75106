#pragma once
// The help text files: four files of numbered texts, one for each way of showing help (the help
// window, the notice line, the floating yellow label, the tips of the day).
//
// A file is a sequence of 10-byte records numbered from 1. Record 3 is the header (bytes 3-4 the
// last text pointer in use, 5-6 the records left behind by replaced texts, 7-8 the highest help
// number written); records 11 to 410 are the index, five 16-bit pointers each, for the help
// numbers 1 to 2000; the text with pointer k starts in record k + 410, its first byte holding the
// number of records it takes, the text following in Windows-1252 and filled out with spaces.
// Integers are 16-bit, low byte first. Texts are only ever appended: a replaced text stays in the
// file and only the count in the header grows.

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

inline constexpr int OhjetiedostojenLkm = 4;
// The file indices, in the order of OhjeTiedostot.
inline constexpr int16_t OhjeikkunanTiedosto = 0;
inline constexpr int16_t OhjerivinTiedosto = 1;
inline constexpr int16_t KeltaisenOhjeenTiedosto = 2;
inline constexpr int16_t VinkkienTiedosto = 3;

inline constexpr int OhjetietueenPituus = 10;
inline constexpr int16_t OhjeOtsikkotietue = 3;
inline constexpr int16_t OhjeIndeksinAlku = 11;
inline constexpr int16_t OhjeIndeksinLoppu = 410;
inline constexpr int16_t OhjenumeroEnintään = 2000;
// The help number that asks for the highest help number of a file instead of a text.
inline constexpr int16_t SuurinOhjenumeroPyyntö = -2;
// The longest text that can be read back: 20 lines of 77 characters.
inline constexpr int OhjerivinPituus = 77;
inline constexpr int OhjerivejäEnintään = 20;
inline constexpr int OhjetekstiEnintään = OhjerivinPituus * OhjerivejäEnintään;
// Record numbers are 16-bit: the text area ends at record 32767.
inline constexpr int32_t OhjeViimeinenTietue = 32767;

// The file names of the four kinds of help; the main window fills them before the first help
// request. An empty name switches that file off.
inline std::array<QString, OhjetiedostojenLkm> OhjeTiedostot;

// Set once the help files have been opened in this run.
inline int16_t OhjetiedostotAvattu = 0;
// Per file: not found at the opening, opened, and its file number (0 when not open).
inline std::array<int16_t, OhjetiedostojenLkm> OhjetiedostoPuuttuu{};
inline std::array<int16_t, OhjetiedostojenLkm> OhjetiedostoAvattu{};
inline std::array<int16_t, OhjetiedostojenLkm> OhjetiedostoNumero{};

// 1 while help texts are being read; the help request sets it back to 0 when it ends.
inline int16_t OhjeNäytössä = 0;
// The error that ended the last read or write of a help text, 0 when none: a file error number,
// or 9 for a stored text too long to be read back.
inline int32_t OhjetiedostoVirhe = 0;
inline constexpr int32_t VirheLiianPitkäOhjeteksti = 9;

// Opens the help files on the first call of the run: each file that is named and found in the
// program folder stays open until the program ends; a missing one is reported once and stays off.
void OhjetiedostotAvaa();

// The text of a help number (1 to 2000), filled with spaces to a multiple of 77 characters, with
// "mk" read as "euro" and "penniin" as "senttiin"; empty when there is none (for the help window's
// file with the notice "Ohjetta ei ole määritelty"). Help number -2 gives the highest help number
// of the file as a decimal text with a leading blank.
QString OhjetekstiLue(int16_t tiedosto, int16_t numero);
// The same without the notice, for a caller that looks further when a number has no text.
QString OhjetekstiLueIlmoituksetta(int16_t tiedosto, int16_t numero);

// Stores the text, without leading and trailing blanks, as the text of the help number. A text too
// long to be read back, or one that no longer fits in the file, is refused with a message.
void OhjetekstiKirjoita(int16_t tiedosto, int16_t numero, const QString& teksti);

// The format itself, on a help file open under a file number. Each returns 0 or the error number.
// The stored text of a help number as it lies in the file, trailing blanks removed; empty when the
// number has no text.
int OhjetiedostoTekstiLue(int16_t tiedostonumero, int16_t numero, QString& teksti);
// The highest help number ever written to the file.
int OhjetiedostoSuurinNumero(int16_t tiedostonumero, int16_t& suurin);
// Appends the text (at most 2549 characters) as the new text of the help number: first the text
// records, then the index, then the header, so that the index never points at records not written.
// A text that would pass the last record is not written (error 63, bad record number).
int OhjetiedostoTekstiKirjoita(int16_t tiedostonumero, int16_t numero, const QString& teksti);

}  // namespace zelvo
