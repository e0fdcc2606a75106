#pragma once
// The row area of a print form: the rows of the printed record under the row fields' columns,
// with the totals of the columns that ask for one.

#include <QString>
#include <QVariant>

#include <functional>

namespace zelvo {

// Where a printed record's rows come from: the records of `taulu` whose field `linkki` holds the
// printed record's value of the same field. Both names are plain identifiers (checked by the
// caller); the value is bound, never written into the SQL.
struct Rivilähde {
    QString taulu;
    QString linkki;
};

// Prints the rows of the record whose link value is given as a table at the row area's top (the
// area's top, 100 mm when the form has no area or its top is 0): a heading line of the columns'
// `Otsikko` when any has one, one line per row, and a line of the column totals when a row field
// has `SarakeYhteensä`. Each row field's column stands at its own place and width; texts are
// left-aligned, other values right-aligned. Nothing is printed when the form has no row field.
// Rows that would pass the area's lower edge go onto a new page, which first gets the page's
// fields (`sivunKentät`) and then the heading line at the area's top again. An area too low for
// the heading and one line of a row is taken as one without a lower edge.
// False after an error (the error is set for the caller's error box).
bool RivialueTulosta(const Rivilähde& lähde, const QVariant& linkkiarvo, const std::function<void()>& sivunKentät);

}  // namespace zelvo
