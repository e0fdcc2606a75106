#pragma once
// Showing, hiding and unloading windows; the question before a window with unsaved changes closes;
// closing the other windows before an operation, or all of them before the program ends; and the
// list of open windows to jump to.

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// -1 while a close-all may go on; a window that refuses to close sets it to 0.
inline int16_t RuudutSuljettu = -1;
// -1 while a close-all unloads windows.
inline int16_t RuutujenSulkeminenKäynnissä = 0;
// -1 while FormNäytä shows a window modally because a modal window was open.
inline int16_t ModaaliNäyttöKäynnissä = 0;
// The window chosen in the window list; the caller gives it the focus.
inline ui::Form* AktivoitavaForm = nullptr;

void FormNäytäModaalisena(ui::Form& form);
void FormNäytä(ui::Form& form);
int16_t FormNäytäOnnistui(ui::Form& form);
void FormPiilota(ui::Form& form);
void FormSulje(ui::Form& form);
void FormPura(ui::Form& form);
void KontrolliEnabled(ui::Control& kontrolli, int16_t käytössä);

// For a form's QueryUnload: asks before a visible window with unsaved changes (its Talleta, else
// Ok, button enabled) closes; a No sets Cancel and stops a running close-all.
void MuutosHylätäänkö(ui::Form& form, int16_t& cancel, int16_t unloadMode = 0);
// The same question for a form that keeps its changed state itself: true when the user lets the
// changes go; a No sets Cancel and stops a running close-all.
bool MuutosHylätäänköKysy(ui::Form& form, int16_t& cancel);

// -1 when the user chose a window (it is in AktivoitavaForm), 0 when cancelled.
int16_t IkkunaanSiirry();
// Closes all windows but the main, field-help, guide and info windows; the caller tests
// RuudutSuljettu.
void MuutRuudutSulje();
// Closes all windows but the main window, and every open file: -1 when all closed, 0 when a
// window refused.
int16_t KaikkiRuudutSulje();

}  // namespace zelvo
