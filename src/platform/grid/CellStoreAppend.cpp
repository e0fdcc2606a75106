// A long run of rows added to the end of a cell store from a query, cell after cell: each cell
// goes straight to the end of its column, and a row is closed once its cells are all there.

#include "platform/grid/CellStore.h"

#include "platform/jet/RowSink.h"

#include <algorithm>

namespace zelvo::grid {

class CellStore::Appender final : public jet::RowSink {
public:
    Appender(CellStore& cells, int firstCol) : cells_(cells), firstCol_(std::max(firstCol, 0)) {}
    ~Appender() override { endRow(); }

    void startRow() override
    {
        endRow();
        open_ = true;
        col_ = firstCol_;
        for (int c = 0; c < std::min(firstCol_, cells_.cols()); ++c)
            pushEmpty(cells_.columns_[size_t(c)]);
    }
    void endRow() override
    {
        if (!open_)
            return;
        for (int c = std::max(col_, firstCol_); c < cells_.cols(); ++c)
            pushEmpty(cells_.columns_[size_t(c)]);
        for (Column& column : cells_.columns_)
            if (!column.styles.empty())
                pushGrowing(column.styles, 0);
        if (cells_.marks_)
            cells_.marks_->push_back(0);
        if (!cells_.rowStyles_.empty())
            pushGrowing(cells_.rowStyles_, 0);
        ++cells_.rows_;
        open_ = false;
    }

    void putNull() override { push(Cell{Null, 0}); }
    void putBool(bool v) override { push(Cell{Bool, v ? 1 : 0}); }
    void putInt(int v) override { push(Cell{Int, v}); }
    void putSingle(float v) override { push(Cell{Single, std::bit_cast<uint32_t>(v)}); }
    void putDouble(double v) override { push(doubleCell(v)); }
    void putMoney(Currency v) override { push(Cell{Money, v.units()}); }
    void putText(QString&& v) override
    {
        Column* column = next();
        if (!column)
            return;
        if (v.size() <= LongestText) {
            pushCell(*column, Cell{Text, cells_.textPayload(*column, v)});
            return;
        }
        pushEmpty(*column);
        cells_.setText(cells_.rows_, int(column - cells_.columns_.data()), v);
    }
    void putValue(QVariant&& v) override
    {
        setThrough([&](int row, int col) { cells_.setValue(row, col, v); });
    }

private:

    // The column the next value goes to, the row opened when none is; none past the last column.
    Column* next()
    {
        if (!open_)
            startRow();
        const int col = col_++;
        return col < cells_.cols() ? &cells_.columns_[size_t(col)] : nullptr;
    }

    static void pushCell(Column& column, Cell cell)
    {
        pushGrowing(column.kinds, cell.kind);
        column.payload.push_back(cell.payload);
    }

    static void pushEmpty(Column& column) { pushCell(column, Cell{Empty, 0}); }

    void push(Cell cell)
    {
        if (Column* column = next())
            pushCell(*column, cell);
    }

    // A value the store's setter works out: it sets the cell once the cell is there.
    template <typename Set>
    void setThrough(Set set)
    {
        if (Column* column = next()) {
            pushEmpty(*column);
            set(cells_.rows_, int(column - cells_.columns_.data()));
        }
    }

    CellStore& cells_;
    const int firstCol_;
    int col_ = 0;
    bool open_ = false;
};

bool CellStore::appendRows(int firstCol, const std::function<bool(jet::RowSink&)>& source)
{
    // Rows go to the end of every column's cells.
    keepAllValues();
    bool done = false;
    {
        Appender appender(*this, firstCol);
        done = source(appender);
    }
    for (Column& column : columns_)
        ++column.version;
    return done;
}

}  // namespace zelvo::grid
