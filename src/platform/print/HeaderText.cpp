#include "platform/print/HeaderText.h"

#include "platform/rtf/Windows1252.h"

#include <QList>
#include <QRegularExpression>

namespace zelvo::print {

namespace {

inline constexpr double DefaultTabWidth = 720;

class LineBuilder {
public:
    explicit LineBuilder(const FontSpec& baseFont) : baseFont_(baseFont) {}

    void addText(const QString& text, const FontSpec& font)
    {
        if (text.isEmpty())
            return;
        if (!current_.runs.empty() && current_.runs.back().font == font && !tabPending_) {
            current_.runs.back().text += text;
        } else {
            current_.runs.push_back(HeaderRun{text, font, x_});
            tabPending_ = false;
        }
        x_ += fontMetrics(font).horizontalAdvance(text);
        current_.height = qMax(current_.height, fontMetrics(font).lineSpacing());
    }

    void tab(const QList<double>& stops)
    {
        double next = (qFloor(x_ / DefaultTabWidth) + 1) * DefaultTabWidth;
        for (double stop : stops) {
            if (stop > x_ + 0.5) {
                next = stop;
                break;
            }
        }
        x_ = next;
        tabPending_ = true;
    }

    void endLine(const FontSpec& font)
    {
        if (current_.height == 0)
            current_.height = fontMetrics(font).lineSpacing();
        lines_.push_back(std::move(current_));
        current_ = {};
        x_ = 0;
        tabPending_ = false;
    }

    std::vector<HeaderLine> finish()
    {
        if (!current_.runs.empty())
            endLine(baseFont_);
        return std::move(lines_);
    }

private:
    FontSpec baseFont_;
    std::vector<HeaderLine> lines_;
    HeaderLine current_;
    double x_ = 0;
    bool tabPending_ = false;
};

std::vector<HeaderLine> layoutPlain(const QString& text, const FontSpec& font)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    LineBuilder builder(font);
    for (const QString& line : text.split(lineBreak)) {
        builder.addText(line, font);
        builder.endLine(font);
    }
    return builder.finish();
}

std::vector<HeaderLine> layoutRtf(const QString& rtf, const FontSpec& baseFont)
{
    struct State {
        FontSpec font;
        bool skip = false;  // inside a destination group such as the font table
    };
    LineBuilder builder(baseFont);
    QList<State> stack{State{baseFont, false}};
    QList<double> tabStops;
    QString pending;
    int skipAfterUnicode = 0;

    auto flush = [&] {
        builder.addText(pending, stack.last().font);
        pending.clear();
    };

    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rtf.at(i);
        State& state = stack.last();
        if (c == u'{') {
            flush();
            const State inner = state;
            stack.append(inner);
            // A destination ("{\*\…", "{\fonttbl …", "{\colortbl …") holds no text to show.
            static const QRegularExpression destination(QStringLiteral("^\\{\\\\(\\*|fonttbl|colortbl|stylesheet|info)"));
            if (destination.match(rtf.mid(i, 12)).hasMatch())
                stack.last().skip = true;
            continue;
        }
        if (c == u'}') {
            flush();
            if (stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (c == u'\r' || c == u'\n')
            continue;
        if (c != u'\\') {
            if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            else if (!state.skip)
                pending += c;
            continue;
        }
        // A control symbol or word.
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (next == u'\\' || next == u'{' || next == u'}') {
            if (!state.skip)
                pending += next;
            ++i;
            continue;
        }
        if (next == u'\'') {
            const unsigned char byte = static_cast<unsigned char>(rtf.mid(i + 2, 2).toUShort(nullptr, 16));
            if (!state.skip && skipAfterUnicode == 0)
                pending += rtf::windows1252Char(byte);
            else if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            i += 3;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && rtf.at(j).isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && rtf.at(k) == u'-')
            ++k;
        while (k < n && rtf.at(k).isDigit())
            ++k;
        const QString digits = rtf.mid(j, k - j);
        const bool hasParameter = !digits.isEmpty() && digits != u"-";
        const int parameter = hasParameter ? digits.toInt() : 0;
        if (k < n && rtf.at(k) == u' ')
            ++k;  // the delimiting blank belongs to the control word
        i = k - 1;
        if (word.isEmpty()) {
            if (next == u'~' && !state.skip)
                pending += QChar(0xA0);
            i = qMax(i, qsizetype(j));  // other control symbols: skipped
            continue;
        }
        if (state.skip)
            continue;
        const bool on = !hasParameter || parameter != 0;
        if (word == u"plain") {
            flush();
            state.font.bold = state.font.italic = state.font.underline = false;
            state.font.size = baseFont.size;
        } else if (word == u"b") {
            flush();
            state.font.bold = on;
        } else if (word == u"i") {
            flush();
            state.font.italic = on;
        } else if (word == u"ul") {
            flush();
            state.font.underline = on;
        } else if (word == u"ulnone") {
            flush();
            state.font.underline = false;
        } else if (word == u"fs" && hasParameter) {
            flush();
            state.font.size = parameter / 2.0;
        } else if (word == u"tx" && hasParameter) {
            tabStops.append(parameter);
        } else if (word == u"tab") {
            flush();
            builder.tab(tabStops);
        } else if (word == u"line" || word == u"par") {
            flush();
            builder.endLine(state.font);
        } else if (word == u"pard") {
            tabStops.clear();
        } else if (word == u"u" && hasParameter) {
            pending += QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
            skipAfterUnicode = 1;
        }
    }
    flush();
    return builder.finish();
}

}  // namespace

std::vector<HeaderLine> layoutHeaderText(const QString& text, const FontSpec& baseFont, int pageNumber)
{
    if (text.isEmpty())
        return {};
    QString withNumber = text;
    withNumber.replace(QStringLiteral("%d"), QString::number(pageNumber));
    return withNumber.startsWith(u'{') ? layoutRtf(withNumber, baseFont) : layoutPlain(withNumber, baseFont);
}

}  // namespace zelvo::print
