// Finished pages and the flow are kept packed, in memory or past the budget in a temporary file:
// whatever way they are held, they read back equal to what was laid out.

#include "platform/print/PrintSurface.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

QString number(double v)
{
    // Seventeen significant digits tell any two doubles apart, so a coordinate that comes back one
    // bit off gives another string. With fewer, 850.49999999999989 and 850.5 could read the same.
    return QString::number(v, 'g', 17);
}

// Every field of an item, coordinates to the last bit.
QString describe(const PageItem& item)
{
    // The kinds are tried one after another, and each string begins with its kind, so items of
    // different kinds never describe alike.
    if (const auto* t = std::get_if<TextItem>(&item))
        return QStringLiteral("text %1 %2 %3 %4 %5").arg(number(t->topLeft.x()), number(t->topLeft.y()), t->text)
            .arg(t->font).arg(t->colour);
    const auto pen = [](const PenSpec& p) { return QStringLiteral("pen %1 %2 %3").arg(p.style).arg(number(p.width)).arg(p.colour); };
    if (const auto* l = std::get_if<LineItem>(&item))
        return QStringLiteral("line %1 %2 %3 %4 ").arg(number(l->from.x()), number(l->from.y()), number(l->to.x()),
                                                       number(l->to.y())) + pen(l->pen);
    if (const auto* r = std::get_if<RectItem>(&item))
        return QStringLiteral("rect %1 %2 %3 %4 ").arg(number(r->rect.x()), number(r->rect.y()), number(r->rect.width()),
                                                       number(r->rect.height())) + pen(r->pen)
               + QStringLiteral(" brush %1 %2").arg(r->brush.style).arg(r->brush.colour);
    // The cache key is equal only for images that share the same data, so a picture has to come
    // back as the very image that went in; a copy with equal pixels would not match.
    if (const auto* p = std::get_if<PictureItem>(&item))
        return QStringLiteral("picture %1 %2 %3").arg(number(p->rect.x()), number(p->rect.width())).arg(p->image.cacheKey());
    // What is left must be a rich text: std::get throws for another kind, so a new kind of item
    // needs its own branch above. The document is compared by address, so the item has to come
    // back with the same QTextDocument, not an equal one.
    const auto& rich = std::get<RichTextItem>(item);
    return QStringLiteral("rich %1 %2 %3").arg(quintptr(rich.document.get())).arg(number(rich.topLeft.y())).arg(rich.lines.size());
}

QStringList describe(const PageItems& items)
{
    QStringList out;
    for (const PageItem& item : items)
        out << describe(item);
    return out;
}

QStringList describe(const DocumentFlow& flow)
{
    QStringList out;
    for (const FlowBlock& block : flow) {
        // A table gives one string for each row, with the columns repeated in front, so two tables
        // of one row describe like one table of two rows with the same columns. A table without
        // rows adds nothing.
        if (const auto* table = std::get_if<FlowTable>(&block)) {
            QString columns;
            for (const TableColumn& c : table->columns)
                columns += QStringLiteral("%1%2%3,").arg(number(c.width)).arg(int(c.alignment)).arg(c.marks);
            for (const FlowRow& row : table->rows) {
                // -1 stands for a row without a background. The colour is widened to qint64 first,
                // so that both arms of the choice are signed and -1 stays apart from the colours
                // used here.
                QString cells = columns + QStringLiteral(" bg %1:").arg(row.background ? qint64(*row.background) : -1);
                for (const FlowCell& cell : row.cells)
                    cells += QStringLiteral("%1/%2/%3|").arg(cell.text).arg(cell.font).arg(cell.colour);
                out << cells;
            }
        } else if (const auto* text = std::get_if<FlowText>(&block)) {
            out << QStringLiteral("text %1 %2 %3").arg(text->text).arg(text->font).arg(text->colour);
        } else if (const auto* rich = std::get_if<FlowRichText>(&block)) {
            out << QStringLiteral("rich ") + rich->plainText;
        } else {
            out << QStringLiteral("break");
        }
    }
    return out;
}

