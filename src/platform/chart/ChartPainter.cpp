/*
 * Paints a chart with a given painter or into a new image. paintChart has layoutChart place
 * everything for the painter's own device, then draws in layers: titles and legend, axes or pie
 * labels, the series in order, and the number labels last. The helpers take texts, types and fonts
 * from the chart and positions from the layout, using the same series index in both. They change
 * pen, brush and font freely, so paintChart saves the painter's state before them and restores it
 * afterwards.
 */
#include "platform/chart/ChartPainter.h"

#include "platform/chart/ChartLayout.h"

#include "platform/numeric/CheckedConversion.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace zelvo::chart {

namespace {

constexpr double MarkerRadius = 3.5;

void drawTexts(QPainter& painter, const Chart& chart, const ChartLayout& layout)
{
    painter.setPen(Qt::black);
    if (!layout.title.isEmpty()) {
        painter.setFont(chart.fonts.title);
        painter.drawText(layout.title, Qt::AlignHCenter | Qt::AlignVCenter, chart.title);
    }
    painter.setFont(chart.fonts.axisTitle);
    if (!layout.xTitle.isEmpty())
        painter.drawText(layout.xTitle, Qt::AlignHCenter | Qt::AlignVCenter, chart.xTitle);
    if (!layout.yTitle.isEmpty()) {
        painter.save();
        // The origin moves to the title's centre before the quarter turn, so the text turns in
        // place. Width and height are swapped to match: a strip 20 wide and 300 high becomes a box
        // of 300 by 20 around the origin.
        painter.translate(layout.yTitle.center());
        painter.rotate(-90);
        const QRectF turned(-layout.yTitle.height() / 2, -layout.yTitle.width() / 2, layout.yTitle.height(),
                            layout.yTitle.width());
        painter.drawText(turned, Qt::AlignCenter, chart.yTitle);
        painter.restore();
    }
    if (!layout.footnote.isEmpty()) {
        painter.setFont(chart.fonts.labels);
        painter.drawText(layout.footnote, Qt::AlignLeft | Qt::AlignVCenter, chart.footnote);
    }
    painter.setFont(chart.fonts.legend);
    for (const LegendEntry& entry : layout.legend) {
        painter.fillRect(entry.swatch, seriesColour(entry.series));
        painter.drawRect(entry.swatch);
        // The name is shortened with an ellipsis to the width of its entry, so it does not run
        // into the next legend column.
        painter.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(chart.series[size_t(entry.series)].name, Qt::ElideRight,
                                                          int(entry.text.width())));
    }
}

