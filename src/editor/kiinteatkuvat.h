#pragma once
// Pictures at a fixed place of the page, out of the text flow: found in a document, and drawn
// over its text.

#include <QImage>
#include <QRectF>

#include <vector>

class QTextDocument;

namespace zelvo {

struct KiinteäKuva {
    int kohta = 0;  // the position of its character in the document
    QRectF alue;    // twips, from the left edge and the top of the first page
    QImage kuva;
};

// The fixed pictures of a document, in the order of the text.
std::vector<KiinteäKuva> KiinteätKuvat(const QTextDocument& dokumentti);

}  // namespace zelvo
