#pragma once
// Gives one field of a list of accounts a new value and prints the accounts changed with their
// old and new values.

#include <QString>
#include <QVariant>

namespace zelvo {

// tilit: account numbers separated by "," (commas at either end ignored); numbers without an
// account are passed over. The accounts found are changed through the record routines in one
// transaction (each stamped, the change notices sent after the commit); only after the commit
// is the change list printed, in the accounts' sort order: as a landscape job of its own to the
// screen preview, or on a new page of the job still running. When a write fails nothing is changed, nothing is printed and a stop
// message says so. No account found: nothing changed, no job.
void TilienMääritysMuuta(QString tilit, const QString& kenttä, const QVariant& uusiArvo);

}  // namespace zelvo
