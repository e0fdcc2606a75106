#pragma once
// The Caps Lock state through the X keyboard extension, when the program runs on X11. On any
// other window system the state reads as off and switching it does nothing.

namespace zelvo::ui {

bool capsLockLocked();
void lockCapsLock(bool on);

}  // namespace zelvo::ui
