#pragma once
// The actions of the right-click menu's "Muokkaa" items.

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Sub-item 1 to 10 of "Muokkaa" on the control (a text or list box, or none).
void PopupMuokkaaSuorita(ui::Form& form, ui::Control* kontrolli, int16_t alakohta);

}  // namespace zelvo
