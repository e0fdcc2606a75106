#pragma once
// What a cell store keeps while it keeps only a key per row (CellStore::keepKeysOnly): the keys,
// the rows it keeps whole in a store of their own, and the last few blocks of rows read back from
// the source. Private to the cell store's files.

#include "platform/grid/CellStore.h"

#include <array>

namespace zelvo::grid {

class CellStore::Sourced {
public:
    // Rows read back at a time: a block of consecutive rows of the store.
    static constexpr int BlockRows = 256;

    std::shared_ptr<CellSource> source;
    // The column of the keys in the store and in the rows read; the kind of number they are.
    int keyCol = -1;
    int blockKeyCol = -1;
    Kind keyKind = Int;
    int firstCol = 0;
    // Per row: its key (0 for none), and 1 + its row in `owned` (0 for none). A row kept in
    // `owned` is read there whatever its key.
    CellStorePayloads keys;
    CellStorePayloads own;
    CellStore owned;
    // Per column of the store: its column among the rows read (-1 for none).
    std::vector<int> blockColumn;
    int blockColumns = 0;

    // The rows of the store from `row`'s block read back, and where the row stands among them
    // (-1 when the source no longer has it).
    std::pair<const CellStore*, int> block(int row, int rows) const;
    // Rows moved, added or removed: the blocks read no longer match the rows.
    void dropBlocks() const;
    // Every row without a key or cells of its own: each reads empty.
    void clear(int rows, int cols);

    template <typename Apply>
    void applyToRows(Apply&& apply)
    {
        keys.apply(apply);
        own.apply(apply);
        dropBlocks();
    }

private:
    struct Block {
        int first = -1;
        quint64 generation = 0;
        quint64 used = 0;
        CellStore cells;
        // Per row of the block, its row among `cells` (-1 for none).
        std::vector<int> rowOf;
    };
    void read(Block& block, int first, quint64 generation, int rows) const;

    mutable std::array<Block, 4> blocks_;
    mutable quint64 uses_ = 0;
};

}  // namespace zelvo::grid
