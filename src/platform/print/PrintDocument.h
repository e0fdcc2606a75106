#pragma once
// The laid-out document: pages of drawing items in twips, measured from the top-left corner of
// the printable area. Renderers draw it; tests and the text search read it.

#include "platform/print/Colour.h"
#include "platform/print/DocumentFlow.h"
#include "platform/print/FontStyle.h"
#include "platform/print/PenBrush.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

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

struct Page {
    double width = 0;  // paper size, twips, in the page's orientation
    double height = 0;
    QPointF origin;    // where the printable area, and so (0, 0) of the items, lies on the paper
    std::vector<PageItem> items;
};

// A hit of the text search: the page (from 1) and the rectangle of the found text.
struct TextHit {
    int page = 0;
    QRectF rect;
};

class PrintDocument {
public:
    std::vector<Page>& pages() { return pages_; }
    const std::vector<Page>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }

    // The blocks for the file writers.
    DocumentFlow& flow() { return flow_; }
    const DocumentFlow& flow() const { return flow_; }

    // The index of `font` in the font table, added when new.
    int fontIndex(const FontStyle& font);
    const FontStyle& font(int index) const { return fonts_.at(size_t(index)); }
    int fontCount() const { return int(fonts_.size()); }

    // The first occurrence of `text` (without regard to case) from page `fromPage` on, in page
    // order and, on a page, in drawing order.
    std::optional<TextHit> findText(const QString& text, int fromPage = 1) const;

    // All text of page `page` (from 1), one line per text item, in drawing order.
    QStringList pageTexts(int page) const;

private:
    int lookUpFont(const FontStyle& font);

    std::vector<Page> pages_;
    DocumentFlow flow_;
    std::vector<FontStyle> fonts_;
    QHash<QString, int> fontIndexes_;
    int lastFontIndex_ = -1;
};

}  // namespace zelvo::print