void drawAxes(QPainter& painter, const Chart& chart, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot;
    const Scale& scale = layout.valueScale;
    painter.setFont(chart.fonts.labels);
    const double tickLength = 4 * layout.unit;
    for (const double tick : scale.ticks()) {
        const double y = scale.at(tick, plot.bottom(), plot.top());
        if (chart.valueLines) {
            // A pen of width 0 is drawn one pixel wide at any scale.
            painter.setPen(QPen(Qt::lightGray, 0));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(plot.left() - tickLength, y), QPointF(plot.left(), y));
        // The box is only a generous frame for alignment: its right edge ends at the tick mark,
        // and reaching 50 units above and below y centres the number on the tick.
        const QRectF label(plot.left() - 200 * layout.unit - tickLength, y - 50 * layout.unit, 200 * layout.unit,
                           100 * layout.unit);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The horizontal axis lies at value 0 rather than at the plot's bottom; on a scale from -10 to
    // 50 it is a sixth of the way up.
    const double zero = scale.at(0, plot.bottom(), plot.top());
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    const double labelTop = plot.bottom() + 2 * layout.unit;
    const double labelHeight = painter.fontMetrics().height();
    // XY charts have numbers from their own scale along the bottom instead of point labels, hence
    // the early return.
    if (layout.xy) {
        for (const double tick : layout.xScale.ticks()) {
            const double x = layout.xScale.at(tick, plot.left(), plot.right());
            painter.drawText(QRectF(x - 100 * layout.unit, labelTop, 200 * layout.unit, labelHeight),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(tick));
        }
        return;
    }
    // Each label gets the width of its point's cell and is shortened to it. A point beyond the end
    // of pointLabels gets an empty text, as value() returns a default there.
    const double cell = layout.pointCentres.empty() ? 0 : plot.width() / double(layout.pointCentres.size());
    for (size_t p = 0; p < layout.pointCentres.size(); ++p)
        painter.drawText(QRectF(layout.pointCentres[p] - cell / 2, labelTop, cell, labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(chart.pointLabels.value(qsizetype(p)), Qt::ElideRight,
                                                          int(cell)));
}

void drawPieLabels(QPainter& painter, const Chart& chart, const ChartLayout& layout)
{
    painter.setFont(chart.fonts.labels);
    painter.setPen(Qt::black);
    const double height = painter.fontMetrics().height();
    for (size_t p = 0; p < layout.pies.size(); ++p) {
        const QRectF& pie = layout.pies[p];
        painter.drawText(QRectF(pie.left(), pie.bottom() + 2 * layout.unit, pie.width(), height),
                         Qt::AlignHCenter | Qt::AlignTop, chart.pointLabels.value(qsizetype(p)));
    }
}

// Draws the bar's front and, with depth, a lighter top face and a darker side face. Both share an
// edge with the front and lead up and right from it; y grows downwards, so up is a negative
// offset.
void drawBar(QPainter& painter, const QRectF& bar, const QColor& colour, double depth)
{
    if (depth > 0) {
        const QPointF up(depth, -depth);
        const std::array<QPointF, 4> top{bar.topLeft(), bar.topLeft() + up, bar.topRight() + up, bar.topRight()};
        const std::array<QPointF, 4> side{bar.topRight(), bar.topRight() + up, bar.bottomRight() + up,
                                          bar.bottomRight()};
        painter.setBrush(colour.lighter(130));
        painter.drawPolygon(top.data(), int(top.size()));
        painter.setBrush(colour.darker(130));
        painter.drawPolygon(side.data(), int(side.size()));
    }
    painter.setBrush(colour);
    painter.drawRect(bar);
}

// Draws one series from its placed shape, in the colour its legend swatch has. The first series of
// an XY pair has an empty shape, so nothing appears for it.
void drawSeries(QPainter& painter, const Chart& chart, const ChartLayout& layout, size_t k)
{
    const Series& series = chart.series[k];
    const SeriesShape& shape = layout.shapes[k];
    const QColor colour = seriesColour(int(k));
    painter.setPen(QPen(Qt::black, 0));
    switch (series.type) {
    case SeriesType::Bars:
    case SeriesType::StackedBars:
        for (const QRectF& bar : shape.bars)
            drawBar(painter, bar, colour, layout.depth);
        break;
    case SeriesType::Pie:
        painter.setBrush(colour);
        painter.drawPath(shape.outline);
        break;
    case SeriesType::Area:
        // The darker copy goes first, so the area itself covers all but the shifted edge.
        if (layout.depth > 0) {
            painter.setBrush(colour.darker(130));
            painter.drawPath(shape.outline.translated(layout.depth, -layout.depth));
        }
        painter.setBrush(colour);
        painter.drawPath(shape.outline);
        break;
    // Has no outline; its markers are drawn after the switch.
    case SeriesType::Points:
        break;
    default: {
        // drawPath also fills an open path, and the brush may still be set from the series before,
        // so it is cleared for lines.
        painter.setBrush(Qt::NoBrush);
        if (layout.depth > 0) {
            painter.setPen(QPen(colour.darker(150), 2 * layout.unit));
            painter.drawPath(shape.outline.translated(layout.depth / 2, -layout.depth / 2));
        }
        painter.setPen(QPen(colour, 2 * layout.unit));
        painter.drawPath(shape.outline);
        break;
    }
    }
    // Step lines get no markers, nor do bars, areas and pies.
    if (series.type == SeriesType::Points || series.type == SeriesType::Line || series.type == SeriesType::XY ||
        series.type == SeriesType::SmoothLine) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(colour);
        const double radius = MarkerRadius * layout.unit;
        for (const QPointF& point : shape.points)
            painter.drawEllipse(point, radius, radius);
    }
}

void drawNumberLabels(QPainter& painter, const Chart& chart, const ChartLayout& layout, size_t k)
{
    const Series& series = chart.series[k];
    if (!series.numberLabels)
        return;
    painter.setFont(chart.fonts.labels);
    painter.setPen(Qt::black);
    const double height = painter.fontMetrics().height();
    const std::vector<QPointF>& anchors = layout.shapes[k].labelAnchors;
    // Stops at the series' own values: the layout places missing points as 0, but they get no
    // number.
    for (size_t p = 0; p < anchors.size() && p < series.values.size(); ++p) {
        // The text's bottom is set at this anchor. Half a line down centres the number on a
        // slice's anchor, while the other types have it 2 units above the bar end or point.
        const QPointF anchor = anchors[p] + QPointF(0, series.type == SeriesType::Pie ? height / 2 : -2 * layout.unit);
        // Writes the value itself, so a stacked bar shows its own share and not the stack's sum,
        // and a slice keeps its sign.
        painter.drawText(QRectF(anchor.x() - 100 * layout.unit, anchor.y() - height, 200 * layout.unit, height),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(series.values[p]));
    }
}

}  // namespace

