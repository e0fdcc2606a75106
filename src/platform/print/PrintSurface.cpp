/*
 * Lays content out as items on the last page of the document and moves the print position along.
 * startDocument() opens the first page; newPage() finishes the current page with border, header
 * and footer, then adds the next, and endDocument() finishes the last. The body operations send
 * their items through addItem(), which picks the target: a running capture, an overlaid page or
 * the current page. Text also goes into the document's flow, in the order of the calls, for the
 * file writers.
 */
#include "platform/print/PrintSurface.h"

#include "platform/print/HeaderText.h"
#include "platform/print/TextWrap.h"

#include <QRegularExpression>

namespace zelvo::print {

namespace {

// Space between the header and the body, and between the body and the footer.
inline constexpr double HeaderGap = 120;

// Moves an item down by dy. For rich text the line rectangles move too, as they are in page
// coordinates; its slice rectangle is in document coordinates and must stay.
void translateItem(PageItem& item, double dy)
{
    std::visit(
        [dy](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, TextItem> || std::is_same_v<T, RichTextItem>) {
                it.topLeft.ry() += dy;
                if constexpr (std::is_same_v<T, RichTextItem>)
                    for (auto& line : it.lines)
                        line.first.translate(0, dy);
            } else if constexpr (std::is_same_v<T, LineItem>) {
                it.from.ry() += dy;
                it.to.ry() += dy;
            } else {
                it.rect.translate(0, dy);
            }
        },
        item);
}

QStringList splitLines(const QString& text)
{
    // CR LF is tried first so that it counts as one break: "a\r\nb" gives two lines, not three.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

}  // namespace

// An empty document from the start keeps document_ non-null, so pageCount() works before
// startDocument().
PrintSurface::PrintSurface() : document_(std::make_shared<PrintDocument>()) {}

PrintSurface::~PrintSurface() = default;

double PrintSurface::pageWidth() const
{
    return orientation_ == Orientation::Portrait ? geometry_.paperWidth : geometry_.paperHeight;
}

double PrintSurface::pageHeight() const
{
    return orientation_ == Orientation::Portrait ? geometry_.paperHeight : geometry_.paperWidth;
}

double PrintSurface::unprintableEdgeX() const
{
    const double paper = pageWidth();
    const double printable =
        orientation_ == Orientation::Portrait ? geometry_.printableWidth : geometry_.printableHeight;
    // The printable area is centred, so each side gets half the rest: paper 11906 and printable
    // 11506 give 200.
    return (paper - printable) / 2;
}

double PrintSurface::unprintableEdgeY() const
{
    const double paper = pageHeight();
    const double printable =
        orientation_ == Orientation::Portrait ? geometry_.printableHeight : geometry_.printableWidth;
    return (paper - printable) / 2;
}

void PrintSurface::startDocument()
{
    // A new object instead of emptying the old one: whoever still holds the previous document
    // keeps it unchanged.
    document_ = std::make_shared<PrintDocument>(memoryBudget);
    open_ = true;
    error_ = 0;
    overlayPage_.reset();
    capture_.reset();
    addPage();
}

void PrintSurface::newPage()
{
    if (!open_)
        return;
    finishPage();
    document_->flow().push_back(FlowPageBreak{});
    addPage();
}

void PrintSurface::endDocument()
{
    if (!open_)
        return;
    finishPage();
    // addPage() packs a page only when another follows it, so the last one is packed here.
    document_->packPage(pageCount());
    open_ = false;
}

void PrintSurface::addPage()
{
    Page page;
    page.width = pageWidth();
    page.height = pageHeight();
    page.origin = QPointF(unprintableEdgeX(), unprintableEdgeY());
    // A page of a long print holds about as many items as the one before it: room for them at
    // once, not grown item by item.
    if (!document_->pages().empty()) {
        page.items.reserve(document_->pages().back().items.size());
        // Must come before the push_back below, while pageCount() is still the number of the page
        // just finished.
        document_->packPage(pageCount());
    }
    document_->pages().push_back(std::move(page));
    currentX = margins.left;
    currentY = margins.top;
    // A table printed by the page handler may itself need a new page; that page then starts
    // without running the handler again, so a heading taller than a page cannot loop.
    if (pageStarted && pageHandlerDepth_ == 0) {
        ++pageHandlerDepth_;
        pageStarted();
        --pageHandlerDepth_;
    }
    // Taken after the handler, and from back() again, because the handler may have started further
    // pages itself.
    itemsAtPageTop_ = document_->pages().back().items.size();
    pageTopY_ = currentY;
}

void PrintSurface::finishPage()
{
    // Items go straight onto the page, not through addItem(), so a running capture or overlay
    // cannot divert the border, header or footer.
    Page& page = document_->pages().back();
    const int number = pageCount();
    auto place = [&](const std::vector<HeaderLine>& lines, double top) {
        double y = top;
        for (const HeaderLine& line : lines) {
            for (const HeaderRun& run : line.runs)
                page.items.push_back(TextItem{QPointF(margins.left + run.x, y), run.text,
                                              document_->fontIndex(run.font), Black});
            y += line.height;
        }
    };
    auto heightOf = [](const std::vector<HeaderLine>& lines) {
        double height = 0;
        for (const HeaderLine& line : lines)
            height += line.height;
        return height;
    };
    if (pageBorder != 0)
        page.items.push_back(RectItem{QRectF(QPointF(margins.left, margins.top),
                                             QPointF(pageWidth() - margins.right, pageHeight() - margins.bottom)),
                                      PenSpec{0, BorderWidth, Black}, BrushSpec{1, Black}});
    const std::vector<HeaderLine> headerLines = layoutHeaderText(header, headerFont, number);
    // The header ends HeaderGap above the body: with a top margin of 1440 and 480 of header it
    // starts at 840. One too tall for the margin starts at 0 and runs into the body.
    place(headerLines, qMax(0.0, margins.top - heightOf(headerLines) - HeaderGap));
    const std::vector<HeaderLine> footerLines = layoutHeaderText(footer, headerFont, number);
    const double footerHeight = heightOf(footerLines);
    place(footerLines, qMin(page.height - footerHeight, pageHeight() - margins.bottom + HeaderGap));
}

bool PrintSurface::newPageGivesRoom() const
{
    const bool untouched = document_->pages().back().items.size() == itemsAtPageTop_;
    // The position counts as well as the items, since empty lines move it without adding any. The
    // half twip absorbs rounding.
    return !untouched || currentY > pageTopY_ + 0.5;
}

// The order of the tests matters. Capture comes first, so captured items reach no page until they
// are placed; the overlay comes before the open check, so a finished document can still be drawn
// on.
void PrintSurface::addItem(PageItem item)
{
    if (capture_) {
        capture_->push_back(std::move(item));
        return;
    }
    if (overlayPage_) {
        document_->pages()[size_t(*overlayPage_)].items.push_back(std::move(item));
        return;
    }
    if (!open_) {
        error_ = 1;
        return;
    }
    document_->pages().back().items.push_back(std::move(item));
}

void PrintSurface::startCapture()
{
    // Captures do not nest: starting one discards whatever an unfinished one has collected.
    capture_.emplace();
}

// Needs a preceding startCapture(). Moving the items out leaves the optional engaged, so the reset
// is what sends later items to the page again.
std::vector<PageItem> PrintSurface::endCapture()
{
    std::vector<PageItem> items = std::move(*capture_);
    capture_.reset();
    return items;
}

void PrintSurface::placeCaptured(std::vector<PageItem> items, double dy)
{
    for (PageItem& item : items) {
        translateItem(item, dy);
        addItem(std::move(item));
    }
}

QSizeF PrintSurface::measureText(const QString& text) const
{
    const QFontMetricsF& metrics = fontMetrics(font);
    const QStringList lines = splitLines(text);
    double width = 0;
    for (const QString& line : lines)
        width = qMax(width, textWidth(font, line));
    // Splitting yields at least one line, so empty text measures one line high and 0 wide.
    return QSizeF(width, lines.size() * metrics.lineSpacing());
}

void PrintSurface::printText(const QString& text)
{
    if (!open_ && !overlayPage_) {
        error_ = 1;
        return;
    }
    const QFontMetricsF& metrics = fontMetrics(font);
    const int fontIndex = document_->fontIndex(font);
    const QStringList lines = splitLines(text);
    const double startX = currentX;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            currentX = startX;
            currentY += metrics.lineSpacing();
        }
        if (!lines[i].isEmpty())
            addItem(TextItem{QPointF(currentX, currentY), lines[i], fontIndex, textColour});
        // The position stays at the top of the last line, just right of it, so the next call
        // continues on that line.
        currentX += textWidth(font, lines[i]);
    }
    if (!overlayPage_)
        document_->flow().push_back(FlowText{text, fontIndex, textColour});
}

