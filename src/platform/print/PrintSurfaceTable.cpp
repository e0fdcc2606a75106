// Table layout of the print surface: rows are laid out one at a time, each cell passing the cell
// handler first; a row that does not fit above the bottom margin moves to a new page, and a row
// taller than the page goes on over as many pages as it needs, the heading rows repeated (or, with
// rows kept whole, is cut at the bottom margin of one page).

#include "platform/print/PrintSurface.h"

#include "platform/print/TextWrap.h"

#include <QHash>

namespace zelvo::print {

class PrintSurface::TableRun {
public:
    TableRun(PrintSurface& surface, const TableData& table, const TableOptions& options);
    void run();

private:
    struct CellLayout {
        QStringList lines;
        std::vector<double> widths;  // of the lines, when wrapping measured them
        FontStyle font;
        RgbColour colour = Black;
    };
    struct RowLayout {
        int row = 0;  // from 1
        std::vector<CellLayout> cells;
        double height = 0;
        double top = 0;  // the print position while the cells were laid out
        std::vector<PageItem> drawn;  // what the cell handler drew meanwhile
        FlowRow flow;
    };
    struct RowOneSlot {
        size_t page;
        size_t item;
        std::optional<size_t> flowRow;  // row 1 in the part of the table not yet in the flow
    };

    RowLayout layoutRow(size_t index);
    void breakPage(size_t index);
    void placeRow(RowLayout& row, bool inFlow, size_t index = 0);
    // The offset in the row, above `limit` and at least one line below `from`, at which no line
    // of any cell is cut.
    double rowCut(const RowLayout& row, double from, double limit) const;
    void placePiece(const RowLayout& row, double from, double to, bool inFlow);
    void setBackground(int row, RgbColour colour);
    void flushFlow();

