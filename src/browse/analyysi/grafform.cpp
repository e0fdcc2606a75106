/*
 * Builds the chart window, turns a filler's table into a chart::Chart and carries out the window's
 * commands on it. Täytä makes one series of each data column and hands the finished chart to the
 * ChartView, which holds it from then on. A choice in the style list goes through
 * GrafFormKaaviolaji and KaaviolajiAseta and edits that chart in place, while printing, copying
 * and saving pass the view to the shared Kaavio functions. TulostusKäynnissä is set around
 * printing, and onResize leaves the layout alone meanwhile.
 */
#include "browse/analyysi/grafform.h"

#include "browse/analyysi/kaaviotoiminnot.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/chart/ChartView.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "printing/grafiikkatulostus.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString Kaavio = QStringLiteral("Graph1");
const QString Tyyli = QStringLiteral("GrafTyyli");
// AlkuTyyli, PieTyyli and XyTyyli are indexes into the list of GrafFormTyylit, so reordering its
// entries means changing them too.
constexpr int AlkuTyyli = 1;
constexpr int PieTyyli = 10;
constexpr int XyTyyli = 11;
constexpr int RivinNimikkeenPituus = 17;
// The layout is measured in twips: a control 8760 wide with Reuna on both sides fills the 9000 of
// the window.
constexpr int32_t Reuna = 120;
constexpr int32_t Rivi = 315;
constexpr int32_t Painike = 1100;

}  // namespace

QStringList GrafFormTyylit()
{
    QStringList tyylit = QStringLiteral("3D pylväs, 2D pylväs, 3D viiva, 2D viiva, 3D alue, 2D alue, 3D askel, "
                                        "2D askel, 3D yhdistelmä, 2D yhdistelmä, 2D Piirakka, 2D xy")
                             .split(QLatin1Char(','));
    // Splitting at the commas leaves a space before each entry but the first.
    for (QString& tyyli : tyylit)
        tyyli = tyyli.trimmed();
    return tyylit;
}

int GrafFormKaaviolaji(int tyyli)
{
    if (tyyli == PieTyyli)
        return 14;
    if (tyyli == XyTyyli)
        return 16;
    // Entries 0 to 9 are their own chart types, which holds only while the list keeps its pairs of
    // a 3D style followed by the 2D one.
    return tyyli;
}

void KaaviolajiAseta(chart::Chart& kaavio, int kaaviolaji)
{
    using chart::SeriesType;
    // The upper limit of 8 keeps the pie (14) and XY (16) flat although their numbers are even.
    // Type 4 gives a three-dimensional area, type 5 a flat one.
    kaavio.threeD = kaaviolaji >= 0 && kaaviolaji <= 8 && kaaviolaji % 2 == 0;
    switch (kaaviolaji) {
    case 14: kaavio.setType(SeriesType::Pie); return;
    case 16: kaavio.setType(SeriesType::XY); return;
    case 2:
    case 3: kaavio.setType(SeriesType::Line); return;
    case 4:
    case 5: kaavio.setType(SeriesType::Area); return;
    case 6:
    case 7: kaavio.setType(SeriesType::Step); return;
    case 8:
    case 9:
        // Every series is made a line first and the first one then turned into bars, so the order
        // matters. A chart without series has no first one to change.
        kaavio.setType(SeriesType::Line);
        if (!kaavio.series.empty())
            kaavio.series.front().type = SeriesType::Bars;
        return;
    default: kaavio.setType(SeriesType::Bars); return;
    }
}

GrafForm::GrafForm() : Form(GrafFormNimi)
{
    WinParamNro = GrafFormIkkunapaikka;
}

void GrafForm::build()
{
    window()->resize(ui::twipsToPixels(9000), ui::twipsToPixels(6600));
    using K = ui::ControlKind;
    addControl(K::Label, QStringLiteral("GrafiikanOtsikko")).Move(Reuna, 60, 8760, Rivi);
    addWidgetControl(new chart::ChartView, Kaavio).Move(Reuna, 420, 8760, 5000);
    addControl(K::ComboBox, Tyyli).Move(Reuna, 5520, 2400, Rivi);
    const QStringList painikkeet{QStringLiteral("Talleta"), QStringLiteral("Tulosta"), QStringLiteral("Kopioi"),
                                 QStringLiteral("Sulje")};
    const QStringList tekstit{QStringLiteral("T&alleta"), QStringLiteral("&Tulosta"), QStringLiteral("&Kopioi"),
                              QStringLiteral("&Sulje")};
    // Names and captions are paired by index, so both lists must keep the same order and length.
    // The buttons start at 2640, 3800, 4960 and 6120 twips, to the right of the style list.
    for (qsizetype i = 0; i < painikkeet.size(); ++i) {
        ui::Control& painike = addControl(K::CommandButton, painikkeet[i]);
        painike.setCaption(tekstit[i]);
        painike.Move(Reuna + 2520 + int32_t(i) * (Painike + 60), 5520, Painike, Rivi + 60);
    }
    addControl(K::Label, QStringLiteral("Huomautusteksti")).Move(Reuna, 5960, 8760, Rivi);
}

