#pragma once
// Writes a chart of accounts, row by row as the chart grid holds them, as the whole chart of the
// open company, marked as the standard chart with the standard chart's parameters. The rest of the
// books is emptied first, so the database then holds that chart and nothing else.

#include <QList>
#include <QStringList>

namespace zelvo {

// One transaction: false (the error shown, the progress window closed) leaves the company as it
// was. Asks nothing and makes no backup; the caller does both first.
bool TilikarttaTallenna(const QList<QStringList>& rivit);

}  // namespace zelvo
