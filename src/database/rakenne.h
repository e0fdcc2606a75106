#pragma once
// The structure of the company database: the schema text from which a new database is built, and
// the building itself, from the schema text into an empty file.

#include "platform/jet/Schema.h"

#include <QString>

#include <functional>

namespace zelvo {

namespace jet {
class Database;
}

// The sort-key index of the chart of accounts, "Tilinrolajittelu": the key, then the number. Not
// unique, for two numbers can share a key (1910 and 19100), so the table has no primary index.
jet::IndexDef TilienJärjestysindeksi();

// The engine's own lookup indexes of the entry tables (Vienti and the earlier years'
// Vienti_yyyymmdd): by account, by voucher, by ledger invoice and by voucher type and number; and
// of the voucher tables (Tosite and Tosite_yyyymmdd): by date; and of Vienti the entries stamped by a
// VAT settlement, by date (for "Alv_käsitelty > 0"). They are SQLite indexes outside the
// catalogue, so the index lists of the tables never show them. Makes the missing ones, and drops one
// where an index of the table's own begins with its fields (that index serves the look-ups); false
// when the engine refused one (the SQLite message is then in the engine's error record).
bool HakuindeksitLuo(jet::Database& tietokanta);

// One line per table 0…12 ("Name=/field,TYPE,length,keys/…" ended by CR LF); the creation and
// change stamps, the table Aikaseuranta and the fields of the version steps are not in it.
QString TietokantarakenneTeksti();

// Builds every table of a schema text into an open, empty database. The custom properties that the
// text declares are appended to `ominaisuudet` as property lines. `edistyminen` gets the number of
// tables built and their total after each table. The lookup indexes of the entry tables are made
// last. False when the engine refused a table (its
// error is then in the engine's error record).
bool TietokantarakenneRakenna(jet::Database& tietokanta, const QString& rakenne, QString& ominaisuudet,
                              const std::function<void(int valmiit, int kaikki)>& edistyminen = {});

// Creates the missing company database at Tietokantatiedosto after the user's Yes. On a No with
// company folders the company list is shown again. True when the opening goes on (the database
// made, or another company chosen); false when the program ends (a No without another choice, or
// a file that cannot be made).
bool TietokantaLuo();

}  // namespace zelvo
