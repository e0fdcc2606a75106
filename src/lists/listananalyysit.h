#pragma once
// The two analyses a list can ask of its rows: the ABC cells of a column (its cumulative sum, the
// row's share and the cumulative share of the column's overall total) and the statistics classes
// of a field (a count and a sum per class between the given limits, printed as a table after the
// totals). Sums are exact money.

#include "platform/jet/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo {

struct ListaAjo;

namespace jet {
class Recordset;
}

class ListanAbc {
public:
    // The overall total of the column comes from the list's table and where part, or for a
    // grouped list from the list's own rows.
    ListanAbc(const ListaAjo& ajo, const QString& kentännimi);
    // The three cells of the current row; the first call reads the overall total.
    QStringList solut(Currency luku, const QString& muoto);

private:
    const ListaAjo& ajo_;
    QString kentännimi_;
    Currency kertymä_;
    std::optional<Currency> kokonaissumma_;
};

class ListanTilasto {
public:
    explicit ListanTilasto(const ListaAjo& ajo);

    // Counts the current record into the class of its number; the sum grows by the record's
    // statistics-sum field.
    void laske(double luku, jet::Recordset& tietueet);
    // The heading and the class table, with the sum field's format when it has one.
    void tulosta(jet::Recordset& tietueet) const;

    struct Luokka {
        double raja = 0;
        qint64 lukumäärä = 0;
        Currency summa;
    };
    const QList<Luokka>& luokat() const { return luokat_; }

private:
    const ListaAjo& ajo_;
    QString summakenttä_;
    QList<Luokka> luokat_;  // the limits' classes and one for the values above the last limit
};

}  // namespace zelvo
