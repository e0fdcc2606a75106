#include "platform/print/TextWrap.h"

#include <QHash>
#include <QRawFont>
#include <QRegularExpression>

#include <unordered_map>
#include <vector>

namespace zelvo::print {

namespace {

// Widths of the texts measured lately, per font. Reports print the same texts (dates, account
// numbers, amounts, headings) again and again, and shaping a text is far dearer than finding it.
// A font's table is emptied when it grows large, so long prints keep memory bounded.
constexpr qsizetype RememberedWidths = 16384;

// The advances of the characters of Latin text in one font, by the font's own glyphs. Print fonts
// draw Latin text unshaped (toQFont), one glyph a character, so such a text is exactly as wide as
// its characters' advances: summing them gives the layout's width without laying the text out.
// Characters the font lacks, marks, controls and soft hyphens are left to the text layout.
class LatinAdvances {
public:
    void build(const FontStyle& font, const QFontMetricsF& metrics)
    {
        const QRawFont raw = QRawFont::fromFont(toQFont(font));
        advances_.assign(End, -1);
        if (!raw.isValid())
            return;
        QString sample;
        for (char16_t c = 0x20; c < End; ++c) {
            const QChar ch(c);
            if ((c >= 0x7F && c < 0xA0) || c == 0xAD || ch.isMark() || !ch.isPrint())
                continue;
            quint32 glyph = 0;
            int count = 1;
            if (!raw.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1 || glyph == 0)
                continue;
            QPointF advance;
            if (!raw.advancesForGlyphIndexes(&glyph, &advance, 1))
                continue;
            advances_[c] = advance.x();
            sample += ch;
        }
        // A font whose layout does not add up (one that shapes or hints after all) is laid out.
        if (sum(sample) != metrics.horizontalAdvance(sample))
            advances_.assign(End, -1);
    }
    bool built() const { return !advances_.empty(); }

    // The width of `text`, or a negative number when a character is left to the text layout.
    double sum(QStringView text) const
    {
        double width = 0;
        for (const QChar c : text) {
            const double advance = c.unicode() < End ? advances_[c.unicode()] : -1;
            if (advance < 0)
                return -1;
            width += advance;
        }
        return width;
    }

private:
    static constexpr char16_t End = 0x0370;  // Latin letters and the spacing modifiers
    std::vector<double> advances_;
};

struct MeasuredWidths {
    const QFontMetricsF* metrics = nullptr;  // fontMetrics() keeps each font's metrics for good
    LatinAdvances latin;
    QHash<QString, double> widths;

    double measure(QStringView text) const
    {
        const double sum = latin.sum(text);
        return sum >= 0 ? sum : metrics->horizontalAdvance(text.toString());
    }
};

MeasuredWidths& measuredWidths(const FontStyle& font)
{
    static std::unordered_map<const QFontMetricsF*, MeasuredWidths> fonts;  // entries stay put
    static MeasuredWidths* last = nullptr;
    const QFontMetricsF* metrics = &fontMetrics(font);
    if (last && last->metrics == metrics)
        return *last;
    MeasuredWidths& entry = fonts[metrics];
    if (!entry.latin.built()) {
        entry.metrics = metrics;
        entry.latin.build(font, *metrics);
    }
    last = &entry;
    return entry;
}

// Breaks one line without line breaks into pieces no wider than `width`; the width of each piece
// goes into `widths`.
void wrapLine(const QString& line, const FontStyle& font, double width, QStringList& out, std::vector<double>& widths)
{
    const MeasuredWidths& measured = measuredWidths(font);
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
            if (measured.measure(QStringView(rest).left(mid)) <= width)
                low = mid;
            else
                high = mid - 1;
        }
        qsizetype cut = qMax<qsizetype>(low, 1);  // at least one character, or nothing moves
        const qsizetype blank = rest.lastIndexOf(u' ', cut < rest.size() ? cut : cut - 1);
        if (blank > 0 && cut < rest.size())
            cut = blank;
        out << rest.left(cut);
        widths.push_back(measured.measure(out.back()));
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
    if (const double sum = measured.latin.sum(text); sum >= 0)
        return sum;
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
