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
            const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                                    .arg(Lainattu(QStringLiteral("zelvohaku_") + taulu + u'_' + kenttä),
                                         Lainattu(taulu), Lainattu(kenttä));
            char* virhe = nullptr;
            if (sqlite3_exec(tietokanta.handle(), sql.toUtf8().constData(), nullptr, nullptr, &virhe) != SQLITE_OK) {
                const QString teksti = QString::fromUtf8(virhe);
                sqlite3_free(virhe);
                return jet::fail(jet::CannotPerformOperation, teksti);
            }
        }
    }
    return true;
}

}  // namespace zelvo
