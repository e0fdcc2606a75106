#pragma once
// Process-wide values of the form framework that the core utilities read or set too.

#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
}

// The button that Ctrl+Enter presses on the active window; set on activation, cleared on deactivation.
inline ui::ControlRef LaskinKohde;
// -1 while the shared key filter lets keys through unfiltered.
inline int16_t NäppäinSuodatinPois = 0;
// The form's own right-click commands.
inline QString PopupKomentolista;
// -1 when the main window lies on a second monitor right of the primary screen.
inline int16_t PääikkunaToisellaNäytöllä = 0;
// -1 while a quick or tree browse fills its list.
inline int16_t SelausKäynnissä = 0;
// -1 while code sets a window's size: the common resize hook then does nothing.
inline int16_t KokoMuutosEsto = 0;
// The form whose field help the floating help follows.
inline ui::Form* OhjeKohdeForm = nullptr;

// Removes a form's entries from the linked-field table; installed by the form framework.
inline std::function<void(ui::Form&)> KytketytKentätPoistaFormilta;

}  // namespace zelvo
