/*
 * Shows a chart window whose look the user changes through a style list and a popup menu. Aloitus
 * reads the texts into aineisto_ and sizes sarjat_, which holds the type and number-label state of
 * the sets; the handlers change that state and the view flags, and piirrä then builds the whole
 * chart again. A press on the chart prepares the command list in TeePopUpValikot, and
 * PopupToimintoSuorita later carries out the command chosen. The command texts link those two, so
 * they must change together.
 */
#include "browse/analyysi/flippergraf.h"

#include "browse/analyysi/kaaviotoiminnot.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "forms/popupvalikko.h"
#include "platform/chart/ChartView.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/kirjoittimet.h"

#include <algorithm>
#include <limits>

#include <QComboBox>

namespace zelvo {

namespace {

const QString Kaavio = QStringLiteral("FlpGrf");
const QString Tyyli = QStringLiteral("Grafiikkatyyppi");
const QString ViivaksiKomento = QStringLiteral("Tyyli viivaksi sarakkeessa");
const QString PylvääksiKomento = QStringLiteral("Tyyli pylvääksi sarakkeessa");
constexpr int32_t Reuna = 60;
constexpr int32_t Rivi = 315;

chart::SeriesType sarjanLaji(int tyyppi)
{
    using chart::SeriesType;
    switch (tyyppi) {
    case FlipperViiva: return SeriesType::Line;
    case FlipperAlue: return SeriesType::Area;
    case FlipperPäällekkäiset: return SeriesType::StackedBars;
    case FlipperPisteet: return SeriesType::Points;
    case 6: return SeriesType::Step;
    case FlipperPyöristetty: return SeriesType::SmoothLine;
    default: return SeriesType::Bars;
    }
}

// The series number that follows the command's words.
int sarakeKomennosta(const QString& komento, const QString& sanat)
{
    // After the words, "Tyyli viivaksi sarakkeessa 3" leaves " 3". A result of 0 names no set, and
    // sarjalleTyyppi ignores it.
    return clampedTo<int>(LukuAlusta(komento.mid(sanat.size())), 0, std::numeric_limits<int16_t>::max());
}

}  // namespace

QStringList FlipperGrafTyylit()
{
    // The order matters: onClick takes the list index as the type number for 1 to 5 and turns 6
    // into FlipperPyöristetty. Index 0 is a heading, not a style.
    return {QStringLiteral("Grafiikan tyyli"), QStringLiteral("Viiva"),   QStringLiteral("Alue"),
            QStringLiteral("Pylväs"),          QStringLiteral("Päällekkäiset pylväät"),
            QStringLiteral("Pisteet"),         QStringLiteral("Pyöristetty viiva")};
}

FlipperGraf::FlipperGraf() : Form(FlipperGrafNimi)
{
    WinParamNro = FlipperGrafIkkunapaikka;
}

void FlipperGraf::build()
{
    window()->resize(ui::twipsToPixels(9600), ui::twipsToPixels(7200));
    addWidgetControl(new chart::ChartView, Kaavio).Move(0, 0, 9600, 6400);
    // The chart's styles are chosen from the list, never typed.
    ui::Control& tyyli = addControl(ui::ControlKind::ComboBox, Tyyli);
    tyyli.Move(Reuna, 6480, 2700, Rivi);
    tyyli.widgetAs<QComboBox>()->setEditable(false);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(2900, 6480, 6600, Rivi);
}

chart::ChartView& FlipperGraf::kaavio() const
{
    return static_cast<chart::ChartView&>(*control(Kaavio)->widget());
}

void FlipperGraf::onLoad()
{
    setCaption(QStringLiteral("Graafinen esitys"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, FlipperGrafIkkunapaikka);
    ui::Control& tyyli = *control(Tyyli);
    for (const QString& nimi : FlipperGrafTyylit())
        tyyli.AddItem(nimi);
    tyyli.setListIndex(0);
}

void FlipperGraf::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, FlipperGrafIkkunapaikka);
}

void FlipperGraf::onUnload(int16_t&)
{
    // Clears the view state so that a further load of the same object starts without 3D, value
    // lines or number labels; the titles are not reset.
    kolmiulotteinen_ = false;
    arvoviivat_ = false;
    numeroarvot_ = false;
    sarjat_.clear();
}

void FlipperGraf::onActivate()
{
    Form::onActivate();
    OdotaPois();
}

