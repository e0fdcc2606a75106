/*
 * Turns a chart and a rectangle into positions. layoutChart cuts strips for the titles and the
 * legend off a shrinking rectangle, so the order of the cuts decides what lies outermost, and the
 * remainder becomes the plot. Values then pass through a round scale to pixels and are kept per
 * series as bars, points, outlines and label anchors. A chart with a pie series leaves early,
 * without axes or scales. hitAt reads the finished shapes back, from the last series to the first,
 * and needs the chart the layout was made from, since both are indexed alike.
 */
#include "platform/chart/ChartLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo::chart {

namespace {

constexpr double Gap = 6;           // screen pixels between the parts
constexpr double MaxDepth = 12;     // the three-dimensional offset at most
constexpr double GroupShare = 0.8;  // the share of a point's width that its bars take
constexpr double HitWidth = 8;      // how near a line the pointer must be

bool isBar(SeriesType type) { return type == SeriesType::Bars || type == SeriesType::StackedBars; }
bool isLineLike(SeriesType type)
{
    return type == SeriesType::Line || type == SeriesType::SmoothLine || type == SeriesType::Step ||
           type == SeriesType::Area || type == SeriesType::Points || type == SeriesType::XY;
}

// A series shorter than the chart reads as 0 at its missing points, so callers can run to
// pointCount() for every series.
double valueOf(const Series& series, int point)
{
    return point < int(series.values.size()) ? series.values[size_t(point)] : 0.0;
}

// Measures for the device that is painted on, as a font's point size covers more pixels on a finer
// device.
QFontMetricsF metrics(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The value range the value axis must hold: every plotted value, the stacks' sums, and 0.
std::pair<double, double> valueRange(const Chart& chart, int points)
{
    // Both ends start at 0, so the baseline of bars and areas is on the axis even when all values
    // lie on one side of it.
    double low = 0;
    double high = 0;
    for (int p = 0; p < points; ++p) {
        double stackUp = 0;
        double stackDown = 0;
        for (size_t k = 0; k < chart.series.size(); ++k) {
            const Series& one = chart.series[k];
            const double value = valueOf(one, p);
            // Slices have no place on the value axis, and the first series of an XY pair holds
            // horizontal positions.
            if (one.type == SeriesType::Pie || (one.type == SeriesType::XY && k % 2 == 0))
                continue;
            // Positive and negative values stack apart: 5, -2 and 3 give a high of 8 and a low of
            // -2. layoutChart keeps the same two stacks, so its bars stay within this range.
            if (one.type == SeriesType::StackedBars) {
                (value >= 0 ? stackUp : stackDown) += value;
                high = std::max(high, stackUp);
                low = std::min(low, stackDown);
            } else {
                high = std::max(high, value);
                low = std::min(low, value);
            }
        }
    }
    return {low, high};
}

// A path through the points, smoothed as a Catmull-Rom curve.
QPainterPath smoothPath(const QPolygonF& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) {
        // The control points lie a sixth of the chord between the neighbours away from each end of
        // the piece. At the first and last point the missing neighbour is replaced by the end
        // point itself. For (0,0), (6,6), (12,0) the first piece gets the control points (1,1) and
        // (4,6).
        const QPointF before = points[std::max<qsizetype>(i - 2, 0)];
        const QPointF from = points[i - 1];
        const QPointF to = points[i];
        const QPointF after = points[std::min(i + 1, points.size() - 1)];
        path.cubicTo(from + (to - before) / 6.0, to - (after - from) / 6.0, to);
    }
    return path;
}

QPainterPath linePath(const QPolygonF& points, SeriesType type, double baseline)
{
    if (type == SeriesType::SmoothLine)
        return smoothPath(points);
    QPainterPath path;
    if (points.isEmpty())
        return path;
    if (type == SeriesType::Step) {
        path.moveTo(points.first());
        for (qsizetype i = 1; i < points.size(); ++i) {
            // Holds the earlier value up to the new x, then jumps to the new one.
            path.lineTo(points[i].x(), points[i - 1].y());
            path.lineTo(points[i]);
        }
        return path;
    }
    path.addPolygon(points);
    if (type == SeriesType::Area) {
        // Goes back along the baseline, the y of value 0, so stretches below zero are filled up to
        // it as well.
        path.lineTo(points.last().x(), baseline);
        path.lineTo(points.first().x(), baseline);
        path.closeSubpath();
    }
    return path;
}

void placeLegend(const Chart& chart, ChartLayout& layout, QRectF& rest, const QPaintDevice* device)
{
    const int count = int(chart.series.size());
    if (count == 0)
        return;
    const int columns = std::max(1, std::abs(chart.legendColumns));
    // Rounds up: 5 series with legendColumns -2 give 2 columns and (5 + 1) / 2 = 3 rows, the last
    // one half filled.
    const int rows = (count + columns - 1) / columns;
    const QFontMetricsF measure = metrics(chart.fonts.legend, device);
    const double rowHeight = measure.height() * 1.3;
    const double columnWidth = rest.width() / columns;
    const double top = rest.bottom() - rows * rowHeight;
    const double swatch = measure.height() * 0.7;
    for (int k = 0; k < count; ++k) {
        const double left = rest.left() + (k % columns) * columnWidth;
        const double rowTop = top + (k / columns) * rowHeight;
        LegendEntry entry;
        entry.series = k;
        entry.swatch = QRectF(left, rowTop + (rowHeight - swatch) / 2, swatch, swatch);
        entry.text = QRectF(left + swatch * 1.6, rowTop, columnWidth - swatch * 1.6, rowHeight);
        layout.legend.push_back(entry);
    }
    // Whatever is placed after the legend, the x title and the plot, ends above it.
    rest.setBottom(top - Gap * layout.unit);
}

// Takes a line of text of the font off the top or the bottom of `rest`.
QRectF takeLine(QRectF& rest, const QString& text, const QFont& font, const QPaintDevice* device, bool fromTop,
                double gap)
{
    // An empty text takes no room, not even the gap, and its empty rectangle tells the painter to
    // draw nothing.
    if (text.isEmpty())
        return {};
    const double height = metrics(font, device).height();
    if (fromTop) {
        QRectF line(rest.left(), rest.top(), rest.width(), height);
        rest.setTop(line.bottom() + gap);
        return line;
    }
    QRectF line(rest.left(), rest.bottom() - height, rest.width(), height);
    rest.setBottom(line.top() - gap);
    return line;
}

// Places one pie per point in equal cells across the plot and adds each slice to its own series'
// shape. layout.shapes must already hold one element per series.
void placePies(const Chart& chart, int points, ChartLayout& layout)
{
    if (points == 0)
        return;
    const double cell = layout.plot.width() / points;
    const double diameter = std::max(0.0, std::min(cell, layout.plot.height()) - Gap * layout.unit);
    for (int p = 0; p < points; ++p) {
        const QPointF centre(layout.plot.left() + cell * (p + 0.5), layout.plot.center().y());
        const QRectF pie(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
        layout.pies.push_back(pie);
        double total = 0;
        for (const Series& one : chart.series)
            total += std::abs(valueOf(one, p));
        // Qt measures angles counter-clockwise from three o'clock, so 90 is the top and a negative
        // span runs clockwise. Sizes go by magnitude: values 1 and 3, or 1 and -3, give spans of
        // -90 and -270, the second starting at 0.
        double start = 90;
        for (size_t k = 0; k < chart.series.size(); ++k) {
            SeriesShape& shape = layout.shapes[k];
            const double value = std::abs(valueOf(chart.series[k], p));
            const double span = total > 0 ? -360.0 * value / total : 0.0;
            QPainterPath slice;
            slice.moveTo(centre);
            slice.arcTo(pie, start, span);
            slice.closeSubpath();
            shape.outline.addPath(slice);
            // The anchor lies on the slice's middle angle, 70 % of the radius out. The sine is
            // negated because y grows downwards.
            const double middle = (start + span / 2) * std::numbers::pi / 180.0;
            const QPointF anchor = centre + QPointF(std::cos(middle), -std::sin(middle)) * diameter * 0.35;
            shape.points << anchor;
            shape.labelAnchors.push_back(anchor);
            start += span;
        }
    }
}

}  // namespace

std::vector<double> Scale::ticks() const
{
    std::vector<double> values;
    // Adding a step of 0 or less would never pass the maximum, and the loop would not end.
    if (step <= 0)
        return values;
    // The tolerance keeps the last tick when repeated adding lands slightly above the maximum. A
    // rounding remainder near 0 becomes exactly 0, so it is not labelled as a tiny number.
    for (double value = minimum; value <= maximum + step * 1e-9; value += step)
        values.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    return values;
}

// `low` may be the larger number: callers pass the plot's bottom and top so that values grow
// upwards. On a scale from 0 to 50, the value 20 between 300 and 100 lands at 300 + 0.4 * (-200) =
// 220. A scale without extent puts everything at `low`.
double Scale::at(double value, double low, double high) const
{
    const double span = maximum - minimum;
    return span > 0 ? low + (value - minimum) / span * (high - low) : low;
}

Scale roundScale(double smallest, double largest)
{
    smallest = std::min(smallest, 0.0);
    largest = std::max(largest, 0.0);
    // With only zeros the range would be empty and the logarithm below not finite, so it becomes 0
    // to 1.
    if (largest - smallest <= 0)
        largest = smallest + 1;
    const double rough = (largest - smallest) / 8;  // at most eight steps
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    // The magnitude is the power of ten at or just below the rough step, so factor 10 suffices at
    // the latest. For -3 to 42 the rough step is 5.625 and the magnitude 1; factor 5 is too small,
    // so the step is 10 and the scale runs from -10 to 50.
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= rough)
            break;
    }
    return {std::floor(smallest / step) * step, std::ceil(largest / step) * step, step};
}

