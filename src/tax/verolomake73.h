#pragma once
// Form 73, the itemisation of dividend income: the listing status, the ownership percentages, the
// boxes of listed distributing companies and the dividends in three columns (total, tax-free and
// taxable part), with the column totals 338, 329 and 327. The run's tax year chooses the form's
// layout.

namespace zelvo {

struct Verolomakeajo;

// The column sums of the form's dividend fields, each field's sign reversed as income.
struct Lomake73Summat {
    double yhteensä = 0;      // "Osingot yhteensä": form 6B's field 337
    double verovapaa = 0;     // "Verovapaa osuus"
    double veronalainen = 0;  // "Veronalainen osuus": form 6B's field 338
};

// Prints the form on its own page and writes its lines into the open record "VSY073".
void Verolomake73(Verolomakeajo& ajo);

// The form's fields evaluated without printing or filing anything, for form 6B: the run's filing
// text and error list stay as they were, apart from the rules' own messages. While the accounts of
// the total column are recorded for the checking list they carry field 337, those of the taxable
// column 338; the other fields record none. The run's recording state is kept.
Lomake73Summat Lomake73Laske(Verolomakeajo& ajo);

}  // namespace zelvo
