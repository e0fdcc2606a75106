/*
 * Keeps a grid's cells column by column, each as a kind and an integer payload that is either the
 * value itself or a place in the column's block of texts or pool of whole variants. Writes end in
 * put, which passes them to a second store when the rows are read from a source; reads go through
 * a cell reference that gives kind and bits either way. Changes to the rows run through
 * forEachRowVector, so that the vectors with an entry per row stay equally long, and removals then
 * compact the texts and pools. Styles are indexes into one shared table, held per row or per cell.
 */
#include "platform/grid/CellStore.h"

#include "platform/grid/CellStoreSourced.h"

#include "platform/grid/RecordsetModel.h"
#include "platform/jet/FieldValue.h"

#include <QDateTime>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace zelvo::grid {


namespace {

const StoredStyle& noStyle()
{
    static const StoredStyle none;
    return none;
}

int ordering(QPartialOrdering order)
{
    // An unordered pair, such as two variants that can't be compared, comes out as 0, the same as
    // equal.
    if (order == QPartialOrdering::Less)
        return -1;
    return order == QPartialOrdering::Greater ? 1 : 0;
}

template <typename T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

constexpr int64_t MsecsPerDay = 86400000;

// A text among a column's texts: a header of its length in characters times two, plus one when it
// is kept in UTF-16 (else in Latin-1, a byte a character), written seven bits a byte from the
// lowest, each byte but the last with its top bit set; then, for UTF-16 on an even byte, the text.
// A text cell's payload is where its header starts.
struct StoredText {
    const char* data;
    qsizetype length;
    bool wide;
    // The bytes of the text's header, padding and characters.
    size_t stored;
};

// The payload must be the start of a header, since nothing in the block marks where a text begins.
// A Latin-1 text of 6 characters has the header 12 in one byte; a UTF-16 text of 100 has 201,
// written as the bytes 0xC9 and 0x01.
StoredText storedText(const std::vector<char>& texts, int64_t payload)
{
    size_t at = size_t(payload);
    uint64_t header = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = uint8_t(texts[at++]);
        header |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
    }
    const bool wide = header & 1;
    // The padding byte is not recorded anywhere: it is inferred from the position after the
    // header, by the same even-byte rule makeRoom applies when it writes.
    if (wide && at % 2)
        ++at;
    const auto length = qsizetype(header >> 1);
    const size_t end = at + size_t(length) * (wide ? 2 : 1);
    return StoredText{texts.data() + at, length, wide, end - size_t(payload)};
}

// Whether the text stored at a payload is the text given, character for character.
bool isStoredText(const std::vector<char>& texts, int64_t payload, QStringView text)
{
    const StoredText stored = storedText(texts, payload);
    if (stored.length != text.size())
        return false;
    if (stored.wide)
        return std::memcmp(stored.data, text.utf16(), size_t(text.size()) * 2) == 0;
    // Read as unsigned bytes, since a Latin-1 letter above 0x7F would be negative in a signed char
    // and never equal its UTF-16 code.
    const auto* narrow = reinterpret_cast<const uint8_t*>(stored.data);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (narrow[i] != text[i].unicode())
            return false;
    return true;
}

}  // namespace

// Applies one change to the vectors that hold an entry per row, whatever their element type. A new
// per-row vector has to be added here, or it falls out of step at the next insert, removal or
// sort.
template <typename Apply>
void CellStore::forEachRowVector(Apply apply)
{
    for (Column& column : columns_) {
        ++column.version;
        // With a source the kinds and payloads are not held in these columns, so the source's own
        // row table is changed below instead; the styles and marks stay here in both cases.
        if (!sourced_) {
            apply(column.kinds);
            column.payload.apply(apply);
        }
        // An empty style vector means that no cell of the column is styled. It has to be skipped:
        // inserting at row 5 of an empty vector would run past its end.
        if (!column.styles.empty())
            apply(column.styles);
    }
    if (sourced_)
        sourced_->applyToRows(apply);
    if (marks_)
        marks_->apply(apply);
    if (!rowStyles_.empty())
        apply(rowStyles_);
}