ChartLayout layoutChart(const Chart& chart, const QRectF& area, const QPaintDevice* device)
{
    ChartLayout layout;
    layout.unit = device ? device->logicalDpiX() / 96.0 : 1.0;
    const double gap = Gap * layout.unit;
    QRectF rest = area.adjusted(gap, gap, -gap, -gap);
    layout.title = takeLine(rest, chart.title, chart.fonts.title, device, true, gap);
    // Footnote, legend and x title are cut off the bottom in this order, which puts the footnote
    // lowest and the x title nearest the plot.
    layout.footnote = takeLine(rest, chart.footnote, chart.fonts.labels, device, false, gap / 2);
    placeLegend(chart, layout, rest, device);
    layout.xTitle = takeLine(rest, chart.xTitle, chart.fonts.axisTitle, device, false, gap / 2);

    const int points = chart.pointCount();
    // Must come before the shapes are filled, as both placePies and the loop below reach them by
    // index.
    layout.shapes.resize(chart.series.size());
    const bool pie = std::any_of(chart.series.begin(), chart.series.end(),
                                 [](const Series& one) { return one.type == SeriesType::Pie; });
    if (pie) {
        layout.plot = rest;
        placePies(chart, points, layout);
        return layout;
    }

    const QFontMetricsF labels = metrics(chart.fonts.labels, device);
    if (!chart.yTitle.isEmpty()) {
        const double height = metrics(chart.fonts.axisTitle, device).height();
        layout.yTitle = QRectF(rest.left(), rest.top(), height, rest.height());
        rest.setLeft(layout.yTitle.right() + gap / 2);
    }
    const auto [low, high] = valueRange(chart, points);
    layout.valueScale = roundScale(low, high);
    // Makes room for the widest tick number, formatted as drawAxes writes it; the added gap also
    // holds the tick mark.
    double tickWidth = 0;
    for (const double tick : layout.valueScale.ticks())
        tickWidth = std::max(tickWidth, labels.horizontalAdvance(QString::number(tick)));
    rest.setLeft(rest.left() + tickWidth + gap);
    rest.setBottom(rest.bottom() - labels.height() - gap / 2);  // the point labels
    layout.xy = std::any_of(chart.series.begin(), chart.series.end(),
                            [](const Series& one) { return one.type == SeriesType::XY; });

    // Each Bars series has a slot of its own at every point, while all stacked series share one,
    // the last.
    int barSlots = 0;
    bool stacked = false;
    for (const Series& one : chart.series) {
        barSlots += one.type == SeriesType::Bars ? 1 : 0;
        stacked = stacked || one.type == SeriesType::StackedBars;
    }
    barSlots += stacked ? 1 : 0;
    // These widths are provisional: the depth depends on the slot, and the plot then gives up that
    // depth at the top and right. With 400 pixels, 4 points and 3 slots, a slot is 100 * 0.8 / 3 =
    // 26.7; half of that is 13.3, so at unit 1 the limit of 12 applies.
    const double cell = points > 0 ? rest.width() / points : rest.width();
    const double slot = barSlots > 0 ? cell * GroupShare / barSlots : cell * GroupShare;
    layout.depth = chart.threeD ? std::min(MaxDepth * layout.unit, slot * 0.5) : 0.0;
    rest.adjust(0, layout.depth, -layout.depth, 0);
    layout.plot = rest;
    const QRectF& plot = layout.plot;
    // Measured again on the narrowed plot, so that bars and point centres fit it.
    const double cellWidth = points > 0 ? plot.width() / points : plot.width();
    const double slotWidth = barSlots > 0 ? cellWidth * GroupShare / barSlots : 0.0;
    const Scale& scale = layout.valueScale;
    auto yOf = [&](double value) { return scale.at(value, plot.bottom(), plot.top()); };
    const double zero = yOf(0);
    for (int p = 0; p < points; ++p)
        layout.pointCentres.push_back(plot.left() + cellWidth * (p + 0.5));

    if (layout.xy) {
        double xLow = 0;
        double xHigh = 0;
        // The X series of all pairs share one scale, which also holds 0.
        for (size_t k = 0; k < chart.series.size(); k += 2)
            for (const double value : chart.series[k].values) {
                xLow = std::min(xLow, value);
                xHigh = std::max(xHigh, value);
            }
        layout.xScale = roundScale(xLow, xHigh);
    }

    int nextSlot = 0;
    const int stackSlot = stacked ? barSlots - 1 : -1;
    std::vector<double> stackUp(size_t(points), 0.0);
    std::vector<double> stackDown(size_t(points), 0.0);
    for (size_t k = 0; k < chart.series.size(); ++k) {
        const Series& one = chart.series[k];
        SeriesShape& shape = layout.shapes[k];
        // Only the bar branch uses the slot. Without stacked series stackSlot is -1, and no bar is
        // placed with it.
        const int mySlot = one.type == SeriesType::Bars ? nextSlot++ : stackSlot;
        for (int p = 0; p < points; ++p) {
            const double value = valueOf(one, p);
            const double centre = layout.pointCentres[size_t(p)];
            if (isBar(one.type)) {
                const double left = centre - cellWidth * GroupShare / 2 + mySlot * slotWidth;
                double from = 0;
                if (one.type == SeriesType::StackedBars) {
                    // A bar starts where the stack of its sign ended: after 5, a value of 3 covers
                    // 5 to 8, while -2 covers 0 to -2.
                    double& stack = value >= 0 ? stackUp[size_t(p)] : stackDown[size_t(p)];
                    from = stack;
                    stack += value;
                }
                // A positive value ends above its start, which gives a negative height; without
                // normalizing, top() and bottom() would be swapped for the label anchor.
                const QRectF bar = QRectF(QPointF(left, yOf(from)), QPointF(left + slotWidth, yOf(from + value)))
                                       .normalized();
                shape.bars.push_back(bar);
                shape.points << QPointF(bar.center().x(), yOf(from + value));
                shape.labelAnchors.push_back(QPointF(bar.center().x(), value >= 0 ? bar.top() : bar.bottom()));
            } else if (one.type == SeriesType::XY) {
                // Leaves the X series' shape empty; the next series reads its values through k -
                // 1.
                if (k % 2 == 0)
                    continue;  // the X values of the pair
                const double x = layout.xScale.at(valueOf(chart.series[k - 1], p), plot.left(), plot.right());
                shape.points << QPointF(x, yOf(value));
                shape.labelAnchors.push_back(shape.points.last());
            } else {
                shape.points << QPointF(centre, yOf(value));
                shape.labelAnchors.push_back(shape.points.last());
            }
        }
        // Bars and Points keep an empty outline, by which hitAt knows that there is no line to
        // test. XY points are joined by straight lines in point order.
        if (isLineLike(one.type) && one.type != SeriesType::Points)
            shape.outline = linePath(shape.points, one.type == SeriesType::XY ? SeriesType::Line : one.type, zero);
    }
    return layout;
}

