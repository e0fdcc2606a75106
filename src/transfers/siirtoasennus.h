#pragma once
// Installs the transfers that the additional functions of the main window start.

namespace zelvo {

void SiirrotAsenna();

}  // namespace zelvo
