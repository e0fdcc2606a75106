#pragma once
// Labels of a label layout on the current label sheet: the layout's lines printed once per label,
// the labels filling the sheet across and then down, each query row giving as many labels as the
// user asked, after the empty labels left at the start of the first sheet. The labels make and
// end a print job of their own.

#include <QString>

namespace zelvo {

struct ListaAjo;
struct LomakeKenttä;

namespace jet {
class Recordset;
}

// The text a layout line prints for the current row: a constant text as it stands, otherwise the
// value of its query column (the list field of the same place), picked from a parameter text or a
// value list and formatted.
QString TarranRiviteksti(const ListaAjo& ajo, const LomakeKenttä& rivi, int sarake, jet::Recordset* tietueet);

// Prints the labels of the rows from the current one (one pass of the layout without a query) and
// ends the job; false when the job could not start.
bool TarratTulosta(ListaAjo& ajo, jet::Recordset* tietueet);

}  // namespace zelvo
