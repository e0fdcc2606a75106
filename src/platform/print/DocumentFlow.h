#pragma once
// The document as a sequence of blocks, in the order it was produced: what the HTML and RTF
// writers put into their files. Tables carry the cells as they were printed (after the cell
// events); fonts are indexes into the document's font table. The flow keeps its blocks packed
// (PackedBytes.h) and gives them back one at a time, equal to what was put in.

#include "platform/print/Colour.h"
#include "platform/print/PackedBytes.h"
#include "platform/print/TableData.h"

#include <QString>

#include <iterator>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zelvo::print {

struct FlowCell {
    QString text;
    int font = 0;
    RgbColour colour = Black;
};

struct FlowRow {
    std::vector<FlowCell> cells;
    std::optional<RgbColour> background;
};

struct FlowTable {
    std::vector<TableColumn> columns;  // one per cell of the widest row
    std::vector<FlowRow> rows;
};

// Text printed at a position, or a plain paragraph.
struct FlowText {
    QString text;
    int font = 0;
    RgbColour colour = Black;
};

struct FlowRichText {
    QString html;       // the document as HTML
    QString plainText;  // and as plain text
};

struct FlowPageBreak {};

using FlowBlock = std::variant<FlowTable, FlowText, FlowRichText, FlowPageBreak>;

class DocumentFlow {
public:
    // Visits the blocks in order, decoding one at a time: a reference from the iterator holds
    // only until the iterator moves on.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FlowBlock;
        using difference_type = std::ptrdiff_t;
        using pointer = const FlowBlock*;
        using reference = const FlowBlock&;

        const_iterator() = default;
        reference operator*() const { return *block_; }
        pointer operator->() const { return &*block_; }
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class DocumentFlow;
        void decode();

        const DocumentFlow* flow_ = nullptr;
        size_t index_ = 0;
        size_t chunk_ = 0;  // chunks_.size() stands for the chunk being filled
        QByteArray bytes_;
        qsizetype offset_ = 0;
        std::vector<TableColumn> lastColumns_;  // of the table before, which the next may repeat
        std::optional<FlowBlock> block_;
    };

    // Full chunks go into `store`; without one, into a store of the flow's own.
    explicit DocumentFlow(std::shared_ptr<PackStore> store = {});

    void push_back(const FlowBlock& block);
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const_iterator begin() const;
    const_iterator end() const;

private:
    std::shared_ptr<PackStore> store_;
    std::vector<PackedBlock> chunks_;
    QByteArray open_;  // the chunk being filled
    std::vector<TableColumn> lastColumns_;
    size_t count_ = 0;
};

}  // namespace zelvo::print
