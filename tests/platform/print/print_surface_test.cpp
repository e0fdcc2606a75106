/*
 * Lays out small documents on a PrintSurface and checks where their texts, lines and rectangles
 * stand on the finished pages. A typical test sets its options and handlers, calls startDocument,
 * prints, calls endDocument and then reads the pages through document(). Helpers turn a page's
 * items into a list of placed texts, in the order the page holds them. Many expected places are
 * worked out from the margins and the font metrics, so they follow the font in use.
 */
#include "platform/print/PrintSurface.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

// The texts of a page with where they stand.
struct PlacedText {
    QString text;
    // The top left corner of the text, not its baseline.
    QPointF at;
    // A number to look up with the document's font(), not a style in itself.
    int font;
};

// Pages count from 1 here and from 0 in pages(). Other kinds of item are skipped, rich text among
// them, and the order of the page is kept: tests that take front() rely on it.
std::vector<PlacedText> textsOf(const PrintDocument& document, int page)
{
    std::vector<PlacedText> texts;
    for (const PageItem& item : document.pages()[size_t(page - 1)].items)
        if (const auto* t = std::get_if<TextItem>(&item))
            texts.push_back({t->text, t->topLeft, t->font});
    return texts;
}

// Compares the whole text, so a trailing space counts, and gives the first match in page order or
// null.
const PlacedText* find(const std::vector<PlacedText>& texts, const QString& text)
{
    for (const PlacedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// The height of a one-line table row too: rows have no padding above or below the text.
double lineHeight(const FontStyle& font = FontStyle{})
{
    return fontMetrics(font).lineSpacing();
}

// Rows a page holds between the default margins.
int rowsPerPage(const PrintSurface& surface)
{
    // The cast cuts the fraction off: room for 60.7 lines holds 60 rows.
    return int((surface.pageHeight() - surface.margins.bottom - surface.margins.top) / lineHeight());
}

// The part before the first semicolon gives the column widths, with > for right alignment; after
// it each row ends with a semicolon and | parts its cells. For two rows this gives
// "1000|>2000;Tili|Saldo;Rivi 1|1,00;Rivi 2|2,00;".
QString reportTable(int rows)
{
    QString table = QStringLiteral("1000|>2000;Tili|Saldo;");
    for (int i = 1; i <= rows; ++i)
        table += QStringLiteral("Rivi %1|%2,00;").arg(i).arg(i);
    return table;
}

// The data rows "Rivi n" in the order the pages hold them.
QStringList dataRows(const PrintDocument& document)
{
    // Also used for the lines of one tall cell, since each printed line is a text item of its own.
    QStringList rows;
    for (int p = 1; p <= document.pageCount(); ++p)
        for (const PlacedText& t : textsOf(document, p))
            if (t.text.startsWith(QStringLiteral("Rivi ")))
                rows << t.text;
    return rows;
}

}  // namespace

TEST(PrintSurface, TableBreaksOntoThreePagesAndRepeatsItsHeading)
{
    PrintSurface surface;
    surface.startDocument();
    const int perPage = rowsPerPage(surface);
    // Two and a half pages of rows, which still fit on three once each page gives a line to the
    // heading: with 60 lines a page, 150 rows fall as 59, 59 and 32.
    const int rows = perPage * 5 / 2;
    ASSERT_EQ(surface.table(reportTable(rows), TableOptions{1}), 0);
    surface.endDocument();
    const PrintDocument& document = *surface.document();
    ASSERT_EQ(document.pageCount(), 3);

    QStringList expected;
    for (int i = 1; i <= rows; ++i)
        expected << QStringLiteral("Rivi %1").arg(i);
    EXPECT_EQ(dataRows(document), expected) << "every row once, in order";

    for (int p = 1; p <= 3; ++p) {
        const auto texts = textsOf(document, p);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().text, QStringLiteral("Tili")) << "page " << p;
        // The heading stands right at the top margin, on the pages where it is repeated as well as
        // on the first.
        EXPECT_DOUBLE_EQ(texts.front().at.y(), surface.margins.top);
        // The small slack takes up rounding, as the positions are sums of many line heights.
        for (const PlacedText& t : texts)
            EXPECT_LE(t.at.y() + lineHeight(), surface.pageHeight() - surface.margins.bottom + 0.01);
    }
    // The first data row of page 2 follows the repeated heading directly.
    const PlacedText* first = find(textsOf(document, 2), QStringLiteral("Rivi %1").arg(perPage));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->at.y(), surface.margins.top + lineHeight());
}

