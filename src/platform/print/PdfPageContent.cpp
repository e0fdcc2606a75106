/*
 * Translates the items of one page into PDF drawing operators, working in twips under a matrix set
 * at the start. appendPageContent() passes each item to one ContentWriter, whose fields mirror the
 * graphics state already written to the page. The first item it cannot express ends the work with
 * false; the output is then incomplete and has to be discarded. Fonts and pictures are registered
 * along the way, so their resources are known only after the content is built.
 */
#include "platform/print/PdfPageContent.h"

#include "platform/print/PdfFile.h"
#include "platform/print/PdfFonts.h"
#include "platform/print/PdfImages.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/Units.h"

#include <vector>

namespace zelvo::print {

namespace {

// Pen style 0 is solid and 1 to 4 select the dash patterns in setPen().
constexpr int NoPen = 5;
constexpr int SolidBrush = 0;
constexpr int TransparentBrush = 1;

// Draws items, setting fonts, colours and line styles only when an item needs another one.
class ContentWriter {
public:
    ContentWriter(PdfFonts& fonts, PdfImages& images, QByteArray& out) : fonts_(fonts), images_(images), out_(out), pdf_(out) {}

    bool operator()(const TextItem& item)
    {
        if (item.text.isEmpty())
            return true;
        const PdfFonts::Use* use = fonts_.use(item.font);
        if (!use)
            return false;
        beginText();
        // Font and size outlast the end of a text object, so they are set again only on a change.
        if (face_ != use->face || size_ != use->size) {
            pdf_ << "/F" << use->face << ' ' << use->size << " Tf\n";
            face_ = use->face;
            size_ = use->size;
        }
        setFill(item.colour);
        const double baseline = item.topLeft.y() + use->ascent;
        // The page matrix turns the y axis downwards, which would mirror the glyphs; the -1 turns
        // them upright again. The string opened here is filled by appendGlyphs(), which writes to
        // the same buffer.
        pdf_ << "1 0 0 -1 " << item.topLeft.x() << ' ' << baseline << " Tm<";
        double advance = 0;
        if (!fonts_.appendGlyphs(use->face, item.text, out_, advance))
            return false;
        pdf_ << ">Tj\n";
        if (use->underline) {
            // A rectangle is not allowed inside a text object. It is filled in the text's colour
            // and centred on the underline position: baseline 1000, position 20 and width 10 give
            // a bar from 1015 to 1025.
            endText();
            pdf_ << item.topLeft.x() << ' ' << baseline + use->underlinePosition - use->lineWidth / 2 << ' '
                 << advance * use->size << ' ' << use->lineWidth << " re f\n";
        }
        return true;
    }

    bool operator()(const LineItem& item)
    {
        if (item.pen.style == NoPen)
            return true;
        endText();
        setPen(item.pen);
        pdf_ << item.from.x() << ' ' << item.from.y() << " m " << item.to.x() << ' ' << item.to.y() << " l S\n";
        return true;
    }

    bool operator()(const RectItem& item)
    {
        const bool stroke = item.pen.style != NoPen;
        const bool fill = item.brush.style == SolidBrush;
        // Checked before the empty case, so another brush style is refused even without a pen.
        if (!fill && item.brush.style != TransparentBrush)
            return false;
        if (!stroke && !fill)
            return true;
        endText();
        if (fill)
            setFill(item.brush.colour);
        if (stroke)
            setPen(item.pen);
        const QRectF& r = item.rect;
        pdf_ << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << " re " << (stroke ? (fill ? "B\n" : "S\n") : "f\n");
        return true;
    }

    bool operator()(const PictureItem& item)
    {
        if (item.image.isNull())
            return true;
        endText();
        const int image = images_.add(item.image);
        const QRectF& r = item.rect;
        // An image fills the unit square with its top row at y = 1, so the height is negative and
        // the origin is the bottom edge: y 200 and height 400 start at 600 and reach 200. The q
        // and Q pair restores the matrix for later items.
        pdf_ << "q " << r.width() << " 0 0 " << -r.height() << ' ' << r.x() << ' ' << r.bottom() << " cm/Im" << image
             << " Do Q\n";
        return true;
    }

    bool operator()(const RichTextItem&) { return false; }

    void endText()
    {
        if (inText_)
            pdf_ << "ET\n";
        inText_ = false;
    }

private:
    void beginText()
    {
        if (!inText_)
            pdf_ << "BT\n";
        inText_ = true;
    }

    void colour(RgbColour c)
    {
        // Red is in the lowest byte, so 0x0000FF gives "1 0 0".
        pdf_ << (c & 0xFF) / 255.0 << ' ' << ((c >> 8) & 0xFF) / 255.0 << ' ' << ((c >> 16) & 0xFF) / 255.0;
    }

    void setFill(RgbColour c)
    {
        if (fill_ == c)
            return;
        colour(c);
        pdf_ << " rg\n";
        fill_ = c;
    }

    void setPen(const PenSpec& pen)
    {
        if (stroke_ != pen.colour) {
            colour(pen.colour);
            pdf_ << " RG\n";
            stroke_ = pen.colour;
        }
        const double width = qMax(0.0, pen.width);
        if (width_ != width) {
            pdf_ << width << " w\n";
            width_ = width;
        }
        // Dashes are measured in units of at least one twip, or a pen of width 0 would get a
        // pattern of zero lengths. Style 1 at width 20 gives "[80 40 ]0 d".
        const double unit = qMax(1.0, width);
        if (dash_ != pen.style || dashUnit_ != unit) {
            // The painter's patterns, in pen widths: dash 4 and gap 2, dot 1 and gap 2.
            static const std::vector<int> patterns[] = {{}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
            pdf_ << '[';
            // Other styles leave the brackets empty, which means a solid line.
            if (pen.style >= 1 && pen.style <= 4) {
                for (const int step : patterns[pen.style])
                    pdf_ << step * unit << ' ';
            }
            pdf_ << "]0 d\n";
            dash_ = pen.style;
            dashUnit_ = unit;
        }
    }

    PdfFonts& fonts_;
    PdfImages& images_;
    QByteArray& out_;
    PdfBytes pdf_;
    bool inText_ = false;
    int face_ = -1;
    double size_ = 0;
    // These values must equal what PDF starts a page with, or the first matching item would skip
    // an operator it needs.
    RgbColour fill_ = Black;    // the initial colours of a page
    RgbColour stroke_ = Black;
    double width_ = 1;
    int dash_ = 0;
    double dashUnit_ = 1;
};

}  // namespace

bool appendPageContent(const Page& page, PdfFonts& fonts, PdfImages& images, QByteArray& out)
{
    // Tested first, so such a page is refused before it registers fonts or writes pictures.
    if (page.items.holdsRichText())
        return false;
    constexpr double PointsPerTwip = 1 / TwipsPerPoint;
    // Twips from the top-left corner of the printable area to points from the bottom-left corner
    // of the paper; flat line ends and bevelled joins as the painter draws them.
    PdfBytes(out) << "q " << PointsPerTwip << " 0 0 " << -PointsPerTwip << ' ' << page.origin.x() * PointsPerTwip << ' '
                  << (page.height - page.origin.y()) * PointsPerTwip << " cm 0 J 2 j\n";
    // A fresh writer per page is needed because the graphics state starts anew; it is visited by
    // reference, so its state carries over from item to item.
    ContentWriter writer(fonts, images, out);
    for (const PageItem& item : page.items)
        if (!std::visit(writer, item))
            return false;
    writer.endText();
    out.append("Q\n");
    return true;
}

}  // namespace zelvo::print
