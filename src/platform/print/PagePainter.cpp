/*
 * Draws a page by passing its items in order to one ItemPainter, which remembers the font and text
 * colour it set last. paintPage() expects twips measured from the printable area;
 * renderPageImage() sets up those coordinates on a white image, scaling first and then shifting by
 * the page's origin, and calls it.
 */
#include "platform/print/PagePainter.h"

#include "platform/print/Units.h"

#include <QPainter>
#include <QTextDocument>

#include <optional>

namespace zelvo::print {

namespace {

// Draws the items of one page. Consecutive texts mostly share their font and colour, so the
// painter's font and pen change only when an item needs another one.
struct ItemPainter {
    QPainter& painter;
    const PrintDocument& document;
    int currentFont = -1;
    double ascent = 0;
    // Empty when the pen does not hold a known text colour. Lines and rectangles set the pen for
    // themselves and reset this, so that the next text sets its colour again.
    std::optional<RgbColour> textColour;

    void operator()(const TextItem& item)
    {
        if (item.font != currentFont) {
            const FontStyle& spec = document.font(item.font);
            painter.setFont(toQFont(spec));
            ascent = fontMetrics(spec).ascent();
            currentFont = item.font;
        }
        if (textColour != item.colour) {
            painter.setPen(toQColor(item.colour));
            textColour = item.colour;
        }
        // drawText() takes the baseline, while topLeft is the top of the line box: a top of 100
        // with an ascent of 180 draws at 280.
        painter.drawText(QPointF(item.topLeft.x(), item.topLeft.y() + ascent), item.text);
    }

    void operator()(const LineItem& item)
    {
        painter.setPen(toQPen(item.pen));
        textColour.reset();
        painter.drawLine(item.from, item.to);
    }

    void operator()(const RectItem& item)
    {
        if (item.pen.style == 5 && item.brush.style == 1)
            return;
        painter.setPen(toQPen(item.pen));
        textColour.reset();
        painter.setBrush(toQBrush(item.brush));
        painter.drawRect(item.rect);
        painter.setBrush(Qt::NoBrush);
    }

    void operator()(const PictureItem& item) { painter.drawImage(item.rect, item.image); }

    void operator()(const RichTextItem& item)
    {
        // Undoes the shift and any font or pen the rich text sets, so currentFont and textColour
        // still describe the painter afterwards.
        painter.save();
        // A slice that starts at y 5000 in its document and belongs at y 300 is moved by -4700.
        painter.translate(item.topLeft - item.source.topLeft());
        item.document->drawContents(&painter, item.source);
        painter.restore();
    }
};

}  // namespace

void paintPage(QPainter& painter, const PrintDocument& document, int page)
{
    if (page < 1 || page > document.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ItemPainter draw{painter, document};
    for (const PageItem& item : document.pages()[size_t(page - 1)].items)
        std::visit(draw, item);
    painter.restore();
}

QImage renderPageImage(const PrintDocument& document, int page, double zoomPercent, double dotsPerInch)
{
    if (page < 1 || page > document.pageCount())
        return {};
    const Page& p = document.pages()[size_t(page - 1)];
    const double scale = zoomPercent / 100.0 * dotsPerInch / TwipsPerInch;
    // At 100 per cent and 96 dots per inch a width of 11906 twips gives 794 pixels; tiny scales
    // still give one pixel a side.
    QImage image(qMax(1, qRound(p.width * scale)), qMax(1, qRound(p.height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(p.origin);
    paintPage(painter, document, page);
    return image;
}

}  // namespace zelvo::print