TEST(PrintSurface, PageHandlerRunsOnEveryPageAndMayPrintATableInsideTheBrokenTable)
{
    PrintSurface surface;
    QList<int> pagesStarted;
    QList<int> headingCellRows;
    // Runs in the middle of the outer table when a page breaks, so the table call below is nested
    // in the one still being laid out. Page 1 is left out because the outer table brings its own
    // heading there.
    surface.pageStarted = [&] {
        pagesStarted << surface.currentPage();
        if (surface.currentPage() > 1)
            surface.table(QStringLiteral("3000|>2000;Tili (jatkuu)|Saldo;"));
    };
    // Called for the cells of both tables. The prefix matches "Tili" and "Tili (jatkuu)" alike.
    surface.beforeTableCell = [&](TableCellEvent& cell) {
        if (cell.text.startsWith(QStringLiteral("Tili")))
            headingCellRows << cell.row;
    };
    surface.startDocument();
    const int rows = rowsPerPage(surface) * 5 / 2;
    // No TableOptions, so the heading row is not repeated and the later pages get theirs from the
    // handler alone.
    surface.table(reportTable(rows));
    surface.endDocument();

    const PrintDocument& document = *surface.document();
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(pagesStarted, (QList<int>{1, 2, 3}));
    // One heading from the outer table and one from each nested table on pages 2 and 3. Each is
    // row 1, so a nested table counts its own rows, and the size check below shows that the outer
    // one loses none.
    EXPECT_EQ(headingCellRows, (QList<int>{1, 1, 1}));
    EXPECT_EQ(dataRows(document).size(), rows);
    for (int p = 2; p <= 3; ++p)
        EXPECT_EQ(textsOf(document, p).front().text, QStringLiteral("Tili (jatkuu)")) << "page " << p;
}

TEST(PrintSurface, HeaderShowsPageNumbersAtItsTabStop)
{
    PrintSurface surface;
    // The header is RTF: tx sets a tab stop at 7371 twips, fs20 means 20 half-points and so size
    // 10, and 'e4 is the letter ä. The page number takes the place of %d.
    surface.header = QStringLiteral("{\\plain\\tx7371\\b\\fs20 Yritys Oy\\b \\tab Ajopvm:1.2.2026\\line"
                                    "\\b P\\'e4iv\\'e4kirja\\b \\tab Sivu %d \\line}");
    surface.footer = QStringLiteral("Alaviite %d");
    surface.startDocument();
    surface.newPage();
    surface.margins.top = 2000;  // a page takes the margins in force when it is finished
    surface.newPage();
    surface.endDocument();
    const PrintDocument& document = *surface.document();
    ASSERT_EQ(document.pageCount(), 3);

    for (int p = 1; p <= 3; ++p) {
        const auto texts = textsOf(document, p);
        const PlacedText* company = find(texts, QStringLiteral("Yritys Oy"));
        const PlacedText* runDate = find(texts, QStringLiteral("Ajopvm:1.2.2026"));
        const PlacedText* title = find(texts, QStringLiteral("Päiväkirja"));
        // The space at the end belongs to the text: it stands between %d and the line command in
        // the header.
        const PlacedText* number = find(texts, QStringLiteral("Sivu %1 ").arg(p));
        const PlacedText* footer = find(texts, QStringLiteral("Alaviite %1").arg(p));
        // All five must be there before they are used below; ASSERT leaves the test at the first
        // page where one is missing.
        ASSERT_TRUE(company && runDate && title && number && footer) << "page " << p;
        EXPECT_DOUBLE_EQ(company->at.x(), surface.margins.left);
        EXPECT_DOUBLE_EQ(title->at.x(), surface.margins.left);
        // The tab stop is measured from the left margin, not from the edge of the paper.
        EXPECT_DOUBLE_EQ(runDate->at.x(), surface.margins.left + 7371);
        EXPECT_DOUBLE_EQ(number->at.x(), surface.margins.left + 7371);
        EXPECT_DOUBLE_EQ(number->at.y(), title->at.y());
        EXPECT_GT(title->at.y(), company->at.y());
        // Page 1 was finished before the margin changed and keeps 1440. Page 2 was already open at
        // the change, yet it takes 2000, as does page 3.
        const double top = p >= 2 ? 2000 : 1440;
        EXPECT_LE(title->at.y() + lineHeight(document.font(title->font)), top) << "the header stays in the top margin";
        EXPECT_TRUE(document.font(title->font).bold);
        EXPECT_DOUBLE_EQ(document.font(title->font).size, 10);
        EXPECT_GE(footer->at.y(), surface.pageHeight() - surface.margins.bottom);
    }
}

