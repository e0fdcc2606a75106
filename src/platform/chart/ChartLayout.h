#pragma once
// Where each part of a chart goes in a rectangle: the titles, the plot with its value scale, the
// bars, lines and slices of each series, and the legend. The painter draws what this places, and
// a mouse position is matched against the same shapes, so both always agree.

#include "platform/chart/Chart.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <vector>

class QPaintDevice;

namespace zelvo::chart {

// A linear scale from `minimum` to `maximum`, ticks every `step`.
struct Scale {
    double minimum = 0;
    double maximum = 1;
    double step = 1;
    std::vector<double> ticks() const;
    // The position of a value between `low` (at minimum) and `high` (at maximum).
    double at(double value, double low, double high) const;
};

// A scale with round ticks that holds the values and 0.
Scale roundScale(double smallest, double largest);

struct SeriesShape {
    std::vector<QRectF> bars;           // by point, for bar series; empty for the others
    QPolygonF points;                   // by point, where the value sits
    QPainterPath outline;               // lines, steps and smoothed lines; areas and slices closed
    std::vector<QPointF> labelAnchors;  // by point, the bottom centre of the number label
};

struct LegendEntry {
    int series = 0;  // from 0
    QRectF swatch;
    QRectF text;
};

struct ChartLayout {
    double unit = 1;  // device pixels per screen pixel
    QRectF title;
    QRectF plot;
    QRectF xTitle;
    QRectF yTitle;  // drawn turned a quarter left
    QRectF footnote;
    Scale valueScale;
    Scale xScale;          // XY charts only
    bool xy = false;
    double depth = 0;      // the three-dimensional offset up and right
    std::vector<double> pointCentres;  // x of each point's centre
    std::vector<QRectF> pies;          // one per point, pie charts only
    std::vector<SeriesShape> shapes;   // by series
    std::vector<LegendEntry> legend;
};

// `device` gives the font measures and the pixel size (the screen's when none).
ChartLayout layoutChart(const Chart& chart, const QRectF& area, const QPaintDevice* device = nullptr);

// What lies at a position: the series (from 1) whose bar, slice, area, line or point is there, the
// topmost drawn first, and the point (from 1) of that series nearest the position; 0 and 0 when none.
struct ChartHit {
    int series = 0;
    int point = 0;
};
ChartHit hitAt(const ChartLayout& layout, const Chart& chart, const QPointF& position);

}  // namespace zelvo::chart
