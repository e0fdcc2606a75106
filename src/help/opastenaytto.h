#pragma once
// Showing the guide row that the service found for an event: the short text in the window's notice
// line, the control's tooltip and the rich-text guide in the info window, as the company's
// settings allow; and clearing them for a control without guides.

#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace ui {
class Form;
class Control;
}  // namespace ui

// The fields of the recordset's current row for an event (1 focus, 2 mouse move, 3 mouse down).
void OpasteRiviNäytä(ui::Form& formi, ui::Control* kontrolli, int16_t eventTyyppi, jet::Recordset& rivi);
// No guide for the control: the notice line cleared (unless a notice is fresh) and the info
// window moved away.
void OpasteEiRiviä(ui::Form& formi);

}  // namespace zelvo