TEST(PrintSurface, CellsWrapWithinTheirColumnAndAlign)
{
    PrintSurface surface;
    surface.startDocument();
    surface.currentY = 3000;
    // No sign means left, > right and ^ centre. The columns begin 0, 0, 2000 and 3000 from the
    // left margin, so the centred one, 1500 wide, has its middle at 3750.
    surface.table(QStringLiteral("|>2000|1000|^1500;|12,50|yksi kaksi kolme neljä viisi kuusi|keski;|seuraava;"));
    surface.endDocument();
    const auto texts = textsOf(*surface.document(), 1);
    const QFontMetricsF& metrics = fontMetrics(FontStyle{});
    const double left = surface.margins.left;  // the empty first column is 0 wide

    const PlacedText* amount = find(texts, QStringLiteral("12,50"));
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(amount->at.x() + metrics.horizontalAdvance(amount->text), left + 2000 - CellPadding, 0.01);
    EXPECT_DOUBLE_EQ(amount->at.y(), 3000);

    const PlacedText* centred = find(texts, QStringLiteral("keski"));
    ASSERT_NE(centred, nullptr);
    EXPECT_NEAR(centred->at.x() + metrics.horizontalAdvance(centred->text) / 2, left + 3000 + 750, 0.01);

    std::vector<PlacedText> wrapped;
    // Only the left-aligned column begins its texts at this x, so the exact comparison picks out
    // the lines of the wrapped cell.
    for (const PlacedText& t : texts)
        if (t.at.x() == left + 2000 + CellPadding)
            wrapped.push_back(t);
    // With a single line the checks below would prove nothing about wrapping.
    ASSERT_GE(wrapped.size(), 2u);
    QStringList words;
    for (size_t i = 0; i < wrapped.size(); ++i) {
        EXPECT_DOUBLE_EQ(wrapped[i].at.y(), 3000 + double(i) * lineHeight());
        EXPECT_LE(metrics.horizontalAdvance(wrapped[i].text), 1000 - 2 * CellPadding);
        words << wrapped[i].text;
    }
    // Joining with single spaces gives the cell's text back, so lines break at spaces and no word
    // is lost or cut.
    EXPECT_EQ(words.join(u' '), QStringLiteral("yksi kaksi kolme neljä viisi kuusi"));

    const PlacedText* next = find(texts, QStringLiteral("seuraava"));
    ASSERT_NE(next, nullptr);
    EXPECT_DOUBLE_EQ(next->at.y(), 3000 + double(wrapped.size()) * lineHeight()) << "the tallest cell sets the row";
    // After a table the print position is just below its last row.
    EXPECT_DOUBLE_EQ(surface.currentY, next->at.y() + lineHeight());
}

