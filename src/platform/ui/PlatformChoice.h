#pragma once
// The program places its windows itself (restored places, the lookup window beside its field),
// which Wayland does not allow. When the desktop offers both Wayland and X11, Qt is asked for X11.

#include <QString>

namespace zelvo::ui {

// Call before the QApplication is made. A platform the user chose (QT_QPA_PLATFORM) is kept.
void preferX11WhenOffered();

// Without a chosen platform and without a desktop display (neither DISPLAY nor WAYLAND_DISPLAY),
// what the program tells before it ends, in Finnish and English; empty when a display is there.
QString missingDesktopNotice(const QString& program);

}  // namespace zelvo::ui
