#pragma once
// The grid menus' commands that take a grid's records out of the program: the TAB file, the
// spreadsheet and word-processor copies, the RTF letters and the chart.

namespace zelvo {

void RuudukkoVientiAsenna();

}  // namespace zelvo
