#pragma once
// The "Tulosta" of query and browse windows: the records of the window's grid printed as a table
// into the preview, landscape, under the window's caption, with a cancellable progress window.

#include <QString>

namespace zelvo {

namespace grid {
class DataGrid;
}
namespace ui {
class Form;
}

// The grid's recordset from its first record: at most the field positions 0 to 9, hidden fields
// left out; each column as wide as 1.5 times the grid column at its position, headed by that
// column's caption. Currency through SummaMuoto, dates through PvmMuoto, the rest as KenttäArvo
// gives them. The parameter text's section "Yhteissummat", key "Kentät" may list fields (","
// separated, exact names) whose sums are printed under the table. An empty recordset gives the
// warning "Ei tulostettavia tietoja" and no print.
void TaulukkoTulosta(ui::Form& ikkuna, grid::DataGrid& taulukko, const QString& parametrit);

}  // namespace zelvo
