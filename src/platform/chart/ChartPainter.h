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

// The chart drawn on a white image of `size` screen pixels, `scale` image pixels to each (texts and
// lines grow with it: a sharper image of the same look).
QImage chartImage(const Chart& chart, const QSize& size, double scale = 1);

}  // namespace zelvo::chart