void CellStore::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    // A row's colour was given to the cells it had: columns added take none of it.
    if (size_t(std::max(cols, 0)) > columns_.size())
        for (int r = 0; r < int(rowStyles_.size()); ++r)
            spreadRowStyle(r);
    columns_.resize(size_t(std::max(cols, 0)));
    // The own rows keep their number and only their columns follow. New columns start at -1 in
    // blockColumn, and keyCol falls back to -1 when its column is cut off, so neither points past
    // the columns left.
    if (sourced_) {
        sourced_->owned.resize(sourced_->owned.rows(), cols);
        sourced_->blockColumn.resize(columns_.size(), -1);
        sourced_->keyCol = sourced_->keyCol < int(columns_.size()) ? sourced_->keyCol : -1;
    }
    // Set only after the row styles are spread: spreadRowStyle sizes a column's new style vector
    // by rows_, which must still be the old count while the old rows are walked.
    rows_ = rows;
    forEachRowVector([rows](auto& cells) { cells.resize(size_t(rows)); });
    for (Column& column : columns_)
        compactPools(column);
}

void CellStore::insertRows(int at, int count)
{
    if (count <= 0)
        return;
    // The position may equal the row count, which appends; anything beyond it is out of range for
    // the vectors.
    forEachRowVector([at, count](auto& cells) {
        cells.insert(cells.begin() + at, size_t(count), typename std::decay_t<decltype(cells)>::value_type{});
    });
    rows_ += count;
}

void CellStore::removeRows(int at, int count)
{
    if (count <= 0)
        return;
    // The rows from at to at + count must all exist. Only their entries go here; the texts and
    // pool values they pointed to stay behind until compactPools finds enough of them unused.
    forEachRowVector([at, count](auto& cells) { cells.erase(cells.begin() + at, cells.begin() + at + count); });
    rows_ -= count;
    for (Column& column : columns_)
        compactPools(column);
}