// The colours repeat after the twelfth: series 12, counted from 0, looks like series 0.
QColor seriesColour(int k)
{
    static const std::array<QColor, 12> colours{
        QColor(0x1f, 0x4e, 0x9a), QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0xae, 0x60), QColor(0xf3, 0x9c, 0x12),
        QColor(0x8e, 0x44, 0xad), QColor(0x16, 0xa0, 0x85), QColor(0x7f, 0x8c, 0x8d), QColor(0xd3, 0x54, 0x00),
        QColor(0x2c, 0x3e, 0x50), QColor(0xe8, 0x43, 0x93), QColor(0x6c, 0x5c, 0xe7), QColor(0xb7, 0x95, 0x0b)};
    return colours[size_t(k) % colours.size()];
}

void paintChart(QPainter& painter, const QRectF& area, const Chart& chart)
{
    // The painter's device gives the font measures and the unit, so the room kept for texts
    // matches what is drawn on it.
    const ChartLayout layout = layoutChart(chart, area, painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawTexts(painter, chart, layout);
    const bool pie = !layout.pies.empty();
    if (!pie && chart.pointCount() > 0)
        drawAxes(painter, chart, layout);
    if (pie)
        drawPieLabels(painter, chart, layout);
    for (size_t k = 0; k < chart.series.size(); ++k)
        drawSeries(painter, chart, layout, k);
    // A second pass, so that no later series covers the numbers of an earlier one.
    for (size_t k = 0; k < chart.series.size(); ++k)
        drawNumberLabels(painter, chart, layout, k);
    painter.restore();
}

QImage chartImage(const Chart& chart, const QSize& size, double scale)
{
    QImage image(QSizeF(size * scale).toSize(), QImage::Format_ARGB32);
    constexpr double ScreenDotsPerMetre = 96 / 0.0254;
    // The resolution grows with the size, so fonts in points and the layout's unit grow too and
    // the picture keeps its proportions. Scale 2 gives 7559 dots per metre, about 192 per inch,
    // and so a unit of 2. It must be set before paintChart measures the image.
    const int dots = clampedTo<int>(std::round(ScreenDotsPerMetre * scale), 1, 1000000);
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    // A new QImage starts with undefined pixels, and paintChart draws no background.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), chart);
    return image;
}

}  // namespace zelvo::chart
