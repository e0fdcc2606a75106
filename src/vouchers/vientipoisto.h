#pragma once
// Deleting a saved entry from the books: the entry goes, its amounts leave its account's year
// balances (unless it is a next-year entry), the voucher header goes with the voucher's last
// entry, and the balance-ledger entries linked with it follow. Runs inside the caller's
// transaction.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zelvo {

class Kirjaustapahtuma;

// What the deletion reads of the entry before anything is written.
struct Poistettavavienti {
    qint64 yksilöinti = 0;
    qint64 tositteenYksilöinti = 0;
    QString tositenumero;  // as a number is written in texts
    QString tilinro;
    int16_t saldoreskontratyyppi = 0;
    qint64 saldoreskontralinkki = 0;
    bool seuraavanTilikauden = false;
    QDate pvm;
    Currency mk;
    Currency euro;
};

// Seeks the entry and its account; nothing, after the error box, when either is missing
// (`puuttuu` is the box of a missing entry).
std::optional<Poistettavavienti> PoistettavaVientiHae(qint64 yksilöinti, const QString& puuttuu);

// Deletes the entry. True when the voucher header went with it (it was the voucher's last entry);
// a missing header is told in an error box and leaves the entry deleted. Failures fail the
// transaction.
bool VientiPoista(Kirjaustapahtuma& tapahtuma, const Poistettavavienti& vienti);

}  // namespace zelvo
