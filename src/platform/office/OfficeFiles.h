#pragma once
// Names for the documents handed to the desktop's spreadsheet or word processor: a new file of a
// unique name in a folder, so that a document still open there is never overwritten.

#include <QString>

namespace zelvo::office {

// An empty new file "<stem>-XXXXXX<suffix>" in the folder, left for the caller to fill; empty when
// none could be made.
QString newDocumentPath(const QString& folder, const QString& stem, const QString& suffix);

}  // namespace zelvo::office
