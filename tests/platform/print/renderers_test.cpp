/*
 * Follows a PrintDocument to each of its outputs: the document is recorded through PrintSurface or
 * put together from page items, then given to writePdf, printPages, renderPageImage or PageView.
 * The PDFs are read back with command-line tools, and where pdftotext is missing a test skips only
 * after the writing itself has been checked. Images are judged by their size and by the colour of
 * chosen pixels. threePages() builds a fresh document at each call, so the tests share no state.
 * Positions are in twips: 1440 to the inch, 20 to the point, and 15 to the pixel at 96 dots per
 * inch.
 */
#include "Pdfteksti.h"
#include "platform/print/PagePainter.h"
#include "platform/print/PageView.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrinterOutput.h"
#include "platform/print/Units.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

// Three pages: a header with the page number, a table, a filled box on page 1.
std::shared_ptr<const PrintDocument> threePages()
{
    PrintSurface surface;
    // The %d is replaced by the number of the page being printed; the PDF test looks for "Sivu 1"
    // and "Sivu 2".
    surface.header = QStringLiteral("Päiväkirja   Sivu %d");
    surface.startDocument();
    // The part before the first semicolon describes the columns, 2000 twips to the left and 1500
    // to the right; the two rows follow.
    surface.table(QStringLiteral("2000|>1500;Tili|Saldo;Käteisvarat|1 234,50;"));
    surface.brush = BrushSpec{0, Black};
    surface.drawRectangle(QRectF(1440, 8000, 1440, 1440));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    surface.drawPicture(red, QRectF(4320, 8000, 1440, 720));
    surface.newPage();
    surface.printText(QStringLiteral("Toinen sivu"));
    // The orientation has to be set before newPage(), so that page 3 is started as landscape; the
    // image test expects it to be 1123 pixels wide and 794 high.
    surface.setOrientation(Orientation::Landscape);
    surface.newPage();
    surface.printText(QStringLiteral("Kolmas sivu vaakana"));
    surface.endDocument();
    return surface.document();
}

}  // namespace

TEST(PdfOutput, WritesEveryPageReadableByPdftotext)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tulostus.pdf"));
    ASSERT_TRUE(writePdf(*threePages(), path, PdfInfo{QStringLiteral("Zelvo-ohjelman tekemä PDF-tiedosto"),
                                                      QStringLiteral("Zelvo")}));
    const std::optional<QString> text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end,
    // which is dropped. A page without text would be dropped too, so the count of three also
    // proves that each page has some.
    const QStringList pages = text->split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    // The run of blanks between the words is matched loosely, because pdftotext chooses their
    // number from the gap on the page, not from the three in the header.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Päiväkirja +Sivu 1"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Käteisvarat")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1 234,50")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Sivu 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Toinen sivu")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Kolmas sivu vaakana")));

    QProcess info;
    // If pdfinfo is missing, the program name is empty, the process does not start and
    // waitForFinished() returns false, so the checks on title and size are passed over.
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (info.waitForFinished(30000)) {
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("Zelvo-ohjelman tekemä PDF-tiedosto"))) << out.toStdString();
        // A4 is 11906 by 16838 twips, which divided by 20 gives 595.3 by 841.9 points; the pattern
        // accepts a height printed as 841 or 842.
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12]")))) << out.toStdString();
    }
}

TEST(PdfOutput, ARowOfHundredTwentyLinesReachesThePdfWhole)
{
    PrintSurface surface;
    surface.startDocument();
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Selitysrivi %1").arg(i);
    // One cell holds all 120 lines, so this single row is taller than a page and has to be split.
    // The heading row above it is expected again on each page it continues on.
    surface.table(TableData{{{4000, CellAlignment::Left, {}}}, {{QStringLiteral("Otsikko")}, {lines.join(u'\n')}}},
                  TableOptions{1});
    surface.endDocument();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pitka.pdf"));
    ASSERT_TRUE(writePdf(*surface.document(), path));
    const auto text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_GE(surface.document()->pageCount(), 3);
    EXPECT_EQ(text->count(QStringLiteral("Otsikko")), surface.document()->pageCount());
    // The word boundaries matter: without them "Selitysrivi 1" would also match 10 to 19 and 100
    // to 120, 32 matches in place of one. A count of exactly one shows that no line was lost or
    // repeated at a page break.
    for (const QString& line : lines)
        EXPECT_EQ(text->count(QRegularExpression(QStringLiteral("\\b") + line + QStringLiteral("\\b"))), 1) << line.toStdString();
}

