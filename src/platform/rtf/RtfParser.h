#pragma once
// Reads RTF text into the content model. Whole documents and bare fragments ("\b Otsikko\par")
// are read alike. Unknown control words are passed over, unknown destinations marked with \* and
// the destinations that hold no text (style sheets, document information, field instructions,
// headers and footers, embedded object data) are skipped. Malformed input (unbalanced braces,
// truncated escapes) is read as far as it goes; the parser never fails.

#include "platform/rtf/RtfModel.h"

#include <QString>

namespace zelvo::rtf {

model::Document parseRtf(const QString& rtf);

}  // namespace zelvo::rtf
