/*
 * Packs a document's blocks into chunks of bytes and unpacks them again one by one. Appending
 * writes a kind byte and the block's fields to an open chunk, which moves to the store once it is
 * full; an iterator walks the stored chunks and then the open one. The put and get helpers mirror
 * each other field for field, so a change to one needs the same change in the other. A table may
 * refer back to the columns of the table before it, so decoding has to run from the first block
 * onwards.
 */
#include "platform/print/DocumentFlow.h"

namespace zelvo::print {

namespace {

// A chunk of the flow is handed to the store once it holds this many bytes.
constexpr qsizetype ChunkBytes = 64 * 1024;

// Written in front of the block's fields; decode() switches on it to know what follows.
enum Kind : quint8 { TableKind = 0, TableRepeatingColumns = 1, TextKind = 2, RichTextKind = 3, PageBreakKind = 4 };

void putColumns(ByteWriter& out, const std::vector<TableColumn>& columns)
{
    out.putCount(columns.size());
    for (const TableColumn& column : columns) {
        out.put(column.width);
        out.put(quint8(column.alignment));
        out.putText(column.marks);
    }
}

std::vector<TableColumn> getColumns(ByteReader& in)
{
    std::vector<TableColumn> columns(size_t(in.getCount()));
    for (TableColumn& column : columns) {
        column.width = in.get<double>();
        column.alignment = CellAlignment(in.get<quint8>());
        column.marks = in.getText();
    }
    return columns;
}

void putRows(ByteWriter& out, const std::vector<FlowRow>& rows)
{
    out.putCount(rows.size());
    for (const FlowRow& row : rows) {
        out.put(quint8(row.background.has_value()));
        if (row.background)
            out.put(*row.background);
        out.putCount(row.cells.size());
        for (const FlowCell& cell : row.cells) {
            out.putText(cell.text);
            // Going through quint32 keeps a negative index within 32 bits: -1 is written as
            // 4294967295, and getRows() turns that back into -1.
            out.putCount(quint64(quint32(cell.font)));
            out.put(cell.colour);
        }
    }
}

std::vector<FlowRow> getRows(ByteReader& in)
{
    std::vector<FlowRow> rows(size_t(in.getCount()));
    for (FlowRow& row : rows) {
        if (in.get<quint8>() != 0)
            row.background = in.get<RgbColour>();
        row.cells.resize(size_t(in.getCount()));
        for (FlowCell& cell : row.cells) {
            cell.text = in.getText();
            cell.font = int(quint32(in.getCount()));
            cell.colour = in.get<RgbColour>();
        }
    }
    return rows;
}

}  // namespace

DocumentFlow::DocumentFlow(std::shared_ptr<PackStore> store)
    : store_(store ? std::move(store) : std::make_shared<PackStore>())
{
}

void DocumentFlow::push_back(const FlowBlock& block)
{
    ByteWriter out(open_);
    if (const auto* table = std::get_if<FlowTable>(&block)) {
        // Reports print a table a row at a time: the columns mostly repeat the table's before.
        if (count_ > 0 && table->columns == lastColumns_) {
            out.put(quint8(TableRepeatingColumns));
        } else {
            out.put(quint8(TableKind));
            putColumns(out, table->columns);
            // Remembered across chunks and blocks of other kinds: a table, a text and a table with
            // the same columns get the kinds 0, 2 and 1.
            lastColumns_ = table->columns;
        }
        putRows(out, table->rows);
    } else if (const auto* text = std::get_if<FlowText>(&block)) {
        out.put(quint8(TextKind));
        out.putText(text->text);
        out.putCount(quint64(quint32(text->font)));
        out.put(text->colour);
    } else if (const auto* rich = std::get_if<FlowRichText>(&block)) {
        out.put(quint8(RichTextKind));
        out.putText(rich->html);
        out.putText(rich->plainText);
    } else {
        out.put(quint8(PageBreakKind));
    }
    ++count_;
    // Tested only after the whole block is in, so a chunk may run over: 65,000 bytes followed by a
    // block of 2,000 make a chunk of 67,000.
    if (open_.size() >= ChunkBytes) {
        chunks_.push_back(store_->keep(std::move(open_)));
        open_ = QByteArray();
    }
}

DocumentFlow::const_iterator DocumentFlow::begin() const
{
    const_iterator it;
    it.flow_ = this;
    it.bytes_ = chunks_.empty() ? open_ : chunks_.front().bytes();
    it.decode();
    return it;
}

// Iterators compare by index_ alone, so the count is all that is set here. No block is decoded, so
// the result must not be dereferenced.
DocumentFlow::const_iterator DocumentFlow::end() const
{
    const_iterator it;
    it.flow_ = this;
    it.index_ = count_;
    return it;
}

DocumentFlow::const_iterator& DocumentFlow::const_iterator::operator++()
{
    ++index_;
    decode();
    return *this;
}

void DocumentFlow::const_iterator::decode()
{
    block_.reset();
    if (index_ >= flow_->count_)
        return;
    // Blocks never straddle chunks: at the end of one, the next begins.
    while (offset_ >= bytes_.size() && chunk_ < flow_->chunks_.size()) {
        // With two stored chunks chunk_ runs 0, 1, 2, where 2 selects open_ and ends the loop.
        ++chunk_;
        bytes_ = chunk_ < flow_->chunks_.size() ? flow_->chunks_[chunk_].bytes() : flow_->open_;
        offset_ = 0;
    }
    ByteReader in(bytes_.constData() + offset_, bytes_.size() - offset_);
    switch (in.get<quint8>()) {
    case TableKind:
        // The columns are kept in the iterator for later tables that repeat them; from here on
        // both table kinds read alike.
        lastColumns_ = getColumns(in);
        [[fallthrough]];
    case TableRepeatingColumns:
        block_ = FlowTable{lastColumns_, getRows(in)};
        break;
    case TextKind: {
        FlowText text;
        text.text = in.getText();
        text.font = int(quint32(in.getCount()));
        text.colour = in.get<RgbColour>();
        block_ = std::move(text);
        break;
    }
    case RichTextKind: {
        FlowRichText rich;
        rich.html = in.getText();
        rich.plainText = in.getText();
        block_ = std::move(rich);
        break;
    }
    default:
        block_ = FlowPageBreak{};
        break;
    }
    // Counted from the start of the chunk, not from where this reader began, so the next call
    // resumes at the following block.
    offset_ = in.offset(bytes_.constData());
}

}  // namespace zelvo::print