void FlipperGraf::onResize()
{
    Form::onResize();
    // At a height of 7200 the bottom row stands at 7200 - 315 - 60 = 6825 and the chart is 6765
    // high. The lower bounds keep the sizes positive in a very small window.
    const int32_t alarivi = std::max(ScaleHeight() - Rivi - 60, Rivi);
    control(Kaavio)->Move(0, 0, ScaleWidth(), std::max(alarivi - 60, Rivi));
    control(Tyyli)->setTop(alarivi);
    ui::Control& huomautus = *control(QStringLiteral("Huomautusteksti"));
    huomautus.Move(huomautus.Left(), alarivi, std::max(ScaleWidth() - huomautus.Left() - Reuna, Reuna), Rivi);
}

// The data type is 0 from every caller: the labels and values as given; the chart has no other kind.
void FlipperGraf::Aloitus(int16_t /*dataTyyppi*/, const QString& xsarData, const QString& ysarNimet,
                          const QString& ysarData, const QString& parametrit)
{
    // Load comes first because piirrä needs the chart control in place.
    Load();
    aineisto_ = FlipperAineistoLue(xsarData, ysarNimet, ysarData);
    sarakeLkm_ = aineisto_.sarakeLkm;
    // A further start keeps the number labels that the sets had.
    sarjat_.resize(size_t(sarakeLkm_));
    for (size_t k = 0; k < aineisto_.sarjat.size(); ++k)
        sarjat_[k].tyyppi = FlipperSarjanTyyppi(parametrit, int(k) + 1);
    for (const auto& [avain, kohde] : {std::pair{QStringLiteral("Pääotsikko"), &pääotsikko_},
                                       std::pair{QStringLiteral("Xakseli"), &xOtsikko_},
                                       std::pair{QStringLiteral("Yakseli"), &yOtsikko_}}) {
        // A title that the parameters leave empty keeps its present text.
        const QString teksti = FlipperOtsikko(parametrit, avain);
        if (!teksti.isEmpty())
            *kohde = teksti;
    }
    legendaSarakkeet_ = FlipperLegendaSarakkeet(parametrit);
    // A further start returns to 2D but keeps the value lines switch.
    kolmiulotteinen_ = false;
    piirrä();
    Show();
    ui::uiServices().processEvents();
    OdotaPois();
}

void FlipperGraf::piirrä()
{
    chart::Chart kuva;
    kuva.title = pääotsikko_;
    kuva.xTitle = xOtsikko_;
    kuva.yTitle = yOtsikko_;
    kuva.pointLabels = aineisto_.pisteet;
    kuva.legendColumns = legendaSarakkeet_;
    kuva.threeD = kolmiulotteinen_;
    kuva.valueLines = arvoviivat_;
    // The sets drawn: those read, and those named; a last set that gets neither is left out.
    const size_t piirrettäviä =
        std::min(sarjat_.size(), std::max(aineisto_.sarjat.size(), size_t(aineisto_.nimet.size())));
    // With three sets, two series read and the names "A|B", the bound is min(3, max(2, 2)) = 2.
    // With "A|B|C" it is 3, and the third set gets a name but no values.
    for (size_t k = 0; k < piirrettäviä; ++k) {
        chart::Series sarja;
        sarja.name = aineisto_.nimet.value(qsizetype(k));
        if (k < aineisto_.sarjat.size())
            sarja.values = aineisto_.sarjat[k];
        sarja.type = sarjanLaji(sarjat_[k].tyyppi);
        sarja.numberLabels = sarjat_[k].numeroarvot;
        kuva.series.push_back(std::move(sarja));
    }
    kaavio().setChart(std::move(kuva));
}

int FlipperGraf::sarjanTyyppi(int k) const
{
    return k >= 1 && k <= int(sarjat_.size()) ? sarjat_[size_t(k - 1)].tyyppi : 0;
}

bool FlipperGraf::sarjanNumeroarvot(int k) const
{
    return k >= 1 && k <= int(sarjat_.size()) && sarjat_[size_t(k - 1)].numeroarvot;
}

void FlipperGraf::sarjalleTyyppi(int k, int tyyppi)
{
    if (k >= 1 && k <= int(sarjat_.size()))
        sarjat_[size_t(k - 1)].tyyppi = tyyppi;
}

void FlipperGraf::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Tyyli)
        return;
    const int32_t valinta = kontrolli.ListIndex();
    if (valinta < 1 || valinta > 6)
        return;
    const int tyyppi = valinta == 6 ? FlipperPyöristetty : int(valinta);
    // A choice in the list replaces the types set for single series from the menu.
    for (Sarja& sarja : sarjat_)
        sarja.tyyppi = tyyppi;
    piirrä();
}

