/*
 * Turns the document's flow blocks into one RTF text. The body is built first, because fonts and
 * colours get their numbers as the blocks use them. The font and colour tables have to stand ahead
 * of the body in the file, so they are written out afterwards from the collected numbers and put
 * in front. One visitor holds references to the tables and the body string, so the blocks share
 * the numbering and come out in flow order.
 */
#include "platform/print/RtfWriter.h"

#include "platform/print/TextFileSave.h"
#include "platform/rtf/RtfEscape.h"

#include <QHash>
#include <QStringList>

namespace zelvo::print {

namespace {

// Font and colour tables of the file, filled as the body is written.
class Tables {
public:
    int fontNumber(const QString& name)
    {
        // A new name takes the list's size as its number, so a number is also the name's position
        // in fontNames_.
        auto it = fonts_.constFind(name);
        if (it == fonts_.constEnd()) {
            it = fonts_.insert(name, int(fontNames_.size()));
            fontNames_ << name;
        }
        return *it;
    }

    // Colour 0 of the table is the default colour; ours are numbered from 1.
    int colourNumber(RgbColour colour)
    {
        auto it = colours_.constFind(colour);
        if (it == colours_.constEnd()) {
            // The size is read before the list grows: the first colour finds 0 and gets 1, the
            // second gets 2.
            it = colours_.insert(colour, int(colourList_.size()) + 1);
            colourList_.push_back(colour);
        }
        return *it;
    }

    QString fontTable() const
    {
        QString out = QStringLiteral("{\\fonttbl");
        for (int i = 0; i < fontNames_.size(); ++i)
            out += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(rtf::escapeText(fontNames_[i]));
        return out + u'}';
    }

    QString colourTable() const
    {
        // The semicolon right after \colortbl is the empty entry 0, which shifts colourList_[0] to
        // entry 1 as colourNumber() counts.
        QString out = QStringLiteral("{\\colortbl;");
        // Red sits in the lowest byte: 0x0000FF gives \red255\green0\blue0.
        for (RgbColour c : colourList_)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
        return out + u'}';
    }

private:
    QHash<QString, int> fonts_;
    QStringList fontNames_;
    QHash<RgbColour, int> colours_;
    std::vector<RgbColour> colourList_;
};

struct BlockWriter {
    const PrintDocument& document;
    Tables& tables;
    QString& out;

    QString run(const QString& text, int font, RgbColour colour) const
    {
        const FontStyle& spec = document.font(font);
        // RTF counts font sizes in half points: 10.5 becomes \fs21.
        QString codes = QStringLiteral("\\f%1\\fs%2").arg(tables.fontNumber(spec.name)).arg(qRound(spec.size * 2));
        if (spec.bold)
            codes += QStringLiteral("\\b");
        if (spec.italic)
            codes += QStringLiteral("\\i");
        if (spec.underline)
            codes += QStringLiteral("\\ul");
        codes += QStringLiteral("\\cf%1").arg(tables.colourNumber(colour));
        // The braces end the formatting with the run, so bold or underline needs no switching off.
        // The blank closes the last control word and is not shown.
        return u'{' + codes + u' ' + rtf::escapeText(text, QStringLiteral("\\line")) + u'}';
    }

    void operator()(const FlowTable& table) const
    {
        for (const FlowRow& row : table.rows) {
            out += QStringLiteral("\\trowd\\trgaph40\\trleft0");
            double right = 0;
            for (const TableColumn& column : table.columns) {
                // \cellx takes the cell's right edge, not its width. Counting at least 1 twip a
                // column keeps the edges rising: widths 1000, -200 and 500 give 1000, 1001 and
                // 1501.
                right += qMax(1.0, column.width);
                // The shading has to come before \cellx, which closes the definition of its cell.
                if (row.background)
                    out += QStringLiteral("\\clcbpat%1").arg(tables.colourNumber(*row.background));
                out += QStringLiteral("\\cellx%1").arg(qRound(right));
            }
            out += u'\n';
            // Every column gets its \cell, even when the row has fewer cells, so the count matches
            // the \cellx edges above.
            for (size_t c = 0; c < table.columns.size(); ++c) {
                // Indexed by CellAlignment, so the order must stay Left, Right, Centre.
                static const char* const alignments[] = {"\\ql", "\\qr", "\\qc"};
                out += QStringLiteral("\\pard\\intbl") + QLatin1String(alignments[int(table.columns[c].alignment)]);
                if (c < row.cells.size())
                    out += u' ' + run(row.cells[c].text, row.cells[c].font, row.cells[c].colour);
                out += QStringLiteral("\\cell\n");
            }
            out += QStringLiteral("\\row\n");
        }
        // \pard clears \intbl, so that what follows is no longer part of the table.
        out += QStringLiteral("\\pard\n");
    }

    void operator()(const FlowText& text) const
    {
        out += QStringLiteral("\\pard ") + run(text.text, text.font, text.colour) + QStringLiteral("\\par\n");
    }

    void operator()(const FlowRichText& text) const
    {
        out += QStringLiteral("\\pard ") + rtf::escapeText(text.plainText) + QStringLiteral("\\par\n");
    }

    void operator()(const FlowPageBreak&) const { out += QStringLiteral("\\page\n"); }
};

}  // namespace

QString documentRtf(const PrintDocument& document)
{
    Tables tables;
    QString body;
    const BlockWriter write{document, tables, body};
    for (const FlowBlock& block : document.flow())
        std::visit(write, block);

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n");
    out += tables.fontTable() + u'\n' + tables.colourTable() + u'\n';
    // The first page's size and orientation go in ahead of the body and stand for the whole file.
    if (document.pageCount() > 0) {
        const Page& first = document.pages().front();
        out += QStringLiteral("\\paperw%1\\paperh%2").arg(qRound(first.width)).arg(qRound(first.height));
        if (first.width > first.height)
            out += QStringLiteral("\\landscape");
        out += u'\n';
    }
    return out + body + QStringLiteral("}\n");
}

bool writeRtf(const PrintDocument& document, const QString& path)
{
    // The text is 7-bit ASCII: every other character went in escaped.
    return saveFileAtomically(path, documentRtf(document).toLatin1());
}

}  // namespace zelvo::print
