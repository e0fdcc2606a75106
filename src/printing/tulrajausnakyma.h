#pragma once
// The view of the print selection: the list's query with the selections made so far as its
// filter, opened in the generic browse window.

#include <QString>

namespace zelvo {

// The filter of the view: TulostusEhto without its " where " and the conditions that the print
// builds from the rows, on each row's own field expression ("Tietokantakenttä"): its given from-
// and to-values and the first row's value list, so that the view selects the rows the print
// prints. A row without a field, or of a question only, adds nothing; number rows compare
// without apostrophes.
QString NäkymänSuodatin();
// The definition of the browse window (section "Selruutu").
QString NäkymänMääritys();
// Opens the browse window of the view, or activates the open one with the new definition.
void NäkymäAvaa();

}  // namespace zelvo
