#pragma once
// Installs the program update's windows and the start-up's check of a new updater.

namespace zelvo {

void OhjelmapäivitysAsenna();

}  // namespace zelvo
