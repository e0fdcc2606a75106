#include "platform/grid/FlexOutline.h"

#include "platform/grid/FlexGrid.h"

#include <QList>
#include <utility>

namespace zelvo::grid {

FlexOutline::FlexOutline(FlexGrid& grid, NodePlace place) : QObject(&grid), grid_(grid), place_(place)
{
    connect(&grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { toggle(index.row()); });
}

void FlexOutline::setNode(int row, int level)
{
    levels_.insert(row, level);
    applyVisibility();
}

void FlexOutline::setSubtotalNodes()
{
    levels_.clear();
    collapsed_.clear();
    for (int r = grid_.FixedRows(); r < grid_.rowCount(); ++r) {
        if (grid_.isSubtotalRow(r))
            levels_.insert(r, grid_.subtotalGroup(r) + 1);
    }
    applyVisibility();
}

int FlexOutline::groupEdge(int row, int step) const
{
    const int level = this->level(row);
    int edge = row;
    for (int r = row + step; r >= firstGroupedRow() && r < grid_.rowCount(); r += step) {
        if (isNode(r) && this->level(r) <= level)
            break;
        edge = r;
    }
    return edge;
}

// A group closed below its rows reaches up to the first data row at most: the heading rows
// belong to no such group.
int FlexOutline::firstGroupedRow() const
{
    return place_ == NodePlace::ClosesGroup ? grid_.FixedRows() : 0;
}

int FlexOutline::groupStart(int row) const
{
    return place_ == NodePlace::ClosesGroup ? groupEdge(row, -1) : row;
}

int FlexOutline::groupEnd(int row) const
{
    return place_ == NodePlace::HeadsGroup ? groupEdge(row, 1) : row;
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

// A row is hidden when a collapsed node still holds it in its group. The rows are walked from the
// nodes into their groups (downwards for heading nodes, upwards for closing ones), keeping the
// nodes whose groups are open at the row.
void FlexOutline::applyVisibility()
{
    const bool downwards = place_ == NodePlace::HeadsGroup;
    const int first = firstGroupedRow();
    const int rows = grid_.rowCount();
    QList<std::pair<int, bool>> open;  // level, collapsed
    for (int i = first; i < rows; ++i) {
        const int r = downwards ? i : rows - 1 - (i - first);
        const bool node = isNode(r);
        if (node) {
            while (!open.isEmpty() && open.last().first >= level(r))
                open.removeLast();
        }
        bool hidden = false;
        for (const auto& [level, collapsed] : open)
            hidden = hidden || collapsed;
        if (grid_.isRowHidden(r) != hidden)
            grid_.setRowHidden(r, hidden);
        if (node)
            open.append({level(r), isCollapsed(r)});
    }
}

}  // namespace zelvo::grid
