#pragma once
// The process-wide flag of a window filling or reading its own controls by program.

#include <cstdint>

namespace zelvo {

// -1 while an editing window fills or reads its controls by program: its change handler does not
// count those changes as the user's edits.
inline int16_t RuutuaTäytetään = 0;

}  // namespace zelvo
