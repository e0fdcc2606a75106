#pragma once
// The main window's menu tree: every menu of the main window with its captions and fixed indices,
// and what each item does.

namespace zelvo {

class MuvikForm;

namespace ui {
class MenuItem;
}

// Lays the menu tree onto the main window; the window calls it when it builds its controls.
void PäävalikotLuo(MuvikForm& ikkuna);
// Runs the action of a clicked item; false when the item is not one of the menu tree's.
bool PäävalikkoValinta(MuvikForm& ikkuna, ui::MenuItem& kohta);

}  // namespace zelvo
