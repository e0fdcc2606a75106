#pragma once
// The transfer of an earlier edition's balances and entries into the current chart of accounts
// through an account mapping: each old account's balances are added to the account it is mapped
// to (opened when the chart lacks it), the old entries are written under the mapped accounts with
// their vouchers, the opening balances are worked back from them, and the voucher counters are
// raised past the numbers written. One transaction; the list of the accounts moved is printed
// afterwards.

#include <QList>
#include <QString>

#include <cstdint>

namespace zelvo {

struct VanhatAsetukset;

// One row of the mapping grid: the old account and name, the target, and the balances as shown.
struct MvqSiirtorivi {
    int16_t vanha = 0;
    QString nimi;
    double kohde = 0;
    QString vuosisaldo;
    QString edellinenVuosi;
};

// Every row has a target; false after the warning.
bool MvqKohteetMääritelty(const QList<MvqSiirtorivi>& rivit);
// True when the transfer was written; false after a refusal or a failure has been told.
bool MvqSummatSiirrä(const QList<MvqSiirtorivi>& rivit, const VanhatAsetukset& asetukset, const QString& kansio);

}  // namespace zelvo
