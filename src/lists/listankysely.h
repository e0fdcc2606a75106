#pragma once
// The SQL of a list: the euro variant of its field list, the value date, the conditions of the
// answered selection rows with their readable description, the assembled query and the proposal
// query that finds each printed field's smallest and largest value. The texts are in the
// database's dialect (lower-case keywords, bracketed aliases, DateValue('dd/mm/yyyy')).

#include <QList>
#include <QString>

#include <memory>

namespace zelvo {

struct ListaAjo;

namespace jet {
class Recordset;
}

// Rewrites the mark amounts of the field list as euros and the title with " (euroina)". A
// "..._mk" field whose twin "..._euro" is in the list's tables is replaced by the twin; another
// mark amount is divided by the conversion rate and rounded to the cent; euro fields stay.
void ListanEurokentätRakenna(ListaAjo& ajo);
// The value date as an SQL expression, "DateValue('dd/mm/yyyy')"; today when none is set yet.
QString ListanArvopvmLauseke();
// Puts the value date into the field list, the where and the order part, and into the
// description when it is not today.
void ListanArvopvmKäytä(ListaAjo& ajo);
// The conditions of the rows whose values are given (the where and the having part), the
// description of the selection and the answers of the question-only fields.
void ListanRivienEhdotLisää(ListaAjo& ajo);
// SELECT, FROM, WHERE, GROUP BY, HAVING, ORDER BY.
QString ListanKyselyteksti(const ListaAjo& ajo);

// The proposal of the rows: the base query of the printed fields, and one query reading the
// smallest and largest value of each; pair p (columns 2p, 2p + 1) belongs to row rivit[p].
struct ListanEhdotuskysely {
    QString pohja;
    QString ehdotus;
    QList<int> rivit;
};
ListanEhdotuskysely ListanEhdotuskyselyRakenna(const ListaAjo& ajo);

// Opens the SQL on the company database, as a dynaset or, for a caller that walks the rows once
// from the first to the last, `kerranLäpi`, forward-only; a failure raises ListaAjonVirhe, with the
// query text when `tarjoaKysely` (the list query, which the SQL window may take).
std::unique_ptr<jet::Recordset> ListanKyselyAvaa(const QString& sql, bool tarjoaKysely, bool kerranLäpi = false);

}  // namespace zelvo
