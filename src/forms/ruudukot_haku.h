#pragma once
// The F7 search of a grid bound to a recordset (Ctrl+F7 goes on after the last hit), and moving a
// grid to a row.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}
namespace jet {
class Recordset;
}
namespace grid {
class DataGrid;
}

// On F7 asks for a text (kept by the caller trimmed and in upper case) and searches the records
// from the first one; Ctrl+F7 goes on after the current record. A text with any of "?*[]#" is a
// pattern that a whole value must match; any other is looked for anywhere in a value. The fields
// searched are the grid's selected columns, else all. -1 when the key was handled (it is then 0).
int16_t TaulukkoEtsi(ui::Form& form, int16_t& näppäin, int16_t vaihto, jet::Recordset& tietue,
                     QString& etsittävä, grid::DataGrid& taulukko);

// Makes the row current; false when the grid has no such row.
bool TaulukkoKirjanmerkki(grid::DataGrid& taulukko, int16_t rivi);

}  // namespace zelvo
