/*
 * Writes the parsed RTF model into a QTextDocument through a cursor. insertContent() hands the
 * blocks to a Builder, which adds paragraphs one by one and gathers neighbouring table rows into
 * one QTextTable. Both paths convert the model's formats to Qt's and insert the runs of text and
 * pictures the same way. The Builder works on the caller's own cursor, which therefore ends up
 * behind the inserted content.
 */
#include "platform/rtf/RtfDocumentBuilder.h"

#include <QAtomicInt>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace zelvo::rtf {

namespace {

using namespace model;

// Only what the model states is set; a property left out falls back to the document's defaults
// instead of overriding them.
QTextCharFormat charFormat(const CharFormat& format)
{
    QTextCharFormat result;
    if (!format.fontFamily.isEmpty())
        result.setFontFamilies({format.fontFamily});
    // Sizes come in half points, so 25 becomes 12.5 pt; zero or less leaves the size unset.
    if (format.halfPoints > 0)
        result.setFontPointSize(format.halfPoints / 2.0);
    if (format.bold)
        result.setFontWeight(QFont::Bold);
    if (format.italic)
        result.setFontItalic(true);
    if (format.underline)
        result.setFontUnderline(true);
    if (format.strike)
        result.setFontStrikeOut(true);
    if (format.colour.isValid())
        result.setForeground(format.colour);
    return result;
}

QTextBlockFormat blockFormat(const ParagraphFormat& format)
{
    QTextBlockFormat result;
    if (format.alignment != Qt::AlignLeft)
        result.setAlignment(format.alignment);
    if (format.leftIndent != 0)
        result.setLeftMargin(format.leftIndent / twipsPerPixel);
    if (format.rightIndent != 0)
        result.setRightMargin(format.rightIndent / twipsPerPixel);
    if (format.firstLineIndent != 0)
        result.setTextIndent(format.firstLineIndent / twipsPerPixel);
    if (format.spaceBefore != 0)
        result.setTopMargin(format.spaceBefore / twipsPerPixel);
    if (format.spaceAfter != 0)
        result.setBottomMargin(format.spaceAfter / twipsPerPixel);
    if (!format.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (const TabStop& stop : format.tabs)
            tabs.append(QTextOption::Tab(stop.position / twipsPerPixel, stop.type));
        result.setTabPositions(tabs);
    }
    if (format.pageBreakBefore)
        result.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The frame travels as extra properties of the block, for code that looks them up; unlike the
    // margins, its width and distance are not divided by twipsPerPixel.
    if (format.frameStyle != 0) {
        result.setProperty(ParagraphFrameStyleProperty, format.frameStyle);
        result.setProperty(ParagraphFrameWidthProperty, format.frameLineWidth);
        result.setProperty(ParagraphFrameDistanceProperty, format.frameDistance);
    }
    return result;
}

// A resource name no other picture of the process has.
QUrl newPictureName()
{
    // The counter is atomic so that two threads cannot draw the same number; the first name is
    // "rtfpicture:1". Relaxed order is enough, since nothing but uniqueness depends on it.
    static QAtomicInt counter;
    return QUrl(QStringLiteral("rtfpicture:%1").arg(counter.fetchAndAddRelaxed(1) + 1));
}

void insertRuns(QTextCursor& cursor, const QList<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.picture.isNull()) {
            cursor.insertText(run.text, charFormat(run.format));
            continue;
        }
        const QUrl name = newPictureName();
        // The format refers to the picture by name only, so the resource is registered before the
        // image is inserted and can be found once it is laid out.
        cursor.document()->addResource(QTextDocument::ImageResource, name, run.picture);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(run.pictureSize.width() / twipsPerPixel);
        image.setHeight(run.pictureSize.height() / twipsPerPixel);
        if (!run.fixedPosition) {
            cursor.insertImage(image);
            continue;
        }
        // The placeholder character gets this object type in place of the ordinary image type, and
        // carries its position in the properties exactly as the model gives it.
        image.setObjectType(FixedPictureObject);
        image.setProperty(FixedPictureXProperty, run.fixedPosition->x());
        image.setProperty(FixedPictureYProperty, run.fixedPosition->y());
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), image);
    }
}

// Keeps track of whether the block at the cursor is already taken, so that neither the start of
// the content nor the end of a table leaves a stray empty paragraph.
class Builder {
public:
    Builder(QTextCursor& cursor, bool formatFirstBlock) : cursor_(cursor), formatNextBlock_(formatFirstBlock) {}

