/*
 * Shows one page and sizes the widget to it at the current zoom. The setters bound their value,
 * resize the widget and ask for a repaint; paintEvent() then fills the paper, sets up twip
 * coordinates and leaves the items to paintPage(). The key and wheel handlers use the same setters
 * and emit the signals themselves.
 */
#include "platform/print/PageView.h"

#include "platform/print/PagePainter.h"
#include "platform/print/Units.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace zelvo::print {

namespace {

inline constexpr double MinimumZoom = 10;
inline constexpr double MaximumZoom = 1000;
inline constexpr double WheelZoomStep = 1.25;

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    // Page Up and Page Down arrive only while the widget has the focus, so it accepts it by Tab
    // and by click.
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void PageView::setDocument(std::shared_ptr<const PrintDocument> document)
{
    document_ = std::move(document);
    page_ = pageCount() > 0 ? 1 : 0;
    updateGeometry();
    resize(sizeHint());
    update();
}

void PageView::setPage(int page)
{
    // With 5 pages, 9 becomes 5 and -2 becomes 1. Zero means there is no page, and the measuring
    // and painting code tests for it before using document_.
    const int bounded = pageCount() > 0 ? qBound(1, page, pageCount()) : 0;
    if (bounded == page_)
        return;
    page_ = bounded;
    updateGeometry();
    resize(sizeHint());
    update();
}

void PageView::setZoom(double percent)
{
    zoom_ = qBound(MinimumZoom, percent, MaximumZoom);
    updateGeometry();
    resize(sizeHint());
    update();
}

double PageView::scale() const
{
    return zoom_ / 100.0 * logicalDpiX() / TwipsPerInch;
}

QSize PageView::pageSizeInPixels() const
{
    if (page_ < 1)
        return {};
    const Page& page = document_->pages()[size_t(page_ - 1)];
    return QSize(qRound(page.width * scale()), qRound(page.height * scale()));
}

QSize PageView::sizeHint() const
{
    const QSize page = pageSizeInPixels();
    return page.isEmpty() ? QSize(200, 200) : page;
}

QRect PageView::pixelRect(const QRectF& twips) const
{
    if (page_ < 1)
        return {};
    const Page& page = document_->pages()[size_t(page_ - 1)];
    // The origin is added while the values are still twips. toAlignedRect() rounds outwards, so
    // edges at 10.4 and 20.2 become 10 and 21 and nothing is cut off.
    return QRectF(twips.translated(page.origin).topLeft() * scale(), twips.size() * scale()).toAlignedRect();
}

void PageView::paintEvent(QPaintEvent*)
{
    if (page_ < 1)
        return;
    const Page& page = document_->pages()[size_t(page_ - 1)];
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), pageSizeInPixels()), Qt::white);
    painter.scale(scale(), scale());
    // Set before the shift by the origin, because this rectangle is measured from the corner of
    // the paper.
    painter.setClipRect(QRectF(0, 0, page.width, page.height));
    painter.translate(page.origin);
    paintPage(painter, *document_, page_);
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_PageDown ? 1 : event->key() == Qt::Key_PageUp ? -1 : 0;
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = page_;
    setPage(page_ + step);
    // On the first or last page setPage() may change nothing, and then no signal is sent, though
    // the key still counts as handled.
    if (page_ != before)
        emit pageChangedByUser(page_);
    event->accept();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // From 100, one event gives 125 or 80. The signal carries zoom_, the value after setZoom() has
    // bounded it.
    setZoom(event->angleDelta().y() > 0 ? zoom_ * WheelZoomStep : zoom_ / WheelZoomStep);
    emit zoomChangedByUser(zoom_);
    event->accept();
}

}  // namespace zelvo::print
