#pragma once
// Stepping a maintenance form through a table slot record by record, and refreshing the open
// browse window of a table after its records changed. A browse window of a table is an open form
// whose tag is exactly "Selaa " followed by the table name.

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// Directions of stepping.
enum SelausSuunta : int16_t { SelaaEnsimmäinen = 0, SelaaEdellinen = 1, SelaaSeuraava = 2, SelaaViimeinen = 3 };

// Has a visible browse window run its query again (its SqlKäsittele with 0). Installed by the
// browse windows' layer; until then nothing is refreshed.
inline std::function<void(ui::Form& selausikkuna)> SelausKyselyUudelleenKoukku;
// Closes a hidden browse window (FormSulje of the form layer); until installed, the form is
// unloaded directly.
inline std::function<void(ui::Form& lomake)> FormSuljeKoukku;

// Steps the slot's recordset by the direction and puts the key field's value into the key
// control, with a notice on the form at either end. An empty table sets the direction to -1.
void DbTableSelaa(ui::Form* lomake, ui::Control* avainkenttä, const QString& avainkentänNimi, int16_t paikka,
                  int16_t& suunta);

// Refreshes the first browse window of the table, given by name or by slot number.
void SelausIkkunatPäivitä(const QString& taulu);
void SelausIkkunatPäivitä(int16_t paikka);
void SelausPäivitä(const QString& taulu);
void SelausPäivitä(int16_t paikka);
// Saves the slot's record with TauluTalleta, then refreshes the table's browse window.
bool TauluTalletaJaPäivitä(int16_t paikka);

}  // namespace zelvo
