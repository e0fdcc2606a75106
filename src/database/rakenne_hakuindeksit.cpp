// The sort-key index of the chart of accounts and the lookup indexes of the entry and voucher tables.

#include "database/rakenne.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <vector>

namespace zelvo {

namespace {

struct Hakuperhe {
    QRegularExpression taulut;  // the table and its earlier years' copies ("Vienti_20101231")
    QStringList kentät;
};

// The entry fields that sums, "has entries" checks and the ledger look rows up by, and the voucher
// date that date ranges select by.
const std::vector<Hakuperhe>& Hakuperheet()
{
    static const std::vector<Hakuperhe> perheet{
        {QRegularExpression(QStringLiteral("^Vienti(_\\d{8})?$"), QRegularExpression::CaseInsensitiveOption),
         {QStringLiteral("Tilinro"), QStringLiteral("Tositteen_yksilöinti"), QStringLiteral("Saldoreskontratos_yksilöinti")}},
        {QRegularExpression(QStringLiteral("^Tosite(_\\d{8})?$"), QRegularExpression::CaseInsensitiveOption),
         {QStringLiteral("Pvm")}},
    };
    return perheet;
}

QStringList Hakukentät(const QString& taulu)
{
    for (const Hakuperhe& perhe : Hakuperheet())
        if (perhe.taulut.match(taulu).hasMatch())
            return perhe.kentät;
    return {};
}

QString Lainattu(const QString& nimi)
{
    return u'"' + QString(nimi).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Whether one of the table's own indexes begins with the field: it serves the look-ups by the field
// as well, and a second index on the same field would only slow every write to the table.
bool AlkaaKentällä(const jet::TableSchema& rakenne, const QString& kenttä)
{
    for (const jet::IndexDef& indeksi : rakenne.indexes)
        if (!indeksi.fields.isEmpty() && indeksi.fields.first().name.compare(kenttä, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool Suorita(jet::Database& tietokanta, const QString& sql)
{
    char* virhe = nullptr;
    if (sqlite3_exec(tietokanta.handle(), sql.toUtf8().constData(), nullptr, nullptr, &virhe) == SQLITE_OK)
        return true;
    const QString teksti = QString::fromUtf8(virhe);
    sqlite3_free(virhe);
    return jet::fail(jet::CannotPerformOperation, teksti);
}

}  // namespace

jet::IndexDef TilienJärjestysindeksi()
{
    jet::IndexDef indeksi;
    indeksi.name = QStringLiteral("Tilinrolajittelu");
    indeksi.fields = {jet::IndexField{QStringLiteral("Tilinrolajittelu")}, jet::IndexField{QStringLiteral("Tilinro")}};
    return indeksi;
}

bool HakuindeksitLuo(jet::Database& tietokanta)
{
    for (const QString& taulu : tietokanta.tableNames()) {
        const jet::TableSchema* rakenne = tietokanta.table(taulu);
        for (const QString& kenttä : Hakukentät(taulu)) {
            if (!rakenne || !rakenne->field(kenttä))
                continue;  // an old year's table without the field has nothing to look up by it
            // "zelvohaku_" never begins a catalogue index's physical name ("Taulu__Indeksi").
            const QString nimi = Lainattu(QStringLiteral("zelvohaku_") + taulu + u'_' + kenttä);
            const QString sql = AlkaaKentällä(*rakenne, kenttä)
                                    ? QStringLiteral("DROP INDEX IF EXISTS %1").arg(nimi)
                                    : QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)").arg(nimi, Lainattu(taulu), Lainattu(kenttä));
            if (!Suorita(tietokanta, sql))
                return false;
        }
    }
    return true;
}

}  // namespace zelvo
