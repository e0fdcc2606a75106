#pragma once
// The content of an RTF text as the reader finds it, before it becomes a QTextDocument: paragraphs
// of formatted runs, and table rows of cells. Measures are in twips, as RTF gives them.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTextOption>

#include "platform/rtf/RtfPageSetup.h"

#include <optional>
#include <variant>
#include <vector>

namespace zelvo::rtf::model {

struct CharFormat {
    QString fontFamily;  // empty: not given
    int halfPoints = 0;  // 0: not given
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor colour;  // invalid: automatic
};

struct TabStop {
    int position = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

struct ParagraphFormat {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<TabStop> tabs;
    bool pageBreakBefore = false;
    // Frame lines: the bits of RtfPageSetup.h, width and distance from the text in twips.
    int frameStyle = 0;
    int frameLineWidth = 0;
    int frameDistance = 0;
};

// A run of text in one format, or a picture (then `text` is empty) in the line or, with a fixed
// position (twips from the page's left edge and top), out of the text flow.
struct Run {
    QString text;
    CharFormat format;
    QImage picture;
    QSize pictureSize;  // twips
    std::optional<QPoint> fixedPosition;
};

struct Paragraph {
    ParagraphFormat format;
    QList<Run> runs;
};

struct TableCell {
    QList<Paragraph> paragraphs;
};

struct TableRow {
    QList<int> cellRightEdges;
    QList<TableCell> cells;
};

using Block = std::variant<Paragraph, TableRow>;

struct Document {
    std::vector<Block> blocks;
    PageSetup page;
};

}  // namespace zelvo::rtf::model
