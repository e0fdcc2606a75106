#pragma once
// The layout of a Paradox table file checked before the library reads it: the header's sizes,
// every field's kind and size against the record, the field names inside the header, and the chain
// of data blocks inside the file from the first block it names, without a loop, holding as many
// records as the header says.

#include <QByteArray>
#include <QString>

namespace zelvo::paradox {

// Empty when the bytes of the table file are a table that can be read; else the fault in words.
QString tableFileFault(const QByteArray& file);

}  // namespace zelvo::paradox
