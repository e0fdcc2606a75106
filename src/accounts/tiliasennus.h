#pragma once
// The chart of accounts' windows as the menus, shortcuts and requests open them by name.

namespace zelvo {

void TilitAsenna();

}  // namespace zelvo