void PrintSurface::paragraph(const QString& text)
{
    if (!open_) {
        error_ = 1;
        return;
    }
    const QFontMetricsF& metrics = fontMetrics(font);
    // Fixed before the loop, so the lines after a page break keep this font even if the page
    // handler changes the running one.
    const int fontIndex = document_->fontIndex(font);
    const double width = pageWidth() - margins.right - margins.left;
    // The whole text enters the flow once, ahead of any page breaks the loop below adds.
    document_->flow().push_back(FlowText{text, fontIndex, textColour});
    for (const QString& line : wrapText(text, font, width)) {
        if (currentY + metrics.lineSpacing() > bottomLimit() && newPageGivesRoom())
            newPage();
        if (!line.isEmpty())
            addItem(TextItem{QPointF(margins.left, currentY), line, fontIndex, textColour});
        currentY += metrics.lineSpacing();
    }
    currentX = margins.left;
}

void PrintSurface::drawLine(double x1, double y1, double x2, double y2)
{
    addItem(LineItem{QPointF(x1, y1), QPointF(x2, y2), pen});
}

void PrintSurface::drawRectangle(const QRectF& rect)
{
    addItem(RectItem{rect, pen, brush});
}

void PrintSurface::drawPicture(const QImage& picture, const QRectF& rect)
{
    // A null picture is skipped without setting the error.
    if (!picture.isNull())
        addItem(PictureItem{rect, picture});
}

void PrintSurface::beginOverlay(int page)
{
    // A page number out of range leaves the target as it was.
    if (page >= 1 && page <= pageCount())
        overlayPage_ = page - 1;
}

void PrintSurface::endOverlay()
{
    overlayPage_.reset();
}

}  // namespace zelvo::print
