#pragma once
// The rows of the chart import grid read as chart lines before anything is written. The grid holds
// either the chart layout (code, heading number, account number, name, sort key) that a text file
// gives and a workbook may give, or a workbook's three columns: number, name and type. A row that
// cannot be read makes the whole grid unreadable, so a copy never writes half a chart.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

// What the grid's rows give: the chart lines in the chart layout (columns of TilikarttaSarake),
// or the rows that cannot be read, by their place in the grid (from 1).
struct TilikarttarivitLuettu {
    QList<QStringList> rivit;
    QList<int> virheelliset;
};

// Reads the grid's rows (from row 1, each its cells from column 0). The layout is that of chart
// lines when any row has a cell past its third column, else number, name and type. A type is the
// code of the chart layout (1 to 4 a heading, 5 or 6 an account, 8 and 9 a total), -1 for an
// account as the account window stores it, or words: "tili", "otsikko 1" to "otsikko 4",
// "yhteissumma 1" and "yhteissumma 2". Empty rows are left out.
TilikarttarivitLuettu TilikarttarivitLue(const QList<QStringList>& ruudukko);

// True when the first row of a workbook sheet names its columns instead of giving a chart line:
// its first cell is not a number.
bool TilikartanOtsikkorivi(const QStringList& rivi);

// The refusal of an unreadable grid: the rows named (their numbers in the workbook when the grid
// shows it from its row `ensimmäinen`) and the layouts the copy reads.
QString TilikarttarivitVirheteksti(const QList<int>& virheelliset, int ensimmäinen);

}  // namespace zelvo
