#pragma once
// The parameter record and the stepwise upgrade of the structure, the change file TkMuuta.Dat,
// and the interpreter that applies the field-add commands and property lines to the database.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}

// The schema version the structure reaches with all steps.
inline const QString UusinVersio = QStringLiteral("1.16");
// Versionro of the parameter record as it stood before this opening's steps; empty without one.
inline QString TallennettuVersio;

// Whether a table of the open database has the field (names without regard to case).
bool OnkoKenttää(const QString& taulu, const QString& kenttä);
// One field-add command line: name/ type/ table/ size followed by the flag part ("/IDX/PRIM"…).
QString Kenttälisäyskomento(const QString& nimi, int tyyppi, int taulu, int pituus, const QString& liput = QString());
// The commands of every version step above `versio`, in step order; `uusiVersio` gets the last
// step reached (empty when none ran).
QString VersioaskeleidenKomennot(const QString& versio, QString& uusiVersio);
// The version whose fields a database already has: "1.16" when the last step's field is there,
// else the version of the first step whose field is missing, less one step; "1.00" for a structure
// of the schema text alone.
QString RakenteenVersio();

// Brings a database just built from the schema text, and opened with its tables, to the newest
// structure: the fields, table and indexes of every version step, with the property lines (the
// delivered empty database is made so). False when the engine refused (reported, the database
// unchanged).
bool UusiRakenneVersioaskelin(const QString& ominaisuudet);

// At every start-up opening: makes a missing parameter record, else collects the commands of the
// missing version steps; refuses a database of a newer schema (the program ends).
void ParametritJaVersiopäivitys(QString& komennot, QString& uusiVersio, QString& ominaisuudet);
// The repairs an upgrade owes (the checking run below 1.10, the previous years' indexes below
// 1.13) are recorded in the parameter record's settings memo as the version they start from: the
// upgrade stamps it with the new version in one transaction, and every open runs what is still
// owed, moving the record on as each repair is done and removing it with the last.
void TietokantaKorjauksetAvattaessa();
// The version the owed repairs start from; empty when none is owed.
QString KorjauksetVersiosta();
// What an upgrade from `vanhaVersio` leaves owed, with what an earlier upgrade still owed.
QString KorjauksetTarvitaan(const QString& vanhaVersio, const QString& aiempiVelka);
// Records the owed repairs' version in the edited parameter record (empty: none owed).
bool KorjausmerkintäMuistioon(jet::Recordset& parametrit, const QString& versio);
// The same as a write of its own on the parameter record.
bool KorjauksetVersiostaAseta(const QString& versio);

// Reads the change file of the start folder into commands and property lines, writes its
// settings values at once, and moves the file aside as "TkMuuta.BAK".
void TkMuutaLue(QString& komennot, QString& ominaisuudet);
inline const QString MuutostiedostoNimi = QStringLiteral("TkMuuta.Dat");

// Closes the database, archives the file and opens it again with all its tables. False when the
// archive could not be made: the user is told, the file is left as it was and the program ends.
bool TietokantaVarmistaJaAvaa();
// The upgrade stage: applies the commands and property lines in one transaction and stamps the
// new version (mode 0) when all of them succeeded. Mode 0 then restarts the program; mode 1
// returns with the tables reopened. False when the stage was undone (the database unchanged).
bool RakennemuutoksetSovella(int16_t tila, QString komennot, QString ominaisuudet, const QString& uusiVersio);
// Applies property lines to the open database (an empty value removes the property).
void KenttäominaisuudetSovella(const QString& ominaisuudet);

}  // namespace zelvo