// Adds an empty row before each listed row and returns where the new rows ended up. The list must
// ascend and may repeat a row: the positions 1, 1, 3 give the new rows 1, 2 and 5, as each earlier
// insertion pushes the later ones down by one.
std::vector<int> CellStore::insertRowsBefore(const std::vector<int>& before)
{
    // Rows added after the last (a grand total) leave the rows where they are.
    const bool atEnd = std::all_of(before.begin(), before.end(), [this](int row) { return row >= rows_; });
    forEachRowVector([&before, atEnd](auto& cells) {
        if (atEnd) {
            cells.resize(cells.size() + before.size());
            return;
        }
        std::decay_t<decltype(cells)> spread;
        spread.reserve(cells.size() + before.size());
        size_t next = 0;
        // The loop runs one step past the last row, so that rows can be added at the end as well
        // as between others in the same call.
        for (size_t r = 0; r <= cells.size(); ++r) {
            for (; next < before.size() && size_t(before[next]) == r; ++next)
                spread.emplace_back();
            if (r < cells.size())
                spread.push_back(cells[r]);
        }
        cells.swap(spread);
    });
    rows_ += int(before.size());
    std::vector<int> inserted(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        inserted[i] = before[i] + int(i);
    return inserted;
}

void CellStore::keepRows(const std::vector<bool>& keep)
{
    // Needs one flag per row. The rows kept are moved up in place, which is possible because the
    // write position never gets ahead of the row being read.
    forEachRowVector([&keep](auto& cells) {
        size_t kept = 0;
        for (size_t r = 0; r < cells.size(); ++r)
            if (keep[r])
                cells[kept++] = cells[r];
        cells.resize(kept);
    });
    rows_ = int(std::count(keep.begin(), keep.end(), true));
    for (Column& column : columns_)
        compactPools(column);
}

// The order holds offsets from the first row, each offset once: with first 10 and the order 2, 0,
// 1, row 12 moves to 10, row 10 to 11 and row 11 to 12. Rows outside that range stay where they
// are.
void CellStore::reorderRows(int first, const std::vector<int>& order)
{
    forEachRowVector([first, &order](auto& cells) {
        // A copy is built first, as writing straight into the cells would overwrite rows that a
        // later entry of the order still has to read.
        std::decay_t<decltype(cells)> moved(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            moved[i] = cells[size_t(first + order[i])];
        std::copy(moved.begin(), moved.end(), cells.begin() + first);
    });
}

// Gives the new index of any column after one has moved. Moving column 1 to 3 turns 1 into 3, 2
// into 1 and 3 into 2, and leaves the others alone.
int movedColumnIndex(int col, int from, int to)
{
    if (col == from)
        return to;
    if (from < to && col > from && col <= to)
        return col - 1;
    if (to < from && col >= to && col < from)
        return col + 1;
    return col;
}

void CellStore::moveColumn(int from, int to)
{
    if (from == to)
        return;
    const auto first = columns_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // Each position in the moved range now holds a different column, so all of their versions
    // advance, not only that of the column that was moved.
    for (int c = std::min(from, to); c <= std::max(from, to); ++c)
        ++columns_[size_t(c)].version;
    if (sourced_) {
        // The own rows, the column mapping and the key column must shift in the same way as the
        // columns here, or cells would be read from their former neighbours.
        sourced_->owned.moveColumn(from, to);
        std::vector<int>& read = sourced_->blockColumn;
        if (from < to)
            std::rotate(read.begin() + from, read.begin() + from + 1, read.begin() + to + 1);
        else
            std::rotate(read.begin() + to, read.begin() + from, read.begin() + from + 1);
        if (sourced_->keyCol >= 0)
            sourced_->keyCol = movedColumnIndex(sourced_->keyCol, from, to);
    }
}

void CellStore::clearCells()
{
    for (Column& column : columns_) {
        Column cleared;
        // The version carries on from the old column instead of starting over, so that the cleared
        // column is not mistaken for the state it had before.
        cleared.version = column.version + 1;
        // Rows read back stay keyless rows: no cells are made for them.
        if (sourced_) {
            column = std::move(cleared);
            continue;
        }
        // The cells' memory, and the room for their texts, is emptied where it is: a grid of a
        // million rows cleared before a new fill would otherwise take all of it anew.
        cleared.kinds = std::move(column.kinds);
        cleared.payload = std::move(column.payload);
        cleared.texts = std::move(column.texts);
        cleared.kinds.assign(size_t(rows_), Empty);
        cleared.payload.clear(size_t(rows_));
        cleared.texts.clear();
        column = std::move(cleared);
    }
    if (sourced_)
        sourced_->clear(rows_, cols());
    marks_.reset();
    rowStyles_.clear();
    // The row styles, the style used last and the remembered row colour are indexes into this
    // table, so they are dropped together with it.
    styleTable_.clear();
    lastStyle_ = 0;
    lastRowRecolour_.reset();
}

// Frees texts and pool values that no cell points to any more, by moving those in use to a new
// block and rewriting the payloads.
void CellStore::compactPools(Column& column)
{
    const auto live = [&column](Kind kind) {
        return size_t(std::count(column.kinds.begin(), column.kinds.end(), uint8_t(kind)));
    };
    // Cells may share an entry of the pool: each entry kept moves once.
    const auto compact = [&column](Kind kind, auto& pool) {
        // With cells pointing to entries 4, 1 and 4 of a pool, entries 4 and 1 are kept as 0 and 1
        // and the payloads become 0, 1 and 0. The -1 marks an entry not moved yet.
        std::decay_t<decltype(pool)> kept;
        std::vector<int64_t> moved(pool.size(), -1);
        for (size_t r = 0; r < column.kinds.size(); ++r) {
            if (column.kinds[r] != kind)
                continue;
            int64_t& to = moved[size_t(column.payload[r])];
            if (to < 0) {
                kept.push_back(std::move(pool[size_t(column.payload[r])]));
                to = int64_t(kept.size() - 1);
            }
            column.payload.set(r, to);
        }
        pool.swap(kept);
    };
    // Up to 65536 bytes of texts or 1024 pool entries the unused part is left alone, and above
    // that only a pool more than twice the size in use is rewritten, so a run of small removals
    // doesn't copy everything each time. The size is tested first because counting what is in use
    // walks all rows.
    constexpr size_t Slack = 1024;
    if (column.texts.size() > Slack * 64 && column.texts.size() > 2 * liveTextBytes(column)) {
        compactTexts(column);
        // Both hold positions in the old block, which after compacting would lead into the middle
        // of other texts.
        column.shortTexts.clear();
        column.lastText = -1;
    }
    if (column.others.size() > Slack && column.others.size() > 2 * live(Others))
        compact(Others, column.others);
    if (column.kinds.empty()) {
        column.texts.clear();
        column.others.clear();
        column.shortTexts.clear();
        column.lastText = -1;
    }
}

bool CellStore::isEmpty(int row, int col) const
{
    return kindAt(row, col) == Empty;
}

QVariant CellStore::value(int row, int col) const
{
    const CellRef cell = at(row, col);
    const int64_t bits = cell.bits;
    // Empty and Null both read as an invalid variant; isEmpty is what tells a cell never set from
    // one set to null.
    switch (cell.kind) {
    case Empty:
    case Null:
        return QVariant();
    case Bool:
        return QVariant(bits != 0);
    case Int:
        return QVariant(int(bits));
    case LongLong:
        return QVariant(qlonglong(bits));
    case Double:
        return QVariant(std::bit_cast<double>(bits));
    case WholeDouble:
        return QVariant(double(bits));
    case Decimal:
        return QVariant(decimalValue(bits));
    case Single:
        return QVariant(singleValue(bits));
    case Money:
        return QVariant::fromValue(Currency::fromUnits(bits));
    case UtcTime:
        return QVariant(QDateTime::fromMSecsSinceEpoch(bits, Qt::UTC));
    case UtcDay:
        return QVariant(QDateTime::fromMSecsSinceEpoch(bits * MsecsPerDay, Qt::UTC));
    case Text:
        return textView(cell).toString();
    case Others:
        return cell.column->others[size_t(bits)].value;
    }
    return QVariant();
}

// The last step of the typed setters. The payload must already fit the kind, as it is read back
// later without a check.
void CellStore::put(int row, int col, Kind kind, int64_t payload)
{
    if (sourced_) {
        // ownCell gives the store and the row in it that take the write; the column index is the
        // same in both.
        const auto [own, ownRow] = ownCell(row, col);
        own->put(ownRow, col, kind, payload);
        return;
    }
    Column& column = columns_[size_t(col)];
    ++column.version;
    column.kinds[size_t(row)] = kind;
    column.payload.set(size_t(row), payload);
}

void CellStore::setValue(int row, int col, const QVariant& value)
{
    const int type = value.typeId();
    if (!value.isValid()) {
        setNull(row, col);
    } else if (type == QMetaType::QString) {
        setText(row, col, value.toString());
    } else if (type == QMetaType::Int) {
        setInt(row, col, value.toInt());
    } else if (type == QMetaType::LongLong) {
        put(row, col, LongLong, value.toLongLong());
    } else if (type == QMetaType::Double) {
        setDouble(row, col, value.toDouble());
    } else if (type == QMetaType::Float) {
        setSingle(row, col, value.toFloat());
    } else if (type == QMetaType::Bool) {
        setBool(row, col, value.toBool());
    } else if (type == qMetaTypeId<Currency>()) {
        setMoney(row, col, value.value<Currency>());
    } else if (const auto* time = type == QMetaType::QDateTime ? static_cast<const QDateTime*>(value.constData()) : nullptr;
               time && time->isValid() && time->timeSpec() == Qt::UTC) {
        // Midnights are kept as a count of days: 86400000 milliseconds become day 1, while
        // 43200000, noon of day 0, stays in milliseconds. Both forms read back as the same kind of
        // UTC date and time.
        const qint64 msecs = time->toMSecsSinceEpoch();
        if (msecs % MsecsPerDay == 0)
            put(row, col, UtcDay, msecs / MsecsPerDay);
        else
            put(row, col, UtcTime, msecs);
    } else {
        // Whatever has no form of its own is kept as a whole variant. That includes invalid times
        // and times not in UTC, whose time zone a bare count of milliseconds would lose.
        putOther(row, col, Other{value, std::nullopt});
    }
}

void CellStore::setNull(int row, int col)
{
    put(row, col, Null, 0);
}

void CellStore::setBool(int row, int col, bool value)
{
    put(row, col, Bool, value ? 1 : 0);
}

void CellStore::setInt(int row, int col, int value)
{
    put(row, col, Int, value);
}

void CellStore::setSingle(int row, int col, float value)
{
    // The cast through an unsigned 32-bit integer keeps the upper half of the payload zero for
    // negative numbers too, so equal floats bit for bit give equal payloads.
    put(row, col, Single, std::bit_cast<uint32_t>(value));
}

CellStore::Cell CellStore::doubleCell(double value)
{
    // A whole number as it is (not -0), else in 1/10000 units when it has no more decimals.
    if (std::fabs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
        return {WholeDouble, int64_t(value)};
    const double scaled = value * DecimalScale;
    if (std::fabs(scaled) < 1e15) {
        const int64_t units = std::llround(scaled);
        // The bits are compared, not the values. The sum 0.1 + 0.2 rounds to 3000 units but reads
        // back as 0.3, a different double, so it is kept in full; -0.0 fails here as well and so
        // keeps its sign.
        if (std::bit_cast<int64_t>(decimalValue(units)) == std::bit_cast<int64_t>(value))
            return {Decimal, units};
    }
    // NaN and the infinities end here too, since they fail both magnitude tests above.
    return {Double, std::bit_cast<int64_t>(value)};
}

void CellStore::setDouble(int row, int col, double value)
{
    const Cell cell = doubleCell(value);
    put(row, col, cell.kind, cell.payload);
}

void CellStore::setMoney(int row, int col, Currency value)
{
    put(row, col, Money, value.units());
}

void CellStore::setText(int row, int col, const QString& text)
{
    if (sourced_) {
        const auto [own, ownRow] = ownCell(row, col);
        own->setText(ownRow, col, text);
        return;
    }
    // A text this long goes into the pool of variants, so isText is false for its cell and it has
    // to be read with value.
    if (text.size() > LongestText) {
        putOther(row, col, Other{text, std::nullopt});
        return;
    }
    put(row, col, Text, textPayload(columns_[size_t(col)], text));
}

// The view points into the column's block of texts and holds only until a text is added to the
// column or the block is compacted.
QAnyStringView CellStore::textView(const Column& column, int64_t payload)
{
    const StoredText text = storedText(column.texts, payload);
    // An empty text stays empty, not null, as it was set.
    if (text.length == 0)
        return QLatin1String("", qsizetype(0));
    if (text.wide)
        return QStringView(reinterpret_cast<const char16_t*>(text.data), text.length);
    return QLatin1String(text.data, text.length);
}

int64_t CellStore::textPayload(Column& column, const QString& text)
{
    // A text repeats down a column (an entry's voucher on each of its rows): the text of the
    // cell set last is not added again.
    if (column.lastText >= 0 && isStoredText(column.texts, column.lastText, text))
        return column.lastText;
    // Short texts repeat anywhere (account and party numbers, empty texts): each is kept once, as
    // long as the column has few of them.
    constexpr qsizetype ShortText = 16;
    constexpr qsizetype KnownShortTexts = 4096;
    // A longer text that differs from the one set last is added again even if the column already
    // has it, which saves hashing long texts on every cell.
    const bool isShort = text.size() <= ShortText;
    if (isShort) {
        const auto known = column.shortTexts.constFind(text);
        if (known != column.shortTexts.constEnd())
            return column.lastText = *known;
    }
    column.lastText = appendText(column.texts, text);
    // Past the limit new short texts are still stored, just not remembered, so the lookup table
    // stops growing in a column where nearly every text is different.
    if (isShort && column.shortTexts.size() < KnownShortTexts)
        column.shortTexts.insert(text, column.lastText);
    return column.lastText;
}

namespace {

// Room at the end of a block of texts for a text's header and characters; the block grows as the
// cells do, fourfold at a time (see appendRow). Returns where the characters go.
size_t makeRoom(std::vector<char>& texts, qsizetype length, bool wide)
{
    // Ten bytes of seven bits each are enough for any 64-bit header.
    uint8_t header[10];
    size_t headerBytes = 0;
    for (uint64_t rest = uint64_t(length) * 2 + (wide ? 1 : 0);; rest >>= 7) {
        header[headerBytes++] = uint8_t((rest & 0x7F) | (rest > 0x7F ? 0x80 : 0));
        if (rest <= 0x7F)
            break;
    }
    // UTF-16 starts on an even byte, so that it can be read in place.
    const size_t pad = wide ? (texts.size() + headerBytes) % 2 : 0;
    // In a block of 10 bytes, a UTF-16 text of 3 characters takes a header byte at 10, a padding
    // byte at 11 and its characters from 12 on, 8 bytes in all.
    const size_t bytes = headerBytes + pad + size_t(length) * (wide ? 2 : 1);
    if (texts.size() + bytes > texts.capacity())
        texts.reserve(std::max<size_t>({4096, texts.capacity() * 4, texts.size() + bytes}));
    const size_t at = texts.size();
    texts.resize(at + bytes);
    std::memcpy(texts.data() + at, header, headerBytes);
    if (pad)
        texts[at + headerBytes] = 0;
    return at + headerBytes + pad;
}

}  // namespace

// The text must not be a view into the same block, because making room may move the block and
// leave the view pointing at freed memory.
int64_t CellStore::appendText(std::vector<char>& texts, QAnyStringView text)
{
    const auto payload = int64_t(texts.size());
    const auto appendUtf16 = [&texts](QStringView utf16) {
        const qsizetype length = utf16.size();
        // One character from 0x100 upwards makes the whole text UTF-16; without any, each
        // character fits in a byte and the text takes half the room.
        const bool wide = std::any_of(utf16.begin(), utf16.end(), [](QChar c) { return c.unicode() >= 0x100; });
        const size_t start = makeRoom(texts, length, wide);
        if (wide)
            std::memcpy(texts.data() + start, utf16.utf16(), size_t(length) * 2);
        else
            std::transform(utf16.begin(), utf16.end(), texts.begin() + qsizetype(start),
                           [](QChar c) { return char(c.unicode()); });
    };
    text.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
            const size_t start = makeRoom(texts, view.size(), false);
            std::memcpy(texts.data() + start, view.data(), size_t(view.size()));
        } else if constexpr (std::is_same_v<decltype(view), QStringView>) {
            appendUtf16(view);
        } else {
            appendUtf16(view.toString());
        }
    });
    return payload;
}