// Items of every kind, with coordinates a float holds and ones it does not.
std::vector<PageItem> everyKind()
{
    // The tests rely on the order of this list: index 1 is a text that gets replaced, index 3 the
    // line that is read on its own. Font number 70000 does not fit in 16 bits, and the text beside
    // it is empty.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    auto document = std::make_shared<QTextDocument>(QStringLiteral("rikas"));
    return {
        TextItem{QPointF(1440, 850.49999999999989), QStringLiteral("Päiväkirja – sivu 1"), 0, Black},
        TextItem{QPointF(3251.578125, 2000), QStringLiteral("1 234,56"), 3, RgbColour(0x0000FF)},
        TextItem{QPointF(0.1, 1e-7), QString(), 70000, White},
        LineItem{QPointF(0, 0.3), QPointF(9000.5, 0.3), PenSpec{2, 0.7, RgbColour(0x123456)}},
        RectItem{QRectF(10, 20, 30.25, 1 / 3.0), PenSpec{5, 0, Black}, BrushSpec{0, RgbColour(0xC0C0C0)}},
        RectItem{QRectF(-5, -6, 7, 8), PenSpec{0, 10, Black}, BrushSpec{1, Black}},
        PictureItem{QRectF(100, 200, 300, 400), picture},
        RichTextItem{document, QRectF(0, 0, 100, 100), QPointF(5, 6.000001), {{QRectF(1, 2, 3, 4), QStringLiteral("rikas")}}},
    };
}

// Describes the plain vector, so the expected strings are made without going through PageItems.
QStringList describe(const std::vector<PageItem>& items)
{
    QStringList out;
    for (const PageItem& item : items)
        out << describe(item);
    return out;
}

TEST(PackedPages, ItemsOfEveryKindReadBackTheSameInMemoryAndFromTheFile)
{
    const std::vector<PageItem> items = everyKind();
    const QStringList expected = describe(items);
    // With a budget of 0 nothing may stay in memory and the page goes to the file. The cast is
    // needed because both values of the list must have the same type.
    for (const qint64 budget : {PackStore::DefaultMemoryBudget, qint64(0)}) {
        PackStore store(budget);
        PageItems page;
        for (const PageItem& item : items)
            page.push_back(item);
        page.pack(store);
        ASSERT_TRUE(page.isPacked());
        // Holds both ways: the zero budget must leave no bytes in memory, and the default one must
        // leave some, so each round is known to test the storage it is meant for.
        EXPECT_EQ(store.bytesInMemory() == 0, budget == 0) << budget;
        EXPECT_EQ(page.size(), items.size());
        EXPECT_EQ(describe(page), expected) << budget;
        // Reads a single item out of the packed page by its index, apart from the walk over all of
        // them.
        EXPECT_EQ(describe(page[3]), expected[3]);

        // Changing a packed page unpacks it; the rest stays as it was.
        page.replace(1, TextItem{QPointF(1, 2), QStringLiteral("uusi"), 1, Black});
        page.push_back(LineItem{QPointF(0, 0), QPointF(1, 1), PenSpec{}});
        EXPECT_FALSE(page.isPacked());
        // A copy, since the second round needs the untouched list. Replacing keeps the count and
        // the push adds one, so eight items become nine.
        QStringList changed = expected;
        changed[1] = describe(TextItem{QPointF(1, 2), QStringLiteral("uusi"), 1, Black});
        changed << describe(LineItem{QPointF(0, 0), QPointF(1, 1), PenSpec{}});
        EXPECT_EQ(describe(page), changed);
    }
}

TEST(PackedPages, TheFlowReadsBackBlockForBlockAcrossChunksAndTheFile)
{
    const std::vector<TableColumn> columns{{1000, CellAlignment::Right, QStringLiteral("*")}, {3000, CellAlignment::Left, {}}};
    const std::vector<TableColumn> others{{500, CellAlignment::Centre, {}}};
    std::vector<FlowBlock> blocks;
    blocks.push_back(FlowText{QStringLiteral("Otsikko"), 1, RgbColour(0xFF)});
    // Enough rows for several chunks; the columns change now and then.
    for (int i = 0; i < 4000; ++i) {
        // Rows 0, 7, 14 and so on get a background and the others have none, so both forms stand
        // side by side.
        FlowRow row{{FlowCell{QString::number(i), 0, Black}, FlowCell{QStringLiteral("Myyntilasku %1").arg(i), 2, White}}, {}};
        if (i % 7 == 0)
            row.background = RgbColour(0xE0E0E0);
        // Rows 499, 999 and on to 3999 use the other columns, eight in all. Those have one column
        // while the row has two cells, and both cells must come back.
        blocks.push_back(FlowTable{i % 500 == 499 ? others : columns, {row}});
    }
    blocks.push_back(FlowPageBreak{});
    blocks.push_back(FlowRichText{QStringLiteral("<p>rikas</p>"), QStringLiteral("rikas")});
    // A table with no rows leaves no string in the description; only the count of blocks below
    // shows that it was kept.
    blocks.push_back(FlowTable{columns, {}});

    QStringList expected;  // each block on its own
    for (const FlowBlock& block : blocks) {
        DocumentFlow one;
        one.push_back(block);
        // A flow of one block has no neighbours to be mixed up with, so joining these strings
        // gives what the long flow must describe.
        expected << describe(one);
    }
    for (const qint64 budget : {PackStore::DefaultMemoryBudget, qint64(0)}) {
        DocumentFlow flow(std::make_shared<PackStore>(budget));
        for (const FlowBlock& block : blocks)
            flow.push_back(block);
        EXPECT_EQ(flow.size(), blocks.size());
        EXPECT_EQ(describe(flow), expected) << budget;
    }
}

