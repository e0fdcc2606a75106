#pragma once
// The shared hooks of a form's own events (Load, Activate, Deactivate), the form's extras file,
// and the small tests that the framework uses everywhere.

#include "forms/kontrollitaulukko.h"
#include "platform/ui/Control.h"

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

// Keeps the window on the screen, reads its extras file, records its layout and puts the company
// name into its caption. 0 when it ran to the end, -1 when an error ended it.
int16_t FormLoadYleinen(ui::Form& form, Kontrollitaulukko& taulukko);
// The form's caption without the company name that FormLoadYleinen may have put in front of it:
// the name by which windows such as the analysis browses are found.
QString OtsikkoIlmanYrityksenNimeä(const ui::Form& form);
void FormActivateYleinen(ui::Form& form);
void FormDeactivateYleinen(ui::Form& form);
// A dialog that ends lets go of the Ctrl+Enter target when it is one of its own buttons, so that
// Ctrl+Enter in the window in use again is that window's own.
void LaskinKohdeVapauta(const ui::Form& form);

// Reads the form's extras file ("<Name>.FLM" in the program folder): the "ikoni" lines add the
// main window's own toolbar buttons. -1 when the file was read to its end, 0 when there is none or
// an error stopped it.
int16_t FormLisämäärityksetLue(ui::Form& form);

// -1 when the focused control of the active form is a cancel button (Cancel set, or "ESC" in its Tag).
int16_t OnkoPeruutusKontrolli();
// -1 when the remembered control still exists.
int16_t OnkoTagia(const ui::ControlRef& kontrolli);
int16_t OnkoAktiivinenForm(const ui::Form& form);
// -1 when the form is loaded and visible; never loads it.
int16_t OnkoFormNäkyvissä(const ui::Form* form);

// The primary screen's size in twips.
int32_t NäytönLeveys();
int32_t NäytönKorkeus();

// The setting ParFormFontSizemuutos: 0 nothing follows the window size, 1 places and sizes, 2 also
// fonts; 2 while no database is open.
int16_t FonttikokomuutosAsetus();

}  // namespace zelvo
