#pragma once
// A cell of a query result edited in a grid, saved into its record: refused with a message for
// the bookkeeping money fields, the account numbers of the entries and of the chart, and the
// columns whose record cannot be found (computed columns, or a joined result without the key of
// the column's table), written in one transaction, and the browse windows of the table read again.

#include <QVariant>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo {

// Saves the value into the field of the record of the bookmark; false (the reason shown) when not.
bool TulossoluTallenna(jet::Recordset& tulos, qint64 kirjanmerkki, int kenttä, const QVariant& arvo);

}  // namespace zelvo
