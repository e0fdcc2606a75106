#pragma once
// Raw SQLite for the benchmarks' baselines and for making their companies: a statement run, or
// prepared once and stepped many times; a failure is printed and the run goes on.

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace zelvo::bench {

inline void exec(sqlite3* h, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, message);
        sqlite3_free(message);
    }
}

inline sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &statement, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
    return statement;
}

// Steps a prepared statement to its end and resets it for the next values.
inline void run(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(sqlite3_db_handle(statement)));
    sqlite3_reset(statement);
}

// Runs a statement to its end; the number of its rows, -1 when it does not prepare.
inline int rowsOf(sqlite3* h, const char* sql)
{
    sqlite3_stmt* statement = prepare(h, sql);
    if (!statement)
        return -1;
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return rows;
}

// The first column of a statement's first row; `otherwise` when it gives no row.
inline double valueOf(sqlite3* h, const char* sql, double otherwise = 0)
{
    sqlite3_stmt* statement = prepare(h, sql);
    const double value = statement && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_double(statement, 0) : otherwise;
    sqlite3_finalize(statement);
    return value;
}

// Prints how SQLite runs a statement, a line per step of its plan.
inline void printPlan(sqlite3* h, const std::string& sql, const char* side = "plan")
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("  %s: %s\n", side, reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
}

}  // namespace zelvo::bench
