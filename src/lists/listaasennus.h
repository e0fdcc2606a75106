#pragma once
// Start-up wiring of the list engine: the opener "TkTulostus" by which menus, shortcuts, popups
// and requests print lists.

namespace zelvo {

void ListatAsenna();

}  // namespace zelvo
