#pragma once
// The posting accounts with a year balance that a print listing accounts one by one left out: the
// print hands over the numbers it printed and gets the others back as a number list, as table
// rows for its error section and as plain text lines.

#include "platform/jet/Currency.h"

#include <QString>

#include <cstdint>

namespace zelvo {

// osa: 1 the balance sheet (sort keys up to VoitonPaikat[2]), 2 the income statement (above it),
// anything else the whole chart. tulostetut: the printed account numbers separated by ","
// (commas at either end ignored). kentät: the Tilit fields of a row separated by ","; when empty
// it becomes "Tilinro,Tilin_nimi,Vuosisaldo_euro" and a total row "||Yhteensä n tiliä:|sum;"
// closes the rows. Only calculated-free posting accounts (Tyyppi -1) with a non-zero
// Vuosisaldo_euro, in sort-key order, are returned. tilit, rivit and tekstirivit are appended to
// (callers pass them empty): "a,b", the rows "|cell|cell;" (amount fields in the money format),
// and the rows as text lines joined by CR LF with cells separated by ",". The sum of the
// Vuosisaldo_euro values found goes to *yhteensä when given. -1 when any account was found,
// else 0; a failing query or a field that Tilit lacks returns 0 with the error recorded as the
// current one.
int16_t TulostamattomatSaldotilitHae(int16_t osa, QString tulostetut, QString& kentät, QString& tilit, QString& rivit,
                                     QString& tekstirivit, Currency* yhteensä = nullptr);

}  // namespace zelvo
