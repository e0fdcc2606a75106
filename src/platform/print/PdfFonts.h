#pragma once
// The fonts of a PDF file written by PdfFile: each font face the document's texts use, embedded
// once as a subset with its widths and the map back to characters that text extraction reads.

#include "platform/print/FontStyle.h"
#include "platform/print/PdfFile.h"
#include "platform/print/TrueTypeSubset.h"

#include <QRawFont>

#include <memory>
#include <optional>
#include <vector>

namespace zelvo::print {

class PrintDocument;

class PdfFonts {
public:
    // A font of the document's font table as the pages draw it.
    struct Use {
        int face = -1;  // the embedded face; its resource name is "/F" and this number
        double size = 0;  // twips
        double ascent = 0;
        bool underline = false;
        double underlinePosition = 0;  // below the baseline
        double lineWidth = 0;
    };

    PdfFonts(PdfFile& file, const PrintDocument& document);
    ~PdfFonts();

    // Font `font` of the document's table; nothing when it cannot be embedded as it is drawn
    // (no TrueType outlines, or a style the face lacks and the painter would imitate).
    const Use* use(int font);
    // Appends the glyphs of `text` in `face` as four-digit hex and gives their advance in units of
    // the font size; false when a character has no glyph of its own in the face.
    bool appendGlyphs(int face, const QString& text, QByteArray& hex, double& advance);

    // The resource entries ("/F0 n 0 R ...") of the faces used so far.
    QByteArray resources() const;
    // Writes the faces used, each cut down to the glyphs drawn.
    void writeFaces();

private:
    struct Face;
    int faceOf(const QRawFont& raw);

    PdfFile& file_;
    const PrintDocument& document_;
    std::vector<std::optional<Use>> uses_;  // by document font; empty: it cannot be embedded
    std::vector<bool> asked_;               // by document font: looked up already
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace zelvo::print
