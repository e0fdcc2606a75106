#pragma once
// Registers the parameters dialog, the group windows and the comparison-period
// window with their openers.

namespace zelvo {

void ParametritAsenna();

}  // namespace zelvo
