// Runs "select * from Vienti" of the generated company in the open SQL query window's list view,
// with the grand totals of its currency columns, and times the run until the count line is
// written; beside it, plain SQLite counting the same rows and summing the same currency columns,
// the best of three runs each.
// The run ends with the window's time as a ratio of the plain one and the target of 2 x plain;
// the opening of the window (with a preset query of no rows) is printed apart.

#include "browse/SqlKysely.h"
#include "browse/selausasennus.h"
#include "company_generator.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Schema.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// The currency fields of the entries, which the list view totals.
QStringList currencyFields()
{
    QStringList names;
    if (const zelvo::jet::TableSchema* entries = zelvo::Tietokanta->table(QStringLiteral("Vienti")))
        for (const zelvo::jet::FieldDef& field : entries->fields)
            if (field.type == zelvo::jet::DataType::Currency)
                names << field.name;
    return names;
}

double plainSeconds(sqlite3* h, const QStringList& summed)
{
    QStringList aggregates{QStringLiteral("count(*)")};
    for (const QString& name : summed)
        aggregates << QStringLiteral("sum(\"%1\")").arg(name);
    const QByteArray sql = QStringLiteral("SELECT %1 FROM Vienti").arg(aggregates.join(u',')).toUtf8();
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    sqlite3_step(st);
    const long long rows = sqlite3_column_int64(st, 0);
    const double euros = sqlite3_column_double(st, 1 + int(summed.indexOf(QStringLiteral("Vienti_euro"))));
    sqlite3_finalize(st);
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("plain SQLite: %lld rows counted, %lld currency columns summed (euro sum %.2f), %.3f s\n", rows,
                static_cast<long long>(summed.size()), euros, seconds);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openInEngine(*company))
        return 1;
    // Both sides take the best of three runs, so that a cold first pass or a busy moment of the
    // machine decides neither.
    constexpr int Runs = 3;
    double plain = 1e9;
    for (int i = 0; i < Runs; ++i)
        plain = std::min(plain, plainSeconds(Tietokanta->handle(), currencyFields()));
    LomakeKehysAsenna();
    SelausAsenna();

    SqlKysely& window = SqlKyselyVakioikkuna();
    QString parameters;
    QString first = QStringLiteral("select * from Vienti where 1=0");
    ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Määritelty"), first, parameters, QStringLiteral("{Aseta}"));
    QElapsedTimer clock;
    clock.start();
    window.FormAloita(parameters);
    std::printf("SQL window opened with an empty query: %.3f s\n", clock.nsecsElapsed() / 1e9);

    window.setKyselyteksti(QStringLiteral("select * from Vienti"));
    double seconds = 1e9;
    for (int i = 0; i < Runs; ++i) {
        clock.restart();
        window.SuoritaKysely();
        seconds = std::min(seconds, clock.nsecsElapsed() / 1e9);
    }
    const QString countLine = window.control(QStringLiteral("Infokenttä"))->Caption();
    const grid::ListGrid& list = *window.lista();
    const QString total = list.Rows() > 1 ? list.TextMatrix(list.Rows() - 1, 1) : QString();

    std::printf("SQL window list view: '%s', last row '%s', %d grid rows, %.3f s\n", qPrintable(countLine),
                qPrintable(total), list.Rows(), seconds);
    std::printf("ratio %.1f x plain; target 2 x plain (%s)\n", seconds / plain, seconds <= 2 * plain ? "met" : "NOT MET");
    const bool whole = list.Rows() >= company->entries + 1;
    ui::forms().reset();
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    return whole ? 0 : 1;
}
