// The sort-key index of the chart of accounts and the lookup indexes of the entry tables.

#include "database/rakenne.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace zelvo {

namespace {

// The entry fields that sums, "has entries" checks and the ledger look rows up by.
const QStringList Hakukentät{QStringLiteral("Tilinro"), QStringLiteral("Tositteen_yksilöinti"),
                             QStringLiteral("Saldoreskontratos_yksilöinti")};

bool Vientitaulu(const QString& taulu)
{
    static const QRegularExpression nimi(QStringLiteral("^Vienti(_\\d{8})?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return nimi.match(taulu).hasMatch();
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

bool VientienHakuindeksitLuo(jet::Database& tietokanta)
{
    for (const QString& taulu : tietokanta.tableNames()) {
        if (!Vientitaulu(taulu))
            continue;
        const jet::TableSchema* rakenne = tietokanta.table(taulu);
        for (const QString& kenttä : Hakukentät) {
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
