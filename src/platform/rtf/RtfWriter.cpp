/*
 * Turns a QTextDocument into RTF text in one pass over its frames, blocks and fragments. The body
 * is built first, and fonts and colours are collected into tables as the runs need them; the
 * header, which must come before the body, is put together afterwards from those tables. Character
 * formats are written as differences from the run before, while each paragraph states its format
 * afresh. Pictures are looked up by name in a resource document, which for a selection is the
 * source document and not the copy being written.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/rtf/RtfEscape.h"
#include "platform/numeric/CheckedConversion.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <limits>

namespace zelvo::rtf {

namespace {

// Width a table takes when its columns give no width of their own: an A4 page's text area.
constexpr int defaultTableWidth = 9638;

// Rounded to whole twips; a measure beyond RTF's 32-bit parameters is written at the nearest edge.
int roundedInt(double value)
{
    return clampedTo<int>(std::round(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int toTwips(double pixels)
{
    return roundedInt(pixels * twipsPerPixel);
}

// Character properties as they are written: indexes into the font and colour tables.
// The state before the first run is unknown, so the first run names its font and size.
struct RtfChars {
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;  // 0: automatic
};

// Serves for one document and one call of write(), since the body, the tables and the current
// character state build up in its fields and are not reset. Both documents are held by reference
// and must outlive the writer.
class Writer {
public:
    // `resources` holds the pictures that `content` names.
    Writer(const QTextDocument& content, const QTextDocument& resources, const PageSetup& page = {})
        : content_(content), resources_(resources), page_(page), defaultFont_(content.defaultFont())
    {
        // The default family takes index 0, which is what \deff0 in the header refers to.
        fonts_.append(defaultFont_.family());
    }

    QString write()
    {
        // Must run before the header is built: writeChars adds to fonts_ and colours_ on the way,
        // and a table written earlier would lack the entries that the body's \f and \cf words
        // point to.
        writeFrame(content_.rootFrame()->begin());
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1035{\\fonttbl");
        for (int i = 0; i < fonts_.size(); ++i)
            rtf += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(escapeText(fonts_.at(i)));
        rtf += QStringLiteral("}\r\n");
        if (!colours_.isEmpty()) {
            // The lone semicolon is an empty entry 0, the automatic colour. Collected colours
            // therefore start at 1, matching the numbers colourIndex returns. Without collected
            // colours no table is needed, as no \cf word has been written either.
            rtf += QStringLiteral("{\\colortbl ;");
            for (const QColor& colour : colours_)
                rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(colour.red()).arg(colour.green()).arg(colour.blue());
            rtf += QStringLiteral("}\r\n");
        }
        const std::pair<const char*, int32_t> pageWords[] = {
            {"paperw", page_.paperWidth},  {"paperh", page_.paperHeight}, {"margl", page_.marginLeft},
            {"margt", page_.marginTop},    {"margr", page_.marginRight},  {"margb", page_.marginBottom}};
        for (const auto& [word, value] : pageWords) {
            if (value > 0)
                rtf += QStringLiteral("\\%1%2").arg(QLatin1String(word)).arg(value);
        }
        rtf += QStringLiteral("\\viewkind4\\uc1");
        rtf += body_;
        rtf += QStringLiteral("}\r\n");
        return rtf;
    }

private:
    // Walks a frame in document order. Tables go to writeTable, and other child frames are
    // flattened into the surrounding paragraphs. The \par is added here and not in writeBlock,
    // because the last paragraph of a table cell must end with \cell instead.
    void writeFrame(QTextFrame::iterator it)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    writeTable(*table);
                else
                    writeFrame(frame->begin());
            } else if (it.currentBlock().isValid() && !isEmptyBlockBeforeTable(it)) {
                writeBlock(it.currentBlock(), false);
                body_ += QStringLiteral("\\par\r\n");
            }
        }
    }

    void writeParagraphFormat(const QTextBlockFormat& format, bool inTable)
    {
        // \pard resets the paragraph properties, so nothing carries over from the paragraph before
        // and only values that differ from the defaults need writing. Left alignment, for one,
        // gets no word. Character properties are not reset by it, which is why current_ stays
        // valid across paragraphs.
        body_ += QStringLiteral("\\pard");
        if (inTable)
            body_ += QStringLiteral("\\intbl");
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            body_ += QStringLiteral("\\pagebb");
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            body_ += QStringLiteral("\\qc");
        else if (alignment & Qt::AlignRight)
            body_ += QStringLiteral("\\qr");
        else if (alignment & Qt::AlignJustify)
            body_ += QStringLiteral("\\qj");
        const auto measure = [this](const char* word, double pixels) {
            // Zero is the default after \pard and is left out. Negative values are written, so a
            // hanging indent comes out as, say, \fi-360.
            if (const int twips = toTwips(pixels); twips != 0)
                body_ += QStringLiteral("\\%1%2").arg(QLatin1String(word)).arg(twips);
        };
        measure("li", format.leftMargin());
        measure("ri", format.rightMargin());
        measure("fi", format.textIndent());
        measure("sb", format.topMargin());
        measure("sa", format.bottomMargin());
        for (const QTextOption::Tab& tab : format.tabPositions()) {
            // The kind of a tab stop applies to the \tx that follows it, so it has to come first.
            // A left tab is the default kind and has no word.
            if (tab.type == QTextOption::RightTab)
                body_ += QStringLiteral("\\tqr");
            else if (tab.type == QTextOption::CenterTab)
                body_ += QStringLiteral("\\tqc");
            else if (tab.type == QTextOption::DelimiterTab)
                body_ += QStringLiteral("\\tqdec");
            body_ += QStringLiteral("\\tx%1").arg(toTwips(tab.position));
        }
        writeParagraphFrame(format);
        // The space ends the last control word and is not part of the text. Without it, a
        // paragraph starting with "5" after \li720 would be read as \li7205.
        body_ += u' ';
    }

    // The frame lines of a paragraph: each part with its line kind, width and distance.
    void writeParagraphFrame(const QTextBlockFormat& format)
    {
        const int style = format.intProperty(ParagraphFrameStyleProperty);
        if ((style & (FrameParts | FrameConnected)) == 0)
            return;
        // All parts of the frame share one line description. Each part's word is followed by a
        // full copy of it, because border properties apply to the border named just before them.
        const QString line = QStringLiteral("%1\\brdrw%2\\brsp%3")
                                 .arg(QLatin1String(style & FrameDoubleLines ? "\\brdrdb" : "\\brdrs"))
                                 .arg(format.intProperty(ParagraphFrameWidthProperty))
                                 .arg(format.intProperty(ParagraphFrameDistanceProperty));
        const std::pair<int, const char*> parts[] = {{FrameTop, "\\brdrt"},     {FrameLeft, "\\brdrl"},
                                                     {FrameBottom, "\\brdrb"},  {FrameRight, "\\brdrr"},
                                                     {FrameTabLines, "\\brdrbar"}, {FrameConnected, "\\brdrbtw"}};
        for (const auto& [bit, word] : parts) {
            if (style & bit)
                body_ += QLatin1String(word) + line;
        }
    }

    void writeBlock(const QTextBlock& block, bool inTable)
    {
        writeParagraphFormat(block.blockFormat(), inTable);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.objectType() == FixedPictureObject) {
                // Neighbouring pictures with equal formats share a single fragment with one
                // placeholder character each, so the fragment's length is the number of pictures
                // to write.
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(format.toImageFormat());
                continue;
            }
            writeChars(format);
            QString text = fragment.text();
            // Placeholders of objects that are not pictures have no text of their own and would
            // otherwise end up as stray characters.
            text.remove(QChar::ObjectReplacementCharacter);
            body_ += escapeText(text);
        }
    }

    int fontIndex(const QString& family)
    {
        qsizetype index = fonts_.indexOf(family);
        if (index < 0) {
            fonts_.append(family);
            index = fonts_.size() - 1;
        }
        return static_cast<int>(index);
    }

    int colourIndex(const QBrush& brush)
    {
        // No brush means that the text names no colour, which maps to the automatic entry 0.
        // Otherwise the position in colours_ is raised by one to make room for that entry: the
        // first colour collected is \cf1.
        if (brush.style() == Qt::NoBrush)
            return 0;
        const QColor colour = brush.color().toRgb();
        qsizetype index = colours_.indexOf(colour);
        if (index < 0) {
            colours_.append(colour);
            index = colours_.size() - 1;
        }
        return static_cast<int>(index) + 1;
    }

    void writeChars(const QTextCharFormat& format)
    {
        // Properties the run does not set are filled in from the document's default font, so the
        // comparison with current_ is between complete states.
        const QFont font = format.font().resolve(defaultFont_);
        RtfChars wanted;
        wanted.font = fontIndex(font.families().value(0, font.family()));
        // RTF counts font sizes in half points, so 10.5 pt becomes \fs21. A font sized in pixels
        // reports no positive point size and is written as 24, which is 12 pt.
        wanted.halfPoints = font.pointSizeF() > 0 ? roundedInt(font.pointSizeF() * 2) : 24;
        wanted.bold = font.bold();
        wanted.italic = font.italic();
        wanted.underline = font.underline();
        wanted.strike = font.strikeOut();
        wanted.colour = colourIndex(format.foreground());

        QString words;
        // Writes a word only when the property changes. A bold run followed by a plain one in the
        // same font, size and colour gives just "\b0 ", and two runs alike give nothing.
        const auto toggle = [&words](bool now, bool before, const char* on, const char* off) {
            if (now != before)
                words += QLatin1String(now ? on : off);
        };
        if (wanted.font != current_.font)
            words += QStringLiteral("\\f%1").arg(wanted.font);
        if (wanted.halfPoints != current_.halfPoints)
            words += QStringLiteral("\\fs%1").arg(wanted.halfPoints);
        toggle(wanted.bold, current_.bold, "\\b", "\\b0");
        toggle(wanted.italic, current_.italic, "\\i", "\\i0");
        toggle(wanted.underline, current_.underline, "\\ul", "\\ulnone");
        toggle(wanted.strike, current_.strike, "\\strike", "\\strike0");
        if (wanted.colour != current_.colour)
            words += QStringLiteral("\\cf%1").arg(wanted.colour);
        if (!words.isEmpty())
            body_ += words + u' ';
        // Must match what the body has stated so far, or the next run's differences would be taken
        // from the wrong state.
        current_ = wanted;
    }

    QImage pictureOf(const QTextImageFormat& format) const
    {
        // The resource may be held as an image, a pixmap or encoded file bytes. Anything else
        // gives a null image, which writePicture leaves out.
        const QVariant resource = resources_.resource(QTextDocument::ImageResource, QUrl(format.name()));
        if (resource.typeId() == QMetaType::QImage)
            return resource.value<QImage>();
        if (resource.typeId() == QMetaType::QPixmap)
            return resource.value<QPixmap>().toImage();
        if (resource.typeId() == QMetaType::QByteArray)
            return QImage::fromData(resource.toByteArray());
        return {};
    }

    void writePicture(const QTextImageFormat& format)
    {
        const QImage picture = pictureOf(format);
        if (picture.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Encoding comes before any output, so a picture that cannot be saved leaves no half-open
        // group in the body.
        if (!picture.save(&buffer, "PNG"))
            return;
        // A size in the format overrides the picture's own. Width and height fall back separately,
        // so setting only one of them does not scale the other.
        const double width = format.width() > 0 ? format.width() : picture.width();
        const double height = format.height() > 0 ? format.height() : picture.height();
        const bool fixed = format.objectType() == FixedPictureObject;
        if (fixed) {
            // A shape in front of the text at its place of the page, whose property "pib" holds
            // the picture.
            const int left = format.intProperty(FixedPictureXProperty);
            // The place is already in twips, while width and height are in pixels and are
            // converted before being added to it.
            const int top = format.intProperty(FixedPictureYProperty);
            body_ += QStringLiteral("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4"
                                    "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpz0"
                                    "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv ")
                         .arg(left).arg(top).arg(roundedInt(left + width * twipsPerPixel))
                         .arg(roundedInt(top + height * twipsPerPixel));
        }
        // \picw and \pich give the picture's own size in pixels, \picwgoal and \pichgoal the size
        // it is shown at, in twips.
        body_ += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                     .arg(picture.width()).arg(picture.height()).arg(toTwips(width)).arg(toTwips(height));
        const QByteArray hex = png.toHex();
        // 128 hex digits make 64 bytes of the PNG per line; readers ignore the line breaks inside
        // picture data.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            body_ += QString::fromLatin1(hex.mid(i, 128));
            body_ += QStringLiteral("\r\n");
        }
        // A fixed picture closes five groups: the picture, the value and the property holding it,
        // the shape's instructions and the shape itself. A picture in the text closes only its
        // own.
        body_ += fixed ? QStringLiteral("}}}}}") : QStringLiteral("}");
    }

    // RTF places cells by their right edges and not by widths, so the widths are summed from the
    // left. Four columns without widths get 9638 / 4 = 2409 twips each, giving edges 2409, 4818,
    // 7227 and 9636. A column of 25 percent gets 2410, rounded from 2409.5.
    QList<int> columnRightEdges(const QTextTable& table) const
    {
        const QList<QTextLength> constraints = table.format().columnWidthConstraints();
        const int columns = table.columns();
        QList<int> edges;
        // Summed as a double so that very wide columns cannot overflow an int before roundedInt
        // limits the edge.
        double edge = 0;
        for (int c = 0; c < columns; ++c) {
            int width = defaultTableWidth / columns;
            if (c < constraints.size()) {
                const QTextLength& length = constraints.at(c);
                if (length.type() == QTextLength::FixedLength)
                    width = toTwips(length.rawValue());
                else if (length.type() == QTextLength::PercentageLength)
                    width = roundedInt(defaultTableWidth * length.rawValue() / 100);
            }
            edge += width;
            edges.append(roundedInt(edge));
        }
        return edges;
    }

    void writeTable(const QTextTable& table)
    {
        const QList<int> edges = columnRightEdges(table);
        for (int row = 0; row < table.rows(); ++row) {
            body_ += QStringLiteral("\\trowd\\trgaph108");
            QList<QTextTableCell> cells;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.column() != column)
                    continue;  // covered by a cell spanning columns
                cells.append(cell);
                // A cell ends where its last column ends: one starting at column 1 and spanning
                // two columns takes edge 2. The row's cell definitions must all precede its
                // contents, and the contents below must give exactly one \cell for each, hence the
                // list of cells.
                body_ += QStringLiteral("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                                        "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx%1")
                             .arg(edges.at(column + cell.columnSpan() - 1));
            }
            body_ += QStringLiteral("\r\n");
            for (const QTextTableCell& cell : cells) {
                if (cell.row() == row)
                    writeCell(cell);
                else
                    body_ += QStringLiteral("\\pard\\intbl ");  // covered by a cell spanning rows
                body_ += QStringLiteral("\\cell\r\n");
            }
            body_ += QStringLiteral("\\row\r\n");
        }
    }

    // The paragraphs of a cell; a table inside it is written as its paragraphs, cell by cell.
    static void collectBlocks(QTextFrame::iterator it, QList<QTextBlock>& blocks)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame())
                collectBlocks(frame->begin(), blocks);
            else if (it.currentBlock().isValid())
                blocks.append(it.currentBlock());
        }
    }

    void writeCell(const QTextTableCell& cell)
    {
        QList<QTextBlock> blocks;
        collectBlocks(cell.begin(), blocks);
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            // \par only separates paragraphs here, since the last one is ended by the \cell that
            // writeTable adds. A \par after it as well would give the cell an extra empty
            // paragraph.
            if (i > 0)
                body_ += QStringLiteral("\\par\r\n");
            writeBlock(blocks.at(i), true);
        }
    }

    const QTextDocument& content_;
    const QTextDocument& resources_;
    const PageSetup page_;
    const QFont defaultFont_;
    QStringList fonts_;
    QList<QColor> colours_;
    RtfChars current_;
    QString body_;
};

}  // namespace

QString toRtf(const QTextDocument& document)
{
    return Writer(document, document).write();
}

QString toRtf(const QTextDocument& document, const PageSetup& page)
{
    return Writer(document, document, page).write();
}

QString selectionToRtf(const QTextCursor& cursor)
{
    QTextDocument selection;
    const QTextDocument* source = cursor.document();
    if (!source)
        return toRtf(selection);
    // Text without a font of its own takes the document's default, so the copy needs the source's
    // default font to be written with the same family and size.
    selection.setDefaultFont(source->defaultFont());
    QTextCursor(&selection).insertFragment(cursor.selection());
    // The fragment's pictures are known by name, so their data is looked up in the source
    // document.
    return Writer(selection, *source).write();
}

}  // namespace zelvo::rtf
