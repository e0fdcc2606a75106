#pragma once
// The opening balances window "Alkusaldojen syöttö/muutos": every account of the chart in one
// editable grid, in chart order. A typed amount is converted into the other currency at once, an
// opening balance recomputes the year balances, and a changed row is written to Tilit when the
// cursor leaves it (or the window closes). "Täsmäytä summat" recomputes every year balance.

#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <set>

namespace zelvo {

namespace grid {
class DataGrid;
}

inline const QString AlkusaldojenSyöttöNimi = QStringLiteral("AlkusaldojenSyöttö");

class AlkusaldojenSyöttö : public ui::Form, public ui::PopupToiminnot {
public:
    AlkusaldojenSyöttö();

    void Aloitus();
    // Reads the chart and the entry sums into the grid again.
    void SqlKyselyTee();
    void PopupToimintoSuorita() override;
    // Recomputes and writes the year balances of every posting account.
    void VuosisummatTäsmäytä();
    // Writes the changed rows not yet written; false when the database refused.
    bool MuutoksetTalleta();

    grid::DataGrid& AlkusaldoGrid() const;
    // The rows the grid shows.
    grid::GridArray Alkusaldot;

protected:
    void build() override;
    void onLoad() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    // The row's cell was written in place of the text `korvattu`.
    void sarakePäivitetty(int sarake, int rivi, const QString& korvattu);
    void riviVaihtui(int edellinenRivi, int edellinenSarake);

    std::set<int> muutetutRivit_;
    bool täsmäytysKäynnissä_ = false;
    bool sarakemuutosKäsittelyssä_ = false;
    bool enterKäsitelty_ = false;
    int ohituksia_ = 0;
};

}  // namespace zelvo
