#pragma once
// The progress window: a text, a percentage gauge and, when asked for, a cancel button, driven by
// one code a call. The form framework registers the window under its name; while a modal dialog
// keeps it from showing, the progress goes to the active form's notice line instead. Without a
// registered window every call is one to a closed display.

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
}

// Set by the caller before a call.
inline QString OdotusTeksti;
inline int16_t OdotusKeskeytettävissä = 0;  // asks for the cancel button; cleared by every call
// -1 after the user pressed cancel; cleared when the display closes.
inline int16_t OdotusKeskeytetty = 0;
// A sub-range of the gauge (start 0 = none): 0…100 of one part fills only its share.
inline float OdotusAlueAlku = 0;
inline float OdotusAlueLaajuus = 0;

namespace RunkoTila {
inline int16_t OdotusAuki = 0;             // -1 while the display is open
inline int16_t OdotusViimeProsentti = 0;   // last percentage drawn; -2 after closing
inline int16_t OdotusEdessä = 0;           // -1 once brought to the front after 4 %
inline int16_t OdotusPidäEdessä = 0;       // bring to the front at every update
inline int16_t OdotusHuomautusrivillä = 0; // -1 while the progress goes to a notice line
inline ui::Form* OdotusHuomautusForm = nullptr;
inline QString OdotusHuomautusTeksti;
}  // namespace RunkoTila

// The name under which the progress window is found.
inline const QString OdotusFormNimi = QStringLiteral("OdotusForm");

// 0…100 (above 100 as 100) draws the gauge; -1 closes; -2, -3 show OdotusTeksti and bring the
// window to the front; -4 brings it to the front; other negative codes only open the display.
void OdotaRuutuNäytä(double koodi, std::optional<double> pidäEdessä = std::nullopt);

// Lets the file routines move the gauge through their hook.
void OdotaRuutuKoukkuAsenna();

}  // namespace zelvo
