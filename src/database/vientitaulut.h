#pragma once
// The entry tables of earlier fiscal years: "Vienti_" and the period's end date as yyyymmdd.
// Their names come from the database's catalogue, yet they enter SQL only in this one checked
// form, bracket-quoted, so that no other table name can change what a query does.

#include <QString>
#include <QStringList>

namespace zelvo {

// True for "Vienti_" followed by exactly eight digits (any case).
bool OnkoAikaisemmanVuodenVientitaulu(const QString& taulu);
// The earlier years' entry tables of the open company database, in catalogue order.
QStringList AikaisemmatVientitaulut();
// The table's name for SQL ("[Vienti_20101231]"); empty when it is not of that form.
QString VientitaulunSqlNimi(const QString& taulu);
// True when an earlier year's entry table holds an entry: after a year-end that carried nothing
// over, the closed year's books are still there to print.
bool AikaisemmillaVuosillaVientejä();

}  // namespace zelvo
