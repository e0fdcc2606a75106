#pragma once
// Reading and writing single fields of the current record of a table slot (or of any recordset):
// values normalised for the callers, writes with type conversions and a fitted length, and the
// creation and change stamps.
//
// Values travel as QVariant: a text (QString), a number, a date (QDateTime), a truth value; an
// invalid QVariant is Null or no value at all.

#include "platform/jet/Recordset.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

// One-shot: the next normalisation of a text turns every ";" into ":", and clears the flag.
inline int16_t PuolipisteetKaksoispisteiksi = 0;

// True for a value of a number kind (integers, single, double, currency).
bool OnNumero(const QVariant& arvo);

// The value as callers take it: Null or none an empty text; a text itself; a truth value "-1" or
// "0"; a number as text with "." as the point and "-" or one blank in front (" 250.75",
// "-0.5"); a date the date value (QDateTime).
QVariant KenttäArvo(const QVariant& arvo);
// The same of a field of the recordset's current record; a failing read gives an empty text,
// after the box "Virhe arvon palautuksessa" unless there was no current record.
QVariant KenttäArvo(jet::Recordset& tietue, int kenttä);

// The normalised value of a field of the slot's current record; on a failure (no such field, a
// slot that is not open) the common error box unless hiljaa is 1, and no value.
QVariant KenttäLueVirhein(int16_t paikka, const QString& kenttä, int16_t hiljaa = 0);
QVariant KenttäLue(int16_t paikka, const QString& kenttä);

// Writes a value into a field of the slot's record being added or edited. Into a date field an
// empty text clears the date and a six-character text is read as "ddmmyy"; a text that does not
// convert into a number, truth value or date field stores the number it begins with; a text too
// long for the field is cut after an exclamation box. Other failures show the error box. Returns
// whether the value was stored.
bool KenttäAseta(int16_t paikka, const QString& kenttä, const QVariant& arvo);
// The same into a field of any recordset.
bool KenttäAseta(jet::Recordset& tietue, const QString& kenttä, const QVariant& arvo);
bool KenttäTalleta(int16_t paikka, const QString& kenttä, const QVariant& arvo);
bool KenttäTalleta(jet::Recordset& tietue, const QString& kenttä, const QVariant& arvo);
// Writes a value into one field of a recordset, as it stands; the error box on failure.
bool KenttäolioAseta(jet::Recordset& tietue, int kenttä, const QVariant& arvo);
// Adds an amount to a numeric field (reads and writes nothing for 0).
bool KenttäänLisää(int16_t paikka, const QString& kenttä, double määrä);
// Writes the value only when the field is Null. Failures go to the caller: false, with the
// current error set.
bool KenttäAsetaJosTyhjä(int16_t paikka, const QString& kenttä, const QVariant& arvo);

// Stamps Luontipvm of the recordset's current record with the present date and time; a table
// without the field is passed over.
void LuontipvmAseta(jet::Recordset& tietue);
// Stamps Muutospvm; false (the current error set) on a failure.
bool MuutospvmAseta(jet::Recordset& tietue);

// The present date and time as the database keeps it (wall clock, whole seconds).
QDateTime TietokannanNykyhetki();

}  // namespace zelvo
