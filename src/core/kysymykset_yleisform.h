#pragma once
// The general dialog's window: the design controls that the rows use, and the behaviour of its
// own buttons, activation and position slot.

namespace zelvo {

namespace ui {
class Form;
}

// The general dialog's form (the framework's own when it registered one), made on first use.
ui::Form& YleisFormLomake();

}  // namespace zelvo
