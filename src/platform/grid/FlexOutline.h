#pragma once
// Outline rows of a flex grid: a row made a node at a level heads the rows below it up to the next
// node of the same or a lower level number; a collapsed node hides the rows of its group. A double
// click on a node row collapses or expands it.

#include <QHash>
#include <QObject>

namespace zelvo::grid {

class FlexGrid;

class FlexOutline : public QObject {
public:
    explicit FlexOutline(FlexGrid& grid);

    void setNode(int row, int level);
    bool isNode(int row) const { return levels_.contains(row); }
    int level(int row) const { return levels_.value(row, -1); }
    // The last row of the node's group (the node itself when nothing follows it).
    int groupEnd(int row) const;
    bool isCollapsed(int row) const { return collapsed_.value(row, false); }
    void setCollapsed(int row, bool collapsed);
    // Collapses an expanded node and expands a collapsed one; rows that are no node do nothing.
    void toggle(int row);
    // Forgets every node and shows every row.
    void clear();

private:
    void applyVisibility();

    FlexGrid& grid_;
    QHash<int, int> levels_;
    QHash<int, bool> collapsed_;
};

}  // namespace zelvo::grid
