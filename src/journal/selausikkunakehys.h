#pragma once
// The frame of the read-only grid windows over saved data (VAT runs, entry sums, saving
// statistics): a query data source bound to a grid with the notice line below it, the window's
// place kept in its slot, one refresh that the choices call, the shared tail that lays the grid
// out, and the grid's right-click menu with the shared prints and exports and the window's own
// commands.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <initializer_list>

namespace zelvo {

namespace grid {
class FlexGrid;
}

class Selausikkunakehys : public ui::Form, public ui::PopupToiminnot {
public:
    Selausikkunakehys(const QString& nimi, const QString& otsikko, int16_t ikkunapaikka);

    // Rebuilds the query from the choices, runs it and lays the grid out.
    virtual void TiedotTaulukkoon() = 0;

    grid::FlexGrid& FlexKontrolli() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    Datakontrolli Data1;
    // The grid row and column under the mouse at the last mouse-down in the grid.
    int HiirenRivi = -1;
    int HiirenSarake = -1;

protected:
    // The grid from `ylä` twips down and the notice line under it, in a window of that size.
    void kehysRakenna(int leveys, int korkeus, int ylä);
    // The window's own load steps, after the frame's.
    virtual void omatLataukset() {}
    // The window's own commands for the right-click menu ("/"-separated).
    virtual QString omatKomennot() const { return QString(); }

    // Gives the SQL text to the data source and the SQL window's recall, and runs it. False when
    // it returned no row (or was refused).
    bool kyselyAja(const QString& sql);
    // After a query with rows: the grid shown, equal adjacent cells merged in the columns given,
    // formats by field type, and the data columns sized to their contents.
    void taulukkoMuotoile(std::initializer_list<int> yhdistettävät);

    // Whether every mouse button runs the grid's menu steps (else only the right one) and the
    // events are let through before the menu.
    bool kaikkiPainikkeet = true;

    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    // A press on the grid makes the row under it current only when it is a data row; on the
    // headings, a totals row or below the rows the current row stays where it was.
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    int16_t ikkunapaikka_;
    QString otsikko_;
};

}  // namespace zelvo
