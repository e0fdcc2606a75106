#pragma once
// The bulk change of the chart of accounts: the fixed list of changeable Tilit fields, the account
// selection built from ticked fields and their filter texts, the distinct values of a selection,
// and the writes (one field's new value into many accounts, the deletion of an unused account),
// each in one transaction on the company database in use.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

namespace jet {
class Database;
}

// One changeable field of Tilit as a row of the bulk windows: the caption, the field shown and
// written, and the field its filter text applies to.
struct TilikenttäRivi {
    QString otsikko;
    QString kenttä;
    QString rajauskenttä;
};
// Rows 0 to 28 are the fields copied to other companies; the bulk change adds row 29.
const QList<TilikenttäRivi>& TilikenttäRivit();
constexpr int KopioitaviaKenttiä = 29;
constexpr int MassamuutosKenttiä = 30;

// The balance fields that must be zero before an account may be deleted or become a heading.
const QStringList& TilinSummakentät();

// The account selection of ticked rows (index into TilikenttäRivit) with their filter texts.
struct Tilivalinta {
    QString sql;
    QStringList sarakkeet;       // Tilinro first, then the ticked fields; Tyyppi last when added
    bool tyyppiLisätty = false;  // Tyyppi added for the row style only: its column is hidden
    QStringList kylläEiKentät;   // the yes/no fields among the columns
};
// The field types come from the Tilit of the given database. Empty when a filter text cannot
// become a condition. The sort key is one that SeuraavaLajittelu gave; anything else orders by the
// numeric sort key.
std::optional<Tilivalinta> TilivalintaRakenna(const jet::Database& kanta, const QList<int>& valitutRivit,
                                              const QStringList& rajaukset, const QString& lajittelu);
// The sort after a click on a column heading: the field in lower case, " desc " appended on a
// second click of the same heading. A caption that is no field of the list leaves the sort as it was.
QString SeuraavaLajittelu(const QString& nykyinen, const QString& otsikko);

// The distinct non-empty values in the order first met, compared in lower case, joined with ",".
QString ErillisetArvot(const QStringList& arvot);

// The VAT code at the start of a line of the VAT code list (AlvKoodiRivit: "20 = Verollinen myynti
// kotimaa" gives "20").
QString AlvKoodiKohdasta(const QString& kohta);

// Writes the value into the field of every account in one transaction. A posting account with
// balances or entries is not taken out of the posting type, a new type recomputes the sort key,
// and a VAT field's value must leave every account a VAT definition the account window saves. Empty when written; else the reason, and nothing was written.
QString UusiArvoTileille(const QStringList& tilinrot, const QString& kenttä, const QString& arvo);

// The notice after a bulk write.
QString MuutosIlmoitus(int tilejä, const QString& kenttä, const QString& arvo);

// Deletes an account that has no balances and no entries. Empty when deleted; else the box text.
QString TiliPoistaJosKäyttämätön(const QString& tilinro);

}  // namespace zelvo