size_t CellStore::liveTextBytes(const Column& column)
{
    // A text shared by cells counts for each: the block is compacted only when well over that.
    size_t bytes = 0;
    for (size_t r = 0; r < column.kinds.size(); ++r)
        if (column.kinds[r] == Text)
            bytes += storedText(column.texts, column.payload[r]).stored;
    return bytes;
}

void CellStore::compactTexts(Column& column)
{
    std::vector<char> kept;
    std::unordered_map<int64_t, int64_t> moved;
    for (size_t r = 0; r < column.kinds.size(); ++r) {
        if (column.kinds[r] != Text)
            continue;
        const int64_t payload = column.payload[r];
        // The bytes can't be copied over as they are, since the padding of a UTF-16 text depends
        // on where it starts. Each text is appended anew instead, once, and cells that shared it
        // share the new copy.
        const auto [to, added] = moved.try_emplace(payload, 0);
        if (added)
            to->second = appendText(kept, textView(column, payload));
        column.payload.set(r, to->second);
    }
    column.texts.swap(kept);
}

void CellStore::setShownValue(int row, int col, const QVariant& value, const QString& text)
{
    // The value goes into the pool along with its text even when it is a number or a plain text,
    // as the typed forms have no room for a second text.
    putOther(row, col, Other{value, text});
}

