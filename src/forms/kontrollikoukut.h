#pragma once
// The shared hooks of control events: focus, mouse and keys of every control of every form meet
// the field entry, the key filter, the form-level keys, the right-click menu and the guide texts
// here. LomakeKehysAsenna routes every form's events through them.

#include <QVariant>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// One-shot: -1 lets the next MouseDown reach the menu while no company database is open.
inline int16_t HiiriTapahtumaOhita = 0;

int16_t KontrolliGotFocus(ui::Form& form, ui::Control* kontrolli);
int16_t KontrolliMouseMove(ui::Form& form, ui::Control* kontrolli, int16_t painike, int16_t vaihto);
int16_t KontrolliKeyDown(ui::Form& form, ui::Control* kontrolli, int16_t& näppäin, int16_t vaihto);
int16_t KontrolliKeyPress(ui::Form& form, ui::Control* kontrolli, int16_t& merkki);
int16_t KontrolliLostFocus(ui::Form& form, ui::Control* kontrolli);
// Shows the number of characters typed in the notice line, once, when it is due.
int16_t MerkkimääräNäytä(ui::Form& form, ui::Control& kontrolli);
// The right-click menu; -1 when it ran the form's command. A number -1 as the last argument
// (the skip code) leaves the chosen command to the caller.
int16_t KontrolliMouseDown(ui::Form& form, ui::Control* kontrolli, int16_t painike, int16_t vaihto,
                           const QVariant& ohitus = QVariant());

// Installs the shared hooks of forms and controls into the window layer.
void LomakeKehysAsenna();

}  // namespace zelvo
