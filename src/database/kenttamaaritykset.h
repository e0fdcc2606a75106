#pragma once
// Lookups about a field before it is shown, printed or stored: default print options of the
// definitions file, a field's size, type and display format, its type as a Finnish text, and the
// VAKIO and KAAVA values of the definitions file.

#include "platform/jet/Schema.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

namespace zelvo {

// Tables of the definitions file, filled when the database is opened. Unused entries are empty.
// Field lines: the upper-cased field name, and the options after its ",".
inline std::array<QString, 101> KenttäOletusAvaimet;
inline std::array<QString, 101> KenttäOletusMääritykset;
// VAKIO lines: the upper-cased name, and the value computed when the file was read.
inline std::array<QString, 21> VakioNimet;
inline std::array<QString, 21> VakioArvot;
// KAAVA lines: the upper-cased name, and the formula as written.
inline std::array<QString, 21> KaavaNimet;
inline std::array<QString, 21> KaavaMääritykset;

// The default print options of a field (the name, or the text inside its parentheses as in
// "sum(vienti_euro)"); empty when the definitions file has none.
QString KentänOletusmääritys(const QString& kenttä);
// "SIZE" or "TYPE" (any case) of a field found in the first table of the ","-separated list that
// has it; "TAULUNRO" the position (from 1) of the expression's table in the list, 0 when absent.
// An empty list means every table in slot order. No value when nothing is found.
QVariant KenttämääritysHae(const QString& taulut, const QString& laji, const QString& lauseke);
// -1 when the slot's recordset has the field; 0 when not, or when the slot is not open.
int16_t KenttäOnkoTaulussa(int16_t paikka, const QString& kenttä);
// The field's display format (its Muoto, the money format for a currency field without one) and
// type code; type 0 and no format for an empty name or "FILLER". False, with the current error
// set, when the slot is not open or lacks the field.
bool KentänMuotoJaTyyppi(int16_t paikka, const QString& kenttä, int16_t& tyyppi, QString& muoto);
// The type as a Finnish text: "Teksti ( 30 mrk)", "Numero (euro)", …
QString KenttätyyppiTekstinä(const jet::FieldDef& kenttä);
// The VAKIO value of the name, else its KAAVA formula computed as a number in the program's form
// (decimal comma); empty for an unknown name.
QString VakioTaiKaavaArvo(const QString& nimi);

}  // namespace zelvo
