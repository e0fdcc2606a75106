#pragma once
// The wait cursor: the hourglass while the program is busy, and a short wait that keeps the window
// system serving events.

#include <cstdint>

namespace zelvo {

// The pointer the program last set: 11 hourglass, 0 normal.
inline int16_t KursoriTila = 0;
// Non-zero while a window is being opened: the hourglass then stays on.
inline int16_t RuutuAvautumassa = 0;

// Shows the hourglass.
void Odota();
// Restores the normal pointer, unless a window is being opened.
void OdotaPois();
// Waits the given seconds, serving the event queue meanwhile.
void Pysahdy(float sekunnit);

}  // namespace zelvo
