#pragma once
// The Ctrl-key shortcuts of every window: Ctrl (or Ctrl+Alt) and a letter jumps to a main working
// window, "§" to the main window and Ctrl+§ to the list of open windows.

#include <cstdint>

namespace zelvo {

// -1 while the parameters window is open; that window sets it when it loads and clears it when it
// unloads.
inline int16_t ParametriruutuAuki = 0;

// Carries out the shortcut of the code (1-26 Ctrl+letter, 28, 167 "§"); the code becomes 0 when
// the key is swallowed. Nothing happens while no company database is open, nor before its program
// password is given.
void PikavalintaSuorita(int16_t& koodi);

}  // namespace zelvo
