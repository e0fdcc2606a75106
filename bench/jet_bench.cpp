// The engine beside raw SQLite on a generated entries table of a million rows, kept in a
// temporary folder for the run: opening a table-type recordset, Seek on an index, a full walk
// reading three fields, 10,000 AddNew/Update in one transaction, and a sum by account.

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <random>

using namespace zelvo::jet;

namespace {

constexpr int EntryCount = 1'000'000;
constexpr int AccountCount = 250;
constexpr int AddCount = 10'000;

QString accountNumber(int i) { return QString::number(1000 + i * 17); }

struct Company {
    QTemporaryDir folder;
    std::unique_ptr<Database> db;

    Company()
    {
        db = Database::create(folder.filePath(QStringLiteral("Zelvo.mdb")));
        TableDef t(QStringLiteral("Vienti"));
        FieldDef id{QStringLiteral("Yksilöinti"), DataType::Long};
        id.attributes = AutoIncrField;
        t.appendField({QStringLiteral("Tositelaji"), DataType::Text, 4});
        t.appendField({QStringLiteral("Tositenumero"), DataType::Double});
        t.appendField({QStringLiteral("Pvm"), DataType::Date});
        t.appendField({QStringLiteral("Tilinro"), DataType::Text, 6});
        t.appendField({QStringLiteral("Vienti_euro"), DataType::Currency});
        t.appendField({QStringLiteral("Vientiselitys"), DataType::Text, 100});
        t.appendField({QStringLiteral("Kustannuspaikka"), DataType::Text, 4});
        t.appendField({QStringLiteral("Täsmäytetty"), DataType::Boolean});
        t.appendField(id);
        t.appendIndex({QStringLiteral("Tilinro"), {{QStringLiteral("Tilinro")}}});
        t.appendIndex({QStringLiteral("Pvm"), {{QStringLiteral("Pvm")}}});
        t.appendIndex({QStringLiteral("Yksilöinti"), {{QStringLiteral("Yksilöinti")}}, true});
        if (!db->appendTableDef(t))
            std::fprintf(stderr, "%s\n", qPrintable(lastError().description));
        // Rows go in through SQLite directly: the generation is not what is measured.
        sqlite3* h = db->handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_euro\","
                              "\"Vientiselitys\",\"Kustannuspaikka\",\"Täsmäytetty\") VALUES (?,?,?,?,?,?,?,?)", -1, &st, nullptr);
        std::mt19937 random(42);
        for (int i = 0; i < EntryCount; ++i) {
            const QByteArray account = accountNumber(int(random() % AccountCount)).toUtf8();
            const QByteArray text = QStringLiteral("Vienti %1 kuitti").arg(i).toUtf8();
            sqlite3_bind_text(st, 1, "M", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 2, i / 3);
            sqlite3_bind_double(st, 3, 44000 + i / 2000);
            sqlite3_bind_text(st, 4, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 5, double(int(random() % 2000000) - 1000000) / 100.0);
            sqlite3_bind_text(st, 6, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 7, "KP1", -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 8, 0);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
};

Company& company()
{
    static Company c;
    return c;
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

void BM_Open_Sqlite(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Vienti\" ORDER BY \"Yksilöinti\"", -1, &st, nullptr);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        sqlite3_finalize(st);
    }
}
BENCHMARK(BM_Open_Sqlite)->Unit(benchmark::kMicrosecond);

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

void BM_Seek_Sqlite(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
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
BENCHMARK(BM_Seek_Sqlite)->Unit(benchmark::kMicrosecond);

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

void BM_Scan_Sqlite(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Vienti\" ORDER BY \"Yksilöinti\",_rowid_", -1, &st, nullptr);
    for (auto _ : state) {
        qint64 rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))));
            benchmark::DoNotOptimize(sqlite3_column_double(st, 5));
            benchmark::DoNotOptimize(sqlite3_column_double(st, 3));
            ++rows;
        }
        sqlite3_reset(st);
        state.counters["rows"] = double(rows);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_Scan_Sqlite)->Unit(benchmark::kMillisecond);

// The same walk in raw SQLite, the values made into the program's types (text, exact money, date).
void BM_Scan_SqliteTyped(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT _rowid_,* FROM \"Vienti\" ORDER BY \"Yksilöinti\",_rowid_", -1, &st, nullptr);
    for (auto _ : state) {
        qint64 rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))));
            benchmark::DoNotOptimize(zelvo::Currency::fromUnits(std::llround(sqlite3_column_double(st, 5) * 10000)));
            benchmark::DoNotOptimize(dateTimeOfDayNumber(sqlite3_column_double(st, 3)));
            ++rows;
        }
        sqlite3_reset(st);
        state.counters["rows"] = double(rows);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_Scan_SqliteTyped)->Unit(benchmark::kMillisecond);

// ---- 10,000 AddNew/Update in one transaction ----

void removeAdded(sqlite3* h)
{
    char sql[96];
    std::snprintf(sql, sizeof sql, "DELETE FROM \"Vienti\" WHERE _rowid_>%d", EntryCount);
    sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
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

void BM_AddNew_Sqlite(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_euro\") "
                          "VALUES (?,?,?,?,?)", -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < AddCount; ++i) {
            const QByteArray account = accountNumber(i % AccountCount).toUtf8();
            sqlite3_bind_text(st, 1, "M", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 2, 900000 + i);
            sqlite3_bind_double(st, 3, 44500.0);
            sqlite3_bind_text(st, 4, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 5, 12.5);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        removeAdded(h);
        state.ResumeTiming();
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_AddNew_Sqlite)->Unit(benchmark::kMillisecond);

// ---- sum by account ----

void BM_GroupBy_Engine(benchmark::State& state)
{
    Database& db = *company().db;
    for (auto _ : state) {
        auto rs = db.openRecordset(QStringLiteral("select Tilinro, sum(Vienti_euro) as Summa from Vienti group by Tilinro"));
        if (!rs) {
            state.SkipWithError(qPrintable(lastError().description));
            return;
        }
        qint64 rows = 0;
        for (; !rs->eof(); rs->moveNext()) {
            benchmark::DoNotOptimize(rs->value(1));
            ++rows;
        }
        state.counters["rows"] = double(rows);
    }
}
BENCHMARK(BM_GroupBy_Engine)->Unit(benchmark::kMillisecond);

void BM_GroupBy_Sqlite(benchmark::State& state)
{
    sqlite3* h = company().db->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT \"Tilinro\", sum(\"Vienti_euro\") FROM \"Vienti\" GROUP BY \"Tilinro\"", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
        sqlite3_finalize(st);
    }
}
BENCHMARK(BM_GroupBy_Sqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
