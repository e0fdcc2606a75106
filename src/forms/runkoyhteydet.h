#pragma once
// What the form framework asks of the parts of the program above it: the shortcut dispatcher, the
// help and guide windows, the print output. Each is a settable hook that the owning part installs
// at start-up (PalvelutAsenna); an empty hook behaves as "nothing there" (no shortcut, no help).
// The company database lies below the framework and is read directly.

#include "database/parametrivarasto.h"
#include "platform/print/TableData.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

struct RunkoKoukut {
    // The Ctrl-key shortcuts: the code (1-26 Ctrl+letter, 28, 167) by reference, 0 when consumed.
    std::function<void(int16_t& koodi)> pikavalinta;

    // The guide service: event 1 focus, 2 mouse move, 3 mouse down.
    std::function<void(ui::Form&, ui::Control*, int16_t tapahtuma, int16_t painike, int16_t vaihto)> opaste;
    // Hides the floating field-help label.
    std::function<void()> ohjetietoPois;
    // Moves the rich-text info window away.
    std::function<void()> infoPois;
    // Shows the field help of a control (the popup's "Kentän ohje").
    std::function<void(ui::Form&, ui::Control*)> kenttäOhje;
    // The on-screen text input for a control.
    std::function<void(ui::Control&)> tekstinSyöttö;
    // Prints a window's image on the printer.
    std::function<void(ui::Form&)> ikkunaTulosta;
    // Prints a table to the screen preview; false when the print job could not start.
    std::function<bool(const print::TableData& taulukko, bool vaaka)> tekstiEsikatseluun;

    // Grids: whether a control is a data grid, and its print preview and XML export.
    std::function<bool(const ui::Control&)> onkoTaulukko;
    std::function<void(ui::Form&, ui::Control&)> taulukkoEsikatseluun;
    std::function<void(ui::Form&, ui::Control&)> taulukkoXmlTiedostoon;
};

RunkoKoukut& runkoKoukut();

// Installs the framework's answers to the layers below it: the common field check of the date
// fields, the parameter record they read, the closing of hidden browse windows, and the Caps Lock
// state of the desktop. Part of the program's start-up.
void RunkoAlakoukutAsenna();

// Whether the company database is open.
bool TietokantaOnAuki();
// A field of the company's parameter record as text (truth values "-1"/"0", numbers with a "."
// decimal point), or the fallback when no database is open or the field cannot be read.
QString ParametriArvo(const QString& kenttä, const QString& oletus);

// Program-wide values the framework reads; set by start-up. The switches read from the settings
// (EiNäppäinstatuksenTarkastusta, OhjeNäytäRtfOhje, ForminOtsikkoonYrityksenNimi) are the
// settings loader's.
// -1 on a screen of 640 pixels width or less.
inline int16_t PieniNäyttö = 0;
// -1 while the guide texts are being edited: modal windows are then shown modeless.
inline int16_t OhjeidenMuokkaustila = 0;
// The company's data folder, shown by "Ruudun tietoja".
inline QString Datahakemisto;

}  // namespace zelvo
