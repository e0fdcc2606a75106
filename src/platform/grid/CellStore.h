#pragma once
// The cells of a flex grid kept compactly by column: each cell is a one-byte kind and a payload
// (a number, money units, a decimal number in 1/10000 units, a day or a UTC time in milliseconds,
// where a text stands among the column's texts, or the index of another value kept beside the
// column), in as few bytes as the column's largest payload needs. A column's texts lie one after
// another in one block, in Latin-1 where they can, so that a million cells of text take no
// string object each. Colours, fonts and alignments are kept only for the cells that
// have them, as indexes into a small table of the distinct styles in use; each row may carry a
// mark (the flex grid's subtotal rows). Rows are inserted, removed and reordered as a whole.
// A store of many rows filled from a query may then keep only a key per row (keepKeysOnly): the
// values of those rows are read back from their source a block at a time, as they are read.

#include "platform/grid/CellStorePayloads.h"
#include "platform/jet/Currency.h"

#include <QColor>
#include <QFont>
#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <QVariant>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo::jet {
class RowSink;
}

namespace zelvo::grid {

// How a cell is drawn apart from its text; invalid colours and no font mean the grid's own.
struct StoredStyle {
    QColor fore;
    QColor back;
    std::optional<QFont> font;
    Qt::Alignment alignment;
    bool operator==(const StoredStyle&) const = default;
};

// Where column `col` stands after column `from` moved to `to`.
int movedColumnIndex(int col, int from, int to);

// Where the rows of a store that keeps only their keys are read back from.
class CellSource {
public:
    virtual ~CellSource() = default;
    // Adds to the sink a row for each key given whose row is still there, in any order, each
    // with the values of the store's columns from the column its rows were filled from; the
    // rows' keys are among the values. False when the rows could not be read.
    virtual bool readRows(const std::vector<int64_t>& keys, jet::RowSink& rows) = 0;
    // Changes whenever rows read before may since have changed.
    virtual quint64 generation() = 0;
};

class CellStore {
public:
    CellStore();
    ~CellStore();
    CellStore(CellStore&&) noexcept;
    CellStore& operator=(CellStore&&) noexcept;

    int rows() const { return rows_; }
    int cols() const { return int(columns_.size()); }
    // Rows and columns added are empty; those past the new size go.
    void resize(int rows, int cols);
    void insertRows(int at, int count);
    void removeRows(int at, int count);
    // Adds the rows a source hands to the sink at the end, each from column `firstCol` on (values
    // past the last column are left out, cells not given stay empty); returns what the source
    // returns.
    bool appendRows(int firstCol, const std::function<bool(jet::RowSink&)>& source);
    // Inserts one empty row before each of the old rows listed (ascending; rows() adds one at the
    // end); returns the new positions of the rows inserted.
    std::vector<int> insertRowsBefore(const std::vector<int>& before);
    // Keeps the rows whose flag is set, in their order.
    void keepRows(const std::vector<bool>& keep);
    // Row first + i takes the old row first + order[i].
    void reorderRows(int first, const std::vector<int>& order);
    // Empties every cell and drops styles and row marks.
    void clearCells();
    // Column `from` with its cells and styles goes to `to`; those between close up.
    void moveColumn(int from, int to);

    // Lets go of the values of the rows whose cell in `keyCol` holds a whole number above 0 (the
    // same kind of number in each) and that carry no mark, keeping that number as the row's key:
    // from then on their cells are read from `source` by their keys, a block of rows at a time,
    // and kept for a few blocks while the source has not changed. Rows the source no longer has
    // read as empty but for their keys. Those rows must hold what the source gives for their keys, from `firstCol` on,
    // and nothing before it. Other rows, and every cell set afterwards, are kept in the store.
    // Emptied cells (clearCells) read empty with no cell made for each; rows added to the end
    // (appendRows) make the store keep every value again.
    void keepKeysOnly(std::shared_ptr<CellSource> source, int keyCol, int firstCol);
    // Reads every row back into the store, which then keeps every value again.
    void keepAllValues();

