// Times the proposal query of a six-field list over the generated company's entries, opened and
// read through the engine as the selection dialog does, beside raw SQLite computing the same
// smallest and largest values. Prints the best of a few runs of each and their ratio.
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).

#include "bench_timing.h"
#include "company_generator.h"
#include "plain_copy.h"

#include "lists/listaajo.h"
#include "lists/listankysely.h"
#include "lists/rajausrivit.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using namespace zelvo;
using bench::bestOf;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* raw = plain.handle();
    if (!raw)
        return 1;
    Tietokanta = std::move(company->db);

    ListaAjo ajo;
    ajo.kysely.taulu = QStringLiteral("Vienti");
    const QStringList fields{QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero"), QStringLiteral("Pvm"),
                             QStringLiteral("Tilinro"),    QStringLiteral("Vienti_euro"),  QStringLiteral("Vientiselitys")};
    for (const QString& field : fields)
        ajo.kentät.kentät.append(ListanKenttä{field, QString()});
    ajo.kysely.kentät = fields.join(u',');
    const ListanEhdotuskysely query = ListanEhdotuskyselyRakenna(ajo);

    bool ok = true;
    const double engine = bestOf(
        [&] {
            std::unique_ptr<jet::Recordset> result = ListanKyselyAvaa(query.ehdotus, false);
            return result && !result->eof() && result->value(11).has_value();
        },
        ok);

    QString rawSql = QStringLiteral("SELECT ");
    for (qsizetype i = 0; i < fields.size(); ++i)
        rawSql += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("min(%1), max(%1)").arg(fields[i]);
    rawSql += QStringLiteral(" FROM Vienti");
    const QByteArray rawUtf8 = rawSql.toUtf8();
    const double direct = bestOf(
        [&] {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(raw, rawUtf8.constData(), -1, &statement, nullptr) != SQLITE_OK)
                return false;
            const bool row = sqlite3_step(statement) == SQLITE_ROW;
            sqlite3_finalize(statement);
            return row;
        },
        ok);

    std::printf("entries %d\nproposal query: engine %.3f s, raw SQLite %.3f s, ratio %.2f (limit 1.50)\n%s\n", entries,
                engine, direct, engine / direct, query.ehdotus.toUtf8().constData());
    Tietokanta.reset();
    return ok ? 0 : 1;
}
