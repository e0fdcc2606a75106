#pragma once
// The comparisons that one row of the print selection asks for, shared by the list query and the
// selection dialog's view so that both select the same rows: the from-value with ">=", or with
// "=" when the row asks for one value or both values are the same; the to-value with "<=" unless
// it is the from-value again; each value in its query form, a date through DateValue.

#include <QList>
#include <QString>

#include <cstddef>

namespace zelvo {

struct Rajausvertailu {
    QString operaattori;  // ">=", "=" or "<="
    QString arvo;         // as the row stores it (for the description of the selection)
    QString kyselyarvo;   // as the query compares it
};

// A value of row k as the query compares it: a date "ddmmyy" through DateValue, any other as stored.
QString RajausarvoVertailuun(size_t k, const QString& arvo);
// A checked value list of row k (query-form items separated by ",") with each item as the query
// compares it.
QString RajausarvolistaVertailuun(size_t k, const QString& lista);
// The comparisons of row k's given values; `yksiArvo` when the field asks for its from-value only
// (the option EiMihinKysymystä).
QList<Rajausvertailu> RajausrivinVertailut(size_t k, bool yksiArvo);
// The expression a row's condition compares: the field expression before any " as ", a name
// holding "%" in brackets.
QString RajausrivinLauseke(const QString& kenttä);

}  // namespace zelvo
