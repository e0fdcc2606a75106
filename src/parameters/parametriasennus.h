#pragma once
// Registers the parameters dialog, the group-name maintenance window and the comparison-period
// window with their openers.

namespace zelvo {

void ParametritAsenna();

}  // namespace zelvo
