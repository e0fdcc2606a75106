#pragma once
// Empties the company's bookkeeping tables and drops every earlier-year table, so that a new chart
// of accounts can be written into an empty database. It asks nothing: the caller decides whether
// the data may go and runs it inside its own transaction.

#include <QStringList>

namespace zelvo {

// The bookkeeping tables that a whole company's import empties, in order.
const QStringList& KirjanpidonTaulut();
// Empties the tables in order, moving the progress window to 1, 2, ... before each. False at the
// first statement that fails (the current error tells why).
bool TaulutTyhjennä(const QStringList& taulut);

// False at the first statement that fails (the current error tells why); what was emptied or
// dropped before it stays so until the caller rolls its transaction back. The progress window is
// closed on success and left open for the caller on a failure.
bool KaikkiTiedotPoista();

}  // namespace zelvo
