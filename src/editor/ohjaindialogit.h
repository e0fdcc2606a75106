#pragma once
// The text control's own dialogs: search and replace, font, paragraph and table attributes.

namespace zelvo {

class TekstiOhjain;

// The search dialog, or with `korvaa` the replace dialog, over the control's document.
void EtsiJaKorvaa(TekstiOhjain& ohjain, bool korvaa);

}  // namespace zelvo
