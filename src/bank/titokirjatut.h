#pragma once
// Statements already in the books: every voucher saved from a statement keeps the statement's
// text, so a file read again (the bank's download repeated) is known before it is booked twice.

#include "bank/titotietueet.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace zelvo {

struct TitoKirjatut {
    // One line per numbered statement of the text that a voucher already keeps (the same bank
    // account's statement of the same number and period), or, for a statement not kept, per
    // transaction of it that a kept statement of the same bank account holds.
    QStringList rivit;
    // The statements named, by their place among the text's statements (the first is 0).
    QSet<qsizetype> tiliotteet;
    // Whether the text holds a numbered statement that is not named.
    bool uusiaTiliotteita = false;
};

TitoKirjatut TitoKirjatutTiliotteet(const QString& teksti);

// The line of the closing message that names a statement left out.
QString TitoOhitettuTiliote(const TitoTiliote& tiliote);

}  // namespace zelvo
