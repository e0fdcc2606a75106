#pragma once
// Statements already in the books: every voucher saved from a statement keeps the statement's
// text, so a file read again (the bank's download repeated) is known before it is booked twice.

#include <QString>
#include <QStringList>

namespace zelvo {

// One line per numbered statement of the converted text that a voucher already keeps (the same
// bank account's statement of the same number and period), or, for a statement not kept, per
// transaction of it that a kept statement of the same bank account holds. Empty when none is.
QStringList TitoKirjatutTiliotteet(const QString& teksti);

}  // namespace zelvo
