#pragma once
// The comparison periods (budgets) and their sums: one Vertailukausi record per period and one
// Vertailusummat record per period and account. The sums are edited as rows of the whole chart in
// chart order; a save rewrites the period's sums as a whole.

#include "platform/grid/ArrayModel.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// The columns of a sum row.
enum VertailusummaSarake : int { VsTyyppi = 0, VsTilinro = 1, VsTilinNimi = 2, VsMk = 3, VsEuro = 4, VsSarakkeita = 5 };

// The periods as list entries "key, name", in key order.
QStringList VertailukaudetLuettelo();
// The key of a list entry: its text up to the first ",", trimmed.
QString VertailukausiEntrystä(const QString& rivi);
// One row per account in chart order, with the period's sums as money texts (empty where the
// period has none for the account). The open progress window moves from 10 to 89 % as rows are read.
grid::GridArray VertailusummatLue(const QString& kausi);
// After the sum of the column (VsMk or VsEuro) was edited: the sum is read as the amount fields
// read a typed amount (SummaSyötteestä), written back as money, and the other currency's sum
// computed from it. A sum that is no amount stays as typed, the other sum as it was, and the
// reason is returned; empty when the sum was read.
QString VertailusummaMuunna(std::vector<QString>& rivi, int sarake);
// The first sum cell, in row order, that is no amount: its row, its column and the reason.
struct LukematonVertailusumma {
    int rivi = -1;
    int sarake = -1;
    QString virhe;
};
std::optional<LukematonVertailusumma> VertailusummaLukematon(const grid::GridArray& rivit);
// Stores the period (the record only when new or its name changed) and replaces its sums with the
// rows whose marks sum is not 0, in one transaction. False when a sum is no amount (nothing is
// written; VertailusummaLukematon tells which) or the database refused a write: nothing of the
// save is kept.
bool VertailukausiTalleta(const QString& kausi, const QString& nimitys, const grid::GridArray& rivit);
// Deletes the period and its sums in one transaction; false (nothing deleted) on a failure.
bool VertailukausiPoista(const QString& kausi);

}  // namespace zelvo
