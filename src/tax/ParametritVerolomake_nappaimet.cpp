// The keyboard of the tax-form parameter window: the typing limits of the boxes and grid columns,
// Enter in the form-62 grid moving down a row and in the other grids finishing the cell, and the
// rule grids stepping over heading rows.

#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_rajat.h"
#include "tax/saantoruudukot.h"

#include "core/valitysmuuttujat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t Enter = 13;

void RajaAseta(const Syöttöraja& raja)
{
    if (raja.pituus == 0 && raja.tyyppi == 0)
        return;
    KenttäPituus = raja.pituus;
    KenttäTyyppi = raja.tyyppi;
    KenttäSallitutMerkit = raja.sallitut;
    KenttäIsotKirjaimet = raja.isotKirjaimet ? 1 : 0;
}

bool Otsikkorivi(const grid::GridArray& taulukko, int rivi)
{
    return rivi >= 0 && rivi < int(taulukko.size()) && taulukko[size_t(rivi)].size() > size_t(SääntöKoodisarake)
           && taulukko[size_t(rivi)][SääntöKoodisarake].isEmpty();
}

}  // namespace

void ParametritVerolomake::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    const Sääntöruudukko* r = SääntöruudukkoNimellä(Sääntöruudukot(vuosi_.vuosi), control.Name());
    if (!r || !r->enterSeuraavalleRiville) {
        // Enter finishes the cell being typed in any other grid, as Tab does; the key-press after
        // it is dropped, so that it moves no focus.
        grid::DataGrid* g = control.widgetAs<grid::DataGrid>();
        if (keyCode == Enter && g && g->cellEditor()) {
            g->Update();
            keyCode = 0;
            enterKäsitelty_ = true;
            return;
        }
        Form::onKeyDown(control, keyCode, shift);
        return;
    }
    // Enter moves down a row instead of breaking the line; the key-press after it is dropped.
    if (keyCode != Enter) {
        enterKäsitelty_ = false;
        return;
    }
    grid::DataGrid& g = ruudukko(control.Name());
    if (g.row() >= 0 && g.row() < int(r->rivit.size()) - 1)
        g.setBookmark(g.row() + 1);
    keyCode = 0;
    enterKäsitelty_ = true;
}

void ParametritVerolomake::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    const QString nimi = control.Name();
    if (keyAscii == Enter && enterKäsitelty_) {
        enterKäsitelty_ = false;
        keyAscii = 0;
        return;
    }
    if (const Sääntöruudukko* r = SääntöruudukkoNimellä(Sääntöruudukot(vuosi_.vuosi), nimi)) {
        if (r->enterSeuraavalleRiville) {
            if (keyAscii == Enter || enterKäsitelty_) {
                enterKäsitelty_ = false;
                keyAscii = 0;
                return;
            }
            if (r->otsikkorivi(ruudukko(nimi).row())) {
                ui::uiServices().beep();
                keyAscii = 0;
                return;
            }
        }
        // A grid without a limit passes its keys to no filter.
        if (r->pituus == 0)
            return;
        KenttäPituus = int16_t(r->pituus);
    } else if (nimi == QStringLiteral("Syöttökenttä")) {
        RajaAseta(TekstikentänRaja(control.Index()));
    } else if (control.widgetAs<grid::DataGrid>()) {
        RajaAseta(RuudukonRaja(nimi, control.widgetAs<grid::DataGrid>()->col()));
    }
    Form::onKeyPress(control, keyAscii);
}

// A heading row reached moves the cursor on in the direction it came, turning at either end.
void ParametritVerolomake::otsikkoriviOhita(grid::DataGrid& g, const grid::GridArray& taulukko, int edellinen)
{
    if (AloitusKäynnissä == -1)
        return;
    const int rivi = g.row();
    if (!Otsikkorivi(taulukko, rivi))
        return;
    const int viimeinen = int(taulukko.size()) - 1;
    int uusi = edellinen > rivi ? rivi - 1 : rivi + 1;
    if (edellinen > rivi && rivi <= 1)
        uusi = rivi + 1;
    else if (edellinen <= rivi && rivi >= viimeinen)
        uusi = rivi - 1;
    if (uusi >= 0 && uusi <= viimeinen)
        g.setBookmark(uusi);
}

}  // namespace zelvo
