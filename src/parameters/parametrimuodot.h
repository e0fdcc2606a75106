#pragma once
// The stored forms of the parameters that are more than a plain text: memo flags, the VAT
// definitions, the last accounts of the statements, the version rule of the statements-book
// defaults and the previous year's closing date.

#include "parameters/parametritaulu.h"
#include "platform/grid/ArrayModel.h"

#include <QString>
#include <QStringList>

namespace zelvo {

// The stored text of a memo flag in its form ("1"/"0", " 1"/" 0" or "-1"/" 0").
QString MuistiolippuTeksti(ParametriMuoto muoto, bool päällä);
// Any of the forms reads as ticked when the number it begins with is nonzero.
bool MuistiolippuPäällä(const QString& teksti);

// The VAT definitions as rows of percentage and account (the name column left empty): one row per
// Tab, the account ending at a further ",". Percentages with a decimal comma are stored with a
// point, since the comma separates the account.
grid::GridArray AlvMäärityksetRiveiksi(const QString& teksti);
QString AlvMäärityksetTekstiksi(const grid::GridArray& rivit);

// The six last accounts, split at "/" from the left (missing parts empty), and joined back with
// five "/".
inline constexpr int ViimeisiäTilejä = 6;
QStringList ViimeisetTilitOsiin(const QString& teksti);
QString ViimeisetTilitTekstiksi(const QStringList& osat);

// True when the parameters were last saved by a version without the statements book: the version
// number is below 10 and the text sorts before "8.0i" (an empty stamp meets both).
bool TasekirjanOletuksetPuuttuvat(const QString& talletettuVersiolla);

// The closing date that a previous years' table suffix "yyyymmdd" denotes, as "ddmmyy"; empty
// when the suffix is no date.
QString EdellisenVuodenLoppupvm(const QString& taulunTunnus);

}  // namespace zelvo
