#include "platform/print/TextWrap.h"

#include <QHash>
#include <QRegularExpression>

#include <unordered_map>

namespace zelvo::print {

namespace {

// Widths of the texts measured lately, per font. Reports print the same texts (dates, account
// numbers, amounts, headings) again and again, and shaping a text is far dearer than finding it.
// A font's table is emptied when it grows large, so long prints keep memory bounded.
constexpr qsizetype RememberedWidths = 16384;

struct MeasuredWidths {
    const QFontMetricsF* metrics = nullptr;  // fontMetrics() keeps each font's metrics for good
    QHash<QString, double> widths;
};

MeasuredWidths& measuredWidths(const FontStyle& font)
{
    static std::unordered_map<const QFontMetricsF*, MeasuredWidths> fonts;  // entries stay put
    static MeasuredWidths* last = nullptr;
    const QFontMetricsF* metrics = &fontMetrics(font);
    if (last && last->metrics == metrics)
        return *last;
    MeasuredWidths& entry = fonts[metrics];
    entry.metrics = metrics;
    last = &entry;
    return entry;
}

// Breaks one line without line breaks into pieces no wider than `width`; the width of each piece
// goes into `widths`.
void wrapLine(const QString& line, const FontStyle& font, double width, QStringList& out, std::vector<double>& widths)
{
    const QFontMetricsF& metrics = fontMetrics(font);
    QString rest = line;
    for (;;) {
        const double restWidth = textWidth(font, rest);
        if (restWidth <= width) {
            out << rest;
            widths.push_back(restWidth);
            return;
        }
        // The longest prefix that fits, found by halving over the characters.
        qsizetype low = 0;
        qsizetype high = rest.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(rest.left(mid)) <= width)
                low = mid;
            else
                high = mid - 1;
        }
        qsizetype cut = qMax<qsizetype>(low, 1);  // at least one character, or nothing moves
        const qsizetype blank = rest.lastIndexOf(u' ', cut < rest.size() ? cut : cut - 1);
        if (blank > 0 && cut < rest.size())
            cut = blank;
        out << rest.left(cut);
        widths.push_back(metrics.horizontalAdvance(out.back()));
        rest = rest.mid(cut);
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
        if (rest.isEmpty())
            return;
    }
}

}  // namespace

double textWidth(const FontStyle& font, const QString& text)
{
    MeasuredWidths& measured = measuredWidths(font);
    if (auto it = measured.widths.constFind(text); it != measured.widths.constEnd())
        return *it;
    const double width = measured.metrics->horizontalAdvance(text);
    if (measured.widths.size() >= RememberedWidths)
        measured.widths.clear();
    measured.widths.insert(text, width);
    return width;
}

QStringList wrapText(const QString& text, const FontStyle& font, double width, std::vector<double>* lineWidths)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.contains(u'\r') || text.contains(u'\n') ? text.split(lineBreak)
                                                                           : QStringList{text};
    if (width <= 0)
        return lines;
    QStringList out;
    std::vector<double> widths;
    for (const QString& line : lines)
        wrapLine(line, font, width, out, widths);
    if (lineWidths)
        *lineWidths = std::move(widths);
    return out;
}

}  // namespace zelvo::print
