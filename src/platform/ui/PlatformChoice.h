#pragma once
// The program places its windows itself (restored places, the lookup window beside its field),
// which Wayland does not allow. When the desktop offers both Wayland and X11, Qt is asked for X11.

namespace zelvo::ui {

// Call before the QApplication is made. A platform the user chose (QT_QPA_PLATFORM) is kept.
void preferX11WhenOffered();

}  // namespace zelvo::ui
