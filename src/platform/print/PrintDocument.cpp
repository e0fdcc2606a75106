/*
 * Holds the laid-out pages and the table of fonts their text items refer to by index, and reads
 * text back from them. The pages and the flow are packed into one shared store.
 */
#include "platform/print/PrintDocument.h"

namespace zelvo::print {

PrintDocument::PrintDocument(qint64 memoryBudget)
    : store_(std::make_shared<PackStore>(memoryBudget)), flow_(store_)
{
}

void PrintDocument::packPage(int page)
{
    if (page >= 1 && page <= pageCount())
        pages_[size_t(page - 1)].items.pack(*store_);
}

int PrintDocument::fontIndex(const FontStyle& font)
{
    // A run of calls with the same font skips building the key. The remembered index stays valid
    // because fonts are only appended.
    if (lastFontIndex_ >= 0 && fonts_[size_t(lastFontIndex_)] == font)
        return lastFontIndex_;
    lastFontIndex_ = lookUpFont(font);
    return lastFontIndex_;
}

int PrintDocument::lookUpFont(const FontStyle& font)
{
    const QString key = fontKey(font);
    if (auto it = fontIndexes_.constFind(key); it != fontIndexes_.constEnd())
        return *it;
    fonts_.push_back(font);
    const int index = int(fonts_.size()) - 1;
    fontIndexes_.insert(key, index);
    return index;
}

std::optional<TextHit> PrintDocument::findText(const QString& text, int fromPage) const
{
    if (text.isEmpty())
        return std::nullopt;
    // A start below 1 searches from the first page; one past the last page finds nothing.
    for (int p = qMax(1, fromPage); p <= pageCount(); ++p) {
        for (const PageItem& item : pages_[size_t(p - 1)].items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                const qsizetype at = t->text.indexOf(text, 0, Qt::CaseInsensitive);
                if (at < 0)
                    continue;
                const QFontMetricsF& metrics = fontMetrics(font(t->font));
                // For "total" in "Sum total" the match is at 4, so the rectangle starts the width
                // of "Sum " to the right of the item.
                const double x = t->topLeft.x() + metrics.horizontalAdvance(t->text.left(at));
                // Measured on the item's own characters, since the searched text may differ in
                // case and so in width.
                const double width = metrics.horizontalAdvance(t->text.mid(at, text.size()));
                return TextHit{p, QRectF(x, t->topLeft.y(), width, metrics.lineSpacing())};
            }
            if (const auto* r = std::get_if<RichTextItem>(&item)) {
                // A hit in rich text gives the rectangle of the whole line, not of the matched
                // words.
                for (const auto& [rect, line] : r->lines)
                    if (line.contains(text, Qt::CaseInsensitive))
                        return TextHit{p, rect};
            }
        }
    }
    return std::nullopt;
}

QStringList PrintDocument::pageTexts(int page) const
{
    QStringList texts;
    if (page < 1 || page > pageCount())
        return texts;
    for (const PageItem& item : pages_[size_t(page - 1)].items) {
        if (const auto* t = std::get_if<TextItem>(&item))
            texts << t->text;
        else if (const auto* r = std::get_if<RichTextItem>(&item))
            for (const auto& line : r->lines)
                texts << line.second;
    }
    return texts;
}

}  // namespace zelvo::print
