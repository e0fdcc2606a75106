#pragma once
// A right click on a window's own surface, outside its controls, offers the window's commands in
// the shared right-click menu, as a right click on one of its controls does.

#include <QString>

#include <functional>

namespace zelvo {

namespace ui {
class Form;
}

// From now on a right click on the form's surface puts the command list that `komennot` gives into
// `PopupKomentolista` and shows the menu with no control; clicks on the controls are left to them.
void IkkunanPinnanKomennot(ui::Form& form, std::function<QString()> komennot);

}  // namespace zelvo
