#pragma once
// What the form framework asks of the parts of the program around it: the company database, the
// shortcut dispatcher, the calculator keys, the help and guide windows, the print output. Each is a
// settable hook that the owning part installs at start-up; an empty hook behaves as "nothing there"
// (no database open, no shortcut, no help), so every form works before those parts exist.

#include "database/parametrivarasto.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Field types of the company database as the field descriptions are chosen from them.
enum class KenttäLaji : int16_t {
    Totuusarvo = 1, Tavu = 2, Kokonaisluku = 3, Pitkä = 4, Raha = 5, Yksinkertainen = 6, Kaksoistarkka = 7,
    Päivämäärä = 8, Teksti = 10, Binääri = 11, Muistio = 12
};

struct KenttäRakenne {
    KenttäLaji laji = KenttäLaji::Teksti;
    int32_t koko = 0;  // a text field's size
};

struct RunkoKoukut {
    // Whether the company database is open.
    std::function<bool()> tietokantaAuki;
    // A field of the parameter record "Parametrit" as text (booleans "-1"/"0", numbers with a
    // "." decimal point); nothing when the record or the field cannot be read.
    std::function<std::optional<QString>(const QString& kenttä)> parametri;
    // The type of a field of the table in a table slot; nothing when there is no such field.
    std::function<std::optional<KenttäRakenne>(int16_t taulupaikka, const QString& kenttä)> kentänRakenne;

    // The Ctrl-key shortcuts: the code (1-26 Ctrl+letter, 28, 167) by reference, 0 when consumed.
    std::function<void(int16_t& koodi)> pikavalinta;
    // The calculator keys (F9, Ctrl+Enter): key code and shift state by reference, code 0 when handled.
    std::function<void(int16_t& koodi, int16_t& vaihto)> laskin;
    // Gives a control the focus through the focus guard; without it the control takes it directly.
    std::function<void(ui::Control&)> fokusAseta;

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
    // Prints a table string to the screen preview; false when the print job could not start.
    std::function<bool(const QString& taulukko, bool vaaka)> tekstiEsikatseluun;

    // Grids: whether a control is a data grid, and its print preview and XML export.
    std::function<bool(const ui::Control&)> onkoTaulukko;
    std::function<void(ui::Form&, ui::Control&)> taulukkoEsikatseluun;
    std::function<void(ui::Form&, ui::Control&)> taulukkoXmlTiedostoon;
};

RunkoKoukut& runkoKoukut();

// Shorthands over the hooks.
bool TietokantaOnAuki();
// The parameter field, or the fallback when no database is open or the field cannot be read.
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
