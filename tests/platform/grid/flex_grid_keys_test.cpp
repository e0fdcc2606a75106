// A flex grid that keeps only a key per row and reads its rows back from their source: it reads,
// totals, sorts and changes exactly as a grid that keeps every value, a block of rows at a time,
// and shows the rows as the source has them now.

#include "platform/grid/CellStore.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Currency.h"
#include "platform/jet/RowSink.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>

namespace zelvo::grid {
namespace {

// Rows by key: (key, name, amount, day), handed back newest key first.
class Rows final : public CellSource {
public:
    std::map<int64_t, QVariantList> rows;
    quint64 changes = 0;
    int reads = 0;

    bool readRows(const std::vector<int64_t>& keys, jet::RowSink& sink) override
    {
        ++reads;
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            const auto row = rows.find(*key);
            if (row == rows.end())
                continue;
            sink.startRow();
            for (const QVariant& value : row->second)
                sink.putValue(QVariant(value));
            sink.endRow();
        }
        return true;
    }
    quint64 generation() override { return changes; }

    // Fills a grid with every row in key order: row 0 the headings, column 0 fixed.
    void fill(FlexGrid& grid) const
    {
        grid.setCols(5);
        grid.setRows(1);
        for (int c = 1; c < 5; ++c)
            grid.setTextMatrix(0, c, QStringLiteral("Sarake %1").arg(c));
        grid.fillRows(1, [this](jet::RowSink& sink) {
            for (const auto& [key, values] : rows) {
                sink.startRow();
                for (const QVariant& value : values)
                    sink.putValue(QVariant(value));
            }
            return true;
        });
    }
};

// 600 entries in a few groups, amounts of both signs, some without a name.
std::shared_ptr<Rows> someRows()
{
    auto source = std::make_shared<Rows>();
    for (int key = 1; key <= 600; ++key) {
        const QVariant name = key % 7 == 0 ? QVariant() : QVariant(QStringLiteral("Ryhmä %1").arg(key / 50));
        const Currency amount = Currency::fromUnits((key % 3 == 0 ? -1 : 1) * key * 125);
        source->rows[key] = {key, name, QVariant::fromValue(amount), QDate(2011, 1 + key % 12, 1 + key % 28)};
    }
    return source;
}

// Every cell as the grid reads and shows it.
QStringList cells(const FlexGrid& grid)
{
    QStringList all;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            all << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(grid.TextMatrix(r, c), grid.cellValue(r, c).toString(), grid.cellValue(r, c).typeName())
                       .arg(grid.cellForeColor(r, c).name())
                       .arg(grid.isSubtotalRow(r));
    return all;
}

// Two grids of the same rows, the second keeping only keys once both are totalled and coloured.
struct Twins {
    std::shared_ptr<Rows> source = someRows();
    FlexGrid whole;
    FlexGrid keyed;
    Twins()
    {
        for (FlexGrid* grid : {&whole, &keyed}) {
            source->fill(*grid);
            grid->setColFormat(3, QStringLiteral("#####0.00"));
            grid->Subtotal(-1, 3, QStringLiteral("#####0.00"), Qt::yellow, QStringLiteral("Kaikki yhteensä"));
            grid->setNegativeRowsForeColor(3, Qt::red);
            grid->autoSizeColumn(2);
        }
        keyed.keepKeysOnly(source, 1, 1);
    }
};

TEST(FlexGridKeys, ReadsEveryCellAsTheGridThatKeepsThemABlockAtATime)
{
    Twins t;
    EXPECT_EQ(t.source->reads, 0);
    const QStringList expected = cells(t.whole);
    EXPECT_EQ(cells(t.keyed), expected);
    // Rows 1..600 and the total row: three blocks of rows, read once while kept.
    EXPECT_EQ(t.source->reads, 3);
    EXPECT_EQ(cells(t.keyed), expected);
    EXPECT_EQ(t.source->reads, 3);
    EXPECT_EQ(t.keyed.TextMatrix(601, 1), QStringLiteral("Kaikki yhteensä"));
    // Widths measured before stay; measured again they are what the whole grid finds.
    EXPECT_EQ(t.keyed.ColWidth(2), t.whole.ColWidth(2));
    for (FlexGrid* grid : {&t.whole, &t.keyed})
        grid->setColFormat(4, QStringLiteral("dd.mm.yyyy"));
    for (int c = 1; c < 5; ++c) {
        t.whole.autoSizeColumn(c);
        t.keyed.autoSizeColumn(c);
        EXPECT_EQ(t.keyed.ColWidth(c), t.whole.ColWidth(c)) << c;
    }
}

TEST(FlexGridKeys, ChangesRowsAndCellsAsTheGridThatKeepsThem)
{
    // Each step runs on both grids; after each they read alike.
    const std::vector<std::pair<const char*, std::function<void(FlexGrid&)>>> steps = {
        {"subtotals by name", [](FlexGrid& g) { g.Subtotal(2, 3, QStringLiteral("#####0.00"), Qt::cyan, QStringLiteral("%s yhteensä")); }},
        {"totals cleared", [](FlexGrid& g) { g.clearSubtotals(); }},
        {"a row removed", [](FlexGrid& g) { g.removeRow(5); }},
        {"a row inserted", [](FlexGrid& g) { g.insertRow(300); }},
        {"cells set", [](FlexGrid& g) {
             g.setTextMatrix(7, 2, QStringLiteral("Korjattu"));
             g.setTextMatrix(300, 3, 12.5);
         }},
        {"a column moved", [](FlexGrid& g) { g.moveColumn(4, 1); }},
        {"a column added", [](FlexGrid& g) {
             g.setCols(6);
             g.setTextMatrix(9, 5, QStringLiteral("uusi"));
         }},
        // A sort takes every row in first.
        {"sorted by amount", [](FlexGrid& g) { g.sortByColumn(3); }},
        {"sorted descending", [](FlexGrid& g) { g.sortDescending(2, 4); }},
    };
    Twins t;
    for (const auto& [step, change] : steps) {
        change(t.whole);
        change(t.keyed);
        EXPECT_EQ(cells(t.keyed), cells(t.whole)) << step;
    }
}

TEST(FlexGridKeys, ShowsTheRowsAsTheSourceHasThemOnceItChanges)
{
    Twins t;
    const QString before = t.keyed.TextMatrix(10, 2);
    t.source->rows[10][1] = QStringLiteral("Muutettu");
    t.source->rows.erase(11);
    // Unchanged as far as the grid knows: the block read stays.
    EXPECT_EQ(t.keyed.TextMatrix(10, 2), before);
    ++t.source->changes;
    EXPECT_EQ(t.keyed.TextMatrix(10, 2), QStringLiteral("Muutettu"));
    // A row the source no longer has reads empty but for its key; the rows of its own stay.
    EXPECT_EQ(t.keyed.TextMatrix(11, 2), QString());
    EXPECT_FALSE(t.keyed.cellValue(11, 3).isValid());
    EXPECT_EQ(t.keyed.cellValue(11, 1), QVariant(11));
    EXPECT_EQ(t.keyed.TextMatrix(0, 2), QStringLiteral("Sarake 2"));
    EXPECT_EQ(t.keyed.TextMatrix(601, 1), QStringLiteral("Kaikki yhteensä"));
}

TEST(FlexGridKeys, EmptiedCellsReadEmptyAndAFillKeepsEveryValueAgain)
{
    Twins t;
    t.keyed.clearContents();
    EXPECT_EQ(t.keyed.Rows(), 602);
    for (int r : {0, 5, 601})
        for (int c = 0; c < 5; ++c)
            EXPECT_TRUE(t.keyed.TextMatrix(r, c).isEmpty() && !t.keyed.cellValue(r, c).isValid()) << r << ' ' << c;
    t.keyed.setTextMatrix(4, 2, QStringLiteral("oma"));
    EXPECT_EQ(t.keyed.TextMatrix(4, 2), QStringLiteral("oma"));
    t.source->fill(t.keyed);
    t.keyed.setTextMatrix(3, 2, QStringLiteral("oma"));
    EXPECT_EQ(t.keyed.TextMatrix(3, 2), QStringLiteral("oma"));
    EXPECT_EQ(t.keyed.TextMatrix(600, 1), QStringLiteral("600"));
    EXPECT_EQ(t.source->reads, 0);
}

}  // namespace
}  // namespace zelvo::grid
