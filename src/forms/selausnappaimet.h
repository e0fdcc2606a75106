#pragma once
// F7 in the fields of maintenance windows: the quick lookup of a search field, or a typed text
// sought through the records of the field's table (Ctrl+F7 goes on after the last hit).

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Opens the quick lookup window with its parameter text, the calling window and the control that
// receives the choice; installed by the lookup window.
inline std::function<void(const QString& parametrit, ui::Form& form, ui::Control& paluukontrolli)> PikaselausKoukku;

// -1 when it searched (found or not) or opened the quick lookup, else 0. On a hit the table stays
// on the record and the return control gets its return field's value.
int16_t TauluEtsi(ui::Form& form, int16_t& näppäin, int16_t vaihto, int16_t& paikka, QString& etsittävä,
                  const QString& paluukenttä, ui::Control& paluukontrolli, const QString& etsintäkentät,
                  ui::Control* valinnainenPaluukontrolli = nullptr, const QString& parametrit = QString());

}  // namespace zelvo
