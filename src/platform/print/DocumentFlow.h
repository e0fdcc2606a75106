#pragma once
// The document as a sequence of blocks, in the order it was produced: what the HTML and RTF
// writers put into their files. Tables carry the cells as they were printed (after the cell
// events); fonts are indexes into the document's font table.

#include "platform/print/Colour.h"
#include "platform/print/TableData.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace zelvo::print {

struct FlowCell {
    QString text;
    int font = 0;
    RgbColour colour = Black;
};

struct FlowRow {
    std::vector<FlowCell> cells;
    std::optional<RgbColour> background;
};

struct FlowTable {
    std::vector<TableColumn> columns;  // one per cell of the widest row
    std::vector<FlowRow> rows;
};

// Text printed at a position, or a plain paragraph.
struct FlowText {
    QString text;
    int font = 0;
    RgbColour colour = Black;
};

struct FlowRichText {
    QString html;       // the document as HTML
    QString plainText;  // and as plain text
};

struct FlowPageBreak {};

using FlowBlock = std::variant<FlowTable, FlowText, FlowRichText, FlowPageBreak>;

using DocumentFlow = std::vector<FlowBlock>;

}  // namespace zelvo::print