    PrintSurface& surface_;
    const TableData& table_;
    const TableOptions& options_;
    std::vector<TableColumn> columns_;
    std::vector<double> xs_;
    double left_ = 0;
    double right_ = 0;
    QHash<int, RgbColour> backgrounds_;
    std::optional<RowOneSlot> rowOne_;
    FlowTable flowPart_;
    bool bodyRowOnPage_ = false;  // a row past the headings stands on the current page
};

PrintSurface::TableRun::TableRun(PrintSurface& surface, const TableData& table, const TableOptions& options)
    : surface_(surface), table_(table), options_(options), columns_(table.columns)
{
    size_t widest = columns_.size();
    for (const QStringList& row : table.rows)
        widest = qMax(widest, size_t(row.size()));
    while (columns_.size() < widest)
        columns_.push_back(TableColumn{DefaultColumnWidth, CellAlignment::Left, {}});
    double x = surface.margins.left;
    left_ = right_ = x;
    for (const TableColumn& column : columns_) {
        xs_.push_back(x);
        x += column.width;
        left_ = qMin(left_, x);
        right_ = qMax(right_, x);
    }
    flowPart_.columns = columns_;
}

void PrintSurface::TableRun::run()
{
    for (size_t i = 0; i < table_.rows.size(); ++i) {
        RowLayout row = layoutRow(i);
        const bool heading = i < size_t(qMax(0, options_.headingRows));
        const bool freshRoom = options_.rowsWhole && !heading && !bodyRowOnPage_;
        if (surface_.currentY + row.height > surface_.bottomLimit() && surface_.newPageGivesRoom() && !freshRoom)
            breakPage(i);
        placeRow(row, true, i);
        bodyRowOnPage_ = bodyRowOnPage_ || !heading;
    }
    flushFlow();
}

void PrintSurface::TableRun::breakPage(size_t index)
{
    flushFlow();
    surface_.newPage();
    bodyRowOnPage_ = false;
    const size_t headingRows = qMin(size_t(qMax(0, options_.repeatedHeadingRows)), table_.rows.size());
    if (index < headingRows)
        return;
    for (size_t h = 0; h < headingRows; ++h) {
        RowLayout heading = layoutRow(h);
        placeRow(heading, false);
    }
}

PrintSurface::TableRun::RowLayout PrintSurface::TableRun::layoutRow(size_t index)
{
    const QStringList& cells = table_.rows[index];
    RowLayout layout;
    layout.row = int(index) + 1;
    layout.top = surface_.currentY;
    surface_.startCapture();
    for (size_t c = 0; c < columns_.size(); ++c) {
        const double width = columns_[c].width;
        TableCellEvent event{surface_, layout.row, int(c) + 1, c < size_t(cells.size()) ? cells[qsizetype(c)] : QString(),
                             true, {}, width, qMax(0.0, width - 2 * CellPadding), {}};
        if (surface_.beforeTableCell)
            surface_.beforeTableCell(event);
        CellLayout cell;
        cell.font = surface_.font;
        const CellFormat& f = event.format;
        if (f.fontName)
            cell.font.name = *f.fontName;
        if (f.fontSize)
            cell.font.size = *f.fontSize;
        if (f.bold)
            cell.font.bold = *f.bold;
        if (f.italic)
            cell.font.italic = *f.italic;
        if (f.underline)
            cell.font.underline = *f.underline;
        cell.colour = f.textColour.value_or(surface_.textColour);
        const QFontMetricsF& metrics = fontMetrics(cell.font);
        cell.lines = wrapText(event.text, cell.font, event.wordWrap ? event.contentWidth : 0, &cell.widths);
        layout.height = qMax(layout.height, cell.lines.size() * metrics.lineSpacing());
        layout.flow.cells.push_back(FlowCell{event.text, surface_.document_->fontIndex(cell.font), cell.colour});
        layout.cells.push_back(std::move(cell));
        for (const auto& [row, colour] : event.rowBackgrounds)
            setBackground(row, colour);
    }
    layout.drawn = surface_.endCapture();
    surface_.currentY = layout.top;
    return layout;
}

void PrintSurface::TableRun::placeRow(RowLayout& row, bool inFlow, size_t index)
{
    if (inFlow)
        flowPart_.rows.push_back(std::move(row.flow));
    // What the cell handler drew goes with the first piece of the row.
    const auto piece = [&](double from, double to) {
        const double top = surface_.currentY;
        placePiece(row, from, to, inFlow);
        if (from == 0)
            surface_.placeCaptured(std::move(row.drawn), top - row.top);
    };
    double from = 0;
    // Repeated heading rows are never split: a heading taller than the page cannot loop.
    while (inFlow && row.height - from > surface_.bottomLimit() - surface_.currentY) {
        const double to = rowCut(row, from, from + surface_.bottomLimit() - surface_.currentY);
        piece(from, to);
        if (options_.rowsWhole)
            return;
        from = to;
        if (from >= row.height)
            return;
        breakPage(index);
    }
    piece(from, row.height);
}

double PrintSurface::TableRun::rowCut(const RowLayout& row, double from, double limit) const
{
    double cut = row.height;
    double firstLineEnd = row.height;
    for (const CellLayout& cell : row.cells) {
        const double spacing = fontMetrics(cell.font).lineSpacing();
        for (qsizetype k = 0; k < cell.lines.size(); ++k) {
            const double lineTop = double(k) * spacing;
            const double lineEnd = lineTop + spacing;
            if (lineEnd <= from)
                continue;
            firstLineEnd = qMin(firstLineEnd, lineEnd);
            if (lineEnd > limit) {
                cut = qMin(cut, lineTop);
                break;
            }
        }
    }
    // Less than a line of room even on a fresh page: one line goes on it all the same.
    return cut > from ? cut : firstLineEnd;
}

void PrintSurface::TableRun::placePiece(const RowLayout& row, double from, double to, bool inFlow)
{
    std::vector<Page>& pages = surface_.document_->pages();
    const double top = surface_.currentY;
    const double height = to - from;
    const QRectF band(left_, top, right_ - left_, height);
    const auto background = backgrounds_.constFind(row.row);
    if (row.row == 1 || background != backgrounds_.constEnd()) {
        // Row 1 always gets its background item, so that a colour given later can fill it.
        BrushSpec brush{1, Black};
        if (background != backgrounds_.constEnd())
            brush = BrushSpec{0, *background};
        surface_.addItem(RectItem{band, PenSpec{5, 0, Black}, brush});
        if (row.row == 1 && !rowOne_)
            rowOne_ = RowOneSlot{pages.size() - 1, pages.back().items.size() - 1,
                                 inFlow ? std::optional<size_t>(flowPart_.rows.size() - 1) : std::nullopt};
        if (background != backgrounds_.constEnd() && inFlow)
            flowPart_.rows.back().background = *background;
    }
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const CellLayout& cell = row.cells[c];
        const QFontMetricsF& metrics = fontMetrics(cell.font);
        const int font = surface_.document_->fontIndex(cell.font);
        const double x = xs_[c];
        const double width = columns_[c].width;
        for (qsizetype k = 0; k < cell.lines.size(); ++k) {
            const double offset = double(k) * metrics.lineSpacing();
            const QString& line = cell.lines[k];
            if (offset < from || offset >= to || line.isEmpty())
                continue;
            double lineX = x + CellPadding;
            if (columns_[c].alignment != CellAlignment::Left) {
                const double lineWidth =
                    size_t(k) < cell.widths.size() ? cell.widths[size_t(k)] : textWidth(cell.font, line);
                lineX = columns_[c].alignment == CellAlignment::Right ? x + width - CellPadding - lineWidth
                                                                      : x + (width - lineWidth) / 2;
            }
            surface_.addItem(TextItem{QPointF(lineX, top + offset - from), line, font, cell.colour});
        }
    }
    if (surface_.tableBorder != 0)
        for (size_t c = 0; c < columns_.size(); ++c)
            if (columns_[c].width > 0)
                surface_.addItem(RectItem{QRectF(xs_[c], top, columns_[c].width, height),
                                          PenSpec{0, BorderWidth, Black}, BrushSpec{1, Black}});
    surface_.currentY = top + height;
}

void PrintSurface::TableRun::setBackground(int row, RgbColour colour)
{
    backgrounds_.insert(row, colour);
    if (row != 1 || !rowOne_)
        return;
    PageItems& items = surface_.document_->pages()[rowOne_->page].items;
    RectItem item = std::get<RectItem>(items[rowOne_->item]);
    item.brush = BrushSpec{0, colour};
    items.replace(rowOne_->item, std::move(item));
    if (rowOne_->flowRow && *rowOne_->flowRow < flowPart_.rows.size())
        flowPart_.rows[*rowOne_->flowRow].background = colour;
}

void PrintSurface::TableRun::flushFlow()
{
    if (flowPart_.rows.empty())
        return;
    surface_.document_->flow().push_back(FlowTable{flowPart_.columns, std::move(flowPart_.rows)});
    flowPart_.rows.clear();
    if (rowOne_)
        rowOne_->flowRow.reset();
}

int PrintSurface::table(const QString& tableString, const TableOptions& options)
{
    return table(parseTableString(tableString), options);
}

int PrintSurface::table(const TableData& data, const TableOptions& options)
{
    if (!open_) {
        error_ = 1;
        return -1;
    }
    error_ = 0;
    TableRun(*this, data, options).run();
    return 0;
}

}  // namespace zelvo::print
