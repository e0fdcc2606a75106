#pragma once
// Installs the grid hooks of the form framework: which controls are data grids, and their XML
// export from the right-click menu; and the quick lookup window that F7 opens.

namespace zelvo {

void RuudukkoKoukutAsenna();

}  // namespace zelvo
