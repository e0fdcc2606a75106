/*
 * Turns a page's items into a compact byte record and back. pack() encodes the live list into one
 * buffer, hands it to the PackStore and empties the list; after that, reading goes through
 * decoded(), which rebuilds the whole page, and a change goes through unpack(), which restores the
 * live list first. Pictures and rich text are not encoded but kept in a side list, with their
 * index in the record. A decoded page is found again through a weak pointer, while a short queue
 * shared by all pages keeps the latest ones alive.
 */
#include "platform/print/PageItems.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace zelvo::print {

namespace {

// A packed item starts with a byte: its kind in the low bits, and flags for what it leaves out.
enum Kind : quint8 { TextKind = 0, LineKind = 1, RectKind = 2, KeptKind = 3 };
constexpr quint8 KindMask = 0x07;
constexpr quint8 SinglePrecision = 0x08;  // the coordinates fit a float exactly
constexpr quint8 BlackText = 0x10;        // a text item in black, its colour left out

// True when each value survives the trip through float unchanged: 1440.5 does, 0.1 does not. A
// single value that does not makes the whole item use doubles.
bool fitsFloat(std::initializer_list<double> values)
{
    for (const double v : values)
        if (double(float(v)) != v)
            return false;
    return true;
}

struct Coordinates {
    bool single;

    void put(ByteWriter& out, double v) const
    {
        if (single)
            out.put(float(v));
        else
            out.put(v);
    }
    double get(ByteReader& in) const { return single ? double(in.get<float>()) : in.get<double>(); }
};

void putPen(ByteWriter& out, const PenSpec& pen)
{
    // Going through quint32 keeps a negative number to 32 bits, so -1 takes five bytes instead of
    // ten; the cast back to int in getPen() restores it.
    out.putCount(quint64(quint32(pen.style)));
    out.put(pen.width);
    out.put(pen.colour);
}

PenSpec getPen(ByteReader& in)
{
    PenSpec pen;
    pen.style = int(quint32(in.getCount()));
    pen.width = in.get<double>();
    pen.colour = in.get<RgbColour>();
    return pen;
}

// Writes `item`; pictures and rich text go into `kept` and the record holds their place there.
void encode(ByteWriter& out, const PageItem& item, std::vector<PageItem>& kept)
{
    if (const auto* t = std::get_if<TextItem>(&item)) {
        const Coordinates c{fitsFloat({t->topLeft.x(), t->topLeft.y()})};
        // The tag tells decode() which fields follow and how wide they are. A black text at (100,
        // 20.5) gets 0x18: kind 0 with both flags set. The fields must be written in the order
        // decode() reads them.
        out.put(quint8(TextKind | (c.single ? SinglePrecision : 0) | (t->colour == Black ? BlackText : 0)));
        c.put(out, t->topLeft.x());
        c.put(out, t->topLeft.y());
        out.putCount(quint64(quint32(t->font)));
        if (t->colour != Black)
            out.put(t->colour);
        out.putText(t->text);
    } else if (const auto* l = std::get_if<LineItem>(&item)) {
        const Coordinates c{fitsFloat({l->from.x(), l->from.y(), l->to.x(), l->to.y()})};
        out.put(quint8(LineKind | (c.single ? SinglePrecision : 0)));
        for (const double v : {l->from.x(), l->from.y(), l->to.x(), l->to.y()})
            c.put(out, v);
        putPen(out, l->pen);
    } else if (const auto* r = std::get_if<RectItem>(&item)) {
        const QRectF& q = r->rect;
        const Coordinates c{fitsFloat({q.x(), q.y(), q.width(), q.height()})};
        out.put(quint8(RectKind | (c.single ? SinglePrecision : 0)));
        for (const double v : {q.x(), q.y(), q.width(), q.height()})
            c.put(out, v);
        putPen(out, r->pen);
        out.putCount(quint64(quint32(r->brush.style)));
        out.put(r->brush.colour);
    } else {
        out.put(quint8(KeptKind));
        // The size before the push is the index the item is about to get, so the first kept item
        // is 0.
        out.putCount(kept.size());
        kept.push_back(item);
    }
}

PageItem decode(ByteReader& in, const std::vector<PageItem>& kept)
{
    const auto tag = in.get<quint8>();
    const Coordinates c{(tag & SinglePrecision) != 0};
    switch (tag & KindMask) {
    case TextKind: {
        TextItem t;
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated; two reads inside the QPointF call could swap x and y.
        const double x = c.get(in);
        t.topLeft = QPointF(x, c.get(in));
        t.font = int(quint32(in.getCount()));
        if ((tag & BlackText) == 0)
            t.colour = in.get<RgbColour>();
        t.text = in.getText();
        return t;
    }
    case LineKind: {
        LineItem l;
        const double x1 = c.get(in);
        const double y1 = c.get(in);
        const double x2 = c.get(in);
        const double y2 = c.get(in);
        l.from = QPointF(x1, y1);
        l.to = QPointF(x2, y2);
        l.pen = getPen(in);
        return l;
    }
    case RectKind: {
        RectItem r;
        const double x = c.get(in);
        const double y = c.get(in);
        const double w = c.get(in);
        const double h = c.get(in);
        r.rect = QRectF(x, y, w, h);
        r.pen = getPen(in);
        r.brush.style = int(quint32(in.getCount()));
        r.brush.colour = in.get<RgbColour>();
        return r;
    }
    default: {
        const size_t index = size_t(in.getCount());
        // An index outside the list gives a default PageItem, which is an empty TextItem.
        return index < kept.size() ? kept[index] : PageItem{};
    }
    }
}

}  // namespace

