#pragma once
// Page header and footer texts laid out into lines of runs. A text beginning with "{" is an RTF
// fragment (fonts, sizes, bold, italic, underline, tab stops, \tab, \line and \par); any other text
// is plain, with CR LF between lines. "%d" becomes the page number.

#include "platform/print/FontStyle.h"

#include <QString>

#include <vector>

namespace zelvo::print {

struct HeaderRun {
    QString text;
    FontStyle font;
    double x = 0;  // twips from the left margin
};

struct HeaderLine {
    std::vector<HeaderRun> runs;
    double height = 0;  // twips
};

std::vector<HeaderLine> layoutHeaderText(const QString& text, const FontStyle& baseFont, int pageNumber);

}  // namespace zelvo::print
