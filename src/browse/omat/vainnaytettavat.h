#pragma once
// The amounts and balances of the entries, the vouchers and the accounts follow from the postings
// and are kept by the program's own windows: a user-defined form and its scripts show them but
// never write them.

#include <QString>

namespace zelvo {

// True for a money field of the entries, the vouchers or the accounts.
bool VainNäytettäväKenttä(const QString& taulu, const QString& kenttä);
// The message when a description asks to write such a field.
QString VainNäytettäväViesti(const QString& taulu, const QString& kenttä);

}  // namespace zelvo
