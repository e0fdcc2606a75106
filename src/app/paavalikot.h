#pragma once
// The main window's menu tree: every menu of the main window with its captions and fixed indices,
// and what each item does.

namespace zelvo {

class MuvikForm;

namespace ui {
class Form;
class MenuItem;
}

// Lays the menu tree onto the main window; the window calls it when it builds its controls.
void PäävalikotLuo(MuvikForm& ikkuna);
// Runs the action of a clicked item; false when the item is not one of the menu tree's, or one
// that the window carries out itself (the window list and the quit).
bool PäävalikkoValinta(MuvikForm& ikkuna, ui::MenuItem& kohta);

// The same on any form.
void PäävalikotLomakkeelle(ui::Form& lomake);
bool PäävalikonKohtaSuorita(ui::MenuItem& kohta);

}  // namespace zelvo
