#pragma once
// Copying tables and their indexes, listing a table's structure, and moving the company's data
// into a fresh copy of the delivered empty database.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace zelvo {

namespace jet {
struct FieldDef;
}

inline const QString TyhjäTietokantaNimi = QStringLiteral("Tyhjä_tietokanta.mdb");
// The delivered company database with the standard chart of accounts, kept in euros.
inline const QString PerustilikarttaTietokantaNimi = QStringLiteral("Tyhjä_Perustilikartta.mdb");

// Copies the table with its indexes into a new table `kohde` (replacing one of that name); -1 on
// success, 0 after the stop box. A failed copy leaves an existing target as it was.
int16_t TauluKopioi(const QString& lähde, const QString& kohde);
// Creates on `kohde` an index like each index of `lähde` (unique ones as plain indexes). False at
// the first index that fails (the current error tells why); the earlier ones stay.
bool IndeksitKopioi(const QString& lähde, const QString& kohde);
// A field's type as the listings name it ("Boolean (kyllä/ei)", "Currency (mk/euro)", …).
QString KentänTyyppiteksti(const jet::FieldDef& kenttä);
// The text listing of a table's fields and indexes, 70-character lines ended by CR LF.
QString TaulunKentätTeksti(const QString& taulu);
// The table strings of a table's fields ("400|4000|3000;|Kenttä|Tyyppi;|name|type|;…; | ;") and of
// its indexes ("400|4000|5000;|Indeksikentän nimi|Kentät;|name|fields;…").
QStringList TaulunKentätTaulukot(const QString& taulu);
// Prints table strings one after another in a print job of that title to the print preview;
// false when the job could not be made. Installed by the print output's start-up.
inline std::function<bool(const QString& otsikko, const QStringList& taulukot)> TaulukotEsikatseluunKoukku;
// Lists the table's fields and indexes: mode 0 to the print preview, any other mode into a
// temporary of the user's own, opened in the desktop's text viewer.
void TaulunKentätTulosta(int16_t tila, const QString& taulu);

// Copies the company database (variant 0) or the one saved before the last program update
// (variant 1) into a copy of the empty database, which replaces the company database; then ends.
void TiedotTyhjäänTietokantaan(int16_t versio);

}  // namespace zelvo
