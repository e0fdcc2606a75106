#pragma once
// Printers: the installed printers by device name (from the desktop services), the printer the
// print jobs go to, the printer choice list, and the font sizes a printer realises. What the
// program asks of a printer device goes through Kirjoitinpalvelut, which tests replace.

#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSurface.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QPrinter;

namespace zelvo {

class KirjoittimenMarginaalit;

// The choice value that stands for the default printer.
inline const QString OletuskirjoitinValinta = QStringLiteral("Oletuskirjoitin");

// The printer the print control uses: pages of printer jobs and the preview's print commands go
// there. Empty: the default printer.
inline QString TulostusKirjoitin;

struct Kirjoitinpalvelut {
    // The fonts of the current printer, in the printer's order; nothing when they cannot be read.
    std::function<std::optional<QStringList>()> fontit;
    // The size (points) the printer takes for a font asked at a size.
    std::function<double(const QString& fontti, double koko)> toteutuvaKoko;
    // Whether the printer can print in landscape.
    std::function<bool(const QString& kirjoitin)> vaakaMahdollinen;
    // The paper and printable area of the printer.
    std::function<print::PageGeometry(const QString& kirjoitin)> paperi;
    // Prints pages (from 1; -1 the last) of a document on the printer, in the orientation or, when
    // none is given, each in its own; false on failure.
    std::function<bool(const QString& kirjoitin, const print::PrintDocument& dokumentti, int ensimmäinen,
                       int viimeinen, std::optional<print::Orientation> suunta)>
        tulosta;
};

// The services in use; the defaults serve the desktop's printers through Qt.
Kirjoitinpalvelut& kirjoitinpalvelut();
// Puts the desktop's printer services back.
void KirjoitinpalvelutOletuksiin();

// The name of the printer that was the default at start-up.
QString OletuskirjoitinNimi();
// The name the print control's printer has now: TulostusKirjoitin, else the default printer.
QString TulostusKirjoittimenNimi();
// The position (from 0) of the first installed printer of that name (any case); -1 when none.
int16_t KirjoitinEtsi(const QString& nimi);
// Makes the installed printer of that name (any case) the current one, in the preview window too:
// 0. -1 when no printer has the name ("Oletuskirjoitin" has none).
int16_t KirjoitinAseta(const QString& nimi);
// The choice list of "Oletuskirjoitin" and the installed printers: -1 and the choice written into
// `valinta`, or 0 after a cancel (the text unchanged).
int16_t KirjoitinValitse(QString& valinta, const QString& kysymys);
// Prints pages of a document on the printer of the print control; a failure is told in a box.
bool SivutKirjoittimelle(const print::PrintDocument& dokumentti, int ensimmäinen = 1, int viimeinen = -1,
                         std::optional<print::Orientation> suunta = std::nullopt);
// Fills the dialog's size list for the font chosen in its font list.
void KirjoitinFontitListaan(KirjoittimenMarginaalit& dialogi);

}  // namespace zelvo
