#pragma once
// Start-up wiring of the print output: the preview window and the printer settings dialog under
// their names (the dialog also as a window opener), the preview's part of every print job, the company fields of the page header, and
// the form framework's print commands (a window's image on the printer, a text to the preview), and
// the grid menus' exports, letters and chart.

namespace zelvo {

void TulostusAsenna();

}  // namespace zelvo
