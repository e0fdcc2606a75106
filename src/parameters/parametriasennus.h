#pragma once
// Registers the parameters dialog and the group-name maintenance window with their openers.

namespace zelvo {

void ParametritAsenna();

}  // namespace zelvo