    // A cell never set is empty (shown as nothing); one set to Null holds an invalid value.
    bool isEmpty(int row, int col) const;
    QVariant value(int row, int col) const;
    void setValue(int row, int col, const QVariant& value);
    // The same for values of the types kept apart, without a QVariant.
    void setNull(int row, int col);
    void setBool(int row, int col, bool value);
    void setInt(int row, int col, int value);
    void setSingle(int row, int col, float value);
    void setDouble(int row, int col, double value);
    void setMoney(int row, int col, Currency value);
    void setText(int row, int col, const QString& text);
    // A value shown by a text of its own instead of its column's format, until the column's
    // format is set again (a subtotal row's cells).
    void setShownValue(int row, int col, const QVariant& value, const QString& text);
    std::optional<QString> shownText(int row, int col) const;
    void dropShownTexts(int col);

    // Whether two cells of a column hold the same value of the same type (then they show the
    // same text; cells that do not may still show the same).
    bool sameValue(int rowA, int rowB, int col) const;
    // Whether the cell holds money, and the money; the cell as a number for sums otherwise.
    bool isMoney(int row, int col) const;
    Currency money(int row, int col) const;
    double number(int row, int col) const;
    // The order of two rows by a column's values, as QVariant::compare orders them (-1, 0, 1;
    // 0 also for values that do not compare).
    int compare(int rowA, int rowB, int col) const;

    bool isText(int row, int col) const;
    // The text of a cell that holds one (isText).
    QString text(int row, int col) const;
    // Which numbers are written as long as any other of their sign and number of whole digits.
    enum class EvenNumbers { None, Whole, All };
    // The rows from `firstRow` on whose texts may be the widest of the column: one row of each
    // text kept, every value of no kind of its own, one row of each distinct day and other value,
    // and of the numbers one row of each distinct value, or for those `even` names the largest of
    // each sign and number of whole digits.
    std::vector<int> widthCandidates(int col, int firstRow, EvenNumbers even) const;
    // Counts the changes to a column's cells (rows added, removed or moved change every column).
    quint64 version(int col) const { return columns_[size_t(col)].version; }

    const StoredStyle& style(int row, int col) const;
    void setForeColor(int row, int col, const QColor& colour);
    // Every cell of a row.
    void setRowForeColor(int row, const QColor& colour);
    void setRowBackColor(int row, const QColor& colour);
    void setBackColor(int row, int col, const QColor& colour);
    void setFont(int row, int col, const QFont& font);
    void setAlignment(int row, int col, Qt::Alignment alignment);

    // A row's mark: 0 for none.
    int rowMark(int row) const { return marks_ ? int((*marks_)[size_t(row)]) : 0; }
    void setRowMark(int row, int mark);

private:
    class Appender;
    class Sourced;
    // A single keeps its 32 bits in the payload; a whole double its value (WholeDouble), one with
    // at most four decimals its value in 1/10000 units (Decimal), any other its 64 bits; a UTC
    // time at midnight its day (UtcDay), any other its milliseconds. Each value has one kind, so
    // that equal values have equal payloads.
    enum Kind : uint8_t {
        Empty,
        Null,
        Bool,
        Int,
        LongLong,
        Double,
        WholeDouble,
        Decimal,
        Single,
        Money,
        UtcTime,
        UtcDay,
        Text,
        Others
    };
    static constexpr double DecimalScale = 10000;
    // Longer texts are kept as other values.
    static constexpr qsizetype LongestText = (qsizetype(1) << 22) - 1;
    static float singleValue(int64_t bits) { return std::bit_cast<float>(uint32_t(bits)); }
    static double decimalValue(int64_t units) { return double(units) / DecimalScale; }
    // A cell of a number's kind as a number (0 for no value); nothing for other kinds.
    static std::optional<double> numberOf(Kind kind, int64_t bits)
    {
        switch (kind) {
        case Empty:
        case Null:
            return 0.0;
        case Int:
        case LongLong:
        case WholeDouble:
            return double(bits);
        case Double:
            return std::bit_cast<double>(bits);
        case Decimal:
            return decimalValue(bits);
        case Single:
            return double(singleValue(bits));
        case Money:
            return Currency::fromUnits(bits).toDouble();
        default:
            return std::nullopt;
        }
    }
    struct Other {
        QVariant value;
        std::optional<QString> shown;
    };
    struct Column {
        std::vector<uint8_t> kinds;
        CellStorePayloads payload;
        std::vector<uint16_t> styles;  // empty until a cell of the column has a style
        std::vector<char> texts;       // the column's texts, where the payload of their cells says
        std::vector<Other> others;     // values of other types, by index
        QHash<QString, int64_t> shortTexts;  // the payloads of short texts already in `texts`
        int64_t lastText = -1;               // the payload of the text added last
        quint64 version = 0;
    };

