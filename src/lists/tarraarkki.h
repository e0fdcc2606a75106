#pragma once
// A label sheet (*.TRA): margins, label size, labels across and down, the gaps between them, the
// orientation and the printer that takes the sheets. The file is a Windows-1252 text of CR LF
// lines: the printer as a parameter text (empty for the default printer), eight "key=value" lines
// in centimetres with a decimal comma or counts, and "Tulostus vaakatasossa=0" or 1. The sheet read
// last stays loaded for the label prints; the printer and the file name live in the print
// selection's state (TarraKirjoitin, TarraArkkiTiedosto).

#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zelvo {

inline constexpr int TarraArvojaLkm = 9;
inline constexpr int TarraArvoVaakatasossa = 8;
inline constexpr int TarraArvoVierekkäin = 4;
inline constexpr int TarraArvoPeräkkäin = 5;
inline const QString OletusTarraArkki = QStringLiteral("TARARKKI.TRA");
inline const QString OletusTarrakirjoitinAvain = QStringLiteral("OLETUSKIRJOITIN");

// One value of a sheet: its key in the file, its default and the editor's limits.
struct TarraArvonMääritys {
    QString avain;
    float oletus = 0;
    double minimi = 0;
    double maksimi = 0;
    double askel = 0;
};
// The nine values in file order: Vasenmarginaali, Ylämarginaali, Tarran leveys, Tarran korkeus,
// Tarroja vierekkäin, Tarroja peräkkäin, Vierekkäisten väli, Peräkkäisten väli, Tulostus
// vaakatasossa.
const std::array<TarraArvonMääritys, TarraArvojaLkm>& TarraArkinArvot();

// The values of the sheet read last (the defaults until one is read).
std::array<float, TarraArvojaLkm>& TarraArkkiArvot();

// Loads the sheet file into TarraArkkiArvot and TarraKirjoitin. A missing file reads as the
// defaults with the default printer; keys are matched in any case and order, unknown keys ignored.
void TarramääritysLue(const QString& tiedosto);

// A value as the editor shows it and the file stores it: a count whole, a length with one
// decimal and a decimal comma.
QString TarraArvoNäytettäväksi(int indeksi, double arvo);

// The text of a sheet file: the printer (empty or "Oletuskirjoitin" for the default), the eight
// value texts as shown (trimmed) and the orientation.
QString TarraArkkiTeksti(const QString& kirjoitin, const QStringList& arvotekstit, bool vaakatasossa);

// The sheet's measures in centimetres and counts, as the editor's boxes hold them.
struct TarraArkinMitat {
    double vasen = 0;
    double ylä = 0;
    double leveys = 0;
    double korkeus = 0;
    int vierekkäin = 0;
    int peräkkäin = 0;
    double väliVierekkäin = 0;
    double väliPeräkkäin = 0;
};
// The labels' rectangles in centimetres, row by row.
std::vector<QRectF> TarraArkinTarrat(const TarraArkinMitat& mitat);
// What does not fit on a page whose printable area is leveys × korkeus twips: the message that
// begins "Tarrat ei mahdu lomakkeelle", or empty when every label fits.
QString TarraArkinSopivuus(const TarraArkinMitat& mitat, double leveys, double korkeus);

}  // namespace zelvo