TEST(PdfOutput, WritesAPageRangeAndRefusesAnEmptyOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sivu.pdf"));
    const auto document = threePages();
    // A range is refused when it runs backwards (3 to 2) or past the last page (4 of 3), and the
    // refusal must come before the file is created.
    EXPECT_FALSE(writePdf(*document, path, {}, 3, 2));
    EXPECT_FALSE(writePdf(*document, path, {}, 1, 4));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(writePdf(*document, path, {}, 2, 2));
    const std::optional<QString> text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text->split(u'\f', Qt::SkipEmptyParts).size(), 1);
    EXPECT_TRUE(text->contains(QStringLiteral("Toinen sivu")));
    // The folder does not exist and is not created on the way, so writing has to report failure.
    EXPECT_FALSE(writePdf(*document, dir.filePath(QStringLiteral("puuttuva/kansio.pdf"))));
}

namespace {

struct PdfWord {
    QString text;
    QRectF box;  // points from the top-left corner of the paper
};

// The words of page 1 with their boxes, by pdftotext; nothing when the tool is not installed.
std::optional<std::vector<PdfWord>> pdfWords(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool is kept apart from a page without words: the first gives nullopt and skips
    // the test, the second gives an empty list and fails it.
    if (tool.isEmpty())
        return std::nullopt;
    QProcess run;
    // Only page 1 is asked for, so words of later pages cannot be mistaken for its own; the last
    // dash sends the result to standard output.
    run.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), pdf, QStringLiteral("-")});
    run.waitForFinished(30000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Captures 1 to 4 are the corners and 5 is the word. The rectangle is built from two corners,
    // so its width is xMax less xMin.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// Gives what the program wrote to standard output. A program that is not installed gives an empty
// string, so a caller that expects some content fails instead of skipping.
QString commandOutput(const QString& program, const QStringList& arguments)
{
    QProcess run;
    run.start(QStandardPaths::findExecutable(program), arguments);
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

}  // namespace

// Texts in several faces land where the layout put them, as wide as the layout measured them,
// with their Finnish letters, in embedded subsets.
TEST(PdfOutput, PlacesEachTextWhereTheLayoutMeasuredIt)
{
    PrintDocument document;
    Page page;
    page.width = 11906;
    page.height = 16838;
    // Item positions count from this origin, not from the paper's corner, so the expected places
    // below add 1134 and 567 to them.
    page.origin = QPointF(1134, 567);
    struct Case {
        QString text;
        FontStyle font;
        QPointF topLeft;
        RgbColour colour;
    } cases[] = {
        {QStringLiteral("Åsa"), {QStringLiteral("Arial"), 10}, {0, 0}, Black},
        {QStringLiteral("Öljylämmitys"), {QStringLiteral("Arial"), 12, true}, {3000, 1000}, 0x0000FF},
        {QStringLiteral("Ääkköset"), {QStringLiteral("Times New Roman"), 9, false, true}, {1500, 2500}, Black},
        {QStringLiteral("Alleviivattu"), {QStringLiteral("Courier New"), 11, false, false, true}, {6000, 4000}, Black},
        {QStringLiteral("1 234,50"), {QStringLiteral("Arial"), 8}, {8000, 6000}, 0x808080},
        {QStringLiteral("Toffeefiilis"), {QStringLiteral("Verdana"), 14}, {500, 9000}, Black},
    };
    // Items carry an index into the fonts of this document, so the fonts must be registered in the
    // same document that later takes the page.
    for (const Case& c : cases)
        page.items.push_back(TextItem{c.topLeft, c.text, document.fontIndex(c.font), c.colour});
    page.items.push_back(LineItem{{0, 7000}, {9000, 7000}, PenSpec{1, 10, Black}});
    page.items.push_back(RectItem{QRectF(0, 7500, 2000, 500), PenSpec{}, BrushSpec{0, 0xCCCCCC}});
    QImage logo(6, 4, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0, 128));
    page.items.push_back(PictureItem{QRectF(3000, 7500, 1440, 720), logo});
    page.items.push_back(PictureItem{QRectF(6000, 7500, 1440, 720), logo});
    document.pages().push_back(std::move(page));
    document.pages().push_back(Page{11906, 16838, {}, {}});
    document.pages().back().items.push_back(TextItem{{0, 0}, QStringLiteral("Toinen"), 0, Black});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paikat.pdf"));
    ASSERT_TRUE(writePdf(document, path));
    const auto words = pdfWords(path);
    if (!words)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const Case& c : cases) {
        // pdftotext breaks text at blanks, so a case is found by its first word: "1 234,50" is
        // found as "1". For the same reason the width is measured below from the word found and
        // not from the whole text.
        const auto found = std::find_if(words->begin(), words->end(),
                                        [&](const PdfWord& w) { return c.text.startsWith(w.text); });
        ASSERT_NE(found, words->end()) << c.text.toStdString();
        const QRectF& box = found->box;
        // For the second case this is (1134 + 3000) / 20 = 206.7 points.
        const double left = (1134 + c.topLeft.x()) / TwipsPerPoint;
        // The item's position is the top of its line, so the ascent is added to reach the
        // baseline. Height is checked only loosely, by the baseline running through the box, while
        // left edge and width must agree within 0.1 point, or 2 twips.
        const double baseline = (567 + c.topLeft.y() + fontMetrics(c.font).ascent()) / TwipsPerPoint;
        const double width = fontMetrics(c.font).horizontalAdvance(found->text) / TwipsPerPoint;
        EXPECT_NEAR(box.left(), left, 0.1) << c.text.toStdString();
        EXPECT_NEAR(box.width(), width, 0.1) << c.text.toStdString();
        EXPECT_LT(box.top(), baseline) << c.text.toStdString();
        EXPECT_GT(box.bottom(), baseline) << c.text.toStdString();
    }
    EXPECT_TRUE(commandOutput(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    const QString fonts = commandOutput(QStringLiteral("pdffonts"), {path});
    // The first two lines of pdffonts are its column titles and a rule. The three times "yes"
    // stand for embedded, subset and mapped to Unicode.
    for (const QString& line : fonts.split(u'\n').mid(2, -1)) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes"))))
                << line.toStdString();
        }
    }
    // The cases use five combinations of family and style, so the bound still holds where two of
    // them fall back to the same font.
    EXPECT_GE(fonts.count(QStringLiteral("CID TrueType")), 4) << fonts.toStdString();
    // The picture drawn twice is stored once, its transparency as a soft mask.
    QStringList imageObjects;
    for (const QString& line : commandOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n').mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        // Keeps type, width, height and colour space, then column 10, the object number. Equal
        // strings therefore mean the same stored object and not just a similar picture. The blank
        // last line has too few columns and is left out.
        if (columns.size() > 10)
            imageObjects << columns.mid(2, 4).join(u' ') + u' ' + columns[10];
    }
    ASSERT_EQ(imageObjects.size(), 4) << imageObjects.join(u'|').toStdString();
    EXPECT_TRUE(imageObjects[0].startsWith(QStringLiteral("image 6 4 rgb ")));
    EXPECT_TRUE(imageObjects[1].startsWith(QStringLiteral("smask 6 4 gray ")));
    EXPECT_EQ(imageObjects[0], imageObjects[2]);
    EXPECT_EQ(imageObjects[1], imageObjects[3]);
}

