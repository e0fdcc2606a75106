#pragma once
// What a statement may do, checked by SQLite's authorizer while it is prepared: a query reads
// rows and nothing else; an action changes rows of the user's tables, but never the catalogue,
// the schema, other files (ATTACH), settings (PRAGMA) or transactions. Data definition goes through
// the engine's own objects, never as SQL text.

#include <QString>

struct sqlite3;

namespace zelvo::jet {

enum class GuardMode { ReadRows, ChangeRows };

class SqlGuard {
public:
    SqlGuard(sqlite3* db, GuardMode mode);
    ~SqlGuard();
    SqlGuard(const SqlGuard&) = delete;
    SqlGuard& operator=(const SqlGuard&) = delete;
    // Whether the authorizer refused something while the guard stood.
    bool refused() const { return refused_; }

private:
    static int authorize(void* self, int action, const char* a, const char* b, const char* database, const char* trigger);
    sqlite3* db_;
    GuardMode mode_;
    bool refused_ = false;
};

// Whether only blanks and semicolons follow the statement.
bool onlySeparatorsLeft(const QString& rest);

}  // namespace zelvo::jet
