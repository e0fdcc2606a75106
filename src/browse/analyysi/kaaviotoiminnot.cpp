/*
 * Sends the picture of a chart view to a printer, the clipboard or a PNG file, leaving the chart
 * as it was. Printing draws a new, finer image at the view's size, while copying and saving use
 * the view's own image. A failed print only sets the current error and leaves the message to the
 * caller, whereas a failed save shows its own box.
 */
#include "browse/analyysi/kaaviotoiminnot.h"

#include "core/viestit.h"
#include "core/virhe.h"
#include "core/tiedostodialogi.h"
#include "core/tiedostot.h"
#include "platform/chart/ChartPainter.h"
#include "platform/chart/ChartView.h"
#include "platform/print/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "printing/kirjoittimet.h"

#include <QImage>

#include <algorithm>

namespace zelvo {

namespace {

// Image pixels per screen pixel of a printed chart: sharp on paper, texts as large as on screen.
constexpr double TulostusTarkkuus = 4;

}  // namespace

bool KaavioKirjoittimelle(const chart::ChartView& näkymä, const QString& kirjoitin)
{
    const QString nimi = kirjoitin.isEmpty() ? OletuskirjoitinNimi() : kirjoitin;
    if (nimi.isEmpty()) {
        VirheAseta(KirjoitinvirheNro, QStringLiteral("Kirjoitinta ei ole asennettu"));
        return false;
    }
    print::PrintSurface pinta;
    pinta.setPageGeometry(kirjoitinpalvelut().paperi(nimi));
    // The paper and its orientation are set before the page is measured, because the scale below
    // is counted from the page size.
    pinta.setOrientation(print::Orientation::Landscape);
    pinta.startDocument();
    const double leveys = pinta.pageWidth() - pinta.margins.left - pinta.margins.right;
    const double korkeus = pinta.pageHeight() - pinta.margins.top - pinta.margins.bottom;
    // A view with no width or height would otherwise lead to a division by zero in the scale.
    const QSize koko = näkymä.size().expandedTo(QSize(1, 1));
    // The smaller ratio fits both ways and keeps the proportions. A view of 600 x 400 on an area
    // of 12000 x 9000 gives 20 and 22.5, so the picture is drawn 12000 x 8000.
    const double mittakaava = std::min(leveys / koko.width(), korkeus / koko.height());
    pinta.drawPicture(chart::chartImage(näkymä.chart(), koko, TulostusTarkkuus),
                      QRectF(pinta.margins.left, pinta.margins.top, koko.width() * mittakaava,
                             koko.height() * mittakaava));
    pinta.endDocument();
    if (!kirjoitinpalvelut().tulosta(nimi, *pinta.document(), 1, -1, print::Orientation::Landscape)) {
        VirheAseta(KirjoitinvirheNro, QStringLiteral("Tulostus kirjoittimelle ei onnistunut"));
        return false;
    }
    return true;
}

void KaavioLeikepöydälle(const chart::ChartView& näkymä)
{
    ui::uiServices().setClipboardImage(näkymä.image());
}

bool KaavioTiedostoon(const chart::ChartView& näkymä)
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.title = QStringLiteral("Tallenna grafiikka");
    pyyntö.filter = QStringLiteral("PNG-kuva (*.png)|*.png");
    pyyntö.fileName = QStringLiteral("Grafiikka.png");
    pyyntö.flags = ui::FileDialogOverwritePrompt;
    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    if (!valinta || valinta->fileName.isEmpty())
        return false;
    QString tiedosto = valinta->fileName;
    // The dialog asked about the name as chosen; the name with its ending added may exist too.
    if (!tiedosto.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // The ending is added rather than exchanged: "kuva" becomes "kuva.png" and "kuva.jpg"
        // becomes "kuva.jpg.png", while "kuva.PNG" is kept.
        tiedosto += QStringLiteral(".png");
        if (!PäälleTallennusSallittu(tiedosto))
            return false;
    }
    // The format is named outright, so it does not depend on how the file name ends.
    if (!näkymä.image().save(tiedosto, "PNG")) {
        ViestiHuutomerkki(QStringLiteral("Tiedostoon ") + tiedosto + QStringLiteral(" ei voitu kirjoittaa"));
        return false;
    }
    return true;
}

}  // namespace zelvo
