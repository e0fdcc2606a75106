#pragma once
// The analysis tools as the form framework and the window openers reach them.

namespace zelvo {

void AnalyysiAsenna();

}  // namespace zelvo