namespace {

// The pages decoded last, kept whole; pages may be read on several threads at once. The list is
// never destroyed: its items may outlive the application object at exit.
std::mutex decodeLock;
auto& recentlyDecoded = *new std::deque<std::shared_ptr<const std::vector<PageItem>>>();

}  // namespace

// Needs packed_ to be set. The lock is not held while the bytes are fetched and decoded, so two
// threads may decode the same page at once; the later one replaces decoded_, and both results stay
// valid for their callers.
std::shared_ptr<const std::vector<PageItem>> PageItems::decoded() const
{
    {
        const std::lock_guard<std::mutex> hold(decodeLock);
        if (auto items = decoded_.lock())
            return items;
    }
    auto items = std::make_shared<std::vector<PageItem>>();
    items->reserve(packedCount_);
    const QByteArray bytes = packed_->bytes();
    ByteReader in(bytes);
    // The count comes from packedCount_ and not from the data, so a record that could not be read
    // back still gives size() items, all of them empty texts.
    for (size_t i = 0; i < packedCount_; ++i)
        items->push_back(decode(in, kept_));
    const std::lock_guard<std::mutex> hold(decodeLock);
    decoded_ = items;
    recentlyDecoded.push_back(items);
    // The 33rd list pushes out the oldest, which lives on only while an iterator or caller still
    // holds it.
    if (recentlyDecoded.size() > RecentlyDecoded)
        recentlyDecoded.pop_front();
    return items;
}

void PageItems::push_back(PageItem item)
{
    unpack();
    live_.push_back(std::move(item));
}

void PageItems::reserve(size_t count)
{
    if (!packed_)
        live_.reserve(count);
}

PageItem PageItems::operator[](size_t index) const
{
    return packed_ ? decoded()->at(index) : live_[index];
}

void PageItems::replace(size_t index, PageItem item)
{
    unpack();
    live_[index] = std::move(item);
}

PageItems::const_iterator PageItems::begin() const
{
    const_iterator it;
    if (!packed_) {
        it.items_ = live_.data();
        return it;
    }
    it.decoded_ = decoded();
    it.items_ = it.decoded_->data();
    return it;
}

// Iterators compare by index alone, so the end needs no item pointer and causes no decoding.
PageItems::const_iterator PageItems::end() const
{
    const_iterator it;
    it.index_ = size();
    return it;
}

bool PageItems::holdsRichText() const
{
    // Needs no decoding: a packed page has its rich text in kept_ and an empty live_, and an
    // unpacked page the reverse.
    const auto rich = [](const PageItem& item) { return std::holds_alternative<RichTextItem>(item); };
    return std::any_of(live_.begin(), live_.end(), rich) || std::any_of(kept_.begin(), kept_.end(), rich);
}

void PageItems::pack(PackStore& store)
{
    if (packed_)
        return;
    QByteArray bytes;
    bytes.reserve(qsizetype(live_.size()) * 40);
    ByteWriter out(bytes);
    std::vector<PageItem> kept;
    for (const PageItem& item : live_)
        encode(out, item, kept);
    bytes.squeeze();
    packed_ = store.keep(std::move(bytes));
    packedCount_ = live_.size();
    kept_ = std::move(kept);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<PageItem>().swap(live_);
}

void PageItems::unpack()
{
    if (!packed_)
        return;
    std::vector<PageItem> items;
    items.reserve(packedCount_);
    // The loop reads through begin(), which decodes only while packed_ is set, so the packed state
    // may be cleared only after the copies are made.
    for (const PageItem& item : *this)
        items.push_back(item);
    packed_.reset();
    packedCount_ = 0;
    kept_.clear();
    // Without this, a page changed and packed again could find its old items here, since the queue
    // of recent pages may still hold them.
    decoded_.reset();
    live_ = std::move(items);
}

}  // namespace zelvo::print
