#pragma once
// The six-character date texts "ddmmyy" of the older screens and files, and the two-byte packed
// date of record files: year × 416 + month × 32 + day − 32768, the year having two digits; the
// empty date is −32768. The packing routines work on the hand-over variables.

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

// The date in work: day, month, two-digit year, and its packed value.
inline int16_t PvmPäivä = 0;
inline int16_t PvmKuukausi = 0;
inline int16_t PvmVuosi = 0;
inline int16_t PvmNumero = 0;

inline constexpr int16_t TyhjäPakattuPvm = -32768;

// Checks and packs the "ddmmyy" text in KysymysVastaus (or, for "PAK", the day, month and year
// as they stand). Faults set VirheLippu: 8 invalid date, 9 empty, 10 wrong length; an invalid
// date while no dialog is open (DialogiAuki not 1) shows the notice (VirheLippu 1) and leaves PvmNumero 0. VirheLippu is
// never cleared here.
void PvmPakkaa();
// Unpacks the two-character packed date in KysymysOletus (or, for "PAK", the day, month and year
// as they stand) into the date variables and leaves "ddmmyy" in KysymysOletus.
void PvmPurkaa();
// -1 when the "ddmmyy" text is no valid date by the rules of PvmPakkaa; the caller's VirheLippu
// is kept.
int16_t PvmTekstiVirheellinen(const QString& teksti);
// Moves a day, month and two-digit year by n days.
void PvmLisääPäiviä(int16_t& päivä, int16_t& kuukausi, int16_t& vuosi, int n);
// The "ddmmyy" text in KysymysVastaus in the display form of the date settings, into KysymysTeksti.
void PvmAsetusmuotoon();

// "ddmmyy" of a date value, or an empty text when it is none.
QString PvmPaloiksi(const QVariant& arvo);
// "ddmmyy" of a date value; a value that is no date is given back as its text.
QString PvmSyöttömuotoon(const QVariant& arvo);
// "ddmmyy" as a date text "d.m.yyyy" (two-digit years from 30 on are 19yy); empty when it is no
// valid date.
QString PvmTekstiksi(const QString& teksti);
// "dd/mm/yyyy" put together from the digits without any check.
QString PvmTekstiksiNollin(const QString& teksti);

// "ddmmyy" of a date typed with its four-digit year as "ddmmyyyy", when the two-digit year reads
// back as that year (1930 to 2029); any other text as it stands.
QString PvmKuusinumeroiseksi(const QString& teksti);

// The date of a "ddmmyy" text whose two-digit years from vuosisadanRaja on are 19yy and the rest
// 20yy; invalid when the text is not six digits or no calendar date.
QDate PvmKuusinumeroisesta(const QString& teksti, int vuosisadanRaja);

}  // namespace zelvo
