#pragma once
// Draws a chart with QPainter into a window, an image, a print page or a PDF.

#include "platform/chart/Chart.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace zelvo::chart {

// The colour of series k (from 0); the colours repeat after twelve series.
QColor seriesColour(int k);

// Draws the chart into `area` of the painter's device (laid out with that device's measures).
void paintChart(QPainter& painter, const QRectF& area, const Chart& chart);

// The chart drawn on a white image of that size.
QImage chartImage(const Chart& chart, const QSize& size);

}  // namespace zelvo::chart
