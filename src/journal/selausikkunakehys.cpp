/*
 * Gives the grid windows derived from it a common life cycle: build the controls, bind the grid to
 * Data1 on load, run a query, lay out the result and show the right-click menu. A derived window's
 * TiedotTaulukkoon passes its SQL to kyselyAja and goes on to taulukkoMuotoile only when that
 * returned rows. Mouse presses are handled in two places: onMouseDown chooses the current row, and
 * an event filter on the grid's viewport keeps presses outside the data rows from the grid itself.
 */
#include "journal/selausikkunakehys.h"

#include "core/ikkunapaikat.h"
#include "forms/kyselyform.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/ruudukot_hiiri.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QMouseEvent>

namespace zelvo {

namespace {

constexpr int16_t OikeaPainike = 2;

// A negative row, as from a hit test that finds none, fails the first comparison.
bool onTietorivi(const grid::FlexGrid& taulukko, int rivi)
{
    return rivi >= taulukko.FixedRows() && rivi < taulukko.Rows() && !taulukko.isSubtotalRow(rivi);
}

// Keeps the mouse's presses and double clicks on the headings, a totals row or below the rows from
// the grid, which would make the row under them current. Watching the viewport before the form
// does, it sees each of them after the form has had its MouseDown or DblClick.
class VainTietorivitValitaan : public QObject {
public:
    // The grid is also the parent, so Qt deletes the filter along with it.
    explicit VainTietorivitValitaan(grid::FlexGrid& taulukko) : QObject(&taulukko), taulukko_(taulukko)
    {
        taulukko.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        // True stops the event before the grid gets it; other event types, releases included, have
        // already been let through.
        return !onTietorivi(taulukko_, taulukko_.rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
    }

private:
    grid::FlexGrid& taulukko_;
};

}  // namespace

Selausikkunakehys::Selausikkunakehys(const QString& nimi, const QString& otsikko, int16_t ikkunapaikka)
    : Form(nimi), ikkunapaikka_(ikkunapaikka), otsikko_(otsikko)
{
    WinParamNro = ikkunapaikka;
}

ui::Control& Selausikkunakehys::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::FlexGrid& Selausikkunakehys::FlexKontrolli() const
{
    return *c(QStringLiteral("FlexKontrolli")).widgetAs<grid::FlexGrid>();
}

void Selausikkunakehys::kehysRakenna(int leveys, int korkeus, int ylä)
{
    setWidth(leveys);
    setHeight(korkeus);
    auto* taulukko = new grid::FlexGrid;
    // Qt calls the filter installed last first, so this one has to be in place before
    // addWidgetControl for the form to be served ahead of it.
    new VainTietorivitValitaan(*taulukko);  // before the form watches the grid
    ui::Control& ruudukko = addWidgetControl(taulukko, QStringLiteral("FlexKontrolli"));
    ruudukko.Tag = QStringLiteral("/EiFontMuutos");
    // With a window of 11000 by 7500 and ylä 600 the grid is 10640 by 6000 and ends at 6600, which
    // leaves 100 above the notice line at 6700.
    ruudukko.Move(120, ylä, leveys - 360, korkeus - ylä - 900);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, korkeus - 800, leveys - 360, 300);
}

void Selausikkunakehys::onLoad()
{
    setCaption(otsikko_);
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, ikkunapaikka_);
    FlexPerusasetukset(FlexKontrolli());
    // Binding comes before omatLataukset, since a window may run its first query there.
    Data1.sido(&FlexKontrolli());
    omatLataukset();
}

void Selausikkunakehys::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, ikkunapaikka_);
}

bool Selausikkunakehys::kyselyAja(const QString& sql)
{
    ViimeisinSqlKysely = sql;
    Data1.RecordSource = sql;
    Data1.Parameters.clear();
    // The heading row counts in Rows, so only a second row means that data was found.
    return Data1.Refresh() && FlexKontrolli().Rows() > 1;
}

// Call only after a query that succeeded, as the recordset is dereferenced for its field types.
// Columns are sized last so that the widths fit the formatted values; column 0 is not sized.
void Selausikkunakehys::taulukkoMuotoile(std::initializer_list<int> yhdistettävät)
{
    grid::FlexGrid& taulukko = FlexKontrolli();
    c(QStringLiteral("FlexKontrolli")).setVisible(true);
    taulukko.setMergeCells(grid::FlexGrid::MergeFree);
    for (int sarake : yhdistettävät)
        taulukko.setMergeCol(sarake, true);
    taulukko.applyMerge();
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(*Data1.Recordset(), taulukko, muistio);
    for (int sarake = 1; sarake < taulukko.Cols(); ++sarake)
        taulukko.autoSizeColumn(sarake);
}

int16_t Selausikkunakehys::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("FlexKontrolli") || (!kaikkiPainikkeet && button != OikeaPainike))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& taulukko = FlexKontrolli();
    const QPoint solu = FlexSoluHiirenAlla(taulukko, x, y);
    HiirenSarake = solu.x();
    HiirenRivi = solu.y();
    // Only a data row becomes current; the grid itself never hears of a press elsewhere.
    if (onTietorivi(taulukko, HiirenRivi))
        taulukko.setCurrentCell(HiirenRivi, qMax(1, taulukko.currentColumn()));
    if (kaikkiPainikkeet)
        ui::uiServices().processEvents();
    // The window's commands are set afresh before each menu, because the call below takes no list
    // as an argument.
    PopupKomentolista = omatKomennot();
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, Data1.Recordset(), taulukko, HiirenSarake);
}

}  // namespace zelvo
