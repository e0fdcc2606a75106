// A cell store that keeps only a key per row of a long query: the rows are read back from their
// source by their keys, a block at a time, as they are read; rows of the store's own (headings,
// subtotals) and every cell set afterwards are kept in a small store beside the keys.

#include "platform/grid/CellStoreSourced.h"

#include "platform/jet/RowSink.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zelvo::grid {

// Defined here, where Sourced is a complete type: the header only declares it, and a unique_ptr
// cannot destroy what it points to while that type is incomplete.
CellStore::CellStore() = default;
CellStore::~CellStore() = default;
CellStore::CellStore(CellStore&&) noexcept = default;
CellStore& CellStore::operator=(CellStore&&) noexcept = default;

// Sorts the rows in one pass: a row that qualifies leaves only its key, any other is copied whole
// into `owned`. Styles and marks stay where they are.
void CellStore::keepKeysOnly(std::shared_ptr<CellSource> source, int keyCol, int firstCol)
{
    // The key must be among the values read back, at or after firstCol, because rows from the
    // source are matched by it.
    if (sourced_ || !source || keyCol < 0 || keyCol >= cols() || firstCol < 0 || firstCol > keyCol)
        return;
    auto sourced = std::make_unique<Sourced>();
    sourced->source = std::move(source);
    sourced->keyCol = keyCol;
    sourced->blockKeyCol = keyCol;
    sourced->firstCol = firstCol;
    sourced->blockColumns = cols();
    sourced->blockColumn.resize(size_t(cols()));
    std::iota(sourced->blockColumn.begin(), sourced->blockColumn.end(), 0);
    sourced->keys.clear(size_t(rows_));
    sourced->own.clear(size_t(rows_));
    sourced->owned.resize(0, cols());
    std::optional<Kind> keyKind;
    for (int r = 0; r < rows_; ++r) {
        const CellRef key = at(r, keyCol);
        // The first keyed row settles the kind, since one keyKind answers for every key: after an
        // Int key 7, a row with a LongLong 7 is kept whole instead.
        bool keyed = rowMark(r) == 0 && (key.kind == Int || key.kind == LongLong) && key.bits > 0
            && (!keyKind || *keyKind == key.kind);
        // The source fills rows from firstCol on, so a value before it could not be read back.
        for (int c = 0; keyed && c < firstCol; ++c)
            keyed = at(r, c).kind == Empty;
        if (keyed) {
            keyKind = key.kind;
            sourced->keys.set(size_t(r), key.bits);
            continue;
        }
        CellStore& owned = sourced->owned;
        const int ownRow = owned.rows();
        owned.insertRows(ownRow, 1);
        for (int c = 0; c < cols(); ++c)
            owned.copyCell(at(r, c), ownRow, c);
        // Stored one higher, so that 0 can mean a row not kept here: the first own row is stored
        // as 1.
        sourced->own.set(size_t(r), ownRow + 1);
    }
    sourced->keyKind = keyKind.value_or(Int);
    // The cells read the same as before: the columns' counts of changes stay, and with them the
    // widths measured.
    for (Column& column : columns_) {
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<uint8_t>().swap(column.kinds);
        column.payload = CellStorePayloads();
        std::vector<char>().swap(column.texts);
        std::vector<Other>().swap(column.others);
        column.shortTexts = {};
        column.lastText = -1;
    }
    // Set only now: at() goes through sourced_ once it is there, and the loop above had to read
    // the columns' own cells.
    sourced_ = std::move(sourced);
#ifdef __GLIBC__
    // The heap keeps the pages it is given back until it next shrinks: they go to the system now.
    malloc_trim(0);
#endif
}

void CellStore::keepAllValues()
{
    if (!sourced_)
        return;
    // Filled apart, because at() still reads through sourced_ until the last cell is copied.
    CellStore all;
    all.resize(rows_, cols());
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols(); ++c)
            all.copyCell(at(r, c), r, c);
    sourced_.reset();
    for (int c = 0; c < cols(); ++c) {
        Column& column = columns_[size_t(c)];
        Column& read = all.columns_[size_t(c)];
        column.kinds = std::move(read.kinds);
        column.payload = std::move(read.payload);
        column.texts = std::move(read.texts);
        column.others = std::move(read.others);
        column.shortTexts = std::move(read.shortTexts);
        // Payloads, shortTexts and lastText all refer to places in `texts`, so they move together
        // with it.
        column.lastText = read.lastText;
        ++column.version;
    }
}

