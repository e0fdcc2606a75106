#pragma once
// The laid-out document: pages of drawing items in twips, measured from the top-left corner of
// the printable area. Renderers draw it; tests and the text search read it. Finished pages and the
// flow are kept packed in the document's PackStore: a long document holds about as many bytes as
// its texts, and past the store's budget even those go to a temporary file.

#include "platform/print/DocumentFlow.h"
#include "platform/print/FontStyle.h"
#include "platform/print/PackedBytes.h"
#include "platform/print/PageItems.h"

#include <QHash>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zelvo::print {

struct Page {
    double width = 0;  // paper size, twips, in the page's orientation
    double height = 0;
    QPointF origin;    // where the printable area, and so (0, 0) of the items, lies on the paper
    PageItems items;
};

// A hit of the text search: the page (from 1) and the rectangle of the found text.
struct TextHit {
    int page = 0;
    QRectF rect;
};

class PrintDocument {
public:
    // Packed pages and flow beyond `memoryBudget` bytes go to a temporary file.
    explicit PrintDocument(qint64 memoryBudget = PackStore::DefaultMemoryBudget);

    std::vector<Page>& pages() { return pages_; }
    const std::vector<Page>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }
    // Packs the items of page `page` (from 1), once nothing more is laid out on it.
    void packPage(int page);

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

    std::shared_ptr<PackStore> store_;
    std::vector<Page> pages_;
    DocumentFlow flow_;
    std::vector<FontStyle> fonts_;
    QHash<QString, int> fontIndexes_;
    int lastFontIndex_ = -1;
};

}  // namespace zelvo::print
