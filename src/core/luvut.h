#pragma once
// Numbers and amounts: typed numbers read with the program's separators, the plain form for files
// and SQL, the fixed-width mask formatter of amount columns, the money formats and the rounding
// rule of every amount.

#include "core/luvut_kuvio.h"
#include "core/luvut_perusmuoto.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

namespace zelvo {

// The mask of the next LukuMuotoile call; emptied after every call. Empty means "###########.##".
inline QString LukuMuoto;
// The money pattern.
inline QString RahaMuoto = QStringLiteral("########,##0.00");

// State of the running print job, kept by the print output: TulostusAuki[0] is 1 while a job
// writes an HTML or RTF file; TulostusKohde is 3 while a job goes to a spreadsheet. Money is then
// written without digit grouping.
inline std::array<int16_t, 2> TulostusAuki{};
inline int16_t TulostusKohde = 0;

// Shows VirheTeksti on the notice line of the active window and sets VirheLippu to 1. The notice
// line installs its routine here; until then the converted text goes to a plain OK box.
inline std::function<void()> HuomautusKoukku;
void HuomautusNäytäKoukulla();

// --- Reading ---
// A typed number: thousands marks, blanks and no-break blanks removed, the first decimal
// separator read as the point; a "-" anywhere makes it negative.
double LukuTekstistä(const QString& teksti);
// The first "," of the caller's text becomes "."; the leading number, also left in ApuLuku.
double LukuPilkkutekstistä(QString& teksti);
// The value read for a field type: 1 byte, 2 integer, 3 long (0 when the magnitude is too large
// for the type), 4 truth value (-1 or 0); other codes as read.
double LukuTyypille(const QVariant& arvo, int16_t tyyppi);

// --- Writing ---
QString LukuTekstinä(double arvo);
QString LukuTekstinä(Currency arvo);
QString LukuPisteellä(double arvo);
QString LukuTekstiksiPilkulla(double arvo);
// Rounded to n decimals, halves towards positive infinity, on the value's decimal digits. n is the
// second argument when that is a number; 2 when it is missing or not a number.
double Pyöristä(double arvo, const QVariant& desimaalit = QVariant());

// The value by the mask LukuMuoto into KysymysTeksti, right-aligned in the mask's length plus a
// sign column; LukuMuoto is emptied.
void LukuMuotoile(double arvo);
// KysymysOletus read as a typed number into ApuLuku and written by the mask, without thousands
// marks and blanks, into KysymysTeksti. LukuMuoto is kept.
void LukuTekstiMuotoile();
// ApuLuku with the mask's decimals and "." as the point into KysymysTeksti; LukuMuoto is emptied.
void LukuMuotoilePisteellä();
QString SummaTekstiksiMuodolla(double arvo, const QString& maski);
QString SummaTekstiksi(double arvo);
QString RahaTekstiksi(double arvo);
QString RahaTekstiksiPerus(double arvo);
// Precision "0" money, "1" whole units, "2" thousands, "3" millions; a longer text is the pattern.
QString SummaTekstiksiTarkkuudella(double arvo, const QVariant& tarkkuus);
// "." between digit groups, "," before two decimals, the sign behind: 7.654.321,50+.
QString SummaEtumerkillä(double arvo);
// A typed amount in its shortest form: "4 321,50" -> "4321,5".
QString SummaTekstiPerusmuotoon(const QString& teksti);
// The value by the pattern into tulos; -1 when it cannot be formatted (tulos is then unchanged).
int16_t ArvoMuotoile(QString& tulos, const QVariant& arvo, QString kuvio);

}  // namespace zelvo
