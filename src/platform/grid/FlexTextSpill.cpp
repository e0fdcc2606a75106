/*
 * Lets long texts run over the empty cells to their right by means of spans, and shows a tip
 * beside the scroll bar while its slider is dragged.
 */
#include "platform/grid/FlexTextSpill.h"

#include "platform/grid/FlexGrid.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QToolTip>

namespace zelvo::grid {

void spillTexts(FlexGrid& grid)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col) {
            if (grid.columnSpan(row, col) > 1 || grid.rowSpan(row, col) > 1)
                grid.setSpan(row, col, 1, 1);
        }
        for (int col = 0; col < grid.columnCount(); ++col) {
            const QString text = grid.TextMatrix(row, col);
            if (text.isEmpty())
                continue;
            // The 6 pixels leave room around the text. A text needing 150 in columns 60, 50 and 60
            // wide takes all three if the next two are empty; a filled cell stops it earlier.
            const int needed = QFontMetrics(grid.cellFontAt(row, col)).horizontalAdvance(text) + 6;
            int width = grid.columnWidth(col);
            int last = col;
            while (width < needed && last + 1 < grid.columnCount() && grid.TextMatrix(row, last + 1).isEmpty()) {
                ++last;
                width += grid.columnWidth(last);
            }
            if (last > col)
                grid.setSpan(row, col, 1, last - col + 1);
            // Skips the cells now covered.
            col = last;
        }
    }
}

void setScrollTips(FlexGrid& grid, std::function<QString(int row)> tip)
{
    QScrollBar* bar = grid.verticalScrollBar();
    // The grid as context ends the connection when it is destroyed.
    QObject::connect(bar, &QScrollBar::sliderMoved, &grid, [&grid, bar, tip = std::move(tip)](int) {
        const int row = grid.rowAt(0);
        if (row < 0)
            return;
        const QString text = tip(row);
        if (!text.isEmpty())
            QToolTip::showText(bar->mapToGlobal(QPoint(0, bar->height() / 2)), text, bar);
    });
}

}  // namespace zelvo::grid
