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

#include <optional>

namespace zelvo {

class Raporttiajo;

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
    bool tyhjä() const;
    // Runs the grouped queries through the report's frame.
    void laske(Raporttiajo& ajo);
    // The column's sum of the account; an account without entries is 0.
    Currency summa(const QString& tilinro, int sarake) const;

private:
    QList<std::optional<Vientisarake>> sarakkeet_;
    QHash<QString, QList<Currency>> tileittäin_;
};

}  // namespace zelvo
