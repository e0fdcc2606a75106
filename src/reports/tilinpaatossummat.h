#pragma once
// Statement columns that add up one table's entries of the account row. Such a column is a
// sub-query correlated with the chart only through the account number; run per account and per
// column it reads every account's entries once a column. Here the columns are recognised from
// their text and computed together, one grouped pass over the entries for every table and entry
// selection, and looked up by account number while the chart is read.

#include "platform/jet/Currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace zelvo {

namespace jet {
class Recordset;
}

// A column "(select sum(<summattava>) from <taulu> where <ennen> and <taulu>.tilinro=tilit.tilinro
// <jälkeen>)" taken apart; the account's term may stand anywhere among the conditions joined by
// "and", either way round.
struct Vientisarake {
    QString taulu;
    QString summattava;
    QString ennen;    // the conditions before the account's term, without its "and"
    QString jälkeen;  // the conditions after it, without its "and"
    bool operator==(const Vientisarake&) const = default;
};

// The column taken apart, or nothing when it is not such a sub-query: another form, a second
// table, a further reference to the chart or a nested query, an "or" beside the account's term,
// unbalanced brackets or quotes.
std::optional<Vientisarake> VientisarakeTunnista(const QString& lauseke);

class Vientisummat {
public:
    // Takes the columns it can compute; none when a column refers to another by its name
    // (Summa0…), since those stay in the chart's query.
    explicit Vientisummat(const QStringList& lausekkeet);

    bool laskee(int sarake) const { return sarake < sarakkeet_.size() && sarakkeet_[sarake].has_value(); }
    // Runs the grouped queries. A pass the database refuses (a condition naming a field of the
    // chart without its table, say) leaves its columns to the chart's query.
    void laske();
    // The column's sum of the account; an account without entries is 0.
    Currency summa(const QString& tilinro, int sarake) const;

private:
    // A condition "Format(<expression>,'<mask>')='<digits>'", as a period selection writes a month
    // or a year: columns of the same sums that differ only in its value take one pass grouped by
    // the account and the expression, so the expression is worked out once an entry.
    struct Avainehto {
        QString avain;
        QString arvo;
    };
    static std::optional<Avainehto> avainehto(const QString& ehto);
    // One such pass: its columns with their values, and the columns of the same sums without
    // conditions of their own, which add every value.
    struct Avainajo {
        QString avain;
        QList<int> sarakkeet;
        QStringList arvot;
        QList<int> kokonaiset;
    };
    void avaimin(const Avainajo& a);
    // The other columns: a pass per table and entry selection, each column's own conditions inside
    // its sum.
    void ehdoinLaske(const QList<int>& sarakkeet);
    // The pass's rows, or none after its columns were handed back.
    std::unique_ptr<jet::Recordset> avaa(const QString& sql, const QList<int>& sarakkeet);
    QList<Currency>& tilin(const QVariant& tilinro);

    QList<std::optional<Vientisarake>> sarakkeet_;
    QHash<QString, QList<Currency>> tileittäin_;
};

}  // namespace zelvo
