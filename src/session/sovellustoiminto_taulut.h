#pragma once
// The name of a code table's entry, as the entry windows show a typed code's name.

#include <QString>
#include <cstdint>

namespace zelvo {

// The value of the field (the table's main field when the name is empty; the name is then set to
// it) of the record whose key is the code; empty when the table has no such record.
QString TaulunPääkenttäArvo(int16_t taulunro, const QString& avain, QString& kenttä);
// The field whose value tells the table's records apart (Tilinro of Tilit, the code of a code
// table); empty for a table that has none of its own.
QString TaulunAvainkenttä(int16_t taulunro);

}  // namespace zelvo
