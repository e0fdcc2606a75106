#pragma once
// The view of the print selection: the list's query with the selections made so far as its
// filter, opened in the generic browse window.

#include <QString>

namespace zelvo {

// The filter of the view: TulostusEhto without its " where " and, for each row with a given from-
// or to-value, the row's field expression compared with the stored values. A row is paired with the
// select-list item whose expression or name is the row's own "Tietokantakenttä"; a row whose field
// is not in the select list adds nothing. Number and date rows compare without apostrophes.
QString NäkymänSuodatin();
// The definition of the browse window (section "Selruutu").
QString NäkymänMääritys();
// Opens the browse window of the view, or activates the open one with the new definition.
void NäkymäAvaa();

}  // namespace zelvo
