#pragma once
// The shared handling of a window's own events: a mouse press on its surface, outside its controls,
// offers the window's commands in the shared right-click menu, as a press on one of its controls
// does; a released key keeps the shift state.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

// For a form's onFormMouseDown: puts `komennot` into `PopupKomentolista` and runs the common
// mouse-down hook with no control (a right click shows the menu). The hook's answer: -1 when a
// chosen command ran.
int16_t IkkunanPinnanKomennot(ui::Form& form, const QString& komennot, int16_t painike, int16_t vaihto);

// For a form's onKeyUp: the key handler runs with no control and key code 0, which keeps the shift
// state the released key left behind for the commands that look at it.
int16_t KontrolliKeyUp(ui::Form& form, int16_t vaihto);

}  // namespace zelvo
