#pragma once
// What happens around a field: entering it (whole text selected, the focus-loop guard), the
// form-level keys that every key-down passes, and Up/Down of combo boxes as field moves.

#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zelvo {

namespace ui {
class Form;
}

// The control that got the focus last, and its text at that moment.
inline ui::ControlRef KenttäKontrolli;
inline QString KenttäTekstiTullessa;
// The Shift state and key code of the latest key-down.
inline int16_t ViimeisinVaihtotila = 0;
inline int16_t NäppäinViimeisin = 0;
// -1 makes RuutuNäppäin ignore the next key-down.
inline int16_t RuutuNäppäinOhita = 0;
// Non-zero while the choice list's grid passes a key-down here: arrows stay arrows.
inline int16_t NuoletSelausruudussa = 0;
// -1 asks the next resize to lay the window out at its recorded places.
inline int16_t PerusasetusPalautetaan = 0;

// The focus guard: the times of the latest focus entries in centiseconds (at most 51) and the
// latest one. Measured on a clock that never goes back, so midnight is no focus loop.
inline std::vector<int64_t> FokusHistoria;
inline int64_t FokusAika = 0;

void KenttäänTulo();
// The form-level key handler: key code and Shift state (1 Shift, 2 Ctrl, 4 Alt) of a key-down;
// the code becomes 0 for keys it consumed.
void RuutuNäppäin(int16_t& näppäin, int16_t& vaihto);
// Up and Down in a combo box move to the previous and next field: -1 then, else 0.
int16_t NuoliTabiksi(ui::Form& form, ui::Control* kontrolli, int16_t& näppäin);

// The case cycle of Ctrl+U and the letter spacing of Ctrl+Shift+U.
QString KirjainkokoVaihda(const QString& teksti);
QString HarvennusVaihda(const QString& teksti);

// Puts a window back to its recorded layout (Ctrl+Shift+W and the popup entry), and shrinks it by
// 20 % laid out once (Ctrl+Alt+Shift+W and the popup entry).
void RuutuPerusasetukseen(ui::Form& form);
void RuutuPienennä(ui::Form& form);

}  // namespace zelvo