// What only the painter draws (a hatched box, rich text) still reaches the PDF, with the texts
// beside it.
TEST(PdfOutput, PagesWithHatchesOrRichTextAreDrawnWhole)
{
    PrintSurface surface;
    surface.startDocument();
    surface.printText(QStringLiteral("Ennen ruudutusta"));
    surface.brush = BrushSpec{6, Black};
    surface.drawRectangle(QRectF(1440, 3000, 1440, 1440));
    surface.newPage();
    QTextDocument rich;
    rich.setHtml(QStringLiteral("<p><b>Lihavoitu</b> kappale</p>"));
    surface.richParagraph(rich);
    surface.endDocument();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ruudut.pdf"));
    ASSERT_TRUE(writePdf(*surface.document(), path));
    const std::optional<QString> text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList pages = text->split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    // The words must come back as text, so a page that goes through the painter may not be turned
    // into one large picture.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Ennen ruudutusta")));
    // The match runs from the bold word into the plain one, so the blank between the two pieces
    // has to survive as well.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Lihavoitu kappale")));
}

TEST(PrinterOutput, PrintsThroughAQPrinter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kirjoitin.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Printing into a file lets the test run without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const PageGeometry geometry = pageGeometryOf(printer);
    // The printable width may exceed the paper's by less than one unit, which leaves room for
    // rounding.
    EXPECT_GT(geometry.paperWidth, geometry.printableWidth - 1);
    ASSERT_TRUE(printPages(*threePages(), printer));
    const std::optional<QString> text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList pages = text->split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Käteisvarat")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Kolmas sivu vaakana")));

    // The shown page alone, turned to landscape at print time.
    const QString single = dir.filePath(QStringLiteral("sivu2.pdf"));
    // The same printer object is used again, so the file name must change first or the second job
    // would go into the first file.
    printer.setOutputFileName(single);
    ASSERT_TRUE(printPages(*threePages(), printer, 2, 2, Orientation::Landscape));
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {single});
    if (info.waitForFinished(30000)) {
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << out.toStdString();
        // Width and height are swapped against the portrait page: 841.9 by 595.3 points.
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595")))) << out.toStdString();
    }
}

