#pragma once
// Pages 2 and 3 of form 6B in the tax-form run: the income-tax computation of the business income
// and costs with their totals, the half of the entertainment costs, and the results of the three
// income sources.

#include "platform/jet/Currency.h"

#include <QString>

#include <functional>

namespace zelvo {

struct Verolomakeajo;

// The column sums of the dividends form, from its body run to compute only.
struct Osinkosummat {
    Currency osingot;       // "Osingot yhteensä"
    Currency veronalainen;  // "Veronalainen osuus"
};
using Osinkolaskenta = std::function<Osinkosummat(Verolomakeajo&)>;

// One field of the computation: the rule under the code in section Tuloverolaskelma printed at
// (x, y) and filed whatever its sign; a field without a rule gives 0 and nothing else. The pending
// derived field is cleared.
Currency TuloverokenttäTulosta(Verolomakeajo& ajo, const QString& koodi, int x, float y);

// Both pages, each ended by a page break; false when the user cancelled at one.
bool Lomake6bSivut2ja3(Verolomakeajo& ajo, const Osinkolaskenta& osingot);

}  // namespace zelvo
