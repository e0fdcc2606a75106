// The chart layer: round scales, where bars, stacks, lines and slices go, which series lies under a
// position, and every chart type drawn into an image and onto a PDF page with its legend.

#include "Pdfteksti.h"
#include "platform/chart/ChartLayout.h"
#include "platform/chart/ChartPainter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace zelvo::chart {

namespace {

Chart twoSeries(SeriesType type)
{
    // The values are picked for the tests below: -50 puts a bar under the zero line, and the
    // second month stacks to 250 + 60 = 310.
    Chart chart;
    chart.title = QStringLiteral("Myynti");
    chart.pointLabels = {QStringLiteral("tammi"), QStringLiteral("helmi"), QStringLiteral("maalis")};
    chart.series = {Series{QStringLiteral("Liikevaihto"), {100, 250, -50}, type},
                    Series{QStringLiteral("Kulut"), {40, 60, 80}, type}};
    return chart;
}

const QRectF Area(0, 0, 600, 400);

}  // namespace

TEST(ChartScale, TicksAreRoundAndHoldZero)
{
    // Zero is pulled in from either side: 10..250 starts at 0 and -3..-1 ends at 0. The ends are
    // whole steps, so 97 goes up to 100 at step 20. Equal ends still get a scale with a width,
    // 0..1.
    struct Case {
        double low, high, minimum, maximum, step;
    } const cases[] = {
        {0, 97, 0, 100, 20},
        {10, 250, 0, 250, 50},
        {-50, 250, -50, 250, 50},
        {-3, -1, -3, 0, 0.5},
        {0, 0, 0, 1, 0.2},
    };
    for (const Case& c : cases) {
        const Scale scale = roundScale(c.low, c.high);
        EXPECT_DOUBLE_EQ(scale.minimum, c.minimum) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(scale.maximum, c.maximum) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(scale.step, c.step) << c.low << ".." << c.high;
    }
}

TEST(ChartLayout, BarsStandSideBySideFromTheZeroLine)
{
    const Chart chart = twoSeries(SeriesType::Bars);
    const ChartLayout layout = layoutChart(chart, Area);
    ASSERT_EQ(layout.shapes.size(), 2u);
    ASSERT_EQ(layout.shapes[0].bars.size(), 3u);
    // y grows downwards, so the scale's minimum goes with the plot's bottom and its maximum with
    // the top.
    const double zero = layout.valueScale.at(0, layout.plot.bottom(), layout.plot.top());
    const QRectF& first = layout.shapes[0].bars[0];
    const QRectF& beside = layout.shapes[1].bars[0];
    EXPECT_NEAR(first.right(), beside.left(), 1e-9) << "the second series stands right of the first";
    EXPECT_NEAR(first.bottom(), zero, 1e-9);
    // Both bars start from zero, so their heights stand in the ratio of the values, 100 to 40 or
    // 2.5.
    EXPECT_NEAR(first.height() / beside.height(), 100.0 / 40.0, 1e-9);
    const QRectF& negative = layout.shapes[0].bars[2];
    EXPECT_NEAR(negative.top(), zero, 1e-9) << "a negative value hangs below the zero line";
    for (const SeriesShape& shape : layout.shapes)
        for (const QRectF& bar : shape.bars)
            EXPECT_TRUE(layout.plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bar));
    // This compares the last bar of the first month with the first bar of the second.
    EXPECT_LT(layout.shapes[1].bars[0].right(), layout.shapes[0].bars[1].left()) << "points do not overlap";
}

TEST(ChartLayout, StackedBarsSitOnEachOtherAndThreeDimensionsAddDepth)
{
    Chart chart = twoSeries(SeriesType::StackedBars);
    ChartLayout layout = layoutChart(chart, Area);
    // The upper bar's bottom edge is the lower bar's top edge, and equal left edges show that the
    // two share one column.
    EXPECT_NEAR(layout.shapes[1].bars[1].bottom(), layout.shapes[0].bars[1].top(), 1e-9);
    EXPECT_NEAR(layout.shapes[1].bars[1].left(), layout.shapes[0].bars[1].left(), 1e-9);
    EXPECT_DOUBLE_EQ(layout.valueScale.maximum, 350) << "the scale holds the stack's sum 310";
    EXPECT_EQ(layout.depth, 0);
    chart.threeD = true;
    // A layout is worked out from the chart as it was at the call, so a changed chart has to be
    // laid out again.
    layout = layoutChart(chart, Area);
    EXPECT_GT(layout.depth, 0);
}

TEST(ChartLayout, TheLegendHasAnEntryPerSeriesInItsColumns)
{
    Chart chart = twoSeries(SeriesType::Bars);
    chart.series.push_back(Series{QStringLiteral("Tulos"), {1, 2, 3}});
    chart.legendColumns = -3;
    ChartLayout layout = layoutChart(chart, Area);
    ASSERT_EQ(layout.legend.size(), 3u);
    EXPECT_NEAR(layout.legend[0].swatch.top(), layout.legend[2].swatch.top(), 1e-9) << "three in one row";
    // With two columns the first two entries fill a row and the third begins the next.
    chart.legendColumns = 2;
    layout = layoutChart(chart, Area);
    EXPECT_GT(layout.legend[2].swatch.top(), layout.legend[0].swatch.top()) << "the third goes to a second row";
    for (const LegendEntry& entry : layout.legend) {
        EXPECT_GT(entry.swatch.top(), layout.plot.bottom());
        EXPECT_TRUE(Area.contains(entry.text));
    }
}