TEST(PrintSurface, CellHandlerSeesEachCellAndChangesItsLook)
{
    PrintSurface surface;
    QStringList seen;
    surface.beforeTableCell = [&](TableCellEvent& cell) {
        // Written down before the handler changes anything, so the list holds the cell texts as
        // they were given.
        seen << QStringLiteral("%1,%2:%3:%4").arg(cell.row).arg(cell.column).arg(cell.text).arg(cell.columnWidth);
        if (cell.text.startsWith(QStringLiteral("<b>"))) {
            // Cuts the three characters of the mark, so the page shows "Otsikko" alone.
            cell.text = cell.text.mid(3);
            cell.format.bold = true;  // this cell only
        }
        if (cell.text == QStringLiteral("kursiivi"))
            cell.surface.font.italic = true;  // the running font, for the later cells too
        if (cell.text == QStringLiteral("<viiva>")) {
            cell.text.clear();
            // While the handler runs, currentY is the top of the cell's row, which puts the line
            // at the upper edge of row 3.
            cell.surface.drawLine(0, cell.surface.currentY, 5000, cell.surface.currentY);
        }
        if (cell.text == QStringLiteral("tausta"))
            cell.setRowBackground(1, 0x00FFFF);
    };
    surface.startDocument();
    surface.table(QStringLiteral("1000|1500;<b>Otsikko|kursiivi;jälkeen|tausta;<viiva>;"));
    surface.endDocument();
    const PrintDocument& document = *surface.document();

    // Rows and columns count from 1. Row 3 was given one cell, yet the handler is called for its
    // second column too, with an empty text.
    EXPECT_EQ(seen, (QStringList{"1,1:<b>Otsikko:1000", "1,2:kursiivi:1500", "2,1:jälkeen:1000", "2,2:tausta:1500",
                                 "3,1:<viiva>:1000", "3,2::1500"}));
    const auto texts = textsOf(document, 1);
    const FontStyle& heading = document.font(find(texts, QStringLiteral("Otsikko"))->font);
    EXPECT_TRUE(heading.bold);
    // The italic font was set at the next cell, after this one was handled, so it does not reach
    // back.
    EXPECT_FALSE(heading.italic);
    EXPECT_FALSE(document.font(find(texts, QStringLiteral("kursiivi"))->font).bold);
    EXPECT_TRUE(document.font(find(texts, QStringLiteral("kursiivi"))->font).italic);
    EXPECT_TRUE(document.font(find(texts, QStringLiteral("jälkeen"))->font).italic);

    const double top = surface.margins.top;
    bool lineAtRowThree = false;
    bool rowOneFilled = false;
    for (const PageItem& item : document.pages()[0].items) {
        if (const auto* line = std::get_if<LineItem>(&item))
            lineAtRowThree = line->from.y() == top + 2 * lineHeight();
        // The fill covers the whole row: 2500 is the two columns, 1000 and 1500, together.
        if (const auto* rect = std::get_if<RectItem>(&item))
            rowOneFilled = rect->brush.style == 0 && rect->brush.colour == 0x00FFFF && rect->rect.top() == top
                           && rect->rect.height() == lineHeight() && rect->rect.width() == 2500;
    }
    EXPECT_TRUE(lineAtRowThree);
    EXPECT_TRUE(rowOneFilled) << "a later row colours row 1";
}

TEST(PrintSurface, DrawingOfACellMovesWithItsRowToTheNextPage)
{
    PrintSurface surface;
    surface.beforeTableCell = [](TableCellEvent& cell) {
        if (cell.text == QStringLiteral("viiva"))
            cell.surface.drawLine(0, cell.surface.currentY, 5000, cell.surface.currentY);
    };
    surface.startDocument();
    surface.printText(QStringLiteral("alku"));
    // Leaves half a line above the bottom margin, so the row does not fit and has to move.
    surface.currentY = surface.pageHeight() - surface.margins.bottom - lineHeight() / 2;
    surface.table(QStringLiteral("1000;viiva;"));
    surface.endDocument();
    const PrintDocument& document = *surface.document();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pages()[0].items.size(), 1u) << "only the text printed before the table";
    ASSERT_EQ(document.pages()[1].items.size(), 3u);  // row 1's background slot, the line, the text
    // std::get throws if the third item is not a line, so this also holds the order of the items
    // on the page.
    const LineItem line = std::get<LineItem>(document.pages()[1].items[2]);
    EXPECT_DOUBLE_EQ(line.from.y(), surface.margins.top);
}

TEST(PrintSurface, ARowTallerThanAPageGoesOnOverThePagesWithItsHeadingRepeated)
{
    PrintSurface surface;
    int pages = 0;
    surface.pageStarted = [&] { ++pages; };
    surface.startDocument();
    surface.printText(QStringLiteral("alku"));
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Rivi %1").arg(i);
    // The 120 lines make up one cell, so a single row has to be split between pages, not moved
    // whole to the next one.
    surface.table(TableData{{{3000, CellAlignment::Left, {}}, {1500, CellAlignment::Right, {}}},
                            {{QStringLiteral("Otsikko"), QStringLiteral("Summa")},
                             {lines.join(u'\n'), QStringLiteral("1,00")}}},
                  TableOptions{1});
    surface.table(QStringLiteral("1000;loppu;"));
    surface.endDocument();
    const PrintDocument& document = *surface.document();
    EXPECT_EQ(dataRows(document), lines) << "every line once, in order";
    // 120 divided by the lines left under the heading, rounded up: with 61 lines a page, 179 / 60
    // gives 2. It is a lower bound, since the text before the table takes room as well.
    const int needed = (120 + rowsPerPage(surface) - 2) / (rowsPerPage(surface) - 1);
    EXPECT_GE(document.pageCount(), needed);
    EXPECT_EQ(pages, document.pageCount());
    for (int p = 1; p <= document.pageCount(); ++p) {
        const auto texts = textsOf(document, p);
        for (const PlacedText& t : texts) {
            EXPECT_LE(t.at.y() + lineHeight(), surface.pageHeight() - surface.margins.bottom + 0.5)
                << t.text.toStdString() << " below the bottom margin on page " << p;
        }
        // The last page is left out because it may hold nothing but the small table that follows.
        if (p > 1 && p < document.pageCount()) {
            EXPECT_TRUE(find(texts, QStringLiteral("Otsikko"))) << "heading repeated on page " << p;
        }
    }
    EXPECT_TRUE(find(textsOf(document, document.pageCount()), QStringLiteral("loppu")));
    EXPECT_TRUE(find(textsOf(document, 1), QStringLiteral("Summa")));
}

