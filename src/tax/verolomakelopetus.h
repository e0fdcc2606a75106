#pragma once
// The closing steps of a tax-form run: the print run's error list, and the filing run's file save
// with its summary, its error list and the balance accounts that no rule used.

#include <QString>

namespace zelvo {

struct Verolomakeajo;

// Print run: the error list on a landscape page of its own, when there is one.
void VirhelistaTulosta(Verolomakeajo& ajo);
// Filing run: writes the filing text to the file only when the error list is empty (an older file
// kept as ".Bak", the file remembered as the one just saved), then prints the summary.
void TyviaineistoTalletaJaYhteenveto(Verolomakeajo& ajo, const QString& tiedosto);

}  // namespace zelvo
