#include "platform/print/TextWrap.h"

#include <QRegularExpression>

namespace zelvo::print {

namespace {

// Breaks one line without line breaks into pieces no wider than `width`.
void wrapLine(const QString& line, const QFontMetricsF& metrics, double width, QStringList& out)
{
    QString rest = line;
    while (metrics.horizontalAdvance(rest) > width) {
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
        rest = rest.mid(cut);
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
        if (rest.isEmpty())
            return;
    }
    out << rest;
}

}  // namespace

QStringList wrapText(const QString& text, const QFontMetricsF& metrics, double width)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.contains(u'\r') || text.contains(u'\n') ? text.split(lineBreak)
                                                                           : QStringList{text};
    if (width <= 0)
        return lines;
    QStringList out;
    for (const QString& line : lines)
        wrapLine(line, metrics, width, out);
    return out;
}

}  // namespace zelvo::print
