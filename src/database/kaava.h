#pragma once
// The formula language: a text computed from numbers, comparisons, joined texts, rounding and time
// functions, the choice of a list item, SQL queries and values read by name (fields of the open
// tables, controls of open windows, built-in names, variables). The evaluator rewrites the formula
// text step by step, without operator precedence, and always returns a text.

#include <QString>

namespace zelvo {

// The value of the formula. The format is empty for none, a number or date mask ("######,##0.00",
// "dd.mm.yyyy"), or "MK" / "EURO" for the amount form. Never fails: errors come back as texts.
QString KaavaLaske(const QString& kaava, const QString& muoto);

// From now on the values of option lists are evaluated as formulas.
void OptioKaavatKäyttöön();

}  // namespace zelvo

namespace zelvo {

// The amount display pattern of the definitions file, used for a formula that is one currency
// field when the format is "MK".
inline QString SummaMuoto = QStringLiteral("########,##0.00");

}  // namespace zelvo
