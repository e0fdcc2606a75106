// The aggregates of translated statements: the exact Sum, First, Last, and the one-row check of
// scalar subqueries.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetError.h"

#include <cmath>
#include <cstdint>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

// Sum: whole numbers add as integers; values with at most 4 decimals (money) add exactly in
// 1/10000 units; anything else falls back to floating point.
// SQLite hands the state over zero-filled, so every flag starts false.
struct SumState {
    bool any;
    bool notAllIntegers;  // a value had decimals, or the integer sum overflowed
    bool inexact;         // a value had more than 4 decimals, or the units overflowed
    int64_t integers;
    int64_t units;  // 1/10000
    double floating;
};

constexpr double UnitsPerOne = 10000.0;

void addUnits(SumState& s, int64_t units)
{
    if (!s.inexact && __builtin_add_overflow(s.units, units, &s.units))
        s.inexact = true;
}

void sumStep(sqlite3_context* c, int, Args a)
{
    const int type = sqlite3_value_numeric_type(a[0]);
    if (type == SQLITE_NULL)
        return;
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, sizeof(SumState)));
    if (!s)
        return sqlite3_result_error_nomem(c);
    s->any = true;
    if (type == SQLITE_INTEGER) {
        const int64_t v = sqlite3_value_int64(a[0]);
        if (!s->notAllIntegers && __builtin_add_overflow(s->integers, v, &s->integers))
            s->notAllIntegers = true;
        int64_t units = 0;
        if (__builtin_mul_overflow(v, int64_t{10000}, &units))
            s->inexact = true;
        addUnits(*s, units);
        s->floating += static_cast<double>(v);
        return;
    }
    const double v = sqlite3_value_double(a[0]);
    s->notAllIntegers = true;
    s->floating += v;
    const double scaled = std::round(v * UnitsPerOne);
    if (std::fabs(scaled) < 9.0e15 && scaled / UnitsPerOne == v)
        addUnits(*s, static_cast<int64_t>(scaled));
    else
        s->inexact = true;
}

void sumFinal(sqlite3_context* c)
{
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, 0));
    if (!s || !s->any)
        return sqlite3_result_null(c);
    if (!s->notAllIntegers)
        return sqlite3_result_int64(c, s->integers);
    if (!s->inexact)
        return sqlite3_result_double(c, static_cast<double>(s->units) / UnitsPerOne);
    sqlite3_result_double(c, s->floating);
}

// First/Last keep a copy of the value of the first or latest row.
struct KeptValue {
    sqlite3_value* value;
    bool seen;
};

template <bool KeepLatest>
void keepStep(sqlite3_context* c, int, Args a)
{
    auto* k = static_cast<KeptValue*>(sqlite3_aggregate_context(c, sizeof(KeptValue)));
    if (!k)
        return sqlite3_result_error_nomem(c);
    if (k->seen && !KeepLatest)
        return;
    sqlite3_value_free(k->value);
    k->value = sqlite3_value_dup(a[0]);
    k->seen = true;
}

void keepFinal(sqlite3_context* c)
{
    auto* k = static_cast<KeptValue*>(sqlite3_aggregate_context(c, 0));
    if (!k || !k->value)
        return sqlite3_result_null(c);
    sqlite3_result_value(c, k->value);
    sqlite3_value_free(k->value);
    k->value = nullptr;
}

// jet_single: the value of the only row; a second row is Jet's error 3354.
void singleStep(sqlite3_context* c, int argc, Args a)
{
    auto* k = static_cast<KeptValue*>(sqlite3_aggregate_context(c, sizeof(KeptValue)));
    if (!k)
        return sqlite3_result_error_nomem(c);
    if (k->seen) {
        sqlite3_value_free(k->value);
        k->value = nullptr;
        return raiseJetError(c, ErrSubqueryRows);
    }
    keepStep<false>(c, argc, a);
}

struct Aggregate {
    const char* name;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
};

const Aggregate Aggregates[] = {
    {"jet_sum", sumStep, sumFinal},
    {"jet_first", keepStep<false>, keepFinal},
    {"jet_last", keepStep<true>, keepFinal},
    {"jet_single", singleStep, keepFinal},
};

}  // namespace

int registerAggregates(sqlite3* db)
{
    for (const Aggregate& aggregate : Aggregates) {
        const int rc = sqlite3_create_function_v2(db, aggregate.name, 1, SQLITE_UTF8, nullptr, nullptr, aggregate.step,
                                                  aggregate.final, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace zelvo::jet::sql
