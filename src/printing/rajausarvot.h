#pragma once
// The values of the print selection in the form in which they go into a query: a text value
// quoted with its apostrophes doubled, a number with a decimal point, a date as a checked "ddmmyy"
// text; value lists of such items separated by ","; and the field list of a query split into its
// items.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace zelvo {

// Row value types the selection tells apart.
inline constexpr int16_t RajausTeksti = 0;
inline constexpr int16_t RajausPvm = 3;

// The typed value (trimmed) in its query form: empty for an empty value; nothing when it is not a
// value of that type (a number row's text that is no number, a date row's text that is no date).
std::optional<QString> RajausarvoKyselyyn(int16_t tyyppi, const QString& arvo);
// A stored value as the user typed it: a quoted text without its quotes and with doubled
// apostrophes single again; other values as they are.
QString RajausarvoNäytölle(const QString& tallennettu);

// A value list typed or read from a file: items separated by "," (a "," inside apostrophes belongs
// to the item), trimmed, empty ones skipped, each made into its query form by the row's type and
// joined by ",". Nothing when an item is not a value of that type or holds a double quote (which
// the option list cannot keep); the item is then in `virheellinen`.
std::optional<QString> RajausarvolistaKyselyyn(int16_t tyyppi, const QString& lista, QString& virheellinen);
// The option list with its "Rajausarvot" replaced by the list; the list is kept as a text in
// double quotes, so that reading the option gives it back as it stands (unquoted, the option
// reader would evaluate it as a formula).
QString RajausarvotAseta(const QString& määritys, const QString& lista);

// The items of a select list, split at the "," that stand outside quotes, parentheses and
// brackets, each trimmed.
QStringList KenttälistanKohdat(const QString& kentät);
// The expression of a select-list item: the part before its " as " (outside quotes and brackets).
QString KentänLauseke(const QString& kohta);

}  // namespace zelvo
