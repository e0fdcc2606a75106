#include "Pdfteksti.h"
#include "platform/print/PagePainter.h"
#include "platform/print/PageView.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrinterOutput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

// Three pages: a header with the page number, a table, a filled box on page 1.
std::shared_ptr<const PrintDocument> threePages()
{
    PrintSurface surface;
    surface.header = QStringLiteral("Päiväkirja   Sivu %d");
    surface.startDocument();
    surface.table(QStringLiteral("2000|>1500;Tili|Saldo;Käteisvarat|1 234,50;"));
    surface.brush = BrushSpec{0, Black};
    surface.drawRectangle(QRectF(1440, 8000, 1440, 1440));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    surface.drawPicture(red, QRectF(4320, 8000, 1440, 720));
    surface.newPage();
    surface.printText(QStringLiteral("Toinen sivu"));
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
    const QStringList pages = text->split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Päiväkirja +Sivu 1"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Käteisvarat")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1 234,50")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Sivu 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Toinen sivu")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Kolmas sivu vaakana")));

    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (info.waitForFinished(30000)) {
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("Zelvo-ohjelman tekemä PDF-tiedosto"))) << out.toStdString();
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
    for (const QString& line : lines)
        EXPECT_EQ(text->count(QRegularExpression(QStringLiteral("\\b") + line + QStringLiteral("\\b"))), 1) << line.toStdString();
}

TEST(PdfOutput, WritesAPageRangeAndRefusesAnEmptyOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sivu.pdf"));
    const auto document = threePages();
    EXPECT_FALSE(writePdf(*document, path, {}, 3, 2));
    EXPECT_FALSE(writePdf(*document, path, {}, 1, 4));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(writePdf(*document, path, {}, 2, 2));
    const std::optional<QString> text = zelvo::test::PdfTeksti(path);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text->split(u'\f', Qt::SkipEmptyParts).size(), 1);
    EXPECT_TRUE(text->contains(QStringLiteral("Toinen sivu")));
    EXPECT_FALSE(writePdf(*document, dir.filePath(QStringLiteral("puuttuva/kansio.pdf"))));
}

TEST(PrinterOutput, PrintsThroughAQPrinter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kirjoitin.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const PageGeometry geometry = pageGeometryOf(printer);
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
    printer.setOutputFileName(single);
    ASSERT_TRUE(printPages(*threePages(), printer, 2, 2, Orientation::Landscape));
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {single});
    if (info.waitForFinished(30000)) {
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << out.toStdString();
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595")))) << out.toStdString();
    }
}

TEST(PagePainter, RendersAPageImageAtAZoom)
{
    const auto document = threePages();
    const QImage full = renderPageImage(*document, 1, 100);
    EXPECT_EQ(full.size(), QSize(794, 1123));  // A4 at 96 dots per inch
    EXPECT_EQ(renderPageImage(*document, 1, 50).size(), QSize(397, 561));
    EXPECT_EQ(renderPageImage(*document, 3, 100).size(), QSize(1123, 794));
    EXPECT_TRUE(renderPageImage(*document, 4, 100).isNull());
    // The black box at 1 inch by 1 inch from the corner, 8000 twips down.
    EXPECT_EQ(full.pixelColor(96 + 48, qRound(8720 / 15.0)), QColor(Qt::black));
    EXPECT_EQ(full.pixelColor(20, 20), QColor(Qt::white));
    // The picture stretched over its box, 3 to 4 inches across and a half inch down.
    EXPECT_EQ(full.pixelColor(3 * 96 + 48, qRound(8360 / 15.0)), QColor(Qt::red));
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
            for (int x = 0; x < 4000 / 15; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(Qt::white))
                    continue;
                inked = true;
                ink.red = ink.red || c.red() > c.blue() + 100;
                ink.blue = ink.blue || c.blue() > c.red() + 100;
            }
            ink.rows += inked;
        }
        return ink;
    };
    const Ink first = inkIn(0, 1500);
    const Ink last = inkIn(4000, 5500);
    const Ink smallText = inkIn(6000, 7500);
    EXPECT_TRUE(first.red);
    EXPECT_TRUE(last.red);
    EXPECT_FALSE(last.blue);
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
    QCoreApplication::sendEvent(&view, &pageUp);
    EXPECT_EQ(view.page(), 1);
    EXPECT_TRUE(paged.isEmpty());
    QCoreApplication::sendEvent(&view, &pageDown);
    QCoreApplication::sendEvent(&view, &pageDown);
    QCoreApplication::sendEvent(&view, &pageDown);
    EXPECT_EQ(view.page(), 3);
    EXPECT_EQ(paged, (QList<int>{2, 3}));

    view.setPage(1);
    const QSize natural = view.sizeHint();
    view.setZoom(50);
    EXPECT_NEAR(view.sizeHint().width(), natural.width() / 2, 1);
    EXPECT_EQ(view.pixelRect(QRectF(0, 0, 1440, 1440)).width(), qRound(view.logicalDpiX() / 2.0));
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.size(), view.size());
}
