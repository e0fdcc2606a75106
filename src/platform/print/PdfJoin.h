#pragma once
// Joining PDF files that the PDF writer made, each holding a run of the pages of one document, into
// one file: the objects of each part renumbered after those of the parts before it, all pages under
// one page tree in the parts' order, the first part's document information kept. Objects are
// copied a few at a time, streams byte for byte, so no part is held in memory whole.

#include <QIODevice>

#include <vector>

namespace zelvo::print {

// Writes the joined file to `out`. False when a part is not of the form the writer makes (a plain
// cross-reference table, a catalog and one page tree) or could not be read; `out` then holds
// something unusable.
bool joinPdfParts(const std::vector<QIODevice*>& parts, QIODevice& out);

}  // namespace zelvo::print