void CellStore::putOther(int row, int col, Other&& other)
{
    if (sourced_) {
        const auto [own, ownRow] = ownCell(row, col);
        own->putOther(ownRow, col, std::move(other));
        return;
    }
    Column& column = columns_[size_t(col)];
    if (kindAt(row, col) == Others) {
        ++column.version;
        column.others[size_t(column.payload[size_t(row)])] = std::move(other);
        return;
    }
    column.others.push_back(std::move(other));
    put(row, col, Others, int64_t(column.others.size() - 1));
}

std::optional<QString> CellStore::shownText(int row, int col) const
{
    const CellRef cell = at(row, col);
    if (cell.kind != Others)
        return std::nullopt;
    return cell.column->others[size_t(cell.bits)].shown;
}

// Takes away the texts set by setShownValue, so that the cells show their values again. The rows
// are collected first because setting the values back can add to the pool being read.
void CellStore::dropShownTexts(int col)
{
    // Rows read from a source show no texts of their own: only the store's own rows may.
    if (sourced_) {
        ownStore(col).dropShownTexts(col);
        return;
    }
    Column& column = columns_[size_t(col)];
    std::vector<std::pair<int, QVariant>> shown;
    for (int r = 0; r < rows_; ++r)
        if (kindAt(r, col) == Others && column.others[size_t(column.payload[size_t(r)])].shown)
            shown.emplace_back(r, column.others[size_t(column.payload[size_t(r)])].value);
    // A value of a kind of its own goes back into its typed form.
    for (const auto& [row, value] : shown) {
        // Once the cell is Null, a value that goes back into the pool gets an entry of its own
        // instead of overwriting the one the cell had.
        put(row, col, Null, 0);
        setValue(row, col, value);
    }
}

