#pragma once
// The automatic entries of an account as stored (one line per entry: account, TAB, formula,
// CR LF) and as the maintenance window's grid holds them (rows of account, name, formula).

#include "platform/grid/ArrayModel.h"

#include <QString>
#include <functional>

namespace zelvo {

inline constexpr int AutomaattiviennitSarakkeet = 3;

// The rows of a stored text: as many rows as the text has TABs, each line split at its TABs; the
// name column from `nimi` of the account. A text of 3 characters or fewer has no rows.
grid::GridArray AutomaattiviennitRiveiksi(const QString& teksti, const std::function<QString(const QString&)>& nimi);
// The stored text of the rows: lines of the trimmed account and formula; a row missing either, or
// whose line would be 3 characters or fewer, is left out. The name column is never stored.
QString AutomaattiviennitTekstiksi(const grid::GridArray& rivit);
// The message naming the first row that has an account without a formula, or a formula without an
// account; empty when no row lacks either.
QString AutomaattiviennitPuute(const grid::GridArray& rivit);

}  // namespace zelvo
