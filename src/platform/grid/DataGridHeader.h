#pragma once
// The data grid's row and column headers. The view asks its headers for their size at every
// change of its rows or columns, and a header then measures the text of every section again;
// this one measures a text once and remembers its size for as long as the font and the style
// stay those it was measured in.

#include <QFont>
#include <QHash>
#include <QHeaderView>

namespace zelvo::grid {

class DataGridHeader final : public QHeaderView {
public:
    DataGridHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // What the remembered sizes were measured with.
    struct Measuring {
        QFont font;
        const QStyle* style = nullptr;
        bool sortIndicator = false;
        bool operator==(const Measuring&) const = default;
    };

    mutable QHash<QString, QSize> measured_;
    mutable Measuring measuredWith_;
};

}  // namespace zelvo::grid
