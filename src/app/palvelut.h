#pragma once
// Connects the layers at start-up: every hook that a lower layer calls up through is installed here.

namespace zelvo {

void PalvelutAsenna();

}  // namespace zelvo
