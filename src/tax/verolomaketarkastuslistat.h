#pragma once
// The checking lists of a tax-form run: up to four own statements printed with, beside each
// account, the form fields whose rules took an amount from it, and a red note on the accounts
// that no rule used.

#include <QString>

namespace zelvo {

struct Verolomakeajo;

// The lists named by the settings Tarkastuslista0 to Tarkastuslista3, each on landscape pages of
// its own; a missing definition file is said in a stop box and skipped.
void TarkastuslistatTulosta(Verolomakeajo& ajo);
// The list's title from the definition's file name: without ".mää", "virallinen" and "oy" (and in
// an income statement "kiinteistön" and "yhdistyksen"), trimmed, the first letter in capitals.
QString TarkastuslistanOtsikko(const QString& tiedostonimi);

}  // namespace zelvo
