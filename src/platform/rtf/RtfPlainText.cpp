/*
 * Flattens a QTextDocument into lines of plain text by walking its frame tree. Ordinary blocks
 * give one line each, tables give one line per row, and other frames are entered recursively. The
 * two helpers call each other, since a cell is walked like a small document of its own, with its
 * lines then joined into the cell's text. RTF input goes through readRtf into a temporary document
 * first, so both overloads share one walk.
 */
#include "platform/rtf/RtfPlainText.h"

#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/rtf/RtfReader.h"

#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace zelvo::rtf {

namespace {

QString blockText(const QTextBlock& block, const QString& lineBreak)
{
    QString text = block.text();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, lineBreak);
    return text;
}

void collectLines(const QTextFrame::iterator& begin, const QString& lineBreak, QStringList& lines);

QString tableRowText(const QTextTable& table, int row, const QString& lineBreak)
{
    QStringList cells;
    // A column-spanning cell counts once, so "A" over two columns followed by "C" gives "A\tC". A
    // cell continued from the row above gives an empty text but keeps its tab, so later columns
    // stay in place.
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.column() != column)
            continue;  // covered by a cell spanning columns
        QStringList cellLines;
        if (cell.row() == row)
            collectLines(cell.begin(), lineBreak, cellLines);
        cells.append(cellLines.join(lineBreak));
    }
    return cells.join(u'\t');
}

void collectLines(const QTextFrame::iterator& begin, const QString& lineBreak, QStringList& lines)
{
    for (QTextFrame::iterator it = begin; !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
                for (int row = 0; row < table->rows(); ++row)
                    lines.append(tableRowText(*table, row, lineBreak));
            } else {
                collectLines(frame->begin(), lineBreak, lines);
            }
        } else if (it.currentBlock().isValid() && !isEmptyBlockBeforeTable(it)) {
            lines.append(blockText(it.currentBlock(), lineBreak));
        }
    }
}

}  // namespace

QString plainText(const QTextDocument& document, const QString& lineBreak)
{
    QStringList lines;
    collectLines(document.rootFrame()->begin(), lineBreak, lines);
    return lines.join(lineBreak);
}

QString plainText(const QString& rtf, const QString& lineBreak)
{
    QTextDocument document;
    readRtf(rtf, document);
    return plainText(document, lineBreak);
}

}  // namespace zelvo::rtf
