#pragma once
// What the shared grid routines (column formats and widths, totals, row heights, print) ask of a
// grid of text cells, whether the grid holds its cells (the flex grid) or reads them from a
// recordset as they are shown (the list grid). Row 0 holds the headings, column 0 is fixed.

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

namespace zelvo::grid {

class GridCells {
public:
    virtual ~GridCells() = default;

    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    // The text shown in a cell (formatted by its column's format), and the value set.
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual QVariant cellValue(int row, int col) const = 0;
    virtual void setTextMatrix(int row, int col, const QVariant& value) = 0;
    virtual QString ColFormat(int col) const = 0;
    virtual void setColFormat(int col, const QString& format) = 0;

    virtual int ColWidth(int col) const = 0;
    virtual void setColWidth(int col, int twips) = 0;
    virtual int ColWidthMax() const = 0;
    virtual void setColWidthMax(int twips) = 0;
    // Sizes a column to its widest text plus `extraTwips`, at most ColWidthMax when that is set.
    virtual void autoSizeColumn(int col, int extraTwips = 0) = 0;
    virtual int RowHeight(int row) const = 0;
    virtual void setRowHeight(int row, int twips) = 0;
    virtual void setRowHeightMax(int twips) = 0;
    virtual void setWordWrap(bool on) = 0;
    virtual QFont cellFont() const = 0;

    // Adds a subtotal row after every group of equal values in `groupOn` (-1: one grand total row
    // at the end) holding the sum of `totalOn`; `caption` ("%s" takes the group's value) goes into
    // the group column (the first data column for the grand total). Rows already added for the
    // same grouping get the new column's sum instead of new rows.
    virtual void Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption) = 0;
    virtual bool isSubtotalRow(int row) const = 0;
    // Removes every subtotal row.
    virtual void clearSubtotals() = 0;
};

}  // namespace zelvo::grid