    // A cell as it is read: its kind, its payload and the column whose texts and other values
    // the payload points into (none for a key).
    struct CellRef {
        Kind kind;
        int64_t bits;
        const Column* column;
    };
    CellRef at(int row, int col) const
    {
        if (sourced_) [[unlikely]]
            return sourcedAt(row, col);
        const Column& column = columns_[size_t(col)];
        return CellRef{Kind(column.kinds[size_t(row)]), column.payload[size_t(row)], &column};
    }
    CellRef sourcedAt(int row, int col) const;
    Kind kindAt(int row, int col) const { return at(row, col).kind; }
    // The cell set in place of (row, col) while the store keeps keys only: a row of the
    // store's own for the row, its column's count of changes counted.
    std::pair<CellStore*, int> ownCell(int row, int col);
    // The store of those rows, for a change to column `col` of all of them.
    CellStore& ownStore(int col);
    // Copies a cell as it is read into (row, col) of this store, of the same kind.
    void copyCell(const CellRef& from, int row, int col);
    // Doubles and UTC times are each kept in more than one form (see Kind).
    static bool isDoubleKind(Kind kind);
    static bool isTimeKind(Kind kind);
    // The milliseconds of a cell holding a UTC time in either form.
    int64_t msecs(int row, int col) const;
    struct Cell {
        Kind kind;
        int64_t payload;
    };
    // A double as the cell keeps it.
    static Cell doubleCell(double value);
    void put(int row, int col, Kind kind, int64_t payload);
    void putOther(int row, int col, Other&& other);
    // The payload of a cell holding the text: where it stands in the column's texts, added there
    // unless it is known to be there already.
    int64_t textPayload(Column& column, const QString& text);
    static QAnyStringView textView(const Column& column, int64_t payload);
    static QAnyStringView textView(const CellRef& cell) { return textView(*cell.column, cell.bits); }
    // Adds a text to the end of a block of texts; its payload.
    static int64_t appendText(std::vector<char>& texts, QAnyStringView text);
    static size_t liveTextBytes(const Column& column);
    // Keeps only the texts that cells hold, each once.
    static void compactTexts(Column& column);
    template <typename Change>
    void restyle(int row, int col, Change change);
    template <typename Change>
    void restyleRow(int row, Change change);
    // The index of a style in the table of styles, added when new; none when the table is full.
    std::optional<uint16_t> styleIndex(StoredStyle&& wanted);
    bool rowHasCellStyles(int row) const;
    // Gives a row's own style to each of its cells.
    void spreadRowStyle(int row);
    // Drops the texts and other values no cell points at any more, once they are many.
    void compactPools(Column& column);
    template <typename Apply>
    void forEachRowVector(Apply apply);

    int rows_ = 0;
    std::vector<Column> columns_;
    std::optional<CellStorePayloads> marks_;  // none until a row is marked
    std::vector<uint16_t> rowStyles_;    // a style of all the cells of a row; empty until one has it
    std::vector<StoredStyle> styleTable_;  // index 0: no style
    uint16_t lastStyle_ = 0;
    // The style the last row of no style of its own took for a fore colour: long lists colour
    // many such rows alike (the red rows).
    struct RowRecolour {
        QColor colour;
        uint16_t style;
    };
    std::optional<RowRecolour> lastRowRecolour_;
    // While the store keeps keys only: the keys, the rows kept here and the blocks read.
    std::unique_ptr<Sourced> sourced_;
};

}  // namespace zelvo::grid
