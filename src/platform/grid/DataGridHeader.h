#pragma once
// The data grid's row and column headers. The view asks its headers for their size at every
// change of its rows or columns, and a header then measures the text of every section again;
// this one measures a text once and remembers its size until the font or the style changes.

#include <QHash>
#include <QHeaderView>

namespace zelvo::grid {

class DataGridHeader final : public QHeaderView {
public:
    DataGridHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    mutable QHash<QString, QSize> measured_;
    mutable bool measuredWithIndicator_ = false;
};

}  // namespace zelvo::grid
