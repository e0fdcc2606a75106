#pragma once
// Outline rows of a flex grid. A node row at a level either heads its group, the rows below it up
// to the next node of the same or a lower level number, or closes it, the rows above it back to the
// previous such node (as a subtotal row below the rows it totals does). A collapsed node hides the
// rows of its group and stays shown itself. A double click on a node row collapses or expands it.

#include <QHash>
#include <QObject>

namespace zelvo::grid {

class FlexGrid;

class FlexOutline : public QObject {
public:
    enum class NodePlace { HeadsGroup, ClosesGroup };

    explicit FlexOutline(FlexGrid& grid, NodePlace place = NodePlace::HeadsGroup);

    void setNode(int row, int level);
    // Makes every subtotal row of the grid a node, expanded, in place of the nodes there were: the
    // grand total at level 0, a group's subtotal at one more than its grouping column.
    void setSubtotalNodes();
    bool isNode(int row) const { return levels_.contains(row); }
    int level(int row) const { return levels_.value(row, -1); }
    // The first and the last row of the node's group, the node itself included.
    int groupStart(int row) const;
    int groupEnd(int row) const;
    bool isCollapsed(int row) const { return collapsed_.value(row, false); }
    void setCollapsed(int row, bool collapsed);
    // Collapses an expanded node and expands a collapsed one; rows that are no node do nothing.
    void toggle(int row);
    // Forgets every node and shows every row.
    void clear();

private:
    // The rows of a group other than its node, from the node outwards: down from a heading node,
    // up from a closing one.
    int groupEdge(int row, int step) const;
    int firstGroupedRow() const;
    void applyVisibility();

    FlexGrid& grid_;
    NodePlace place_;
    QHash<int, int> levels_;
    QHash<int, bool> collapsed_;
};

}  // namespace zelvo::grid
