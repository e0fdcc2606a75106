#pragma once
// Which kind of file a database path holds, from its first bytes.

#include <QString>

namespace zelvo::jet {

enum class FileFormat {
    Missing,
    Unreadable,
    Empty,
    Sqlite,  // begins "SQLite format 3"
    Jet,     // the header of the old Jet engine's files ("Standard Jet DB", "Standard ACE DB")
    Other,
};

FileFormat detectFileFormat(const QString& path);

}  // namespace zelvo::jet
