/*
 * Adds up character advances to guess text widths, caching each measured advance so that repeated
 * characters cost a lookup instead of a font measurement.
 */
#include "platform/grid/TextWidths.h"

namespace zelvo::grid {

// The metrics are held by reference and must outlive this object.
TextWidths::TextWidths(const QFontMetrics& metrics) : metrics_(metrics)
{
    // -1 marks a character not measured yet, as 0 can be a real width.
    latin1_.fill(-1);
}

int TextWidths::advance(QChar c)
{
    if (c.unicode() < latin1_.size()) {
        int& known = latin1_[c.unicode()];
        if (known < 0)
            known = metrics_.horizontalAdvance(c);
        return known;
    }
    const auto found = others_.constFind(c.unicode());
    if (found != others_.constEnd())
        return *found;
    return *others_.insert(c.unicode(), metrics_.horizontalAdvance(c));
}

int TextWidths::guess(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += advance(c);
    return width;
}

bool TextWidths::digitsEquallyWide() const
{
    const int zero = metrics_.horizontalAdvance(QLatin1Char('0'));
    for (char d = '1'; d <= '9'; ++d)
        if (metrics_.horizontalAdvance(QLatin1Char(d)) != zero)
            return false;
    return true;
}

}  // namespace zelvo::grid
