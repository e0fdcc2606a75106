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
    // The sum over the rows [rivitAlku, rivitLoppu) and the columns [sarakkeetAlku, sarakkeetLoppu).
    Currency summa(int rivitAlku, int rivitLoppu, int sarakkeetAlku, int sarakkeetLoppu, int summa) const;
};

// A line of the shown grid along one axis: the computed rows (or columns) from alku up to loppu.
// A line of the data shows the values of every field; a total shows the values of its first
// `tasot` fields, the outer ones it is the subtotal of (none for the grand total).
struct PivotJakso {
    int alku = 0;
    int loppu = 0;
    int tasot = 0;
    bool yhteensä = false;
};

// The lines of an axis whose keys (each the values of `kenttiä` fields, in order) are grouped by
// their outer values: each key's own line; after the last key of a group of the outer fields,
// that group's subtotal, the inner group's first; last the grand total.
QList<PivotJakso> PivotJaksot(const QList<QStringList>& avaimet, int kenttiä);

// The GROUP BY over the query (its own order left out).
QString PivotSql(const QString& sqlKysely, const PivotKuutio& kuutio);

// Nothing, with the engine's error set, when the database refused the query.
std::optional<PivotSolut> PivotLaske(jet::Database& kanta, const QString& sqlKysely, const PivotKuutio& kuutio);

}  // namespace zelvo
