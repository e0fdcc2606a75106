#pragma once
// Unbound grids (the grid asks its form for every cell): row and bookmark conversions, and the F7
// text search, continued with Ctrl+F7.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

namespace RunkoTila {
inline int32_t EtsintäRivi = 0;  // row of the last search hit (32 bits: grids may be long)
}

// Asks for the text of a grid search ("Anna etsittävä tieto:"), offering the last one; nothing
// after a cancel.
std::optional<QString> EtsittäväKysy(const QString& nykyinen);

// The row of a bookmark: a null bookmark is the row count when reading backwards (suunta -1),
// else -1; any other its whole number, or -9999 outside 0 … rivejä - 1.
int32_t KirjanmerkkiRiviksi(const QVariant& kirjanmerkki, int16_t suunta, int32_t rivejä);
// The bookmark of a row: its number with a leading blank (" 5").
QString RiviKirjanmerkiksi(int32_t rivi);

// On F7 asks for a text and searches the grid's cells for it from the first row; Ctrl+F7 goes on
// after the last hit. -1 on a hit (the key is then consumed), else 0.
int16_t TaulukkoEtsiSidomaton(ui::Form& form, ui::Control& taulukko, int16_t& näppäin, int16_t& vaihto,
                              QString& etsittävä);

}  // namespace zelvo
