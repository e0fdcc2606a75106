// Jet's number functions and operators: Val, CLng, CInt, CDbl, Int, Fix, Sgn, Round, Nz, IsNull,
// and /, \, Mod, ^ and + as Jet evaluates them.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetText.h"
#include "platform/numeric/CheckedConversion.h"

#include <cmath>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

bool isNumber(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// Runs `body` with the argument as a number; Null gives Null.
template <typename Body>
void withNumber(sqlite3_context* c, sqlite3_value* v, Body body)
{
    if (isNull(v))
        return sqlite3_result_null(c);
    if (const std::optional<double> n = numberOf(c, v))
        body(*n);
}

// Two operands as numbers; false when either is Null (the result is then Null) or an error was raised.
bool operands(sqlite3_context* c, Args a, double& x, double& y)
{
    if (isNull(a[0]) || isNull(a[1])) {
        sqlite3_result_null(c);
        return false;
    }
    const std::optional<double> first = numberOf(c, a[0]);
    const std::optional<double> second = first ? numberOf(c, a[1]) : std::nullopt;
    if (!second)
        return false;
    x = *first;
    y = *second;
    return true;
}

void val(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    resultNumber(c, sql::val(textOf(a[0])));
}

// CInt/CLng round half to even and refuse what does not fit.
template <typename Integer>
void toInteger(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return raiseJetError(c, ErrInvalidUseOfNull);
    const std::optional<double> n = numberOf(c, a[0]);
    if (!n)
        return;
    const std::optional<Integer> rounded = truncatedTo<Integer>(roundHalfEven(*n, 0));
    if (!rounded)
        return raiseJetError(c, ErrOverflow);
    sqlite3_result_int64(c, *rounded);
}

void cdbl(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return raiseJetError(c, ErrInvalidUseOfNull);
    if (const std::optional<double> n = numberOf(c, a[0]))
        resultReal(c, *n);
}

void intOf(sqlite3_context* c, int, Args a)
{
    withNumber(c, a[0], [&](double n) { resultNumber(c, std::floor(n)); });
}

void fix(sqlite3_context* c, int, Args a)
{
    withNumber(c, a[0], [&](double n) { resultNumber(c, std::trunc(n)); });
}

void sgn(sqlite3_context* c, int, Args a)
{
    withNumber(c, a[0], [&](double n) { sqlite3_result_int(c, n > 0 ? 1 : n < 0 ? -1 : 0); });
}

void round(sqlite3_context* c, int argc, Args a)
{
    const int decimals = argc > 1 && !isNull(a[1]) ? sqlite3_value_int(a[1]) : 0;
    if (decimals < 0)
        return raiseJetError(c, ErrInvalidArgument);
    withNumber(c, a[0], [&](double n) {
        const double r = roundHalfEven(n, decimals);
        if (decimals == 0)
            resultNumber(c, r);
        else
            resultReal(c, r);
    });
}

void nz(sqlite3_context* c, int argc, Args a)
{
    if (!isNull(a[0]))
        return sqlite3_result_value(c, a[0]);
    if (argc > 1)
        return sqlite3_result_value(c, a[1]);
    sqlite3_result_text(c, "", 0, SQLITE_STATIC);
}

void isNullOf(sqlite3_context* c, int, Args a)
{
    sqlite3_result_int(c, isNull(a[0]) ? -1 : 0);
}

void divide(sqlite3_context* c, int, Args a)
{
    double x = 0, y = 0;
    if (!operands(c, a, x, y))
        return;
    if (y == 0)
        return raiseJetError(c, ErrDivisionByZero);
    resultReal(c, x / y);
}

void integerDivide(sqlite3_context* c, int, Args a)
{
    double x = 0, y = 0;
    if (!operands(c, a, x, y))
        return;
    x = roundHalfEven(x, 0);
    y = roundHalfEven(y, 0);
    if (y == 0)
        return raiseJetError(c, ErrDivisionByZero);
    resultNumber(c, std::trunc(x / y));
}

void modulo(sqlite3_context* c, int, Args a)
{
    double x = 0, y = 0;
    if (!operands(c, a, x, y))
        return;
    x = roundHalfEven(x, 0);
    y = roundHalfEven(y, 0);
    if (y == 0)
        return raiseJetError(c, ErrDivisionByZero);
    resultNumber(c, std::fmod(x, y));
}

void power(sqlite3_context* c, int, Args a)
{
    double x = 0, y = 0;
    if (operands(c, a, x, y))
        resultReal(c, std::pow(x, y));
}

// + of operands whose types were not known when the statement was translated: texts join,
// anything else adds; Null gives Null.
void plus(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]) || isNull(a[1]))
        return sqlite3_result_null(c);
    if (!isNumber(a[0]) && !isNumber(a[1]))
        return resultText(c, textOf(a[0]) + textOf(a[1]));
    sqlite3_int64 sum = 0;
    if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER
        && !__builtin_add_overflow(sqlite3_value_int64(a[0]), sqlite3_value_int64(a[1]), &sum))
        return sqlite3_result_int64(c, sum);
    double x = 0, y = 0;
    if (operands(c, a, x, y))
        resultReal(c, x + y);
}

const ScalarFunction Functions[] = {
    {"jet_val", 1, val},
    {"jet_cint", 1, toInteger<qint16>},
    {"jet_clng", 1, toInteger<qint32>},
    {"jet_cdbl", 1, cdbl},
    {"jet_int", 1, intOf},
    {"jet_fix", 1, fix},
    {"jet_sgn", 1, sgn},
    {"jet_round", -1, round},
    {"jet_nz", -1, nz},
    {"jet_isnull", 1, isNullOf},
    {"jet_div", 2, divide},
    {"jet_idiv", 2, integerDivide},
    {"jet_mod", 2, modulo},
    {"jet_power", 2, power},
    {"jet_plus", 2, plus},
};

}  // namespace

int registerNumberFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
