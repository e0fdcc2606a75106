/*
 * Converts a printer's paper size to twips and paints a run of document pages with one painter.
 * The paper is set before the page it is for begins: ahead of painter.begin() for the first page,
 * ahead of newPage() for each later one. Pages are then painted in twips under a scale to the
 * printer's dots.
 */
#include "platform/print/PrinterOutput.h"

#include "platform/print/PagePainter.h"
#include "platform/print/Units.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace zelvo::print {

namespace {

void setPaperOf(QPrinter& printer, const Page& page, std::optional<Orientation> orientation)
{
    // The size goes in short side first, as the orientation does the turning: 16838 by 11906 twips
    // becomes about 595 by 842 points, set to landscape.
    const double shortSide = qMin(page.width, page.height) / TwipsPerPoint;
    const double longSide = qMax(page.width, page.height) / TwipsPerPoint;
    printer.setPageSize(QPageSize(QSizeF(shortSide, longSide), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    const bool landscape = orientation ? *orientation == Orientation::Landscape : page.width > page.height;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace

PageGeometry pageGeometryOf(const QPrinter& printer)
{
    // pageLayout() returns a copy, so turning it to portrait leaves the printer's own layout
    // alone.
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    const QRectF paper = layout.fullRectPoints();
    const QRectF printable = layout.paintRectPoints();
    return PageGeometry{paper.width() * TwipsPerPoint, paper.height() * TwipsPerPoint,
                        printable.width() * TwipsPerPoint, printable.height() * TwipsPerPoint};
}

bool printPages(const PrintDocument& document, QPrinter& printer, int firstPage, int lastPage,
                std::optional<Orientation> orientation)
{
    if (lastPage < 0)
        lastPage = document.pageCount();
    firstPage = qMax(1, firstPage);
    // With an empty document the last page is 0, below first page 1, so pages() is not indexed.
    if (firstPage > lastPage || lastPage > document.pageCount())
        return false;
    setPaperOf(printer, document.pages()[size_t(firstPage - 1)], orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printer's origin is the top-left corner of its printable area, as on the surface.
    const double scale = printer.resolution() / TwipsPerInch;
    for (int p = firstPage; p <= lastPage; ++p) {
        if (p > firstPage) {
            setPaperOf(printer, document.pages()[size_t(p - 1)], orientation);
            if (!printer.newPage())
                return false;
        }
        // Without the restore after each page, the scale would multiply into the next one.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, document, p);
        painter.restore();
    }
    return painter.end();
}

}  // namespace zelvo::print
