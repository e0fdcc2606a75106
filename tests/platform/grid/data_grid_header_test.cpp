// The data grid's headers remember the size of each section text: the sizes stay those that a
// header measuring every time gives, and follow a changed caption and a changed font.

#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace zelvo::grid {
namespace {

// Each section's size hint and the header's own.
struct HeaderSizes {
    std::vector<int> sections;
    QSize header;
    bool operator==(const HeaderSizes&) const = default;
};

void PrintTo(const HeaderSizes& sizes, std::ostream* out)
{
    for (const int section : sizes.sections)
        *out << section << ' ';
    *out << "header " << sizes.header.width() << 'x' << sizes.header.height();
}

HeaderSizes sizesOf(const QHeaderView& header)
{
    HeaderSizes sizes{{}, header.sizeHint()};
    for (int i = 0; i < header.count(); ++i)
        sizes.sections.push_back(header.sectionSizeHint(i));
    return sizes;
}

// The sizes that a header over the grid's rows gives when it measures every section afresh.
HeaderSizes measuredAfresh(const DataGrid& grid, Qt::Orientation orientation, const QFont& font)
{
    QHeaderView fresh(orientation);
    fresh.setFont(font);
    fresh.setModel(grid.model());
    return sizesOf(fresh);
}

TEST(DataGridHeaders, RememberedSizesAreTheMeasuredOnesAndFollowCaptionsAndFont)
{
    DataGrid grid;
    grid.setRows({QStringLiteral("1\tMyyntilasku\t1.1.2011"), QStringLiteral("2\tOstolasku\t2.1.2011")},
                 {QStringLiteral("Nro"), QStringLiteral("Selitys"), QStringLiteral("Pvm")});
    grid.resize(300, 200);
    grid.show();
    QApplication::processEvents();
    for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
        SCOPED_TRACE(header->orientation() == Qt::Horizontal ? "columns" : "rows");
        EXPECT_EQ(sizesOf(*header), measuredAfresh(grid, header->orientation(), header->font()));
    }

    // A caption made longer is measured again; the others keep their sizes.
    const int before = grid.horizontalHeader()->sectionSizeHint(1);
    grid.setColumnCaption(1, QStringLiteral("Viennin selitys kokonaan"));
    EXPECT_GT(grid.horizontalHeader()->sectionSizeHint(1), before);
    EXPECT_EQ(sizesOf(*grid.horizontalHeader()), measuredAfresh(grid, Qt::Horizontal, grid.horizontalHeader()->font()));

    // A larger font measures every text again.
    QFont larger = grid.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    const QSize rowsBefore = grid.verticalHeader()->sizeHint();
    const QSize columnsBefore = grid.horizontalHeader()->sizeHint();
    grid.verticalHeader()->setFont(larger);
    grid.horizontalHeader()->setFont(larger);
    EXPECT_GT(grid.verticalHeader()->sizeHint().width(), rowsBefore.width());
    EXPECT_GT(grid.horizontalHeader()->sizeHint().height(), columnsBefore.height());
    for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()})
        EXPECT_EQ(sizesOf(*header), measuredAfresh(grid, header->orientation(), larger));
}

}  // namespace
}  // namespace zelvo::grid
