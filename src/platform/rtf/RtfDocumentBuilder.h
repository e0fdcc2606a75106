#pragma once
// Puts read RTF content into a QTextDocument at a cursor: paragraphs become blocks, runs become
// character formats, consecutive table rows one table, pictures image resources of the document.

#include "platform/rtf/RtfModel.h"

#include <QTextFrame>

class QTextCursor;

namespace zelvo::rtf {

// Twips in a pixel of the text document's layout.
inline constexpr double twipsPerPixel = 15.0;

// Inserts `content` at `cursor`. The first paragraph joins the block at the cursor; its paragraph
// format is applied only when `formatFirstBlock` is set (a whole document being read).
void insertContent(QTextCursor& cursor, const model::Document& content, bool formatFirstBlock);

// True for the empty block that a text document keeps before a table at the start of a frame: it
// is no paragraph of the text, and neither the writer nor the plain text shows it.
bool isEmptyBlockBeforeTable(QTextFrame::iterator it);

}  // namespace zelvo::rtf
