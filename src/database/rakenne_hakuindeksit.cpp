// The sort-key index of the chart of accounts and the lookup indexes of the entry and voucher tables.

#include "database/rakenne.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

struct Hakuperhe {
    QRegularExpression taulut;    // the table and its earlier years' copies ("Vienti_20101231")
    QList<QStringList> indeksit;  // the fields of each look-up index
};

// The entry fields that sums, "has entries" checks and the ledger look rows up by, the voucher type
// and number that the journal lists entries in, and the voucher date that date ranges select by.
const std::vector<Hakuperhe>& Hakuperheet()
{
    static const std::vector<Hakuperhe> perheet{
        {QRegularExpression(QStringLiteral("^Vienti(_\\d{8})?$"), QRegularExpression::CaseInsensitiveOption),
         {{QStringLiteral("Tilinro")},
          {QStringLiteral("Tositteen_yksilöinti")},
          {QStringLiteral("Saldoreskontratos_yksilöinti")},
          {QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero")}}},
        {QRegularExpression(QStringLiteral("^Tosite(_\\d{8})?$"), QRegularExpression::CaseInsensitiveOption),
         {{QStringLiteral("Pvm")}}},
    };
    return perheet;
}

QList<QStringList> Hakuindeksit(const QString& taulu)
{
    for (const Hakuperhe& perhe : Hakuperheet())
        if (perhe.taulut.match(taulu).hasMatch())
            return perhe.indeksit;
    return {};
}

QString Lainattu(const QString& nimi)
{
    return u'"' + QString(nimi).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Whether one of the table's own indexes begins with the fields: it serves the look-ups by them as
// well, and a second index on the same fields would only slow every write to the table.
bool AlkaaKentillä(const jet::TableSchema& rakenne, const QStringList& kentät)
{
    for (const jet::IndexDef& indeksi : rakenne.indexes) {
        bool alkaa = indeksi.fields.size() >= kentät.size();
        for (qsizetype i = 0; alkaa && i < kentät.size(); ++i)
            alkaa = indeksi.fields[i].name.compare(kentät[i], Qt::CaseInsensitive) == 0;
        if (alkaa)
            return true;
    }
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

// The entries that a VAT settlement has stamped with its run number, by date: whether a month's VAT
// is settled is then one step into this index, however many entries the month holds, and entries
// never stamped (nearly every new one) cost their writes nothing here. A query uses it when its
// condition holds this one as it stands ("Alv_käsitelty > 0").
bool TilitetytViennitIndeksoi(jet::Database& tietokanta)
{
    const jet::TableSchema* viennit = tietokanta.table(QStringLiteral("Vienti"));
    if (!viennit || !viennit->field(QStringLiteral("Alv_käsitelty")) || !viennit->field(QStringLiteral("Pvm")))
        return true;
    return Suorita(tietokanta, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(\"Pvm\") WHERE %3")
                                   .arg(Lainattu(QStringLiteral("zelvohaku_Vienti_Pvm_alvtilitetyt")),
                                        Lainattu(tietokanta.storedTableName(QStringLiteral("Vienti"))),
                                        QStringLiteral("\"Alv_käsitelty\" > 0")));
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
        for (const QStringList& kentät : Hakuindeksit(taulu)) {
            if (!rakenne || !std::all_of(kentät.begin(), kentät.end(), [&](const QString& k) { return rakenne->field(k); }))
                continue;  // an old year's table without the fields has nothing to look up by them
            // "zelvohaku_" never begins a catalogue index's physical name ("Taulu__Indeksi").
            const QString nimi = Lainattu(QStringLiteral("zelvohaku_") + taulu + u'_' + kentät.join(u'_'));
            QStringList sarakkeet;
            for (const QString& kenttä : kentät)
                sarakkeet << Lainattu(kenttä);
            const QString sql = AlkaaKentillä(*rakenne, kentät)
                                    ? QStringLiteral("DROP INDEX IF EXISTS %1").arg(nimi)
                                    : QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                                          .arg(nimi, Lainattu(taulu), sarakkeet.join(u','));
            if (!Suorita(tietokanta, sql))
                return false;
        }
    }
    return TilitetytViennitIndeksoi(tietokanta);
}

}  // namespace zelvo
