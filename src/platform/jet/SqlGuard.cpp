/*
 * While a guard lives, SQLite asks authorize() about the actions of a statement being prepared,
 * and a denial fails the prepare and sets refused_. A connection holds one authorizer. Guards on
 * it must therefore not overlap, as the end of either clears the callback.
 */
#include "platform/jet/SqlGuard.h"

#include "platform/jet/Catalogue.h"

#include <QString>
#include <sqlite3.h>

namespace zelvo::jet {

SqlGuard::SqlGuard(sqlite3* db, GuardMode mode) : db_(db), mode_(mode)
{
    sqlite3_set_authorizer(db_, &SqlGuard::authorize, this);
}

SqlGuard::~SqlGuard() { sqlite3_set_authorizer(db_, nullptr, nullptr); }

int SqlGuard::authorize(void* self, int action, const char* a, const char*, const char*, const char*)
{
    auto* guard = static_cast<SqlGuard*>(self);
    bool allowed = false;
    switch (action) {
    case SQLITE_SELECT: case SQLITE_READ: case SQLITE_FUNCTION: case SQLITE_RECURSIVE:
        allowed = true;
        break;
    case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE:
        // For these actions a is the table's name; a null one is refused before it is converted.
        allowed = guard->mode_ == GuardMode::ChangeRows && a && !catalogue::isCatalogueName(QString::fromUtf8(a));
        break;
    default:
        allowed = false;  // DDL, ATTACH, PRAGMA, transactions, …
        break;
    }
    if (!allowed)
        guard->refused_ = true;
    return allowed ? SQLITE_OK : SQLITE_DENY;
}

bool onlySeparatorsLeft(const QString& rest)
{
    for (QChar c : rest)
        if (!c.isSpace() && c != u';')
            return false;
    return true;
}

}  // namespace zelvo::jet
