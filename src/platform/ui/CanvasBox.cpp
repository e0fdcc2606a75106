/*
 * Keeps lists of boxes and texts in scale units and replays them on each paint, converting to
 * pixels only then, so a resize needs no redrawing by the caller. The picture is painted first,
 * then the boxes, then the texts, each list in the order of its calls; a text therefore lies over
 * a box drawn later. Changes to the drawings, picture or inset request a repaint, and Cls keeps
 * the picture.
 */
#include "platform/ui/CanvasBox.h"

#include "platform/ui/Twips.h"

#include <QPainter>

#include <algorithm>

namespace zelvo::ui {

CanvasBox::CanvasBox(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void CanvasBox::setUserScale(double width, double height)
{
    userWidth_ = width;
    userHeight_ = height;
}

double CanvasBox::scaleWidth() const { return userWidth_ > 0 ? userWidth_ : pixelsToTwips(double(width())); }

double CanvasBox::scaleHeight() const { return userHeight_ > 0 ? userHeight_ : pixelsToTwips(double(clientHeight())); }

void CanvasBox::fillBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    // The corners may come in any order; normalized() makes the width and height non-negative.
    boxes_.append({QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), colour});
    update();
}

void CanvasBox::drawBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    boxes_.append({QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), colour, true});
    update();
}

void CanvasBox::printText(double x, double y, const QString& text, const QColor& colour)
{
    texts_.append({QPointF(x, y), text, colour});
    update();
}

void CanvasBox::Cls()
{
    boxes_.clear();
    texts_.clear();
    update();
}

void CanvasBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

int CanvasBox::clientHeight() const { return std::max(0, height() - topInset_); }

void CanvasBox::setTopInset(int pixels)
{
    topInset_ = std::max(0, pixels);
    update();
}

QPointF CanvasBox::toPixels(QPointF place) const
{
    // With a user width of 1000 on a widget 500 pixels wide, x = 250 lands at pixel 125. Heights
    // are scaled to the area below the inset.
    return QPointF(place.x() * width() / scaleWidth(), topInset_ + place.y() * clientHeight() / scaleHeight());
}

void CanvasBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(0, topInset_, picture_);
    for (const Box& box : boxes_) {
        const QRectF alue(toPixels(box.area.topLeft()), toPixels(box.area.bottomRight()));
        if (box.outline) {
            painter.setPen(box.colour);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(alue);
        } else {
            painter.fillRect(alue, box.colour);
        }
    }
    for (const Text& text : texts_) {
        painter.setPen(text.colour);
        // drawText takes the baseline, so the ascent is added to make the place the text's top
        // left corner.
        painter.drawText(toPixels(text.place) + QPointF(0, painter.fontMetrics().ascent()), text.text);
    }
}

}  // namespace zelvo::ui
