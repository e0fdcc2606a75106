#pragma once
// The check of a field's whole value when the user leaves it, and the spin buttons that step a
// date or a number field.

#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

// Non-zero: an empty date is not read as the zero date, and the zero date is refused; cleared
// after every date check.
inline int16_t NollapvmKielletty = 0;
// -1 while LukuRullaa runs.
inline int16_t LukuRullaaKesken = 0;

// Checks KenttäTeksti by KenttäTyyppi (with KenttäMinimi and KenttäMaksimi for kind 2); VirheLippu
// 0 when the value passed. A failed check shows its notice (a time of the wrong length fails
// silently). A number out of range is erased from the field, a short date completed in it.
void KenttäTarkista();

// The spin button of a date field: a day forward (scroll bar below 10) or back.
void PvmRullaa(ui::Control& tekstikenttä, ui::Control& vierityspalkki);
// The spin button ScrollausBar(indeksi) of a number field; both limits 0 mean none.
void LukuRullaa(ui::Form& form, int indeksi, ui::Control& tekstikenttä, double minimi, double maksimi,
                double& askel);

}  // namespace zelvo
