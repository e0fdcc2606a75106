#pragma once
// The copy of the program's open company file that a raw SQLite baseline works on: made through
// SQLite's backup, which reads the file while the program's own statements stay open.

#include <QString>

#include <sqlite3.h>

#include <cstdio>

namespace zelvo::bench {

// Copies the database of `source` into a new file at `path`; false (after a message) on failure.
inline bool rawCopy(sqlite3* source, const QString& path)
{
    sqlite3* target = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &target) == SQLITE_OK;
    sqlite3_backup* backup = ok ? sqlite3_backup_init(target, "main", source, "main") : nullptr;
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    if (backup)
        sqlite3_backup_finish(backup);
    if (!ok)
        std::printf("FAILED: the copy for the raw run: %s\n", sqlite3_errmsg(target));
    sqlite3_close(target);
    return ok;
}

}  // namespace zelvo::bench
