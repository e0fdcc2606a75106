#pragma once
// Text spill and scroll tips of a flex grid: a text wider than its cell runs on over the empty
// cells to its right, and dragging the vertical scroll bar shows a tip for the top row.

#include <QString>

#include <functional>

namespace zelvo::grid {

class FlexGrid;

// Spans every text that does not fit its cell over the empty cells beside it, as far as needed.
void spillTexts(FlexGrid& grid);

// While the vertical scroll bar is dragged, shows the tip of the row at the top of the view; an
// empty tip leaves the tip shown unchanged.
void setScrollTips(FlexGrid& grid, std::function<QString(int row)> tip);

}  // namespace zelvo::grid
