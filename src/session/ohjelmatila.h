#pragma once
// The program's name and its main window, set by the start and read by the windows and the
// program updates.

#include <QString>

namespace zelvo {

namespace ui {
class Form;
}

// The main window, set when the start begins and again by its loading.
inline ui::Form* Pääikkuna = nullptr;
inline QString Ohjelmanimi = QStringLiteral("Zelvo-kirjanpito-ohjelma");

}  // namespace zelvo
