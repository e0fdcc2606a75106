#pragma once
// Value placeholders of a rich text: "|<", a formula, ">|". Each is replaced by the formula's
// value, in the character format of the placeholder's start. The rich-text editor and the RTF
// letters fill their texts with it.

#include <cstdint>

class QTextDocument;

namespace zelvo {

// Fills every placeholder; a formula naming marks or euros ("mk", "euro") is a money amount
// unless it holds "!". A placeholder without its ">|" shows "Muutettavan kentän loppukohta
// puuttuu" and ends the filling there. Values put in are not searched again. Returns 0.
int16_t RtfVakiotKorvaa(QTextDocument& dokumentti);

}  // namespace zelvo
