#pragma once
// The flex-grid cell under a form's MouseDown. The form hears of the press before the grid does,
// so the grid's own MouseRow and MouseCol still tell of the previous one; the event's position
// is used instead.

#include <QPoint>

namespace zelvo {

namespace grid {
class FlexGrid;
}

// The column (x) and the row (y) under x, y (twips from the grid's corner, as the MouseDown gives
// them); -1 where there is none.
QPoint FlexSoluHiirenAlla(const grid::FlexGrid& taulukko, double x, double y);

}  // namespace zelvo