int16_t FlipperGraf::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() != Kaavio)
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    // The hit test works in pixels while x and y arrive in twips. The command list is set before
    // the base handler runs; a series number of 0 or less leaves out the two per-series commands.
    TeePopUpValikot(kaavio().hitAt(QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y))).series);
    return Form::onMouseDown(kontrolli, painike, vaihto, 0, 0);
}

void FlipperGraf::TeePopUpValikot(int dataColumn)
{
    QString komennot = QStringLiteral("Tulosta/Tulosta määrityksen kautta/Kopioi leikepöydälle");
    // "/" separates the commands. The 2D/3D entry names the mode to change to, whereas the two
    // switches keep their text and carry "(check)" while on.
    komennot += kolmiulotteinen_ ? QStringLiteral("/2D grafiikkamuoto") : QStringLiteral("/3D grafiikkamuoto");
    komennot += arvoviivat_ ? QStringLiteral("/(check)Arvoviivat") : QStringLiteral("/Arvoviivat");
    komennot += numeroarvot_ ? QStringLiteral("/(check)Numeroarvot") : QStringLiteral("/Numeroarvot");
    if (dataColumn > 0) {
        const QString sarake = QStringLiteral(" ") + QString::number(dataColumn);
        // For series 2 this adds "/Tyyli viivaksi sarakkeessa 2/Tyyli pylvääksi sarakkeessa 2";
        // sarakeKomennosta reads the number back.
        komennot += QStringLiteral("/") + ViivaksiKomento + sarake + QStringLiteral("/") + PylvääksiKomento + sarake;
    }
    PopupKomentolista = komennot;
    OdotaPois();
}

void FlipperGraf::PopupToimintoSuorita()
{
    Odota();
    const QString& komento = PopupKomento;
    // Whole-text comparison keeps "Tulosta" apart from "Tulosta määrityksen kautta", which begins
    // with the same word; the prefix tests at the end are for commands that carry a number.
    if (komento == QStringLiteral("Tulosta")) {
        tulosta(false);
    } else if (komento == QStringLiteral("Tulosta määrityksen kautta")) {
        tulosta(true);
    } else if (komento == QStringLiteral("Kopioi leikepöydälle")) {
        KaavioLeikepöydälle(kaavio());
    } else if (komento == QStringLiteral("3D grafiikkamuoto")) {
        kolmiulotteinen_ = true;
    } else if (komento == QStringLiteral("2D grafiikkamuoto")) {
        kolmiulotteinen_ = false;
    } else if (komento == QStringLiteral("Arvoviivat")) {
        arvoviivat_ = !arvoviivat_;
    } else if (komento == QStringLiteral("Numeroarvot")) {
        // The sets get the negated old flag, so the flag itself is flipped after the loop. All
        // sets end up alike, whatever they had before.
        for (Sarja& sarja : sarjat_)
            sarja.numeroarvot = !numeroarvot_;
        numeroarvot_ = !numeroarvot_;
    } else if (komento.startsWith(ViivaksiKomento)) {
        sarjalleTyyppi(sarakeKomennosta(komento, ViivaksiKomento), FlipperViiva);
    } else if (komento.startsWith(PylvääksiKomento)) {
        sarjalleTyyppi(sarakeKomennosta(komento, PylvääksiKomento), FlipperPylväs);
    }
    // piirrä reaches into the chart control, so it is skipped when the form is no longer loaded.
    if (isLoaded())
        piirrä();
    ui::uiServices().processEvents();
    OdotaPois();
    PopupValittu = 0;
}

void FlipperGraf::tulosta(bool asetuksinEnsin)
{
    QString kirjoitin;
    if (asetuksinEnsin) {
        QString valinta = OletuskirjoitinValinta;
        // A 0 from the choice ends here without printing. When the choice stays at
        // OletuskirjoitinValinta the printer name stays empty, the same as when printing without
        // the choice.
        if (KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")) == 0)
            return;
        if (valinta.compare(OletuskirjoitinValinta, Qt::CaseInsensitive) != 0)
            kirjoitin = valinta;
    }
    if (!KaavioKirjoittimelle(kaavio(), kirjoitin))
        ErrorShow(QStringLiteral("Grafiikan tulostuksessa"));
}

FlipperGraf& FlipperGrafi()
{
    // Callers share the registry's instance, so an Aloitus on an open window replaces its chart.
    return ui::forms().instance<FlipperGraf>();
}

}  // namespace zelvo
