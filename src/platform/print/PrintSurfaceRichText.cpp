// Formatted documents on the print surface: the document is laid out at 1440 dots per inch, so
// that its units are twips, and cut into slices between lines where pages end.

#include "platform/print/PrintSurface.h"

#include "platform/print/Units.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zelvo::print {

namespace {

// A paint device whose logical resolution is one dot per twip; only its metrics are used.
QPaintDevice& twipDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // At 1440 dots per inch this is 56693 dots per metre, the unit QImage takes its resolution
        // in.
        const int dotsPerMetre = qRound(TwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

struct DocumentLine {
    QRectF rect;  // document coordinates
    QString text;
};

// Collects the lines of all blocks in document order. Qt gives line rectangles relative to their
// block, so each is shifted by the block's top-left corner.
std::vector<DocumentLine> documentLines(const QTextDocument& document)
{
    std::vector<DocumentLine> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF blockTop = layout->blockBoundingRect(block).topLeft();
        const QTextLayout* textLayout = block.layout();
        for (int i = 0; i < textLayout->lineCount(); ++i) {
            const QTextLine line = textLayout->lineAt(i);
            lines.push_back(DocumentLine{line.naturalTextRect().translated(blockTop),
                                         block.text().mid(line.textStart(), line.textLength())});
        }
    }
    return lines;
}

}  // namespace

void PrintSurface::richParagraph(const QTextDocument& source)
{
    if (!open_) {
        error_ = 1;
        return;
    }
    // A copy, because the device, width and margin set below would otherwise alter the caller's
    // document. The slices share it, and each item keeps it alive.
    std::shared_ptr<QTextDocument> document(source.clone());
    document->documentLayout()->setPaintDevice(&twipDevice());
    document->setTextWidth(pageWidth() - margins.right - margins.left);
    document->setDocumentMargin(0);
    // Read only after device, width and margin are set, since each of them changes the layout.
    const double documentHeight = document->size().height();
    const std::vector<DocumentLine> lines = documentLines(*document);
    document_->flow().push_back(FlowRichText{document->toHtml(), document->toPlainText()});

    double sliceTop = 0;  // document y where the slice on the current page begins
    auto emitSlice = [&](double sliceBottom, size_t firstLine, size_t endLine) {
        RichTextItem item{document, QRectF(0, sliceTop, document->textWidth(), sliceBottom - sliceTop),
                          QPointF(margins.left, currentY), {}};
        // Takes document to page coordinates: with the slice starting at 5000 and the position at
        // 1440, a line at 5200 lands at 1640.
        const QPointF shift(margins.left, currentY - sliceTop);
        for (size_t i = firstLine; i < endLine; ++i)
            item.lines.emplace_back(lines[i].rect.translated(shift), lines[i].text);
        addItem(std::move(item));
        currentY += sliceBottom - sliceTop;
    };

    size_t sliceFirstLine = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double lineBottom = lines[i].rect.bottom();
        // A slice that already has a line may end here. If this line is the slice's first, it
        // moves on only when a new page gives room; otherwise a line taller than the page would
        // break pages for nothing.
        if (currentY + (lineBottom - sliceTop) > bottomLimit() && (i > sliceFirstLine || newPageGivesRoom())) {
            const double cut = lines[i].rect.top();
            // With nothing above the line there is no slice to draw, just the page break.
            if (cut > sliceTop)
                emitSlice(cut, sliceFirstLine, i);
            sliceTop = cut;
            sliceFirstLine = i;
            newPage();
        }
    }
    // The last slice runs to the document's end, including space below the last line; qMax keeps
    // its height from going negative.
    emitSlice(qMax(documentHeight, sliceTop), sliceFirstLine, lines.size());
    currentX = margins.left;
}

}  // namespace zelvo::print
