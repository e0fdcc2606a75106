#pragma once
// The shared right-click menu. A form puts its own commands into PopupKomentolista ("/"-separated
// items; "(check)" in front shows a check mark, a character 0 in an item disables it, a last item
// "Alavalikko:caption:item|item…" is a submenu); the menu adds its built-in items ("Kentän ohje",
// "Siirry", "Muokkaa"), runs those itself and hands a chosen form command back in PopupKomento,
// PopupAlakomento and PopupValittu for the form's PopupToimintoSuorita.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

inline QString PopupKomento;
inline QString PopupAlakomento;
// The position chosen; after a form command its 1-based place among the form's items (20 for the
// submenu). The form's PopupToimintoSuorita sets it back to 0.
inline int16_t PopupValittu = 0;
// The sub-item chosen under "Siirry", "Muokkaa" or the submenu (from 1); 0 = none.
inline int16_t PopupValinta = 0;
// -1 while the menu is shown.
inline int16_t PopupValikkoAuki = 0;

// The menu as it is shown: positions 1 to 20 (index 0 is position 1). 1 "Kentän ohje", 2 "Siirry",
// 3 "Muokkaa", 4-19 the form's items, 20 the form's submenu; a form without a submenu whose items
// are more than sixteen has its items from the sixteenth on in position 20 ("Muut komennot").
struct PopupKohta {
    QString teksti;
    bool näkyvä = false;
    bool käytössä = true;
    bool valittu = false;  // the check mark
    std::vector<PopupKohta> alakohdat;
};
inline constexpr int PopupPaikkoja = 20;
inline constexpr int PopupOmiaEnintään = 16;
inline constexpr int PopupAlakohtiaEnintään = 10;
using PopupValikko = std::array<PopupKohta, PopupPaikkoja>;

// Shows the menu and waits for it to close; false when it could not be shown. A chosen top item i
// sets valittu = i (opening a submenu counts), sub-item j of item 2, 3 or 20 sets valittu to that
// item and valinta = j; a dismissed menu leaves both as they are.
class PopupIsäntä {
public:
    virtual ~PopupIsäntä() = default;
    virtual bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t& valinta) = 0;
};
// Installs the host (not owned); nullptr returns to the Qt menu.
void PopupIsäntäAseta(PopupIsäntä* isäntä);
PopupIsäntä& popupIsäntä();

// Shows the menu for a plain right click (button 2, no Shift/Ctrl/Alt). -1 when it was shown and
// "Kentän ohje" was not chosen: the caller then runs the form's PopupToimintoSuorita.
int16_t PopupValikkoNäytä(ui::Form& form, ui::Control* kontrolli, int32_t ohjeliput, int32_t ohjenumero,
                          int16_t painike, int16_t vaihto);

}  // namespace zelvo
