#pragma once
// The user-defined forms join the program: the script language's windows and variables, the
// openers of the own forms, the main window's own icons and the own-list menu.

namespace zelvo {

void OmatLomakkeetAsenna();

}  // namespace zelvo
