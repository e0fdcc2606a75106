#pragma once
// A table copied whole into a new table of the same database: every field with its whole
// definition (type, size, autonumber, required, zero-length rule), the indexes, the custom
// properties of the table and of its fields, and the rows with their autonumber values, so that
// the copy takes the same writes as the table did.

#include <QString>

namespace zelvo::jet {

class Database;

// False (the error set) when the source is missing, the destination exists or a step fails; the
// steps done stay for the caller's transaction to undo.
bool copyTable(Database& db, const QString& source, const QString& destination);

}  // namespace zelvo::jet