namespace {

// The point of the shape nearest the position across.
int nearestPoint(const SeriesShape& shape, const QPointF& position)
{
    int nearest = 0;
    double distance = 0;
    for (qsizetype p = 0; p < shape.points.size(); ++p) {
        const double away = std::hypot(shape.points[p].x() - position.x(), shape.points[p].y() - position.y());
        if (nearest == 0 || away < distance) {
            nearest = int(p) + 1;
            distance = away;
        }
    }
    return nearest;
}

}  // namespace

ChartHit hitAt(const ChartLayout& layout, const Chart& chart, const QPointF& position)
{
    const double near = HitWidth * layout.unit;
    // Later series are drawn over earlier ones: look from the last.
    for (size_t k = layout.shapes.size(); k-- > 0;) {
        const SeriesShape& shape = layout.shapes[k];
        const SeriesType type = chart.series[k].type;
        const int series = int(k) + 1;
        // The box grows up and right by the depth to take in the bar's drawn top and side faces.
        for (size_t p = 0; p < shape.bars.size(); ++p)
            if (shape.bars[p].adjusted(0, -layout.depth, layout.depth, 0).contains(position))
                return {series, int(p) + 1};
        if (type == SeriesType::Pie) {
            // The outline holds this series' slices in all pies, so the ellipse around each pie is
            // what tells the points apart.
            for (size_t p = 0; p < layout.pies.size(); ++p) {
                QPainterPath pie;
                pie.addEllipse(layout.pies[p]);
                if (pie.contains(position) && shape.outline.contains(position))
                    return {series, int(p) + 1};
            }
            continue;
        }
        if (type == SeriesType::Area) {
            if (shape.outline.contains(position))
                return {series, nearestPoint(shape, position)};
            continue;
        }
        // An open line has no inside of its own to test, so it is first widened into a stroke.
        if (!shape.outline.isEmpty()) {
            QPainterPathStroker stroker;
            stroker.setWidth(near);
            if (stroker.createStroke(shape.outline).contains(position))
                return {series, nearestPoint(shape, position)};
        }
        // Catches the markers, which are all that a Points series has. The first series of an XY
        // pair has no points, and p > 0 keeps it from being indexed.
        if (!isBar(type)) {
            const int p = nearestPoint(shape, position);
            if (p > 0 && std::hypot(shape.points[p - 1].x() - position.x(), shape.points[p - 1].y() - position.y()) <= near)
                return {series, p};
        }
    }
    return {};
}

}  // namespace zelvo::chart
