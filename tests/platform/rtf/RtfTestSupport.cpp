/*
 * Flattens a QTextDocument into plain values that tests can compare with ==. blocksOf walks the
 * root frame and turns each paragraph's fragments into runs, and runsOf picks the runs of one
 * paragraph. GoogleTest finds PrintTo through the namespace of RunInfo and uses it in failure
 * messages.
 */
#include "RtfTestSupport.h"

#include <QTextBlock>
#include <QTextFrame>

namespace zelvo::test {

QList<BlockInfo> blocksOf(const QTextDocument& document)
{
    QList<BlockInfo> blocks;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        // The iterator steps over a table as one child frame, where the current block is invalid.
        if (!block.isValid())
            continue;
        BlockInfo info;
        info.alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat format = f.fragment().charFormat();
            RunInfo run;
            run.text = f.fragment().text();
            // Read only when set, so that a missing font stays empty instead of becoming a
            // default.
            if (format.hasProperty(QTextFormat::FontFamilies))
                run.family = format.fontFamilies().toStringList().value(0);
            if (format.hasProperty(QTextFormat::FontPointSize))
                run.points = format.fontPointSize();
            run.bold = format.fontWeight() >= QFont::Bold;
            run.italic = format.fontItalic();
            run.underline = format.fontUnderline();
            run.strike = format.fontStrikeOut();
            if (format.foreground().style() != Qt::NoBrush)
                run.colour = format.foreground().color();
            info.runs.append(run);
        }
        blocks.append(info);
    }
    return blocks;
}

QList<RunInfo> runsOf(const QTextDocument& document, int index)
{
    // An index out of range gives an empty list, not a crash.
    return blocksOf(document).value(index).runs;
}

void PrintTo(const RunInfo& run, std::ostream* out)
{
    *out << '"' << run.text.toStdString() << "\" " << run.family.toStdString() << ' ' << run.points
         << (run.bold ? " b" : "") << (run.italic ? " i" : "") << (run.underline ? " ul" : "")
         << (run.strike ? " strike" : "") << ' ' << (run.colour.isValid() ? run.colour.name().toStdString() : "auto");
}

}  // namespace zelvo::test
