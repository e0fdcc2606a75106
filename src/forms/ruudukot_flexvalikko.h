#pragma once
// The right-click menus of flex grids: the browse-grid menu (printing, exports, subtotal columns,
// row heights, merging, the dispatcher's own items) and the report-grid menu (printing, exports,
// the chart). Each adds its items to the form's command list, shows the shared menu, lets the
// form act on its own commands first and then runs a grid command.

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class FlexGrid;
}
namespace ui {
class Form;
}

// What the grid commands hand to the print output: the grid printed to the screen preview under
// a title, and the data source's records exported, printed as letters or drawn as a chart.
// Installed by the print output; a command whose hook is missing shows that it is not available.
struct FlexValikkoKoukut {
    std::function<void(const QString& otsikko, grid::FlexGrid& taulukko)> tulosta;
    std::function<void(jet::Recordset& tietue)> exceliin;
    std::function<void(jet::Recordset& tietue)> wordiin;
    std::function<void(jet::Recordset& tietue)> rtfKirjeet;
    std::function<void(jet::Recordset& tietue)> tabTiedostoon;
    std::function<void(jet::Recordset& tietue)> grafiikka;
};
FlexValikkoKoukut& flexValikkoKoukut();

// The browse-grid menu for a MouseDown on the grid at x, y (twips from the grid's corner, as the
// event gives them). sarake gets the clicked column; ryhmittely holds the grouping columns (","
// separated). 1 when the grouping columns changed (the caller then rebuilds the subtotals), 0
// otherwise.
int16_t FlexPopupValikko(ui::Form& form, int16_t painike, int16_t vaihto, double x, double y, jet::Recordset* tietue,
                         grid::FlexGrid& taulukko, int& sarake, QString& ryhmittely);
// The report-grid menu; the data source may be missing (then only printing is offered). Always 0.
int16_t FlexPopupValikkoRaportti(ui::Form& form, int16_t painike, int16_t vaihto, double x, double y,
                                 jet::Recordset* tietue, grid::FlexGrid& taulukko, int& sarake);

}  // namespace zelvo
