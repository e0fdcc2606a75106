#pragma once
// Shows one page of a PrintDocument at a zoom, for the preview window (which puts it in a scroll
// area). The user turns pages with Page Up and Page Down and zooms with Ctrl and the wheel; those
// changes are announced, changes made by code are not.

#include "platform/print/PrintDocument.h"

#include <QWidget>

#include <memory>

namespace zelvo::print {

class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const PrintDocument> document);
    const std::shared_ptr<const PrintDocument>& document() const { return document_; }
    int pageCount() const { return document_ ? document_->pageCount() : 0; }

    // The page shown, from 1 (0 while there are no pages).
    int page() const { return page_; }
    void setPage(int page);

    // Zoom in per cent of the page's natural size.
    double zoom() const { return zoom_; }
    void setZoom(double percent);

    // Where a rectangle of the shown page (twips) lies in the widget, in pixels.
    QRect pixelRect(const QRectF& twips) const;

    QSize sizeHint() const override;

signals:
    void pageChangedByUser(int page);
    void zoomChangedByUser(double percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double scale() const;  // pixels per twip
    QSize pageSizeInPixels() const;

    std::shared_ptr<const PrintDocument> document_;
    int page_ = 0;
    double zoom_ = 100;
};

}  // namespace zelvo::print