TEST(PagePainter, RendersAPageImageAtAZoom)
{
    const auto document = threePages();
    const QImage full = renderPageImage(*document, 1, 100);
    EXPECT_EQ(full.size(), QSize(794, 1123));  // A4 at 96 dots per inch
    // Half the zoom makes a pixel 30 twips: 11906 / 30 = 396.9 and 16838 / 30 = 561.3, rounded to
    // 397 and 561.
    EXPECT_EQ(renderPageImage(*document, 1, 50).size(), QSize(397, 561));
    EXPECT_EQ(renderPageImage(*document, 3, 100).size(), QSize(1123, 794));
    // A page number past the last one gives a null image.
    EXPECT_TRUE(renderPageImage(*document, 4, 100).isNull());
    // The black box at 1 inch by 1 inch from the corner, 8000 twips down.
    EXPECT_EQ(full.pixelColor(96 + 48, qRound(8720 / 15.0)), QColor(Qt::black));
    EXPECT_EQ(full.pixelColor(20, 20), QColor(Qt::white));
    // The picture stretched over its box, 3 to 4 inches across and a half inch down.
    EXPECT_EQ(full.pixelColor(3 * 96 + 48, qRound(8360 / 15.0)), QColor(Qt::red));
    // The picture ends at 8720 twips, so 180 twips below its edge the paper must be white again.
    EXPECT_EQ(full.pixelColor(3 * 96 + 48, qRound(8900 / 15.0)), QColor(Qt::white));
}

