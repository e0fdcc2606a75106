/*
 * Turns a header or footer text into lines of positioned runs, measured in twips. The page number
 * is put in first, then the text goes through either the plain or the RTF path, and both feed the
 * same line builder. The builder keeps a running x position that text and tabs advance and a line
 * end sets back to zero.
 */
#include "platform/print/HeaderText.h"

#include "platform/print/TextWrap.h"
#include "platform/rtf/RtfParser.h"

#include <QList>
#include <QRegularExpression>

namespace zelvo::print {

namespace {

inline constexpr double DefaultTabWidth = 720;

class LineBuilder {
public:
    explicit LineBuilder(const FontStyle& baseFont) : baseFont_(baseFont) {}

    void addText(const QString& text, const FontStyle& font)
    {
        if (text.isEmpty())
            return;
        // Text in an unchanged font joins the run before it. After a tab it must start a new run,
        // since a run has a single x and the gap would be lost.
        if (!current_.runs.empty() && current_.runs.back().font == font && !tabPending_) {
            current_.runs.back().text += text;
        } else {
            current_.runs.push_back(HeaderRun{text, font, x_});
            tabPending_ = false;
        }
        x_ += textWidth(font, text);
        // The tallest font on the line sets its height.
        current_.height = qMax(current_.height, fontMetrics(font).lineSpacing());
    }

    void tab(const QList<double>& stops)
    {
        // Without a usable stop the tab goes to the next multiple of 720: from 100 to 720, and
        // from exactly 720 to 1440.
        double next = (qFloor(x_ / DefaultTabWidth) + 1) * DefaultTabWidth;
        for (double stop : stops) {
            // The half twip keeps a tab from landing on a stop the text has already reached but
            // for rounding. The first match wins, so the stops need to be in ascending order.
            if (stop > x_ + 0.5) {
                next = stop;
                break;
            }
        }
        x_ = next;
        tabPending_ = true;
    }

    void endLine(const FontStyle& font)
    {
        // A line without text still takes up the height of one line in the given font.
        if (current_.height == 0)
            current_.height = fontMetrics(font).lineSpacing();
        lines_.push_back(std::move(current_));
        current_ = {};
        x_ = 0;
        tabPending_ = false;
    }

    // Hands the lines over by move, so the builder is spent afterwards.
    std::vector<HeaderLine> finish()
    {
        if (!current_.runs.empty())
            endLine(baseFont_);
        // A line break at the end shows nothing; it would only push the header up.
        while (!lines_.empty() && lines_.back().runs.empty())
            lines_.pop_back();
        return std::move(lines_);
    }

private:
    FontStyle baseFont_;
    std::vector<HeaderLine> lines_;
    HeaderLine current_;
    double x_ = 0;
    bool tabPending_ = false;
};

std::vector<HeaderLine> layoutPlain(const QString& text, const FontStyle& font)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    LineBuilder builder(font);
    for (const QString& line : text.split(lineBreak)) {
        builder.addText(line, font);
        builder.endLine(font);
    }
    return builder.finish();
}

std::vector<HeaderLine> layoutRtf(const QString& rtf, const FontStyle& baseFont)
{
    LineBuilder builder(baseFont);
    const rtf::model::Document parsed = rtf::parseRtf(rtf);
    for (const rtf::model::Block& block : parsed.blocks) {
        const auto* paragraph = std::get_if<rtf::model::Paragraph>(&block);
        if (!paragraph)
            continue;
        QList<double> tabStops;
        for (const rtf::model::TabStop& stop : paragraph->format.tabs)
            tabStops.append(stop.position);
        // Declared outside the run loop because the paragraph's last endLine() needs the font of
        // its last run, or the base font if it has no runs.
        FontStyle font = baseFont;
        for (const rtf::model::Run& run : paragraph->runs) {
            font = baseFont;
            if (!run.format.fontFamily.isEmpty())
                font.name = run.format.fontFamily;
            // Half points keep sizes such as 10.5 exact: 21 gives 10.5. Zero leaves the base size.
            if (run.format.halfPoints > 0)
                font.size = run.format.halfPoints / 2.0;
            // Unlike name and size, these three come from the run alone; a bold base font does not
            // make the run bold.
            font.bold = run.format.bold;
            font.italic = run.format.italic;
            font.underline = run.format.underline;
            QString piece;
            for (const QChar c : run.text) {
                if (c == u'\t' || c == QChar::LineSeparator) {
                    builder.addText(piece, font);
                    piece.clear();
                    if (c == u'\t')
                        builder.tab(tabStops);
                    else
                        builder.endLine(font);
                } else {
                    piece += c;
                }
            }
            builder.addText(piece, font);
        }
        builder.endLine(font);
    }
    return builder.finish();
}

}  // namespace

std::vector<HeaderLine> layoutHeaderText(const QString& text, const FontStyle& baseFont, int pageNumber)
{
    if (text.isEmpty())
        return {};
    QString withNumber = text;
    withNumber.replace(QStringLiteral("%d"), QString::number(pageNumber));
    return withNumber.startsWith(u'{') ? layoutRtf(withNumber, baseFont) : layoutPlain(withNumber, baseFont);
}

}  // namespace zelvo::print
