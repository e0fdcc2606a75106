#pragma once
// The analysis views of the "Selaukset" menu: queries over the entries or the accounts, shaped by
// the company's switches, opened in the analysis browse, the statement grid or the pivot cube.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zelvo {

// The items of "Analyysiselaukset": index and caption.
QList<std::pair<int, QString>> AnalyysiselausKohdat();
// Runs item of the index (other indices do nothing).
void AnalyysiselausValikko(int indeksi);
// "Päiväkirja/pääkirja": the journal and ledger in the pivot cube.
void DynaaminenSelausAvaa();

// The queries, for the items and their tests.
QString PäiväkirjaAnalyysiSql();
// 0 income statement rows (above the liabilities' last position), 1 balance sheet rows.
QString LaskelmaRivitSql(int laskelma);
// 4 cost centres, 5 cost objects, 8 projects.
QString DimensioAnalyysiSql(int indeksi);
// The entries of the closed years' tables and the current year; empty when no closed year's
// table has a name of the program's own form.
QString KaikkiVientiSql(const QStringList& edellisetVientitaulut);
// The pivot cube's query and its row, column and sum fields.
struct PivotMääritys {
    QString sql;
    QString rivit;
    QString sarakkeet;
    QString summat;
};
PivotMääritys PivotSelausMääritys();

}  // namespace zelvo
