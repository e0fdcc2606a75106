#pragma once
// A widget that shows a chart filling it, and tells which series lies under a position.

#include "platform/chart/Chart.h"
#include "platform/chart/ChartLayout.h"

#include <QWidget>

namespace zelvo::chart {

class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);

    const Chart& chart() const { return chart_; }
    // Changes the chart through `change` and draws it again.
    template <typename Change>
    void edit(Change&& change)
    {
        change(chart_);
        update();
    }
    void setChart(Chart chart);

    // The series and point (from 1) under a position in the widget; 0 when none.
    ChartHit hitAt(const QPoint& position) const;
    // The chart as the widget shows it.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart chart_;
};

}  // namespace zelvo::chart
