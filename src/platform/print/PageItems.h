#pragma once
// The drawing items of a page, in twips from the top-left corner of the printable area, and the
// list a page keeps them in: a plain list while the page is laid out, and once the page is
// finished a compact record in the document's PackStore, so that a long document does not hold
// every page at full weight. Reading is the same either way (items come back equal to what was
// put in, in the same order); changing an item of a packed page unpacks it.

#include "platform/print/Colour.h"
#include "platform/print/PackedBytes.h"
#include "platform/print/PenBrush.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <iterator>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QTextDocument;

namespace zelvo::print {

// One line of text; `topLeft` is the top of its line box.
struct TextItem {
    QPointF topLeft;
    QString text;
    int font = 0;  // index into PrintDocument::fonts()
    RgbColour colour = Black;
};

struct LineItem {
    QPointF from;
    QPointF to;
    PenSpec pen;
};

struct RectItem {
    QRectF rect;
    PenSpec pen;  // pen style 5 draws no outline
    BrushSpec brush;
};

struct PictureItem {
    QRectF rect;
    QImage image;
};

// A slice of a rich-text document: the part `source` (document coordinates, twips) drawn with its
// top-left corner at `topLeft`. `lines` holds the slice's text lines with their page rectangles,
// for the text search.
struct RichTextItem {
    std::shared_ptr<QTextDocument> document;  // drawing needs it non-const; never changed after layout
    QRectF source;
    QPointF topLeft;
    std::vector<std::pair<QRectF, QString>> lines;
};

using PageItem = std::variant<TextItem, LineItem, RectItem, PictureItem, RichTextItem>;

class PageItems {
public:
    // Visits the items in order. A packed page is decoded whole when a visit begins; references
    // to its items hold while the page is among the last pages decoded (RecentlyDecoded), so a
    // pointer found in one visit may be used after it.
    static constexpr size_t RecentlyDecoded = 32;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PageItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const PageItem*;
        using reference = const PageItem&;

        const_iterator() = default;
        reference operator*() const { return items_[index_]; }
        pointer operator->() const { return &items_[index_]; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class PageItems;
        const PageItem* items_ = nullptr;
        size_t index_ = 0;
        std::shared_ptr<const std::vector<PageItem>> decoded_;  // keeps a packed page's items
    };

    void push_back(PageItem item);
    void reserve(size_t count);
    size_t size() const { return packed_ ? packedCount_ : live_.size(); }
    bool empty() const { return size() == 0; }
    // Item `index` (from 0), which must exist; for a packed page, a copy.
    PageItem operator[](size_t index) const;
    void replace(size_t index, PageItem item);

    const_iterator begin() const;
    const_iterator end() const;

    bool holdsRichText() const;

    // Packs the items into `store`; pictures and rich text stay as they are, beside the record.
    void pack(PackStore& store);
    bool isPacked() const { return packed_.has_value(); }

private:
    void unpack();
    std::shared_ptr<const std::vector<PageItem>> decoded() const;

    std::vector<PageItem> live_;
    std::optional<PackedBlock> packed_;
    size_t packedCount_ = 0;
    std::vector<PageItem> kept_;  // the pictures and rich text of a packed page
    mutable std::weak_ptr<const std::vector<PageItem>> decoded_;
};

}  // namespace zelvo::print
