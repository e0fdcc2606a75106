#pragma once
// Registers the parameters dialog and its opener.

namespace zelvo {

void ParametritAsenna();

}  // namespace zelvo
