#pragma once
// Whether the entries of the current year still carry a code of a group table that classifies
// them (cost centres, cost objects, projects, work objects, work types): a code deleted from its
// table stays on its entries.

#include <QString>

namespace zelvo {

// The number of entries whose field of the table's name holds the code; 0 for a table that
// classifies no entries.
long long KoodiaKäyttäviäVientejä(const QString& taulu, const QString& koodi);

}  // namespace zelvo
