#pragma once
// The data of one chart: labelled points, series of values at those points, each series drawn in
// its own way, and the chart's titles, fonts and switches.

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace zelvo::chart {

enum class SeriesType {
    Bars,
    StackedBars,  // stacked with the other stacked series of the chart
    Line,
    SmoothLine,
    Step,
    Area,
    Points,
    Pie,  // one pie per point, a slice per pie series
    XY,   // XY series in pairs: the first of a pair gives the X values, the second the Y values
};

struct Series {
    QString name;
    std::vector<double> values;  // by point, from point 1
    SeriesType type = SeriesType::Bars;
    bool numberLabels = false;  // each value written at its point
};

// The fonts of the chart's four kinds of text.
struct ChartFonts {
    QFont title{QStringLiteral("Arial"), 14, QFont::Bold};
    QFont legend{QStringLiteral("Arial"), 12};
    QFont axisTitle{QStringLiteral("Arial"), 12, QFont::Bold};
    QFont labels{QStringLiteral("Arial"), 8};
};

struct Chart {
    QString title;
    QString footnote;
    QString xTitle;
    QString yTitle;
    QStringList pointLabels;  // point n is labelled by element n - 1
    std::vector<Series> series;
    ChartFonts fonts;
    bool threeD = false;      // bars, areas and lines get depth
    bool valueLines = false;  // horizontal lines at the value axis' ticks
    // Legend columns under the plot; the sign is ignored and 0 counts as 1.
    int legendColumns = -1;

    // The number of points: the longest of the labels and the series.
    int pointCount() const;
    void setType(SeriesType type);
};

}  // namespace zelvo::chart