// Own rows come first because a row copied by ownCell still has its key in `keys`. The key column
// is answered without reading a block. A cell from a block points into that block, so it holds
// only until the block is read anew.
CellStore::CellRef CellStore::sourcedAt(int row, int col) const
{
    static constexpr CellRef Nothing{Empty, 0, nullptr};
    const Sourced& sourced = *sourced_;
    if (const int64_t own = sourced.own[size_t(row)])
        return sourced.owned.at(int(own - 1), col);
    const int64_t key = sourced.keys[size_t(row)];
    if (key == 0)
        return Nothing;
    if (col == sourced.keyCol)
        return CellRef{sourced.keyKind, key, nullptr};
    const int from = sourced.blockColumn[size_t(col)];
    if (from < 0)
        return Nothing;
    const auto [block, index] = sourced.block(row, rows_);
    return index < 0 ? Nothing : block->at(index, from);
}

CellStore& CellStore::ownStore(int col)
{
    ++columns_[size_t(col)].version;
    return sourced_->owned;
}

std::pair<CellStore*, int> CellStore::ownCell(int row, int col)
{
    CellStore& owned = ownStore(col);
    int64_t own = sourced_->own[size_t(row)];
    if (own == 0) {
        // The row is kept here whole from now on, as it reads now.
        const int ownRow = owned.rows();
        owned.insertRows(ownRow, 1);
        for (int c = 0; c < cols(); ++c)
            owned.copyCell(sourcedAt(row, c), ownRow, c);
        // Set after the copying, which must still read the row through its key. With three own
        // rows before, the new one is row 3, stored as 4 and returned as 3.
        own = ownRow + 1;
        sourced_->own.set(size_t(row), own);
    }
    return {&owned, int(own - 1)};
}

// The target cell must still be empty, as an empty source cell writes nothing. Texts and other
// values are added anew, since their payloads are places in the source column; other payloads are
// copied as they stand.
void CellStore::copyCell(const CellRef& from, int row, int col)
{
    switch (from.kind) {
    case Empty:
        break;
    case Text:
        setText(row, col, textView(from).toString());
        break;
    case Others:
        putOther(row, col, Other(from.column->others[size_t(from.bits)]));
        break;
    default:
        put(row, col, from.kind, from.bits);
        break;
    }
}

std::pair<const CellStore*, int> CellStore::Sourced::block(int row, int rows) const
{
    // A block read under an earlier generation no longer matches, so its rows are read again.
    const quint64 generation = source->generation();
    const int first = row - row % BlockRows;
    Block* found = nullptr;
    for (Block& b : blocks_)
        if (b.first == first && b.generation == generation)
            found = &b;
    if (!found) {
        // With no match, the block used longest ago is filled anew.
        found = &*std::min_element(blocks_.begin(), blocks_.end(),
                                   [](const Block& a, const Block& b) { return a.used < b.used; });
        read(*found, first, generation, rows);
    }
    found->used = ++uses_;
    return {&found->cells, found->rowOf[size_t(row - first)]};
}

void CellStore::Sourced::read(Block& block, int first, quint64 generation, int rows) const
{
    block.first = first;
    block.generation = generation;
    block.cells = CellStore();
    block.cells.resize(0, blockColumns);
    const int last = std::min(first + BlockRows, rows);
    std::vector<int64_t> wanted;
    for (int r = first; r < last; ++r)
        if (own[size_t(r)] == 0 && keys[size_t(r)] != 0)
            wanted.push_back(keys[size_t(r)]);
    if (!wanted.empty())
        block.cells.appendRows(firstCol, [&](jet::RowSink& sink) { return source->readRows(wanted, sink); });
    // The source hands the rows in its own order: each finds its row by its key.
    QHash<int64_t, int> byKey;
    // Of rows with the same key the last one counts, as insert replaces the earlier entry.
    for (int r = 0; r < block.cells.rows(); ++r) {
        const CellRef key = block.cells.at(r, blockKeyCol);
        if (key.kind == keyKind)
            byKey.insert(key.bits, r);
    }
    // -1 stays for own rows, rows without a key, keys that brought no row and places past the last
    // row.
    block.rowOf.assign(size_t(BlockRows), -1);
    for (int r = first; r < last; ++r)
        if (own[size_t(r)] == 0 && keys[size_t(r)] != 0)
            block.rowOf[size_t(r - first)] = byKey.value(keys[size_t(r)], -1);
}

// With key and own row both 0, every row reads empty through sourcedAt without asking the source.
void CellStore::Sourced::clear(int rows, int cols)
{
    keys.clear(size_t(rows));
    own.clear(size_t(rows));
    owned = CellStore();
    owned.resize(0, cols);
    dropBlocks();
}

void CellStore::Sourced::dropBlocks() const
{
    // No block starts at -1, so none matches until it is read again.
    for (Block& b : blocks_)
        b.first = -1;
}

}  // namespace zelvo::grid