// Stricter than compare: an int 5 and a double 5 are kept as different kinds and so differ here,
// and two values from the variant pool never count as the same.
bool CellStore::sameValue(int rowA, int rowB, int col) const
{
    const CellRef cellA = at(rowA, col);
    const CellRef cellB = at(rowB, col);
    const Kind kind = cellA.kind;
    if (kind != cellB.kind)
        return false;
    const int64_t a = cellA.bits;
    const int64_t b = cellB.bits;
    // An equal payload proves an equal text only within the same column object, since own rows and
    // source rows have separate blocks where the same position can hold different texts.
    if (kind == Text)
        return (a == b && cellA.column == cellB.column) || QAnyStringView::equal(textView(cellA), textView(cellB));
    if (kind == Others)
        return false;
    return a == b;
}

bool CellStore::isMoney(int row, int col) const
{
    return kindAt(row, col) == Money;
}

Currency CellStore::money(int row, int col) const
{
    // The bits are taken as money whatever the kind, so isMoney has to be true for the cell first.
    return Currency::fromUnits(at(row, col).bits);
}

double CellStore::number(int row, int col) const
{
    const CellRef cell = at(row, col);
    // Typed numbers are read straight from their bits; only the rest pay for building a variant.
    if (const std::optional<double> number = numberOf(cell.kind, cell.bits))
        return *number;
    return gridNumber(value(row, col));
}

