#pragma once
// Form 62 of the tax-form run: the reserves, the value changes and the depreciation by asset group
// on two pages, each amount from the rule stored under its field code, and the rule that of the two
// closing fields of a depreciation group only one may hold a sum. The run's tax year chooses the
// form's layout.

namespace zelvo {

struct Verolomakeajo;

// The form's pages and its record lines between the run's "000:" and "999:" lines. Returns early
// when the user cancels.
void Lomake62Tulosta(Verolomakeajo& ajo);

}  // namespace zelvo
