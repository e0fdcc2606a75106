#pragma once
// The ledger analysis browse: every entry with its account, in account order, opened in the
// analysis browse window captioned "Pääkirjan_analyysiselaus", for all accounts or restricted to
// one; and the popup command "Pääkirjaselaus tilistä <account>" of the account fields.

#include <QString>
#include <cstdint>

namespace zelvo {

// The ledger query, its columns shaped by the company's switches as they are now.
QString PääkirjanAnalyysiSql();

// Opens (or focuses) the ledger analysis browse; with an account number it then selects that
// account. The parameter text is handed on with the browse's keys set.
void PääkirjanAnalyysiselausAvaa(const QString& tilinro, QString parametrit);

// -1 when the command is "Pääkirjaselaus tilistä" with an account number after it (the browse is
// opened for it, for all accounts when none follows); 0 for any other command, which is left alone.
int16_t PääkirjaselausTilistä(const QString& komento);

}  // namespace zelvo
