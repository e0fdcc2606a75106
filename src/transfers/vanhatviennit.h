#pragma once
// The entries of an earlier edition's "Paiva.kp" written into the books: one Vienti per record
// that holds an entry, and one Tosite per run of entries of one voucher type and number in the
// order type, number, date, dated and named by its earliest entry. Amounts are taken in the
// currency of the old books and converted into the other.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>

namespace zelvo {

class Kirjaustapahtuma;
struct VanhatAsetukset;

struct VanhatViennit {
    double suurinTositenro = 0;
    QDate suurinPvm;                      // invalid when no entry was written
    QHash<QString, Currency> summatMk;    // by the account written
    QHash<QString, Currency> summatEuro;
};

// The amount of the old books in marks and euros: the currency of the books as read, the other
// converted and rounded to cents.
struct VanhaRaha {
    Currency mk;
    Currency euro;
};
VanhaRaha VanhaRahaMuunna(double summa, bool euroina);

// Writes the entries of the folder's "Paiva.kp" (nothing when it does not open), each under the
// account `tili` gives for its old account. False when a write failed (the transaction is failed).
bool VanhatViennitKirjoita(Kirjaustapahtuma& tapahtuma, const QString& kansio, const VanhatAsetukset& asetukset,
                           const std::function<QString(int16_t vanhaTili)>& tili, VanhatViennit& tulos);

}  // namespace zelvo
