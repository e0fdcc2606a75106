#pragma once
// Laying a window out again when its size changes: every control is moved and scaled from the
// places recorded at load, following the layout flags of its Tag ("/ALAREUNA", "/OIKEAREUNA",
// "/EILEVEYSMUUTOSTA", …), and fonts follow the size when the setting says so.

#include "forms/kontrollitaulukko.h"

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

namespace RunkoTila {
// -1 while a layout pass runs; a resize arriving meanwhile returns at once.
inline int16_t AsetteluKäynnissä = 0;
}  // namespace RunkoTila

// A layout pass. NäkyvänäAsettelu 0 keeps the window from repainting during the pass, 1 lays it
// out as it stands. Always 0.
int16_t FormResizeYleinen(ui::Form& form, Kontrollitaulukko& taulukko, int16_t NäkyvänäAsettelu);
// Corrects one dimension below its minimum (the width first): -1 when it did, else 0.
int16_t FormVähimmäiskoko(ui::Form& form, int32_t minimileveys, int32_t minimikorkeus);

}  // namespace zelvo
