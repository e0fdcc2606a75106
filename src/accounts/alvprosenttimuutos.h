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

struct AlvTilinMuutos {
    QString tilinro;
    QString nimi;
    int alvKoodi = 0;
    QString vanhat;  // the list before
    QString uudet;   // the list after
};

// Changes (or removes) the percentage in those of the given accounts whose list holds it, in one
// transaction, calling `edistyminen` (accounts done, all accounts) after each account, changed or
// not. When one is no longer in the chart, the transaction is rolled back and its message shown,
// so nothing is written. The changed accounts in order; nothing when the change failed.
std::optional<QList<AlvTilinMuutos>> AlvProsenttiMuutaTileillä(const QList<QString>& tilinumerot, const QString& vanha,
                                                               const QString& uusi, bool poista,
                                                               const std::function<void(int, int)>& edistyminen = {});

}  // namespace zelvo
