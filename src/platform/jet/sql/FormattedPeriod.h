#pragma once
// A period condition written as a formatted date, "Format(Pvm,'yyyymm')='201103'" (also 'yyyy' and
// 'yyyyq'), read as the range of day numbers it selects, so that the comparison reads the stored
// day numbers instead of formatting every row's date.

#include "platform/jet/sql/SqlAst.h"

#include <optional>

namespace zelvo::jet::sql {

struct FormattedPeriod {
    const Expr* date = nullptr;  // the formatted expression
    double first = 0;            // the day number of the period's first day
    double end = 0;              // the day number of the day after its last day
};

// The period of "Format(x, mask) = 'digits'" with either side first; nothing for any other form,
// for digits that name no period under the mask, and for periods before 1900 (whose day numbers
// are negative and do not count up from midnight).
std::optional<FormattedPeriod> formattedPeriod(const Expr& left, const Expr& right);

}  // namespace zelvo::jet::sql
