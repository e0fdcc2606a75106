#pragma once
// The calculator keys: F9 starts the desktop calculator with the active field's number on the
// clipboard; Ctrl+Enter presses the button that the active window named for it (LaskinKohde).

#include <QStringList>
#include <cstdint>

namespace zelvo {

// Calculator programs tried in order, by absolute path; the first one found is started.
inline QStringList LaskinOhjelmat{
    QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
    QStringLiteral("/usr/bin/galculator"), QStringLiteral("/usr/bin/mate-calc"),
    QStringLiteral("/usr/bin/qalculate-gtk"), QStringLiteral("/usr/bin/xcalc")};

// Acts on F9 without modifiers and on Ctrl+Enter; other keys pass untouched. A handled key is
// consumed (key and shift become 0) when something was handed on.
void LaskinKäynnistä(int16_t& näppäin, int16_t& vaihto);

}  // namespace zelvo
