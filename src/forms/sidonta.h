#pragma once
// Moving one record of a table slot between the table and a maintenance window's controls:
// TietoKenttä(n) for the n-th name of a "/"-separated field list, MemoTietokenttä(n) for the memo
// list of the parameter text, the save button Talleta and the date labels Luontipvm, Muutospvm.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

namespace ui {
class Form;
}

// Finds a postal code's province and municipality codes; installed by the program with the
// postal-code file. Without it no code is found.
inline std::function<bool(const QString& postinumero, QVariant& läänikoodi, QVariant& kuntakoodi)> PnroHaeKoukku;

// A number typed for a numeric field (its type a jet::DataType code) in its plain form, no
// thousands marks and the decimal comma, read as the amount fields of the voucher window read it:
// "1.234,56" is 1234,56, and "10.000" (which may mean ten thousand) is refused, never read as ten.
// A field that holds no money also takes more decimals behind a lone comma. Empty, with the
// reason in `virhe`, when the text cannot be read as typed.
std::optional<QString> LukuKenttäänPerusmuodossa(const QString& teksti, int16_t tyyppi, QString& virhe);

void TauluRuutuun(ui::Form& form, const QString& kentät, int16_t paikka, const QString& parametrit = QString());
// Writes the controls into a new record (uusi non-zero; it is cleared) or into the record whose
// key TietoKenttä(0) holds; that key is then not written back. The caller stores the record.
// False, after its message, when no record has that key, when a date is no day of the calendar
// ("Virheellinen päivämäärä"), when a number cannot be read as typed (LukuKenttäänPerusmuodossa)
// or when the engine refused a value: the edit is then cancelled, the record and the new-record
// flag stay as they were, and the save button keeps its state.
bool RuutuTauluun(ui::Form& form, const QString& kentät, int16_t paikka, int16_t& uusi, const QString& parametrit = QString());
void TauluRuutuunPäiväyksin(ui::Form& form, const QString& kentät, int16_t paikka, const QString& parametrit = QString());
void LuontiMuutosPvmNäytä(ui::Form& form, int16_t paikka);
// The stepping direction of F3/F4 (keypad -/+) in the key field: 0 first, 1 previous, 2 next,
// 3 last (the key is then consumed); -1 for any other key or field.
int16_t SelausSuunta(int16_t indeksi, int16_t& näppäin, int16_t vaihto);

}  // namespace zelvo
