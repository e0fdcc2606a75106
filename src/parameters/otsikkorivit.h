#pragma once
// The cursor rule of the account grids whose heading, caption and total rows take no input: a
// cursor that lands on such a row goes on in the direction it came from, and turns back at either
// end of the chart.

namespace zelvo {

// The row the cursor goes on to from the heading row rivi, reached from the row edellinen (0 to
// viimeinen); -1 when there is nowhere to go (a chart of one row).
int OtsikkoriviltäSeuraava(int edellinen, int rivi, int viimeinen);

}  // namespace zelvo