TEST(ChartLayout, TheSeriesUnderAPositionIsFound)
{
    Chart chart = twoSeries(SeriesType::Bars);
    // A bar series and a line series in one chart let both kinds of hit be tried on the same
    // layout.
    chart.series[1].type = SeriesType::Line;
    ChartLayout layout = layoutChart(chart, Area);
    // Hits count from 1 while the shapes count from 0: shapes[0].bars[1] is series 1, point 2.
    // That leaves series 0 to mean that nothing was hit.
    const ChartHit bar = hitAt(layout, chart, layout.shapes[0].bars[1].center());
    EXPECT_EQ(bar.series, 1);
    EXPECT_EQ(bar.point, 2);
    // One unit off both ways still finds the point, so the pointer need not be exactly on it. The
    // first series is -50 here, and its bar hangs below the zero line, away from this point.
    const ChartHit point = hitAt(layout, chart, layout.shapes[1].points[2] + QPointF(1, 1));
    EXPECT_EQ(point.series, 2);
    EXPECT_EQ(point.point, 3);
    // Halfway between two points only the line joining them can be hit, so just the series is
    // checked.
    const QPointF midLine = (layout.shapes[1].points[0] + layout.shapes[1].points[1]) / 2;
    EXPECT_EQ(hitAt(layout, chart, midLine).series, 2);
    // The first position is inside the plot but over no shape, the second outside the whole area.
    EXPECT_EQ(hitAt(layout, chart, layout.plot.topLeft() + QPointF(2, 2)).series, 0);
    EXPECT_EQ(hitAt(layout, chart, QPointF(-10, -10)).series, 0);

    chart.setType(SeriesType::Pie);
    layout = layoutChart(chart, Area);
    // There is one pie for each of the three points, and each series has a slice in it. The label
    // anchors lie inside the slices, which makes them usable as positions to hit.
    ASSERT_EQ(layout.pies.size(), 3u);
    EXPECT_EQ(hitAt(layout, chart, layout.shapes[0].labelAnchors[1]).series, 1);
    const ChartHit slice = hitAt(layout, chart, layout.shapes[1].labelAnchors[1]);
    EXPECT_EQ(slice.series, 2);
    EXPECT_EQ(slice.point, 2) << "the second pie";
}

TEST(ChartLayout, XyPairsPlaceTheirPointsByTheFirstSeries)
{
    Chart chart;
    // The first series gives the x values and draws no points of its own, yet keeps its shape, so
    // the y series is still found at index 1. With x from 0 to 100, the value 50 falls in the
    // middle of the plot.
    chart.series = {Series{QStringLiteral("x"), {0, 50, 100}, SeriesType::XY},
                    Series{QStringLiteral("y"), {10, 20, 30}, SeriesType::XY}};
    const ChartLayout layout = layoutChart(chart, Area);
    ASSERT_TRUE(layout.xy);
    ASSERT_EQ(layout.shapes[1].points.size(), 3);
    EXPECT_TRUE(layout.shapes[0].points.isEmpty());
    EXPECT_NEAR(layout.shapes[1].points[0].x(), layout.plot.left(), 1e-9);
    EXPECT_NEAR(layout.shapes[1].points[2].x(), layout.plot.right(), 1e-9);
    EXPECT_NEAR(layout.shapes[1].points[1].x(), layout.plot.center().x(), 1e-9);
}

TEST(ChartPainter, EveryTypeDrawsIntoAnImageAndOntoAPdfPage)
{
    const SeriesType types[] = {SeriesType::Bars,   SeriesType::StackedBars, SeriesType::Line,
                                SeriesType::SmoothLine, SeriesType::Step,    SeriesType::Area,
                                SeriesType::Points, SeriesType::Pie,         SeriesType::XY};
    // The folder is declared before the writer and the painter, so it is removed only after both
    // are gone.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("kaaviot.pdf"));
    QPdfWriter writer(pdf);
    // Starting the painter opens the first page, which is why newPage is called only from the
    // second type on.
    QPainter page(&writer);
    bool first = true;
    for (const SeriesType type : types) {
        Chart chart = twoSeries(type);
        chart.xTitle = QStringLiteral("Kuukausi");
        chart.yTitle = QStringLiteral("Euro");
        chart.threeD = type == SeriesType::Bars || type == SeriesType::Area;
        chart.valueLines = true;
        chart.series[0].numberLabels = true;
        const QImage image = chartImage(chart, QSize(600, 400));
        ASSERT_EQ(image.size(), QSize(600, 400));
        // The factor 2 doubles the pixels: 300 x 200 gives 600 x 400.
        EXPECT_EQ(chartImage(chart, QSize(300, 200), 2).size(), QSize(600, 400));
        const QColor colour = seriesColour(0);
        // Both loops stop at the first match. Without the check in the inner one, the next pixel
        // would overwrite the result.
        bool coloured = false;
        for (int y = 0; y < image.height() && !coloured; ++y)
            for (int x = 0; x < image.width() && !coloured; ++x)
                coloured = image.pixelColor(x, y) == colour;
        EXPECT_TRUE(coloured) << "type " << int(type) << " shows the first series' colour";
        if (!first)
            writer.newPage();
        first = false;
        paintChart(page, QRectF(0, 0, writer.width(), writer.height() / 2), chart);
    }
    // The PDF is complete only when the painter has ended, so this must come before the text is
    // read.
    page.end();
    // Without the tool there is no text and the rest is skipped, but the image checks above have
    // run by then.
    const std::optional<QString> text = zelvo::test::PdfTeksti(pdf);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& written = *text;
    // Nine types make nine pages, and an exact count also shows that no page writes the name
    // twice.
    EXPECT_EQ(written.count(QStringLiteral("Liikevaihto")), 9) << "each page has its legend";
    EXPECT_EQ(written.count(QStringLiteral("Myynti")), 9);
    EXPECT_TRUE(written.contains(QStringLiteral("250"))) << "number labels";
}

}  // namespace zelvo::chart
