#pragma once
// The order list "Tulostusjärjestys" of the print-selection dialog: "Oletus" and the orders a
// print may choose from.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

// Fills the dialog's order list: "Oletus", then the order choices (a comma-separated list, "+"
// joining the fields of one choice, shown with commas), or without choices the order of each of
// the first `rivejä` question rows (its label's Tag, else its caption). The item equal to the
// current order in any letter case is selected (the last such), else "Oletus".
void TulostusjärjestysComboon(ui::Form& dialogi, const QString& nykyinen, int16_t rivejä, const QString& valinnat);

}  // namespace zelvo