TEST(PagePainter, EachTextKeepsItsOwnFontAndColourAfterOtherItems)
{
    // A large red text, a small red one, a blue frame, then the large font again in red: the last
    // text must take neither the small font nor the frame's pen.
    PrintDocument document;
    const int large = document.fontIndex(FontStyle{QStringLiteral("Arial"), 40});
    const int small = document.fontIndex(FontStyle{QStringLiteral("Arial"), 8});
    Page page;
    page.width = 11906;
    page.height = 16838;
    // Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red and the
    // frame's 0xFF0000 is blue.
    page.items.push_back(TextItem{QPointF(0, 0), QStringLiteral("HHH"), large, RgbColour(0x0000FF)});
    page.items.push_back(TextItem{QPointF(0, 6000), QStringLiteral("HHH"), small, RgbColour(0x0000FF)});
    page.items.push_back(RectItem{QRectF(5000, 2000, 3000, 1000), PenSpec{0, 30, RgbColour(0xFF0000)}, BrushSpec{1, Black}});
    page.items.push_back(TextItem{QPointF(0, 4000), QStringLiteral("HHH"), large, RgbColour(0x0000FF)});
    document.pages().push_back(page);
    const QImage image = renderPageImage(document, 1, 100);

    // Rows of ink and whether any ink is red or blue, in a band of the page (twips).
    struct Ink {
        int rows = 0;
        bool red = false;
        bool blue = false;
    };
    const auto inkIn = [&image](double top, double bottom) {
        Ink ink;
        for (int y = qRound(top / 15); y < qRound(bottom / 15); ++y) {
            bool inked = false;
            // Stops at 4000 twips, short of the frame that begins at 5000, so blue found here can
            // only come from the text itself.
            for (int x = 0; x < 4000 / 15; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(Qt::white))
                    continue;
                inked = true;
                // The margin of 100 keeps pale, smoothed edge pixels from counting as a colour;
                // they still count as ink.
                ink.red = ink.red || c.red() > c.blue() + 100;
                ink.blue = ink.blue || c.blue() > c.red() + 100;
            }
            ink.rows += inked;
        }
        return ink;
    };
    // Each band is 1500 twips, or 100 rows, high, enough for a 40-point line of about 900 twips.
    const Ink first = inkIn(0, 1500);
    const Ink last = inkIn(4000, 5500);
    const Ink smallText = inkIn(6000, 7500);
    EXPECT_TRUE(first.red);
    EXPECT_TRUE(last.red);
    EXPECT_FALSE(last.blue);
    // The same letters in the same font must cover the same number of rows; had the last text kept
    // the 8-point font, it would cover about a fifth of them.
    EXPECT_EQ(last.rows, first.rows);
    EXPECT_LT(smallText.rows, first.rows / 3);
}

TEST(PageView, UserPagesWithTheKeysAndZoomsTheView)
{
    PageView view;
    view.setDocument(threePages());
    EXPECT_EQ(view.page(), 1);
    QList<int> paged;
    QObject::connect(&view, &PageView::pageChangedByUser, [&](int page) { paged << page; });
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    // On the first page the key must neither move the view nor emit the signal.
    QCoreApplication::sendEvent(&view, &pageUp);
    EXPECT_EQ(view.page(), 1);
    EXPECT_TRUE(paged.isEmpty());
    // sendEvent() delivers at once and does not take the event over, so one object on the stack
    // can be sent three times. The third press finds the last page already shown, which is why
    // only 2 and 3 are reported.
    QCoreApplication::sendEvent(&view, &pageDown);
    QCoreApplication::sendEvent(&view, &pageDown);
    QCoreApplication::sendEvent(&view, &pageDown);
    EXPECT_EQ(view.page(), 3);
    EXPECT_EQ(paged, (QList<int>{2, 3}));

    // Back to a portrait page first, so that both size hints are taken from the same page.
    view.setPage(1);
    const QSize natural = view.sizeHint();
    view.setZoom(50);
    EXPECT_NEAR(view.sizeHint().width(), natural.width() / 2, 1);
    // 1440 twips are one inch, so at half zoom the width is half the logical resolution: 48 pixels
    // at 96 dots per inch.
    EXPECT_EQ(view.pixelRect(QRectF(0, 0, 1440, 1440)).width(), qRound(view.logicalDpiX() / 2.0));
    // grab() makes the widget paint itself although it was never shown, so the drawing code runs
    // here too.
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.size(), view.size());
}