// Orders two cells of a column, giving -1, 0 or 1. Cells of one typed kind compare without a
// variant being made, which counts when a long column is sorted.
int CellStore::compare(int rowA, int rowB, int col) const
{
    const CellRef cellA = at(rowA, col);
    const CellRef cellB = at(rowB, col);
    const Kind kind = cellA.kind;
    if (kind == cellB.kind) {
        const int64_t a = cellA.bits;
        const int64_t b = cellB.bits;
        switch (kind) {
        case Bool:
        case Int:
        case LongLong:
        case WholeDouble:
        case Decimal:
        case Money:
        case UtcTime:
        case UtcDay:
            return threeWay(a, b);
        case Double:
            return threeWay(std::bit_cast<double>(a), std::bit_cast<double>(b));
        case Single:
            return threeWay(singleValue(a), singleValue(b));
        case Text:
            // Texts compare by character code and with case, not by the rules of a language, so
            // "Z" comes before "a".
            return threeWay(QAnyStringView::compare(textView(cellA), textView(cellB)), 0);
        default:
            break;
        }
    }
    // Doubles and times kept in different forms compare by value.
    if (isDoubleKind(kind) && isDoubleKind(cellB.kind))
        return threeWay(number(rowA, col), number(rowB, col));
    if (isTimeKind(kind) && isTimeKind(cellB.kind))
        return threeWay(msecs(rowA, col), msecs(rowB, col));
    return ordering(QVariant::compare(value(rowA, col), value(rowB, col)));
}

bool CellStore::isDoubleKind(Kind kind)
{
    return kind == Double || kind == WholeDouble || kind == Decimal;
}

bool CellStore::isTimeKind(Kind kind)
{
    return kind == UtcTime || kind == UtcDay;
}

int64_t CellStore::msecs(int row, int col) const
{
    const CellRef cell = at(row, col);
    // Meaningful only for the two time kinds, which compare checks before it calls this.
    return cell.kind == UtcDay ? cell.bits * MsecsPerDay : cell.bits;
}

bool CellStore::isText(int row, int col) const
{
    return kindAt(row, col) == Text;
}

QString CellStore::text(int row, int col) const
{
    return textView(at(row, col)).toString();
}

const StoredStyle& CellStore::style(int row, int col) const
{
    const Column& column = columns_[size_t(col)];
    // Index 0 stands for no style in both places. A style on the row goes before those of its
    // cells, so a row has to give up its style before one of its cells can differ.
    if (!rowStyles_.empty() && rowStyles_[size_t(row)] != 0)
        return styleTable_[rowStyles_[size_t(row)]];
    return column.styles.empty() ? noStyle() : styleTable_[column.styles[size_t(row)]];
}

// Finds or adds a style and gives its index. The table only grows until the cells are cleared, so
// indexes already handed out stay good.
std::optional<uint16_t> CellStore::styleIndex(StoredStyle&& wanted)
{
    if (styleTable_.empty())
        styleTable_.emplace_back();
    // Cells are mostly styled alike one after another: the style last used is tried first.
    if (!(styleTable_[lastStyle_] == wanted)) {
        const auto found = std::find(styleTable_.begin(), styleTable_.end(), wanted);
        if (found != styleTable_.end()) {
            lastStyle_ = uint16_t(found - styleTable_.begin());
        } else if (styleTable_.size() < 0xFFFF) {
            styleTable_.push_back(std::move(wanted));
            lastStyle_ = uint16_t(styleTable_.size() - 1);
        } else {
            return std::nullopt;  // more distinct styles than any grid shows
        }
    }
    return lastStyle_;
}

template <typename Change>
void CellStore::restyle(int row, int col, Change change)
{
    // Has to come first: the cell takes over the row's style as the base of the change, and a
    // style left on the row would hide the cell's own.
    spreadRowStyle(row);
    Column& column = columns_[size_t(col)];
    if (column.styles.empty())
        column.styles.assign(size_t(rows_), 0);
    StoredStyle wanted = styleTable_.empty() ? StoredStyle{} : styleTable_[column.styles[size_t(row)]];
    change(wanted);
    // When the table is full the cell just keeps the style it had.
    if (const std::optional<uint16_t> index = styleIndex(std::move(wanted)))
        column.styles[size_t(row)] = *index;
}

