#include "platform/grid/FlexOutline.h"

#include "platform/grid/FlexGrid.h"

#include <QList>
#include <utility>

namespace zelvo::grid {

FlexOutline::FlexOutline(FlexGrid& grid) : QObject(&grid), grid_(grid)
{
    connect(&grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { toggle(index.row()); });
}

void FlexOutline::setNode(int row, int level)
{
    levels_.insert(row, level);
    applyVisibility();
}

int FlexOutline::groupEnd(int row) const
{
    const int level = this->level(row);
    int end = row;
    for (int r = row + 1; r < grid_.rowCount(); ++r) {
        if (isNode(r) && this->level(r) <= level)
            break;
        end = r;
    }
    return end;
}

void FlexOutline::setCollapsed(int row, bool collapsed)
{
    if (!isNode(row))
        return;
    collapsed_.insert(row, collapsed);
    applyVisibility();
}

void FlexOutline::toggle(int row)
{
    if (isNode(row))
        setCollapsed(row, !isCollapsed(row));
}

void FlexOutline::clear()
{
    levels_.clear();
    collapsed_.clear();
    applyVisibility();
}

// A row is hidden when a collapsed node above it still holds it in its group.
void FlexOutline::applyVisibility()
{
    QList<std::pair<int, bool>> open;  // level, collapsed
    for (int r = 0; r < grid_.rowCount(); ++r) {
        const bool node = isNode(r);
        if (node) {
            while (!open.isEmpty() && open.last().first >= level(r))
                open.removeLast();
        }
        bool hidden = false;
        for (const auto& [level, collapsed] : open)
            hidden = hidden || collapsed;
        grid_.setRowHidden(r, hidden);
        if (node)
            open.append({level(r), isCollapsed(r)});
    }
}

}  // namespace zelvo::grid
