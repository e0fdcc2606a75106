#pragma once
// The print surface: one document at a time, laid out page by page in twips. It keeps the running
// state a report sets (paper, orientation, margins, header and footer, font, colours, pen, brush,
// the print position) and offers the body operations: text at the position, paragraphs, table
// strings and tables of cells with wrapping and automatic page breaks, lines, boxes and pictures.
// A cell handler sees every table cell before it is laid out, and a page handler runs at the start
// of every page and may print on it. The result is a PrintDocument for the renderers and writers.
//
// Positions are measured from the top-left corner of the printable area; the page width and height
// are the paper's.

#include "platform/print/Colour.h"
#include "platform/print/FontStyle.h"
#include "platform/print/PenBrush.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/TableCellEvent.h"
#include "platform/print/TableData.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

namespace zelvo::print {

enum class Orientation { Portrait = 0, Landscape = 1 };

// The paper and the part of it a device can print on, in portrait, twips. The printable area is
// centred on the paper.
struct PageGeometry {
    double paperWidth = 11906;  // A4
    double paperHeight = 16838;
    double printableWidth = 11906;
    double printableHeight = 16838;

    static PageGeometry a4() { return {}; }
};

struct Margins {
    double left = 1440;
    double top = 1440;
    double right = 1440;
    double bottom = 1440;
};

// Horizontal space kept free on each side of a table cell's text, twips.
inline constexpr double CellPadding = 40;

// Width of the table and page borders, twips.
inline constexpr double BorderWidth = 10;

class PrintSurface {
public:
    PrintSurface();
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // Handlers. The cell handler runs for every cell of every table, the page handler at the start
    // of every page, the first one included, with the print position at the top margin.
    std::function<void(TableCellEvent&)> beforeTableCell;
    std::function<void()> pageStarted;

    // Paper and orientation; a change applies from the next page on.
    void setPageGeometry(const PageGeometry& geometry) { geometry_ = geometry; }
    const PageGeometry& pageGeometry() const { return geometry_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation orientation() const { return orientation_; }
    double pageWidth() const;
    double pageHeight() const;
    // Half the paper the device cannot reach, across and down, in the current orientation.
    double unprintableEdgeX() const;
    double unprintableEdgeY() const;

    Margins margins;

    // Header and footer of the pages: plain text (CR LF between lines) or an RTF fragment
    // beginning with "{"; "%d" stands for the page number. Both are drawn in the header font. Each
    // page takes the texts, the header font and the margins in force when it is finished.
    QString header;
    QString footer;
    FontStyle headerFont{QStringLiteral("Arial"), 10, true};

    // The running font and colours, pen and brush.
    FontStyle font;
    RgbColour textColour = Black;
    PenSpec pen;
    BrushSpec brush;

    // Borders: 0 draws none; any other value draws, for tableBorder, a frame around every cell of
    // the tables printed from then on and, for pageBorder, a frame along the margins of each page
    // finished from then on. Both in a solid black line of BorderWidth.
    int tableBorder = 0;
    int pageBorder = 0;

    // Bytes of finished pages a document keeps in memory before the rest go to a temporary file;
    // applies from the next startDocument().
    qint64 memoryBudget = PackStore::DefaultMemoryBudget;

    // The print position, twips.
    double currentX = 0;
    double currentY = 0;

    // Document. startDocument() discards any previous document and starts page 1.
    void startDocument();
    void newPage();
    void endDocument();
    bool documentOpen() const { return open_; }
    // Number of pages so far; while a document is open, the number of the page being produced.
    int pageCount() const { return document_->pageCount(); }
    int currentPage() const { return pageCount(); }
    // Non-zero after an operation that failed (one called with no open document).
    int error() const { return error_; }

    // The document produced; it stays with the surface until the next startDocument().
    std::shared_ptr<const PrintDocument> document() const { return document_; }

    // Measures text in the running font: the widest line and the height of all lines.
    QSizeF measureText(const QString& text) const;

    // Prints text at the print position in the running font; each further line starts below at
    // the same x. The position moves to the end of the text.
    void printText(const QString& text);
    // Prints text wrapped between the left and right margins from the print position down,
    // starting new pages as needed; the position ends on the line below it at the left margin.
    void paragraph(const QString& text);
    // The same for a formatted document.
    void richParagraph(const QTextDocument& document);

    void drawLine(double x1, double y1, double x2, double y2);
    // A box in the current pen and brush.
    void drawRectangle(const QRectF& rect);
    void drawPicture(const QImage& picture, const QRectF& rect);

    // Lays a table out from the print position down, a row at a time; a row that does not fit
    // above the bottom margin goes onto a new page. Returns 0, or -1 when no document is open.
    int table(const QString& tableString, const TableOptions& options = {});
    int table(const TableData& table, const TableOptions& options = {});

    // Drawing between these two calls goes onto page `page` (from 1), already produced.
    void beginOverlay(int page);
    void endOverlay();

private:
    class TableRun;
    friend class TableRun;

    void addItem(PageItem item);
    void addPage();
    void finishPage();
    double bottomLimit() const { return pageHeight() - margins.bottom; }
    // False while the page holds only what its page handler printed and the print position is
    // where the handler left it: a new page would then start just like this one.
    bool newPageGivesRoom() const;
    void startCapture();
    std::vector<PageItem> endCapture();
    void placeCaptured(std::vector<PageItem> items, double dy);

    PageGeometry geometry_;
    Orientation orientation_ = Orientation::Portrait;
    std::shared_ptr<PrintDocument> document_;
    bool open_ = false;
    int error_ = 0;
    int pageHandlerDepth_ = 0;
    std::optional<int> overlayPage_;
    std::optional<std::vector<PageItem>> capture_;
    size_t itemsAtPageTop_ = 0;  // items the page held when the page handler was done
    double pageTopY_ = 0;        // the print position then
};

}  // namespace zelvo::print
