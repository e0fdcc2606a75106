#pragma once
// The entries, the vouchers and the accounts are kept in step by the program's own windows: their
// amounts and balances follow from the postings, and an entry is tied to its voucher and account by
// its number, type, date and account number. A user-defined form and its scripts show those fields
// but never write them, and add or delete no row of those tables.

#include <QString>

namespace zelvo {

// True for the entries, the vouchers and the accounts.
bool KirjanpidonTaulu(const QString& taulu);
// True for a money field of those tables, or a field that ties a row to the others.
bool VainNäytettäväKenttä(const QString& taulu, const QString& kenttä);
// The message when a description asks to write such a field.
QString VainNäytettäväViesti(const QString& taulu, const QString& kenttä);
// The message when a form or a script would add or delete a row of those tables.
QString RiviäEiVoiLisätäTaiPoistaaViesti(const QString& taulu);

}  // namespace zelvo
