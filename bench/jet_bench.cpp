// The engine beside plain SQLite on the generated company of a million entries, kept in a temporary
// folder for the run. The company's entries ("Vienti") are copied into a plain SQLite table
// "Tavallinen" (money as integer cents, binary collation, SQLite's built-in functions);
// every measurement runs on both, and the run ends with the engine's time as a ratio of the plain
// one: opening a table, Seek on an index, a full walk reading three fields, 10,000 AddNew/Update
// in one transaction, a sum by account, and a sum by account and month.

#include "company_generator.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace zelvo::jet;

namespace {

using zelvo::bench::AccountCount;
using zelvo::bench::accountNumber;

constexpr int AddCount = 10'000;

void exec(sqlite3* h, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, message);
        sqlite3_free(message);
    }
}

// The generated company, with the plain copy of its entries beside the engine's table.
struct Company {
    std::unique_ptr<zelvo::bench::GeneratedCompany> generated = zelvo::bench::generateCompany(zelvo::bench::benchEntryCount());
    Database* db = generated->db.get();

    Company()
    {
        // The engine seeks entries by account through a catalogue index; the schema's own lookup
        // index by account is the engine's alone.
        if (!db->appendIndex(QStringLiteral("Vienti"), {QStringLiteral("Tilinro"), {{QStringLiteral("Tilinro")}}}))
            std::fprintf(stderr, "%s\n", qPrintable(lastError().description));
        // The plain table: the same columns in SQLite's own forms.
        sqlite3* h = db->handle();
        exec(h, "CREATE TABLE \"Tavallinen\" (\"Tositelaji\" TEXT, \"Tositenumero\" REAL, \"Pvm\" REAL, \"Tilinro\" TEXT, "
                "\"Sentit\" INTEGER, \"Vientiselitys\" TEXT, \"Kustannuspaikka\" TEXT, \"Täsmäytetty\" INTEGER, "
                "\"Yksilöinti\" INTEGER PRIMARY KEY AUTOINCREMENT)");
        exec(h, "INSERT INTO \"Tavallinen\" SELECT \"Tositelaji\", \"Tositenumero\", \"Pvm\", \"Tilinro\" COLLATE BINARY, "
                "CAST(round(\"Vienti_euro\" * 100) AS INTEGER), \"Vientiselitys\", \"Kustannuspaikka\", \"Täsmäytetty\", "
                "\"Yksilöinti\" FROM \"Vienti\" ORDER BY \"Yksilöinti\"");
        exec(h, "CREATE INDEX \"Tavallinen__Tilinro\" ON \"Tavallinen\" (\"Tilinro\")");
        exec(h, "CREATE INDEX \"Tavallinen__Pvm\" ON \"Tavallinen\" (\"Pvm\")");
        exec(h, "ANALYZE");
    }
};

Company& company()
{
    static Company c;
    return c;
}

// Steps a plain statement to its end, reading the given columns as numbers.
qint64 stepAll(sqlite3_stmt* st, std::initializer_list<int> columns)
{
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c : columns)
            benchmark::DoNotOptimize(sqlite3_column_int64(st, c));
        ++rows;
    }
    return rows;
}

// ---- opening a table ----

void BM_Open_Engine(benchmark::State& state)
{
    Database& db = *company().db;
    for (auto _ : state) {
        auto rs = db.openRecordset(QStringLiteral("Vienti"));
        rs->setIndex(QStringLiteral("Yksilöinti"));
        benchmark::DoNotOptimize(rs->value(0));
    }
}
BENCHMARK(BM_Open_Engine)->Unit(benchmark::kMicrosecond);

void BM_Open_Plain(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Tavallinen\" ORDER BY \"Yksilöinti\"", -1, &st, nullptr);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
    }
}
BENCHMARK(BM_Open_Plain)->Unit(benchmark::kMicrosecond);

// ---- Seek on an index ----

void BM_Seek_Engine(benchmark::State& state)
{
    auto rs = company().db->openRecordset(QStringLiteral("Vienti"));
    rs->setIndex(QStringLiteral("Tilinro"));
    int i = 0;
    for (auto _ : state) {
        rs->seek(QStringLiteral("="), {accountNumber(i++ % AccountCount)});
        benchmark::DoNotOptimize(rs->value(4));
    }
}
BENCHMARK(BM_Seek_Engine)->Unit(benchmark::kMicrosecond);

void BM_Seek_Plain(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Tavallinen\" WHERE \"Tilinro\"=?1 ORDER BY \"Tilinro\",_rowid_", -1, &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        const QByteArray key = accountNumber(i++ % AccountCount).toUtf8();
        sqlite3_bind_text(st, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_double(st, 5));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_Seek_Plain)->Unit(benchmark::kMicrosecond);

// ---- a full walk reading three fields ----

void BM_Scan_Engine(benchmark::State& state)
{
    auto rs = company().db->openRecordset(QStringLiteral("Vienti"));
    rs->setIndex(QStringLiteral("Yksilöinti"));
    const int account = rs->fieldIndex(QStringLiteral("Tilinro"));
    const int amount = rs->fieldIndex(QStringLiteral("Vienti_euro"));
    const int date = rs->fieldIndex(QStringLiteral("Pvm"));
    for (auto _ : state) {
        qint64 rows = 0;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            benchmark::DoNotOptimize(rs->value(account));
            benchmark::DoNotOptimize(rs->value(amount));
            benchmark::DoNotOptimize(rs->value(date));
            ++rows;
        }
        state.counters["rows"] = double(rows);
    }
}
BENCHMARK(BM_Scan_Engine)->Unit(benchmark::kMillisecond);

