#pragma once
// The notice line: a label named "Huomautusteksti" on a form, for remarks that need no answer.
// A fresh notice stays at least 3 seconds before an ordinary clearing removes it; a form without
// the label falls back to the main window's label, and when that fails too, to an OK box.

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Time of day (seconds) when HuomautusNäytä last showed a notice.
inline float HuomautusAika = 0;
// 1 when the last notice came from HuomautusNäytäViiveellä.
inline int16_t ViivehuomautusNäytössä = 0;

namespace RunkoTila {
// A notice held on the main window: from when, and for how many seconds (0 = no hold).
inline float HuomautusPitoAlku = 0;
inline int16_t HuomautusPitoSek = 0;
}  // namespace RunkoTila

// The name of the main window's form.
inline const QString PääikkunaNimi = QStringLiteral("Pääikkuna");

// The notice label of a loaded form, or nullptr.
ui::Control* HuomautusLabel(ui::Form* form);

// Shows VirheTeksti (converted in place) on the active form's notice line.
void Huomautus();
// Empties the active form's notice line, VirheLippu and VirheTeksti.
void HuomautusPoista();
// Puts the text unchanged on the active form's notice line; nothing else.
void HuomautusAseta(const QString& teksti);
// Shows a text on a form's notice line (the active form's when none is given); a hold time binds
// only when the notice had to go to the main window.
void HuomautusNäytä(ui::Form* form, const QString& teksti, std::optional<double> pitoSekunteina = std::nullopt);
// Clears the form's notice line unless the last notice is 3 seconds old or less and not forced.
void HuomautusPoistaViiveellä(ui::Form* form, int16_t pakota = 0);
// Shows a notice unless it would hide a fresh ordinary one.
void HuomautusNäytäViiveellä(ui::Form* form, const QString& teksti);

// Lets the other core routines reach the notice line through their hook.
void HuomautusKoukkuAsenna();

}  // namespace zelvo
