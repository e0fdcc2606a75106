#pragma once
// The values an account brought in from a file gets before the file's own columns are written over
// them: zero kinds and balances and empty texts, so that the statements, the checks and the entry
// windows take it as an account of their own.

#include <QString>

#include <cstdint>

namespace zelvo {

// Into the slot's record being added (a Tilit record); false after the error box.
bool UudenTilinOletuksetAseta(int16_t paikka);

}  // namespace zelvo
