// The engine beside plain SQLite on the generated company of a million entries, kept in a temporary
// folder for the run. The company's tables are copied into a file of their own (plain_copy.h) as a
// careful hand-written program would keep them: the same columns and rows, money as integer
// cents, the same indexes and autonumbers with SQLite's built-in collation, read and written on a
// plain connection of its own with SQLite's default settings, opened for one thread as the
// engine's is, and the same durability as the engine's. Every measurement runs on both, and the
// run ends with both times and the engine's as a ratio of the plain one: opening a table, Seek on an index, a full walk reading
// three fields, 10,000 AddNew/Update in one transaction, a sum by account, and a sum by account
// and month.

#include "bench_sqlite.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace zelvo::jet;

namespace {

using zelvo::bench::AccountCount;
using zelvo::bench::accountNumber;
using zelvo::bench::exec;
using zelvo::bench::prepare;

constexpr int AddCount = 10'000;

// The generated company, and the plain copy of its tables on a connection of its own.
struct Company {
    std::unique_ptr<zelvo::bench::GeneratedCompany> generated = zelvo::bench::generateCompany(zelvo::bench::benchEntryCount());
    Database* db = generated->db.get();
    std::unique_ptr<zelvo::bench::PlainCopy> copy;
    sqlite3* plain = nullptr;

    Company()
    {
        // The engine seeks entries by account through a catalogue index, beside the schema's own
        // lookup index by account; the plain copy gets both too.
        if (!db->appendIndex(QStringLiteral("Vienti"), {QStringLiteral("Tilinro"), {{QStringLiteral("Tilinro")}}}))
            std::fprintf(stderr, "%s\n", qPrintable(lastError().description));
        copy = std::make_unique<zelvo::bench::PlainCopy>(*generated, zelvo::bench::PlainCopyOptions{.moneyAsCents = true,
                                                                                                    .indexesLikeTheFile = true});
        plain = copy->handle();
        exec(plain, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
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
    sqlite3* h = company().plain;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Vienti\" ORDER BY \"Yksilöinti\"", -1, &st, nullptr);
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
    sqlite3* h = company().plain;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Vienti\" WHERE \"Tilinro\"=?1 ORDER BY \"Tilinro\",_rowid_", -1, &st, nullptr);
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
        for (bool moved = rs->moveFirst(); !rs->eof(); moved = rs->moveNext()) {
            if (!moved) {
                state.SkipWithError(qPrintable(lastError().description));
                return;
            }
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
    sqlite3* h = company().plain;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT \"Tilinro\", \"Vienti_euro\", \"Pvm\" FROM \"Vienti\" ORDER BY \"Yksilöinti\"", -1, &st, nullptr);
    for (auto _ : state) {
        qint64 rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            benchmark::DoNotOptimize(zelvo::Currency::fromUnits(sqlite3_column_int64(st, 1) * 100));
            benchmark::DoNotOptimize(dateTimeOfDayNumber(sqlite3_column_double(st, 2)));
            ++rows;
        }
        sqlite3_reset(st);
        state.counters["rows"] = double(rows);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_Scan_Plain)->Unit(benchmark::kMillisecond);

// ---- 10,000 AddNew/Update in one transaction ----

void removeAdded(sqlite3* h)
{
    char sql[96];
    std::snprintf(sql, sizeof sql, "DELETE FROM \"Vienti\" WHERE _rowid_>%d", company().generated->entries);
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
        removeAdded(db.handle());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddNew_Engine)->Unit(benchmark::kMillisecond);

void BM_AddNew_Plain(benchmark::State& state)
{
    sqlite3* h = company().plain;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_euro\") "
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
        removeAdded(h);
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
    sqlite3* h = company().plain;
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
    plainQuery(state, "SELECT \"Tilinro\", sum(\"Vienti_euro\") FROM \"Vienti\" GROUP BY \"Tilinro\" ORDER BY \"Tilinro\"", 1);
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
    plainQuery(state, "SELECT \"Tilinro\", strftime('%Y%m', \"Pvm\" + 2415018.5) AS k, sum(\"Vienti_euro\") FROM \"Vienti\" "
                      "GROUP BY \"Tilinro\", k ORDER BY \"Tilinro\", k", 2);
}
BENCHMARK(BM_SumByMonth_Plain)->Unit(benchmark::kMillisecond);

// The console report, and at its end each engine measurement beside its plain baseline, in wall
// and in CPU time, with the ratios: the median of the repetitions (--benchmark_repetitions) when
// there are several, and the ratio of the best CPU times, which a loaded machine disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Times& times = times_[run.run_name.function_name];
                times.wall.push_back(run.GetAdjustedRealTime());
                times.cpu.push_back(run.GetAdjustedCPUTime());
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %12s %12s %7s %12s %12s %7s %9s %5s\n", "measurement", "engine wall", "plain wall", "ratio",
                    "engine CPU", "plain CPU", "ratio", "best CPU", "runs");
        for (const auto& [name, engine] : times_) {
            const std::string::size_type at = name.find("_Engine");
            if (at == std::string::npos)
                continue;
            const std::string base = name.substr(0, at);
            const auto plain = times_.find(base + "_Plain" + name.substr(at + 7));
            if (plain == times_.end())
                continue;
            const double engineWall = median(engine.wall), plainWall = median(plain->second.wall);
            const double engineCpu = median(engine.cpu), plainCpu = median(plain->second.cpu);
            const double bestCpuRatio = *std::min_element(engine.cpu.begin(), engine.cpu.end())
                                        / *std::min_element(plain->second.cpu.begin(), plain->second.cpu.end());
            std::printf("%-16s %12.3f %12.3f %6.2fx %12.3f %12.3f %6.2fx %8.2fx %5d\n", base.substr(3).c_str(), engineWall,
                        plainWall, engineWall / plainWall, engineCpu, plainCpu, engineCpu / plainCpu, bestCpuRatio,
                        int(engine.wall.size()));
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%d entries, peak RSS %.0f MB\n", company().generated->entries, double(usage.ru_maxrss) / 1024);
    }

private:
    struct Times {
        std::vector<double> wall, cpu;
    };
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    // The repetitions of the engine's and the plain measurements run in a shuffled order unless
    // told otherwise, so that a load that comes and goes on the machine falls on both sides alike.
    std::vector<char*> args(argv, argv + argc);
    const auto interleavingGiven = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::string_view(arg).starts_with("--benchmark_enable_random_interleaving");
    });
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleavingGiven)
        args.insert(args.begin() + 1, interleave);
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    company();  // generated before any measurement, so that none counts it
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
