#pragma once
// Installs the grid hooks of the form framework: which controls are data grids, and their XML
// export from the right-click menu; the quick lookup window that F7 opens; the program's
// number and date formats in flex grids.

namespace zelvo {

void RuudukkoKoukutAsenna();

}  // namespace zelvo
