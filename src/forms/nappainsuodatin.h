#pragma once
// The key filter: every character typed into a field passes here before the control receives it.
// It reads the field description (forms/kenttakuvaus.h) and NäppäinKoodi, and leaves in NäppäinKoodi
// the code the control receives (0 = swallowed); refused characters get a notice and a beep.

namespace zelvo {

void NäppäinKäsittele();

}  // namespace zelvo
