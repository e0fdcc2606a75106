#pragma once
// What the surface tells the cell handler about each table cell just before it lays the cell out,
// and what the handler may change: the shown text, word wrap, the cell's own font settings, and the
// background of a row. The handler may also change the surface's running font, which then holds for
// this cell and the later ones, and draw on the surface at the row's top (the drawing moves with
// the row when the row goes onto the next page).

#include "platform/print/Colour.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zelvo::print {

class PrintSurface;

// Settings of one cell over the running font; unset ones follow the running font.
struct CellFormat {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<RgbColour> textColour;
};

struct TableCellEvent {
    PrintSurface& surface;
    int row;     // from 1; row 1 is the table's heading row
    int column;  // from 1
    QString text;
    bool wordWrap = true;
    CellFormat format;
    double columnWidth;   // twips
    double contentWidth;  // the width the text can use: the column less the cell padding

    // Colours the background of a row of this table over its whole width: a row yet to be printed,
    // or row 1 at any time.
    void setRowBackground(int row, RgbColour colour) { rowBackgrounds.emplace_back(row, colour); }

    std::vector<std::pair<int, RgbColour>> rowBackgrounds;
};

}  // namespace zelvo::print
