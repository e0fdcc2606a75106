/*
 * Lists Jet functions for use in statements and looks them up by name. Each row ties a Jet name to
 * the SQLite function called for it, the smallest and largest number of arguments, the type of the
 * result, whether it is an aggregate and, where given, the kind of number. findFunction ignores
 * letter case and one trailing dollar sign, and hands out a pointer into the table, or null for an
 * unknown name.
 */
#include "platform/jet/sql/FunctionTable.h"

#include "platform/jet/sql/SqlEmitter.h"

#include <array>

namespace zelvo::jet::sql {

namespace {

using T = ValueType;
using N = NumberKind;

// Jet names must be in capitals, since findFunction compares them with an upper-case key. The jet_
// names must match the registered ones, while abs, iif, avg, count, min and max are SQLite's own.
// MIN and MAX take a single argument, because with more SQLite's min and max are scalar functions.
// jet_weekday and jet_datediff are registered with an open argument count, so their ranges of 1 to
// 2 and 3 to 5 stand here rather than in the registration. An empty SQLite name means that there
// is no function to call.
const std::array Functions = {
    JetFunction{"YEAR", "jet_year", 1, 1, T::Number, false, N::Whole},
    JetFunction{"MONTH", "jet_month", 1, 1, T::Number, false, N::Whole},
    JetFunction{"DAY", "jet_day", 1, 1, T::Number, false, N::Whole},
    JetFunction{"WEEKDAY", "jet_weekday", 1, 2, T::Number, false, N::Whole},
    JetFunction{"FORMAT", "jet_format", 1, 4, T::Text, false},
    JetFunction{"DATEVALUE", "jet_datevalue", 1, 1, T::Date, false},
    JetFunction{"TIMEVALUE", "jet_timevalue", 1, 1, T::Date, false},
    JetFunction{"NOW", "jet_now", 0, 0, T::Date, false},
    JetFunction{"DATE", "jet_date", 0, 0, T::Date, false},
    JetFunction{"DATEADD", "jet_dateadd", 3, 3, T::Date, false},
    JetFunction{"DATEDIFF", "jet_datediff", 3, 5, T::Number, false, N::Whole},
    JetFunction{"DATESERIAL", "jet_dateserial", 3, 3, T::Date, false},
    JetFunction{"VAL", "jet_val", 1, 1, T::Number, false},
    JetFunction{"STR", "jet_str", 1, 1, T::Text, false},
    JetFunction{"CSTR", "jet_cstr", 1, 1, T::Text, false},
    JetFunction{"CLNG", "jet_clng", 1, 1, T::Number, false, N::Whole},
    JetFunction{"CINT", "jet_cint", 1, 1, T::Number, false, N::Whole},
    JetFunction{"CDBL", "jet_cdbl", 1, 1, T::Number, false},
    JetFunction{"CDATE", "jet_cdate", 1, 1, T::Date, false},
    JetFunction{"INT", "jet_int", 1, 1, T::Number, false, N::OfArgument},
    JetFunction{"FIX", "jet_fix", 1, 1, T::Number, false, N::OfArgument},
    JetFunction{"ABS", "abs", 1, 1, T::Number, false, N::OfArgument},
    JetFunction{"SGN", "jet_sgn", 1, 1, T::Number, false, N::Whole},
    JetFunction{"ROUND", "jet_round", 1, 2, T::Number, false, N::OfArgument},
    JetFunction{"IIF", "iif", 3, 3, T::Unknown, false, N::OfArgument},
    JetFunction{"NZ", "jet_nz", 1, 2, T::Unknown, false, N::OfArgument},
    JetFunction{"ISNULL", "jet_isnull", 1, 1, T::Boolean, false},
    JetFunction{"LEFT", "jet_left", 2, 2, T::Text, false},
    JetFunction{"RIGHT", "jet_right", 2, 2, T::Text, false},
    JetFunction{"MID", "jet_mid", 2, 3, T::Text, false},
    JetFunction{"LEN", "jet_len", 1, 1, T::Number, false, N::Whole},
    JetFunction{"INSTR", "jet_instr", 2, 4, T::Number, false, N::Whole},
    JetFunction{"UCASE", "jet_ucase", 1, 1, T::Text, false},
    JetFunction{"LCASE", "jet_lcase", 1, 1, T::Text, false},
    JetFunction{"TRIM", "jet_trim", 1, 1, T::Text, false},
    JetFunction{"LTRIM", "jet_ltrim", 1, 1, T::Text, false},
    JetFunction{"RTRIM", "jet_rtrim", 1, 1, T::Text, false},
    JetFunction{"SPACE", "jet_space", 1, 1, T::Text, false},
    JetFunction{"REPLACE", "jet_replace", 3, 6, T::Text, false},
    JetFunction{"CHR", "jet_chr", 1, 1, T::Text, false},
    JetFunction{"CCUR", "jet_ccur", 1, 1, T::Number, false, N::Money},
    JetFunction{"STRING", "jet_string", 2, 2, T::Text, false},
    JetFunction{"ASC", "jet_asc", 1, 1, T::Number, false, N::Whole},
    JetFunction{"STRCOMP", "", 2, 3, T::Number, false, N::Whole},  // emitted as comparisons
    JetFunction{"SWITCH", "", 2, 64, T::Unknown, false, N::OfArgument},  // emitted as CASE
    JetFunction{"CHOOSE", "", 2, 64, T::Unknown, false, N::OfArgument},  // emitted as CASE
    JetFunction{"DATEPART", "jet_datepart", 2, 4, T::Number, false, N::Whole},
    JetFunction{"HOUR", "jet_hour", 1, 1, T::Number, false, N::Whole},
    JetFunction{"MINUTE", "jet_minute", 1, 1, T::Number, false, N::Whole},
    JetFunction{"SECOND", "jet_second", 1, 1, T::Number, false, N::Whole},
    JetFunction{"SUM", "jet_sum", 1, 1, T::Number, true, N::OfArgument},
    JetFunction{"AVG", "avg", 1, 1, T::Number, true},
    JetFunction{"COUNT", "count", 0, 1, T::Number, true, N::Whole},
    JetFunction{"MIN", "min", 1, 1, T::Unknown, true, N::OfArgument},
    JetFunction{"MAX", "max", 1, 1, T::Unknown, true, N::OfArgument},
    JetFunction{"FIRST", "jet_first", 1, 1, T::Unknown, true, N::OfArgument},
    JetFunction{"LAST", "jet_last", 1, 1, T::Unknown, true, N::OfArgument},
};

}  // namespace

const JetFunction* findFunction(const QString& name)
{
    QString key = name.toUpper();
    // The dollar variants share the row of the plain name: Left$ becomes LEFT. One sign is
    // removed, so LEFT$$ finds nothing.
    if (key.endsWith(u'$'))
        key.chop(1);
    // The names in the table all differ, so the order of the rows does not matter. The table is
    // static, so the pointer stays valid and the caller must not free it.
    for (const JetFunction& f : Functions)
        if (key == QLatin1String(f.jetName))
            return &f;
    return nullptr;
}

}  // namespace zelvo::jet::sql