// A long table with a page number in every header, a row background given after its page was
// finished and a text put onto an early page at the end: the same pages, items and flow whether
// the finished pages stay in memory or go to the file.
std::shared_ptr<const PrintDocument> longDocument(qint64 budget)
{
    PrintSurface surface;
    // The budget is set before startDocument, so it holds for the whole document.
    surface.memoryBudget = budget;
    surface.header = QStringLiteral("Pääkirja\r\nsivu %d");
    surface.pageBorder = 1;
    surface.beforeTableCell = [](TableCellEvent& event) {
        if (event.row == 200 && event.column == 1)
            event.setRowBackground(1, RgbColour(0x00FFFF));
    };
    surface.startDocument();
    TableData table;
    table.columns = {{1000, CellAlignment::Right, {}}, {1400, CellAlignment::Left, {}}, {3000, CellAlignment::Left, {}},
                     {1500, CellAlignment::Right, {}}};
    table.rows.push_back({QStringLiteral("Nro"), QStringLiteral("Pvm"), QStringLiteral("Selite"), QStringLiteral("Debet")});
    // The amount is made of two parts, the second padded to two digits: row 5 reads 35,05 and row
    // 3000 reads 21000,00.
    for (int i = 1; i <= 3000; ++i)
        table.rows.push_back({QString::number(i), QStringLiteral("15.03.2026"), QStringLiteral("Myyntilasku %1").arg(i),
                              QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'))});
    surface.table(table, TableOptions{1});
    surface.drawLine(0, surface.currentY, 5000, surface.currentY);
    surface.textColour = RgbColour(0x0000FF);
    surface.printText(QStringLiteral("Loppusaldot"));
    surface.endDocument();
    // The number of pages is known only after endDocument, so the text that states it is put onto
    // page 2 afterwards. The print position is set by hand because it still stands where the last
    // page ended.
    surface.beginOverlay(2);
    surface.currentX = 100;
    surface.currentY = 100;
    surface.printText(QStringLiteral("sivuja %1").arg(surface.pageCount()));
    surface.endOverlay();
    // The surface ends here, so the caller reads the pages through the document alone.
    return surface.document();
}

TEST(PackedPages, ALongDocumentReadsBackTheSameFromMemoryAndFromTheFile)
{
    const auto inMemory = longDocument(PackStore::DefaultMemoryBudget);
    const auto inFile = longDocument(0);
    // Also makes sure that index 5 below exists and that the table is long enough to spread over
    // many pages.
    ASSERT_GT(inMemory->pageCount(), 40);
    ASSERT_EQ(inFile->pageCount(), inMemory->pageCount());
    EXPECT_TRUE(inMemory->pages()[5].items.isPacked());
    for (int p = 1; p <= inMemory->pageCount(); ++p) {
        ASSERT_EQ(describe(inFile->pages()[size_t(p - 1)].items), describe(inMemory->pages()[size_t(p - 1)].items)) << p;
        const QStringList texts = inFile->pageTexts(p);
        // The list is searched for a whole entry, so "sivu 4" is not satisfied by "sivu 40". The
        // header's second line has to be an entry of its own.
        EXPECT_TRUE(texts.contains(QStringLiteral("sivu %1").arg(p))) << p;
        EXPECT_EQ(texts.count(QStringLiteral("Nro")), 1) << "the heading repeated on page " << p;
    }
    EXPECT_EQ(describe(inFile->flow()), describe(inMemory->flow()));
    EXPECT_TRUE(inFile->pageTexts(inFile->pageCount()).contains(QStringLiteral("Loppusaldot")));
    EXPECT_TRUE(inFile->pageTexts(2).contains(QStringLiteral("sivuja %1").arg(inFile->pageCount())));
    EXPECT_EQ(inFile->findText(QStringLiteral("Myyntilasku 2999"))->page, inMemory->findText(QStringLiteral("Myyntilasku 2999"))->page);

    // Row 1's background, given pages after the first, fills the heading on page 1.
    const auto background = [](const PrintDocument& d) {
        // Takes the first rectangle with brush style 0, the filled one, which passes over the page
        // border. Black comes back when there is none, so a lost background fails the check below.
        for (const PageItem& item : d.pages()[0].items)
            if (const auto* r = std::get_if<RectItem>(&item); r && r->brush.style == 0)
                return r->brush.colour;
        return RgbColour(Black);
    };
    EXPECT_EQ(background(*inFile), RgbColour(0x00FFFF));
}

}  // namespace
