#pragma once
// Form 8A, the company's shares: three tables (fixed assets, financial assets and other long-term
// investments) of name, undepreciated cost, value per share, total comparison value and count,
// each summed, and the totals over all three. The run's tax year chooses the form's layout.

#include <array>

namespace zelvo {

struct Verolomakeajo;

// One value per table for form 6B (fields 405, 424 and 430): the table's cost sum when the cost
// total over all tables is greater than the comparison-value total, else its comparison-value sum.
// A table without rows gives 0.
struct Lomake8aArvot {
    std::array<double, 3> taulukot{};
};

// Prints the form on its own page and writes its lines into the open record "VSY08A".
void Verolomake8A(Verolomakeajo& ajo);

// The tables evaluated without printing or filing anything, for form 6B: the run's filing text,
// error list (apart from the rules' own messages), location label and running totals stay as they
// were. Accounts recorded for the checking list carry the table's 6B field (405, 424 or 430); the
// run's recording state is kept.
Lomake8aArvot Lomake8aLaske(Verolomakeajo& ajo);

}  // namespace zelvo
