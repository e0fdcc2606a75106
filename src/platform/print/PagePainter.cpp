#include "platform/print/PagePainter.h"

#include "platform/print/Units.h"

#include <QPainter>
#include <QTextDocument>

namespace zelvo::print {

namespace {

struct ItemPainter {
    QPainter& painter;
    const PrintDocument& document;

    void operator()(const TextItem& item) const
    {
        const FontStyle& spec = document.font(item.font);
        painter.setFont(toQFont(spec));
        painter.setPen(toQColor(item.colour));
        painter.drawText(QPointF(item.topLeft.x(), item.topLeft.y() + fontMetrics(spec).ascent()), item.text);
    }

    void operator()(const LineItem& item) const
    {
        painter.setPen(toQPen(item.pen));
        painter.drawLine(item.from, item.to);
    }

    void operator()(const RectItem& item) const
    {
        if (item.pen.style == 5 && item.brush.style == 1)
            return;
        painter.setPen(toQPen(item.pen));
        painter.setBrush(toQBrush(item.brush));
        painter.drawRect(item.rect);
        painter.setBrush(Qt::NoBrush);
    }

    void operator()(const PictureItem& item) const { painter.drawImage(item.rect, item.image); }

    void operator()(const RichTextItem& item) const
    {
        painter.save();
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
    const ItemPainter draw{painter, document};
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
    QImage image(qMax(1, qRound(p.width * scale)), qMax(1, qRound(p.height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(p.origin);
    paintPage(painter, document, page);
    return image;
}

}  // namespace zelvo::print
