#pragma once
// Linked fields: controls of several windows registered under one section and key; a value chosen
// or typed in one window is copied into the others.

#include "platform/ui/Control.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
}

struct KytkettyKenttä {
    QString osio;  // upper case; empty marks a free entry
    QString avain;
    QString parametrit;
    ui::Form* form = nullptr;
    ui::ControlRef kontrolli;  // empty once the control's window is gone
};

inline constexpr int KytkettyjäEnintään = 51;
inline std::array<KytkettyKenttä, KytkettyjäEnintään> KytketytKentät;

// -1 while KytketytKentätPäivitä writes into a control of the calling window itself.
inline int16_t AutomaattiPäivitysKäynnissä = 0;
// -1 while KytketytKentätPäivitä runs; a nested call returns at once.
inline int16_t KytkentäPäivitysKäynnissä = 0;

// Mode 0 registers the control under the pair, mode 1 removes (all of the form's entries with an
// empty section, else the first entry of the control), mode 2 lists the entries into lista.
void KytketytKentätRekisteröi(ui::Form* form, int16_t tapa, const QString& osio, const QString& avain,
                              ui::Control* kontrolli, QString* lista = nullptr,
                              const std::optional<QString>& parametrit = std::nullopt);
// The listing of mode 2.
void KytketytKentätListaa(QString& lista);
// The text of the first twin under the pair that belongs to another form; empty when none.
void KytkettyKenttäTeksti(ui::Form* form, const QString& osio, const QString& avain, QString& tulos);
// Copies the value (trimmed, also in the caller's variable) into the controls under the pair.
void KytketytKentätPäivitä(ui::Form* form, const QString& osio, const QString& avain, QString& arvo,
                           const std::optional<QString>& parametrit = std::nullopt);

}  // namespace zelvo