chart::ChartView& GrafForm::kaavio() const
{
    // The cast relies on build having added a ChartView, and no other widget, under this name.
    return static_cast<chart::ChartView&>(*control(Kaavio)->widget());
}

void GrafForm::onLoad()
{
    setCaption(QStringLiteral("Graafinen esitys"));
    Form::onLoad();
    // Brings back the place that onQueryUnload stores under the same window number.
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, GrafFormIkkunapaikka);
    ui::Control& tyyli = *control(Tyyli);
    for (const QString& nimi : GrafFormTyylit())
        tyyli.AddItem(nimi);
    tyyli.setListIndex(AlkuTyyli);
}

void GrafForm::Täytä(const Kaaviotiedot& tiedot)
{
    Load();
    control(QStringLiteral("GrafiikanOtsikko"))->setCaption(tiedot.otsikko);
    chart::Chart kaavio;
    kaavio.footnote = tiedot.alaviite;
    for (const QString& rivi : tiedot.rivit)
        kaavio.pointLabels << rivi.toLower().left(RivinNimikkeenPituus);
    for (qsizetype k = 0; k < tiedot.sarjat.size(); ++k) {
        chart::Series sarja;
        sarja.name = tiedot.sarjat[k];
        // The data comes row by row but a series is a column, so series k takes the k-th value of
        // each row. A short row gives 0, which keeps one value for each row: rows {1, 2} and {3}
        // become the series 1, 3 and 2, 0.
        for (const std::vector<double>& rivi : tiedot.arvot)
            sarja.values.push_back(size_t(k) < rivi.size() ? rivi[size_t(k)] : 0.0);
        kaavio.series.push_back(std::move(sarja));
    }
    KaaviolajiAseta(kaavio, 1);
    kaavio.threeD = false;
    kaavio.legendColumns = 1;
    this->kaavio().setChart(std::move(kaavio));
    Show();
}

void GrafForm::asetteleKaavio()
{
    ui::Control& kaavio = *control(Kaavio);
    // The bottom row is placed from the window's lower edge and the chart gets what is left above
    // it. With a height of 6600 the row is at 5730, and a chart whose top is 420 becomes 5190
    // high.
    const int32_t alarivi = ScaleHeight() - 2 * Rivi - 240;
    // The lower limits keep the width and height positive when the window is made very small.
    kaavio.Move(Reuna, kaavio.Top(), std::max(ScaleWidth() - 2 * Reuna, Reuna),
                std::max(alarivi - kaavio.Top() - 120, Rivi));
    control(Tyyli)->setTop(alarivi);
    for (const QString& nimi : {QStringLiteral("Talleta"), QStringLiteral("Tulosta"), QStringLiteral("Kopioi"),
                                QStringLiteral("Sulje")})
        control(nimi)->setTop(alarivi);
    ui::Control& huomautus = *control(QStringLiteral("Huomautusteksti"));
    huomautus.Move(Reuna, alarivi + Rivi + 120, std::max(ScaleWidth() - 2 * Reuna, Reuna), Rivi);
}

void GrafForm::onResize()
{
    // The chart keeps its size until the printing is over, since the printed picture is measured
    // from the view.
    if (TulostusKäynnissä != 0)
        return;
    Form::onResize();
    asetteleKaavio();
}

void GrafForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, GrafFormIkkunapaikka);
}

void GrafForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    KenttäPituus = 1;
    KenttäTyyppi = 0;
    Form::onKeyPress(kontrolli, merkki);
}

int16_t GrafForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() == Kaavio && painike == 1) {
        // The pointer's place arrives in twips, while the chart is searched in pixels.
        const chart::ChartHit osuma =
            kaavio().hitAt(QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)));
        if (osuma.series > 0)
            HuomautusNäytä(this, QStringLiteral(" %1 %2").arg(osuma.series).arg(osuma.point));
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void GrafForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Tyyli) {
        const int32_t valinta = kontrolli.ListIndex();
        // Only the type and the 3D look change; the data stays in the view's chart. A list with
        // nothing chosen has a negative index and is passed over.
        if (valinta >= 0)
            kaavio().edit([&](chart::Chart& kaavio) { KaaviolajiAseta(kaavio, GrafFormKaaviolaji(valinta)); });
    } else if (nimi == QStringLiteral("Tulosta")) {
        tulosta();
    } else if (nimi == QStringLiteral("Kopioi")) {
        kopioi();
    } else if (nimi == QStringLiteral("Talleta")) {
        KaavioTiedostoon(kaavio());
    } else if (nimi == QStringLiteral("Sulje")) {
        Unload();
    }
}

void GrafForm::tulosta()
{
    // Must be set before the print call and cleared on both outcomes, or the window would stop
    // following its size.
    TulostusKäynnissä = -1;
    if (!KaavioKirjoittimelle(kaavio()))
        ErrorShow(QStringLiteral("Grafiikan tulostuksessa"));
    TulostusKäynnissä = 0;
}

void GrafForm::kopioi()
{
    KaavioLeikepöydälle(kaavio());
    VirheTeksti = QStringLiteral("Kopioitu leiketauluun");
    Huomautus();
}

GrafForm& GrafFormi()
{
    return ui::forms().instance<GrafForm>();
}

}  // namespace zelvo