TEST(PrintSurface, CellsGivenAsAListMayHoldTheTableStringSeparators)
{
    PrintSurface surface;
    surface.startDocument();
    // The cells are passed one by one and not parsed, so | and ; stay plain characters.
    TableData table{{{3000, CellAlignment::Left, {}}, {3000, CellAlignment::Left, {}}, {1000, CellAlignment::Left, {}}},
                    {{"Selite a|b", "Nimi; toinen", "3"}}};
    surface.table(table);
    surface.endDocument();
    const auto texts = textsOf(*surface.document(), 1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Selite a|b"));
    EXPECT_EQ(texts[1].text, QStringLiteral("Nimi; toinen"));
    EXPECT_EQ(texts[2].text, QStringLiteral("3"));
    // Two columns of 3000 come before it. If the | had split the first cell, the third text would
    // be another one.
    EXPECT_DOUBLE_EQ(texts[2].at.x(), surface.margins.left + 6000 + CellPadding);
}

TEST(PrintSurface, TextPrintsAtThePrintPosition)
{
    PrintSurface surface;
    // Without a started document printing sets error 1 and a table returns -1. startDocument sets
    // the error back to 0.
    surface.printText(QStringLiteral("ei asiakirjaa"));
    EXPECT_EQ(surface.error(), 1);
    EXPECT_EQ(surface.table(QStringLiteral("1000;x;")), -1);

    surface.startDocument();
    EXPECT_EQ(surface.error(), 0);
    surface.currentX = 2268;
    surface.currentY = 5670;
    surface.font.size = 12;
    surface.textColour = 0x0000FF;
    surface.printText(QStringLiteral("Ensimmäinen\r\nToinen"));
    const FontStyle font{QStringLiteral("Arial"), 12};
    // The position stays on the last printed line, not below it: two lines move it down by one
    // line height, and x ends right after "Toinen".
    EXPECT_DOUBLE_EQ(surface.currentY, 5670 + lineHeight(font));
    EXPECT_NEAR(surface.currentX, 2268 + fontMetrics(font).horizontalAdvance(QStringLiteral("Toinen")), 0.01);
    EXPECT_EQ(surface.measureText(QStringLiteral("a\r\nb")).height(), 2 * lineHeight(font));
    surface.endDocument();

    const auto texts = textsOf(*surface.document(), 1);
    // The text refused before startDocument has not been kept for the page.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at, QPointF(2268, 5670));
    // The second line starts at the x where printing began, not at the left margin.
    EXPECT_EQ(texts[1].at, QPointF(2268, 5670 + lineHeight(font)));
    EXPECT_EQ(std::get<TextItem>(surface.document()->pages()[0].items[0]).colour, 0x0000FFu);
}

TEST(PrintSurface, ParagraphsBreakPagesAndTheSearchFindsTheirText)
{
    PrintSurface surface;
    surface.startDocument();
    QString long_;
    for (int i = 0; i < 900; ++i)
        long_ += QStringLiteral("sana%1 ").arg(i);
    surface.paragraph(long_);
    QTextDocument rich;
    QString html;
    for (int i = 0; i < 80; ++i)
        html += QStringLiteral("<p><b>Kappale %1</b> tekstiä</p>").arg(i);
    rich.setHtml(html);
    surface.richParagraph(rich);
    surface.endDocument();
    const PrintDocument& document = *surface.document();
    ASSERT_GE(document.pageCount(), 3);

    // The search ignores case, as the paragraph has this word in small letters. It is the last of
    // 900, so its page shows that the paragraph ran past page 1.
    const std::optional<TextHit> word = document.findText(QStringLiteral("SANA899"));
    ASSERT_TRUE(word);
    EXPECT_GE(word->page, 2);
    EXPECT_GT(word->rect.width(), 0);
    const std::optional<TextHit> rich79 = document.findText(QStringLiteral("kappale 79"));
    ASSERT_TRUE(rich79);
    // The last rich paragraph must be on the last page. Its words run from bold into plain text,
    // and the search finds them across that change.
    EXPECT_EQ(rich79->page, document.pageCount());
    EXPECT_FALSE(document.findText(QStringLiteral("puuttuu")));
    for (const PlacedText& t : textsOf(document, 1))
        EXPECT_LE(t.at.x() + fontMetrics(FontStyle{}).horizontalAdvance(t.text),
                  surface.pageWidth() - surface.margins.right + 0.01);
    // Each page holds a slice of the rich text: source is the part of it shown and topLeft its
    // place on the page, so their sum is the lower edge.
    for (const PageItem& item : document.pages()[size_t(rich79->page - 1)].items)
        if (const auto* slice = std::get_if<RichTextItem>(&item)) {
            EXPECT_LE(slice->topLeft.y() + slice->source.height(), surface.pageHeight() - surface.margins.bottom + 0.01);
        }
}

TEST(PrintSurface, OverlayDrawsOnAFinishedPage)
{
    PrintSurface surface;
    surface.startDocument();
    surface.printText(QStringLiteral("eka"));
    surface.newPage();
    surface.printText(QStringLiteral("toka"));
    surface.endDocument();
    const std::optional<TextHit> hit = surface.document()->findText(QStringLiteral("eka"));
    ASSERT_TRUE(hit);
    // Counted before the overlay, which must add one item to this page and leave the other alone.
    const size_t before = surface.document()->pages()[0].items.size();
    // The page of a hit counts from 1, as beginOverlay expects. The rectangle of the hit can be
    // drawn as it is, since both use the page's coordinates.
    surface.beginOverlay(hit->page);
    surface.pen.colour = 200;
    surface.brush.style = 1;
    surface.drawRectangle(hit->rect);
    surface.endOverlay();
    EXPECT_EQ(surface.document()->pages()[0].items.size(), before + 1);
    EXPECT_EQ(surface.document()->pages()[1].items.size(), 1u);
}

TEST(PrintSurface, BordersFrameCellsAndPages)
{
    PrintSurface surface;
    surface.tableBorder = 1;
    surface.pageBorder = 1;
    surface.startDocument();
    surface.table(QStringLiteral(" 0|1000|2000;|a|b;"));
    surface.endDocument();
    std::vector<QRectF> frames;
    for (const PageItem& item : surface.document()->pages()[0].items)
        if (const auto* rect = std::get_if<RectItem>(&item))
            if (rect->pen.style == 0 && rect->brush.style == 1)
                frames.push_back(rect->rect);
    const double left = surface.margins.left;
    const double top = surface.margins.top;
    ASSERT_EQ(frames.size(), 3u) << "two cells (the empty offset column has no width) and the page";
    // The cell frames come in column order and the page frame last, so the indexes depend on that
    // order.
    EXPECT_EQ(frames[0], QRectF(left, top, 1000, lineHeight()));
    EXPECT_EQ(frames[1], QRectF(left + 1000, top, 2000, lineHeight()));
    EXPECT_EQ(frames[2], QRectF(QPointF(left, top), QPointF(surface.pageWidth() - surface.margins.right,
                                                            surface.pageHeight() - surface.margins.bottom)));
}

TEST(PrintSurface, OrientationAndPrintableAreaShapeTheNextPages)
{
    PrintSurface surface;
    // Paper width and height, then the printable width and height. Half the difference is the edge
    // on each side: (11906 - 11506) / 2 is 200 and (16838 - 16238) / 2 is 300.
    surface.setPageGeometry(PageGeometry{11906, 16838, 11506, 16238});
    EXPECT_DOUBLE_EQ(surface.unprintableEdgeX(), 200);
    EXPECT_DOUBLE_EQ(surface.unprintableEdgeY(), 300);
    surface.startDocument();
    // Set while page 1 is open, yet it holds from the next page on: page 1 stays upright, and page
    // 2 has its sides and its origin swapped.
    surface.setOrientation(Orientation::Landscape);
    surface.newPage();
    surface.endDocument();
    const auto& pages = surface.document()->pages();
    EXPECT_EQ(QSizeF(pages[0].width, pages[0].height), QSizeF(11906, 16838));
    EXPECT_EQ(QSizeF(pages[1].width, pages[1].height), QSizeF(16838, 11906));
    EXPECT_EQ(pages[0].origin, QPointF(200, 300));
    EXPECT_EQ(pages[1].origin, QPointF(300, 200));
}
