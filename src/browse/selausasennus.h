#pragma once
// Joins the browse windows to the program: the opener of the generic browse window, the refresh of
// a table's browse window after a save, and the column types that the filter dialog asks.

namespace zelvo {

void SelausAsenna();

}  // namespace zelvo
