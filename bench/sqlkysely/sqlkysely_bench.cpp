// Runs "select * from Vienti" of the generated company in the SQL query window's list view, with
// the grand totals of its currency columns, and times it until the count line is written; beside
// it, plain SQLite counting the same rows and summing their amounts. The run ends with the
// window's time as a ratio of the plain one and the target of 2 x plain.

#include "browse/SqlKysely.h"
#include "browse/selausasennus.h"
#include "company_generator.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <cstdio>

namespace {

double plainSeconds(sqlite3* h)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT count(*), sum(Vienti_mk), sum(Vienti_euro) FROM Vienti", -1, &st, nullptr);
    sqlite3_step(st);
    const long long rows = sqlite3_column_int64(st, 0);
    const double euros = sqlite3_column_double(st, 2);
    sqlite3_finalize(st);
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("plain SQLite: %lld rows counted, euro sum %.2f, %.3f s\n", rows, euros, seconds);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    const double plain = plainSeconds(company->db->handle());

    if (!bench::openInEngine(*company))
        return 1;
    LomakeKehysAsenna();
    SelausAsenna();

    SqlKysely& window = SqlKyselyVakioikkuna();
    QString parameters;
    QString query = QStringLiteral("select * from Vienti");
    ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Määritelty"), query, parameters, QStringLiteral("{Aseta}"));
    QElapsedTimer clock;
    clock.start();
    window.FormAloita(parameters);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const QString countLine = window.control(QStringLiteral("Infokenttä"))->Caption();
    const grid::ListGrid& list = *window.lista();
    const QString total = list.Rows() > 1 ? list.TextMatrix(list.Rows() - 1, 0) : QString();

    std::printf("SQL window list view: '%s', last row '%s', %d grid rows, %.3f s\n", qPrintable(countLine),
                qPrintable(total), list.Rows(), seconds);
    std::printf("ratio %.1f x plain; target 2 x plain (%s)\n", seconds / plain, seconds <= 2 * plain ? "met" : "NOT MET");
    const bool whole = list.Rows() >= company->entries + 1;
    ui::forms().reset();
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    return whole ? 0 : 1;
}
