#pragma once
// A word-processor document written as RTF by our RTF layer, with the page set up: paper size,
// orientation and margins, which the layer's own writer leaves to the reader's defaults.

#include <QString>

class QTextDocument;

namespace zelvo::office {

struct PageSetup {
    int paperWidth = 11906;  // twips, in the page's orientation (A4 portrait by default)
    int paperHeight = 16838;
    bool landscape = false;
    int leftMargin = 1440;  // twips
};

inline PageSetup a4Landscape(int leftMarginTwips)
{
    return PageSetup{16838, 11906, true, leftMarginTwips};
}

// The document's RTF with the page setup in its document format.
QString wordRtf(const QTextDocument& document, const PageSetup& page);
// Writes it into the path, replacing the file only once it is written; false on failure.
bool writeWordDocument(const QTextDocument& document, const PageSetup& page, const QString& path);

}  // namespace zelvo::office