bool CellStore::rowHasCellStyles(int row) const
{
    return std::any_of(columns_.begin(), columns_.end(),
                       [row](const Column& column) { return !column.styles.empty() && column.styles[size_t(row)] != 0; });
}

void CellStore::spreadRowStyle(int row)
{
    if (rowStyles_.empty() || rowStyles_[size_t(row)] == 0)
        return;
    // The row's index is set to 0 in the same step, so the style is never held by the row and its
    // cells at once.
    const uint16_t shared = std::exchange(rowStyles_[size_t(row)], 0);
    for (Column& column : columns_) {
        if (column.styles.empty())
            column.styles.assign(size_t(rows_), 0);
        column.styles[size_t(row)] = shared;
    }
}

void CellStore::setForeColor(int row, int col, const QColor& colour)
{
    restyle(row, col, [&](StoredStyle& style) { style.fore = colour; });
}

template <typename Change>
void CellStore::restyleRow(int row, Change change)
{
    // A row whose cells have no styles of their own takes one style for all of them (the red
    // rows of a long list, a subtotal row's colour); its cells take it when one of them is styled
    // apart.
    if (!rowHasCellStyles(row)) {
        StoredStyle wanted = rowStyles_.empty() || styleTable_.empty() ? StoredStyle{} : styleTable_[rowStyles_[size_t(row)]];
        change(wanted);
        if (const std::optional<uint16_t> index = styleIndex(std::move(wanted))) {
            if (rowStyles_.empty())
                rowStyles_.assign(size_t(rows_), 0);
            rowStyles_[size_t(row)] = *index;
        }
        return;
    }
    spreadRowStyle(row);
    // The cells of a row share a few styles: each is restyled once, the other cells of its style
    // take the result.
    QVarLengthArray<std::pair<uint16_t, uint16_t>, 4> restyled;
    for (int col = 0; col < cols(); ++col) {
        Column& column = columns_[size_t(col)];
        // Read before restyle changes it, since it is the key under which the result is noted.
        // With ten cells in styles 0 and 3 the change is worked out twice, and the other eight
        // cells take over a noted index.
        const uint16_t from = column.styles.empty() ? 0 : column.styles[size_t(row)];
        const auto known = std::find_if(restyled.begin(), restyled.end(), [from](const auto& r) { return r.first == from; });
        if (known == restyled.end()) {
            restyle(row, col, change);
            restyled.append({from, column.styles[size_t(row)]});
            continue;
        }
        if (column.styles.empty())
            column.styles.assign(size_t(rows_), 0);
        column.styles[size_t(row)] = known->second;
    }
}

void CellStore::setRowForeColor(int row, const QColor& colour)
{
    // Worked out before the row is restyled: only a row without any style ends up with the same
    // index each time it gets the same colour, so only then may the remembered one be used or
    // replaced.
    const bool plain = (rowStyles_.empty() || rowStyles_[size_t(row)] == 0) && !rowHasCellStyles(row);
    if (plain && lastRowRecolour_ && !rowStyles_.empty() && lastRowRecolour_->colour == colour) {
        rowStyles_[size_t(row)] = lastRowRecolour_->style;
        return;
    }
    restyleRow(row, [&](StoredStyle& style) { style.fore = colour; });
    // An index of 0 is not remembered, as it means that the row came out plain or that the style
    // table was full.
    if (plain && !rowStyles_.empty() && rowStyles_[size_t(row)] != 0)
        lastRowRecolour_ = RowRecolour{colour, rowStyles_[size_t(row)]};
}

void CellStore::setRowBackColor(int row, const QColor& colour)
{
    restyleRow(row, [&](StoredStyle& style) { style.back = colour; });
}

void CellStore::setBackColor(int row, int col, const QColor& colour)
{
    restyle(row, col, [&](StoredStyle& style) { style.back = colour; });
}

void CellStore::setFont(int row, int col, const QFont& font)
{
    restyle(row, col, [&](StoredStyle& style) { style.font = font; });
}

void CellStore::setAlignment(int row, int col, Qt::Alignment alignment)
{
    restyle(row, col, [&](StoredStyle& style) { style.alignment = alignment; });
}

void CellStore::setRowMark(int row, int mark)
{
    // Without a vector of marks no row is marked, so a mark of 0 needs none; the first other mark
    // makes it, sized for the rows there are.
    if (!marks_) {
        if (mark == 0)
            return;
        marks_.emplace().clear(size_t(rows_));
    }
    marks_->set(size_t(row), mark);
}

}  // namespace zelvo::grid
