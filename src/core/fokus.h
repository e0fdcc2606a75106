#pragma once
// The focus guard: the shared code moves the keyboard focus through FokusAseta, which refuses while
// a browse fills its list, when more than eleven moves pile up within two seconds (a loop of
// focus events between windows), and once after a burst of OK boxes.

#include <array>
#include <cstdint>

namespace zelvo {

namespace ui {
class Control;
}

namespace RunkoTila {
// Times of day of the last eleven focus moves, as a ring.
inline std::array<float, 11> FokusAjat{};
inline int16_t FokusIndeksi = 0;
}  // namespace RunkoTila

// Gives the control the focus unless the guard refuses; never reports an error.
void FokusAseta(ui::Control* kontrolli);

}  // namespace zelvo
