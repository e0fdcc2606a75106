#pragma once
// Keys the program types into itself, and the keyboard state: the modifier keys held down and the
// Caps Lock state, which sending keys never changes.

#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Control;
}

// -1 while NäppäimetLähetä runs; a call meanwhile sends nothing.
inline int16_t NäppäimetLähetäKesken = 0;
// -1 while the program types a text into a field; the key filter then offers no shortcuts.
inline int16_t NäppäinLähetysKäynnissä = 0;

// The Caps Lock byte of the keyboard state (bit 0 on, bit 7 held down). The desktop part installs
// these where the window system lets a program read and set the lock; without them the state
// reads as 0 and setting it does nothing.
inline std::function<uint8_t()> CapsLockLue;
inline std::function<void(uint8_t)> CapsLockAseta;

// Types a key sequence in the key notation into the focused control. Without the flag the text is
// escaped first ("(" ")" "%" "+" typed as themselves) and the escaped text is left in the
// caller's variable; a non-zero flag sends it as it stands.
void NäppäimetLähetä(QString& näppäimet, int16_t lippu = 0);
void NäppäimetLähetä(const QString& näppäimet, int16_t lippu);
// The escaping of NäppäimetLähetä.
QString NäppäimetSuojaa(const QString& teksti);

// Types a text (a paste) into the control as characters: each passes the control's key handlers
// and the key filter as a typed character, and is never read as a key command. Line breaks go
// only into multi-line fields.
void TekstiNäppäile(ui::Control& kontrolli, const QString& teksti);

// The Shift state held down now: 1 Shift, 2 Ctrl, 4 Alt, added.
int16_t VaihtonäppäimetTila();
// The Caps Lock byte, 0 when the keyboard state is not to be read.
int16_t CapsLockTila();
// Switches Caps Lock over (the key filter's case correction).
void CapsLockVaihda();

}  // namespace zelvo
