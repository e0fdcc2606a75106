/*
 * Writes a print document as one HTML page with inline styles. Each block of the flow is visited
 * in order and appended to a single string, with fonts looked up in the document by index; the
 * finished string is then encoded and saved. Column widths become screen pixels, while font sizes
 * stay in points.
 */
#include "platform/print/HtmlWriter.h"

#include "platform/print/TextFileSave.h"

#include <QRegularExpression>

namespace zelvo::print {

namespace {

// Screen pixels per twip in the widths written: 96 per inch.
inline constexpr double PixelsPerTwip = 96.0 / 1440.0;

QString escaped(const QString& text)
{
    // Escaping comes before the line breaks are replaced; the other way round, the added <br> tags
    // would be escaped too and show as text.
    QString html = text.toHtmlEscaped();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    html.replace(lineBreak, QStringLiteral("<br>"));
    return html;
}

QString colourCss(RgbColour colour)
{
    // Gives the #rrggbb form: the stored value 255, which is pure red, becomes #ff0000.
    return toQColor(colour).name();
}

QString fontCss(const FontStyle& font, RgbColour colour)
{
    QString css = QStringLiteral("font-family:'%1';font-size:%2pt").arg(font.name.toHtmlEscaped()).arg(font.size);
    if (font.bold)
        css += QStringLiteral(";font-weight:bold");
    if (font.italic)
        css += QStringLiteral(";font-style:italic");
    if (font.underline)
        css += QStringLiteral(";text-decoration:underline");
    // Black is left out, as text without a colour is normally shown black; this keeps the many
    // cell styles short.
    if (colour != Black)
        css += QStringLiteral(";color:") + colourCss(colour);
    return css;
}

// Each result ends in a semicolon because the font's CSS is put straight after it. Left adds
// nothing, being the default for table cells in left-to-right text.
QString alignmentCss(CellAlignment alignment)
{
    switch (alignment) {
    case CellAlignment::Right:
        return QStringLiteral("text-align:right;");
    case CellAlignment::Centre:
        return QStringLiteral("text-align:center;");
    case CellAlignment::Left:
        break;
    }
    return {};
}

// The body of an HTML document, without its frame.
QString bodyOf(const QString& html)
{
    // The dot has to match line breaks too, since a body usually spans many lines. A text without
    // a body element is returned whole.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    return match.hasMatch() ? match.captured(1) : html;
}

// The visitor for the flow's blocks, with one overload per block kind. It holds references only,
// so the document and the output string must outlive it; the calls can be const because they
// change the string, not the writer.
struct BlockWriter {
    const PrintDocument& document;
    QString& out;

    void operator()(const FlowTable& table) const
    {
        out += QStringLiteral("<table>\n<colgroup>");
        for (const TableColumn& column : table.columns)
            out += QStringLiteral("<col style=\"width:%1px\">").arg(qRound(qMax(0.0, column.width) * PixelsPerTwip));
        out += QStringLiteral("</colgroup>\n");
        for (const FlowRow& row : table.rows) {
            out += row.background ? QStringLiteral("<tr style=\"background-color:%1\">").arg(colourCss(*row.background))
                                  : QStringLiteral("<tr>");
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const FlowCell& cell = row.cells[c];
                // A row may have more cells than the table has columns; the extra ones are aligned
                // left.
                const CellAlignment alignment =
                    c < table.columns.size() ? table.columns[c].alignment : CellAlignment::Left;
                // All three values go into one arg() call, so a "%1" inside a cell's text is kept
                // as it is and not taken for a placeholder.
                out += QStringLiteral("<td style=\"%1%2\">%3</td>")
                           .arg(alignmentCss(alignment), fontCss(document.font(cell.font), cell.colour),
                                escaped(cell.text));
            }
            out += QStringLiteral("</tr>\n");
        }
        out += QStringLiteral("</table>\n");
    }

    void operator()(const FlowText& text) const
    {
        out += QStringLiteral("<p style=\"%1\">%2</p>\n")
                   .arg(fontCss(document.font(text.font), text.colour), escaped(text.text));
    }

    void operator()(const FlowRichText& text) const { out += QStringLiteral("<div>%1</div>\n").arg(bodyOf(text.html)); }

    void operator()(const FlowPageBreak&) const
    {
        // An empty element that starts a new page when the HTML is printed; on screen it takes no
        // space.
        out += QStringLiteral("<div style=\"page-break-before:always\"></div>\n");
    }
};

}  // namespace

QString documentHtml(const PrintDocument& document, const QString& title)
{
    QString out = QStringLiteral(
                      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                      "<style>table{border-collapse:collapse}td{padding:0 3px;vertical-align:top}"
                      "p{margin:0}</style>\n</head>\n<body>\n")
                      .arg(title.toHtmlEscaped());
    const BlockWriter write{document, out};
    // The iterator decodes one block at a time and each is written before the next is fetched, so
    // no block is held beyond its turn.
    for (const FlowBlock& block : document.flow())
        std::visit(write, block);
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

bool writeHtml(const PrintDocument& document, const QString& path, const QString& title)
{
    // The bytes must be UTF-8 to agree with the charset declared in the page's head.
    return saveFileAtomically(path, documentHtml(document, title).toUtf8());
}

}  // namespace zelvo::print
