#pragma once
// What the formula evaluator asks of the layers above it: open windows and their controls, the
// variables of the user-form script language and two states of that language. Each hook is
// installed by the layer that owns it; until then the evaluator finds nothing there.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

// Set by the script language: -1 when its last record search found nothing, 0 when it found one.
inline int16_t OhjelmaHakuTulos = 0;
// -1 while a user-defined edit form puts a fetched record on the screen, else 0.
inline int16_t OmaFormiUusiTietue = 0;

// Open windows: with the kind "FormNro" the index of the window of that name (or else caption),
// which becomes the current window; with "KentänNro" the index of the current window's control of
// that name (or whose tag begins with the name and ";"). -1 when there is none.
inline std::function<int16_t(const QString& nimi, const QString& kontrolli, const QString& laji)>
    FormTietoKysyKoukku;
// The value (default property) of a control, by window and control index, as text.
inline std::function<QString(int16_t formNro, int16_t kontrolliNro)> FormKontrolliArvoKoukku;
// A variable of the script language by name (any case); nothing when there is no such variable.
inline std::function<std::optional<QString>(const QString& nimi)> SkriptimuuttujaKoukku;

// The script variable of the name, else the definitions file's VAKIO or KAAVA value; empty when
// neither knows the name.
QString MuuttujaArvo(const QString& nimi);

}  // namespace zelvo