    void build(const Document& content)
    {
        const auto& blocks = content.blocks;
        // The index moves on inside the body, because a run of rows is used up at once: for
        // paragraph, row, row, paragraph the table takes i = 1 to end = 3, and the loop goes on at
        // 3.
        for (size_t i = 0; i < blocks.size();) {
            if (const auto* paragraph = std::get_if<Paragraph>(&blocks[i])) {
                addParagraph(*paragraph);
                ++i;
                continue;
            }
            size_t end = i;
            while (end < blocks.size() && std::holds_alternative<TableRow>(blocks[end]))
                ++end;
            addTable(blocks, i, end);
            i = end;
        }
    }

private:
    void addParagraph(const Paragraph& paragraph)
    {
        // A block not yet in use is filled rather than followed by a new one. If the first block
        // is not to be formatted, the first paragraph's runs join it and it keeps its own format.
        if (!blockInUse_) {
            if (formatNextBlock_)
                cursor_.setBlockFormat(blockFormat(paragraph.format));
        } else {
            // The empty character format keeps the new block from taking over that of the text
            // before it.
            cursor_.insertBlock(blockFormat(paragraph.format), QTextCharFormat());
        }
        blockInUse_ = true;
        formatNextBlock_ = true;
        insertRuns(cursor_, paragraph.runs);
    }

    void addTable(const std::vector<Block>& blocks, size_t first, size_t end)
    {
        const auto rowAt = [&](size_t i) -> const TableRow& { return std::get<TableRow>(blocks[i]); };
        // Starts at 1 because a table needs at least one column, even if the rows have neither
        // cells nor edges. Rows with fewer cells than the widest leave the rest empty.
        int columns = 1;
        for (size_t i = first; i < end; ++i)
            columns = std::max<int>(columns, std::max(rowAt(i).cells.size(), rowAt(i).cellRightEdges.size()));

        QTextTableFormat format;
        format.setBorder(1);
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        // The first row alone decides the widths, and only if it has an edge for each column;
        // otherwise the layout chooses them.
        const QList<int>& edges = rowAt(first).cellRightEdges;
        if (edges.size() == columns) {
            QList<QTextLength> widths;
            // Edges are distances from the left of the table, so a width is the gap to the edge
            // before: 1000 and 3000 give 1000 and 2000 twips. An edge that steps back, as in 3000
            // and 1000, gives 0.
            qint64 left = 0;
            for (const int edge : edges) {
                // 64 bits: edges anywhere in the 32-bit range give a width without overflow.
                widths.append(QTextLength(QTextLength::FixedLength, std::max<qint64>(edge - left, 0) / twipsPerPixel));
                left = edge;
            }
            format.setColumnWidthConstraints(widths);
        }

        QTextTable* table = cursor_.insertTable(static_cast<int>(end - first), columns, format);
        for (size_t r = first; r < end; ++r) {
            const QList<TableCell>& cells = rowAt(r).cells;
            for (int c = 0; c < cells.size(); ++c) {
                QTextCursor cellCursor = table->cellAt(static_cast<int>(r - first), c).firstCursorPosition();
                // From here this flag hides the row index of the same name, so the cell has to be
                // looked up before it. A new cell already holds one block, which the first
                // paragraph formats instead of adding another.
                bool first = true;
                for (const Paragraph& paragraph : cells.at(c).paragraphs) {
                    if (first)
                        cellCursor.setBlockFormat(blockFormat(paragraph.format));
                    else
                        cellCursor.insertBlock(blockFormat(paragraph.format), QTextCharFormat());
                    first = false;
                    insertRuns(cellCursor, paragraph.runs);
                }
            }
        }
        // The document keeps a block after every table; the next paragraph goes there.
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        blockInUse_ = false;
        formatNextBlock_ = true;
    }

    QTextCursor& cursor_;
    bool formatNextBlock_;
    // False at the start and after a table, when the cursor stands in a block that no paragraph of
    // the content has filled.
    bool blockInUse_ = false;
};

}  // namespace

bool isEmptyBlockBeforeTable(QTextFrame::iterator it)
{
    const QTextBlock block = it.currentBlock();
    // A block's length counts its separator, so 1 means empty. Only the first block of its frame
    // qualifies; an empty paragraph further down gives false.
    if (!block.isValid() || block.length() > 1 || block.position() != it.parentFrame()->firstPosition())
        return false;
    // The iterator is a copy, so the caller's stays where it is. If a plain block follows,
    // currentFrame() is null and the cast gives null as well.
    ++it;
    return !it.atEnd() && qobject_cast<QTextTable*>(it.currentFrame()) != nullptr;
}

void insertContent(QTextCursor& cursor, const Document& content, bool formatFirstBlock)
{
    Builder(cursor, formatFirstBlock).build(content);
}

}  // namespace zelvo::rtf
