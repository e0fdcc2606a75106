/*
 * Sizes a chart by its longest list, leaving shorter ones without entries for the last points, and
 * retypes all series.
 */
#include "platform/chart/Chart.h"

#include <algorithm>

namespace zelvo::chart {

int Chart::pointCount() const
{
    qsizetype count = pointLabels.size();
    for (const Series& one : series)
        count = std::max<qsizetype>(count, qsizetype(one.values.size()));
    return int(count);
}

void Chart::setType(SeriesType type)
{
    for (Series& one : series)
        one.type = type;
}

}  // namespace zelvo::chart
