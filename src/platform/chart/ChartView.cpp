/*
 * Keeps one chart and draws it over a white widget; no layout is stored, so each paint, image and
 * hit test works from the chart and the widget's current size.
 */
#include "platform/chart/ChartView.h"

#include "platform/chart/ChartPainter.h"

#include <QPainter>

namespace zelvo::chart {

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ChartView::setChart(Chart chart)
{
    chart_ = std::move(chart);
    update();
}

ChartHit ChartView::hitAt(const QPoint& position) const
{
    // Laid out over the same rectangle that paintEvent() draws in, so that hits match the picture.
    const ChartLayout layout = layoutChart(chart_, QRectF(rect()), this);
    return chart::hitAt(layout, chart_, QPointF(position));
}

QImage ChartView::image() const
{
    return chartImage(chart_, size());
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, QRectF(rect()), chart_);
}

}  // namespace zelvo::chart
