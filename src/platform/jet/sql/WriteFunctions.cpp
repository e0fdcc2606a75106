// Values that SQL writes into fields, made as the engine writes them: jet_ccur (Jet's CCur, and
// every write into a Currency field) rounds to the 4 decimals of money; jet_fit refuses a text
// longer than its field.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetText.h"

#include <QLocale>
#include <cmath>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

constexpr int ErrFieldTooSmall = 3163;
// The largest Currency: 922,337,203,685,477.5807.
constexpr double LargestMoney = 922337203685477.5807;

// Rounded half away from zero on the value's decimal form (1.005 → 1.01), as Currency takes it.
void ccur(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    const std::optional<double> number = numberOf(c, a[0]);
    if (!number)
        return;
    if (!std::isfinite(*number) || std::fabs(*number) > LargestMoney)
        return raiseJetError(c, ErrOverflow);
    const DecimalDigits digits = roundedDigits(*number, 4);
    const QString decimal = (digits.negative ? QStringLiteral("-") : QString()) + digits.integer + u'.' + digits.fraction;
    resultNumber(c, QLocale::c().toDouble(decimal));
}

// jet_fit(value, size): the value, refused with 3163 when it is a text of more than `size` characters.
void fit(sqlite3_context* c, int, Args a)
{
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT && textOf(a[0]).size() > sqlite3_value_int64(a[1]))
        return raiseJetError(c, ErrFieldTooSmall,
                             QStringLiteral("The field is too small to accept the amount of data you attempted to add."));
    sqlite3_result_value(c, a[0]);
}

const ScalarFunction Functions[] = {
    {"jet_ccur", 1, ccur},
    {"jet_fit", 2, fit},
};

}  // namespace

int registerWriteFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
