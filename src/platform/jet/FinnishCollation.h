#pragma once
// The "FI" collation of every Text and Memo column: Finnish alphabetical order (A–Z, then Å, Ä, Ö;
// Ü sorts as Y; other accented Latin letters beside their base letter), equal without regard to
// case. A total order: two texts compare equal only when they differ by letter case alone.
// Built from our own tables, so it is the same on every machine, whatever the system locale.

#include <QStringView>

struct sqlite3;

namespace zelvo::jet {

// Negative, zero or positive as a sorts before, equal to or after b.
int compareFinnish(QStringView a, QStringView b);

// The same on UTF-8 bytes, as SQLite hands them over.
int compareFinnishUtf8(const char* a, int lengthA, const char* b, int lengthB);

// Registers the collation as "FI" on a connection; returns the SQLite result code.
int registerFinnishCollation(sqlite3* db);

}  // namespace zelvo::jet
