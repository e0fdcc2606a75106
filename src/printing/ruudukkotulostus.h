#pragma once
// Grids on paper: a flex grid or a data grid as a table in the print preview, its columns as wide
// as on the screen, its cells passed as they are (so "|" and ";" in the data stay in their cell).

#include "platform/print/TableData.h"

#include <QString>

namespace zelvo {

namespace grid {
class DataGrid;
class GridCells;
}  // namespace grid

// The grid's rows as a table: a flex or list grid every row (the fixed rows are its headings), a data grid
// its column captions and then its rows. Columns of no width are left out.
print::TableData FlexTaulukoksi(const grid::GridCells& taulukko);
print::TableData DataGridTaulukoksi(const grid::DataGrid& taulukko);

// A preview job of one table under a title.
void TaulukkoEsikatseluun(const QString& otsikko, print::TableData taulukko);

}  // namespace zelvo
