#pragma once
// Changing or removing one VAT percentage in the percentage lists (Alv_prosentit) of a set of
// accounts at once. A list is a comma-separated run of percentages as written ("24,14", "25.5");
// items are compared whole, so 2 never matches 22.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zelvo {

// True when the list holds the percentage as an item; the empty percentage matches an empty list.
bool AlvProsenttiListassa(const QString& lista, const QString& prosentti);

// The list with every item `vanha` replaced by `uusi` (or dropped when `poista`), blanks removed,
// empty items dropped. An empty `vanha` stands for an empty list, which then becomes `uusi`.
QString AlvProsenttilistaMuutettu(const QString& lista, const QString& vanha, const QString& uusi, bool poista);

// The counter accounts (Alv_autom_vastatilit) after the percentage `vanha` is taken out of the
// percentages: the account at the same place goes with it, so the others stay paired with their
// own. A place without an account of its own uses the first, as voucher entry reads it; when one
// account is left for every place, it is written alone.
QString AlvVastatilitPoistonJälkeen(const QString& prosentit, const QString& vastatilit, const QString& vanha);

struct AlvTilinMuutos {
    QString tilinro;
    QString nimi;
    int alvKoodi = 0;
    QString vanhat;  // the list before
    QString uudet;   // the list after
};

// Changes (or removes) the percentage in those of the given accounts whose list holds it, in one
// transaction, calling `edistyminen` (accounts done, all accounts) after each account, changed or
// not. A removal takes the counter account of its place too. An account given its first
// percentage, whose VAT code needs a counter account and has none, gets the company's default for
// it. When one is no longer in the chart, or has no counter account and no default, the
// transaction is rolled back
// and its message shown, so nothing is written. The changed accounts in order; nothing when the
// change failed.
std::optional<QList<AlvTilinMuutos>> AlvProsenttiMuutaTileillä(const QList<QString>& tilinumerot, const QString& vanha,
                                                               const QString& uusi, bool poista,
                                                               const std::function<void(int, int)>& edistyminen = {});

}  // namespace zelvo
