#pragma once
// The cells of the pivot browse: one GROUP BY over the window's query by the row, column and page
// fields with the exact sum of each shown summed field; the groups outside the chosen page values
// are left out, and the row, column and grand totals are added up from the rest in exact money.

#include "browse/analyysi/pivotkuutio.h"
#include "platform/jet/Currency.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace zelvo {

namespace jet {
class Database;
}

struct PivotSolut {
    QList<QStringList> rivit;      // the row fields' values of each row, in order
    QList<QStringList> sarakkeet;  // the column fields' values of each column, in order
    QStringList summat;            // the captions of the summed fields
    QList<QStringList> sivut;      // the values of each page field, in order, whatever is chosen
    // [row][column][summed field]; a combination without entries is 0.
    std::vector<std::vector<std::vector<Currency>>> arvot;

    Currency rivinSumma(int rivi, int summa) const;
    Currency sarakkeenSumma(int sarake, int summa) const;
    Currency kaikki(int summa) const;
};

// The GROUP BY over the query (its own order left out).
QString PivotSql(const QString& sqlKysely, const PivotKuutio& kuutio);

// Nothing, with the engine's error set, when the database refused the query.
std::optional<PivotSolut> PivotLaske(jet::Database& kanta, const QString& sqlKysely, const PivotKuutio& kuutio);

}  // namespace zelvo
