#pragma once
// The editor's documents as HTML. Beside what HTML itself holds, the file keeps what the editor's
// other formats keep too: the pictures inside the file (as data addresses, so that the file does
// not depend on the picture files it was made from), and in meta elements of our own the page,
// the pictures at a fixed place of the page, and the frame lines and tab stops of paragraphs.

#include "platform/rtf/RtfPageSetup.h"

#include <QString>

class QTextDocument;

namespace zelvo {

QString HtmlAsiakirjaksi(const QTextDocument& dokumentti, const rtf::PageSetup& sivu);
// Reads HTML into the document; the page it names (0 for values it does not name).
rtf::PageSetup HtmlAsiakirjastaLue(const QString& html, QTextDocument& dokumentti);

}  // namespace zelvo