// The same walk of the plain table, the values made into the program's types (text, exact money,
// date).
void BM_Scan_Plain(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Tavallinen\" ORDER BY \"Yksilöinti\"", -1, &st, nullptr);
    for (auto _ : state) {
        qint64 rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))));
            benchmark::DoNotOptimize(zelvo::Currency::fromUnits(sqlite3_column_int64(st, 5) * 100));
            benchmark::DoNotOptimize(dateTimeOfDayNumber(sqlite3_column_double(st, 3)));
            ++rows;
        }
        sqlite3_reset(st);
        state.counters["rows"] = double(rows);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_Scan_Plain)->Unit(benchmark::kMillisecond);

// ---- 10,000 AddNew/Update in one transaction ----

void removeAdded(sqlite3* h, const char* table)
{
    char sql[96];
    std::snprintf(sql, sizeof sql, "DELETE FROM \"%s\" WHERE _rowid_>%d", table, company().generated->entries);
    exec(h, sql);
}

void BM_AddNew_Engine(benchmark::State& state)
{
    Database& db = *company().db;
    auto rs = db.openRecordset(QStringLiteral("Vienti"));
    for (auto _ : state) {
        db.beginTrans();
        for (int i = 0; i < AddCount; ++i) {
            rs->addNew();
            rs->setValue(QStringLiteral("Tositelaji"), QStringLiteral("M"));
            rs->setValue(QStringLiteral("Tositenumero"), 900000 + i);
            rs->setValue(QStringLiteral("Pvm"), 44500.0);
            rs->setValue(QStringLiteral("Tilinro"), accountNumber(i % AccountCount));
            rs->setValue(QStringLiteral("Vienti_euro"), 12.5);
            rs->update();
        }
        db.commitTrans();
        state.PauseTiming();
        removeAdded(db.handle(), "Vienti");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddNew_Engine)->Unit(benchmark::kMillisecond);

void BM_AddNew_Plain(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"Tavallinen\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Sentit\") "
                          "VALUES (?,?,?,?,?)", -1, &st, nullptr);
    for (auto _ : state) {
        exec(h, "BEGIN");
        for (int i = 0; i < AddCount; ++i) {
            const QByteArray account = accountNumber(i % AccountCount).toUtf8();
            sqlite3_bind_text(st, 1, "M", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 2, 900000 + i);
            sqlite3_bind_double(st, 3, 44500.0);
            sqlite3_bind_text(st, 4, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 5, 1250);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(h, "COMMIT");
        state.PauseTiming();
        removeAdded(h, "Tavallinen");
        state.ResumeTiming();
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_AddNew_Plain)->Unit(benchmark::kMillisecond);

// ---- sums by account, and by account and month ----

void engineQuery(benchmark::State& state, const QString& sql, int valueColumn)
{
    Database& db = *company().db;
    for (auto _ : state) {
        auto rs = db.openRecordset(sql);
        if (!rs) {
            state.SkipWithError(qPrintable(lastError().description));
            return;
        }
        qint64 rows = 0;
        for (; !rs->eof(); rs->moveNext()) {
            benchmark::DoNotOptimize(rs->value(valueColumn));
            ++rows;
        }
        state.counters["rows"] = double(rows);
    }
}

void plainQuery(benchmark::State& state, const char* sql, int valueColumn)
{
    sqlite3* h = company().db->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        state.counters["rows"] = double(stepAll(st, {valueColumn}));
        sqlite3_finalize(st);
    }
}

void BM_SumByAccount_Engine(benchmark::State& state)
{
    engineQuery(state, QStringLiteral("select Tilinro, sum(Vienti_euro) as Summa from Vienti group by Tilinro"), 1);
}
BENCHMARK(BM_SumByAccount_Engine)->Unit(benchmark::kMillisecond);

void BM_SumByAccount_Plain(benchmark::State& state)
{
    plainQuery(state, "SELECT \"Tilinro\", sum(\"Sentit\") FROM \"Tavallinen\" GROUP BY \"Tilinro\" ORDER BY \"Tilinro\"", 1);
}
BENCHMARK(BM_SumByAccount_Plain)->Unit(benchmark::kMillisecond);

void BM_SumByMonth_Engine(benchmark::State& state)
{
    engineQuery(state, QStringLiteral("select Tilinro, Year(Pvm) as Vuosi, Month(Pvm) as Kuu, sum(Vienti_euro) as Summa "
                                      "from Vienti group by Tilinro, Year(Pvm), Month(Pvm)"), 3);
}
BENCHMARK(BM_SumByMonth_Engine)->Unit(benchmark::kMillisecond);

void BM_SumByMonth_Plain(benchmark::State& state)
{
    // Day numbers as Julian days (day 0 is 30.12.1899) for SQLite's own date functions.
    plainQuery(state, "SELECT \"Tilinro\", strftime('%Y%m', \"Pvm\" + 2415018.5) AS k, sum(\"Sentit\") FROM \"Tavallinen\" "
                      "GROUP BY \"Tilinro\", k ORDER BY \"Tilinro\", k", 2);
}
BENCHMARK(BM_SumByMonth_Plain)->Unit(benchmark::kMillisecond);

// The console report, and at its end each engine measurement as a ratio of its plain baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %14s %14s %8s\n", "measurement", "engine", "plain", "ratio");
        for (const auto& [name, engine] : times_) {
            const std::string::size_type at = name.find("_Engine");
            if (at == std::string::npos)
                continue;
            const std::string base = name.substr(0, at);
            const auto plain = times_.find(base + "_Plain" + name.substr(at + 7));
            if (plain == times_.end() || plain->second <= 0)
                continue;
            std::printf("%-16s %14.3f %14.3f %7.2fx\n", base.substr(3).c_str(), engine, plain->second, engine / plain->second);
        }
    }
private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    company();  // generated before any measurement, so that none counts it
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
