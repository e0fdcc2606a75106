// Loaded by the sqlite3 shell (".load zelvo_fi"), this registers the company file's "FI" collation
// on the shell's connection, so that queries, indexes and integrity checks of its text columns
// work there as they do in the program.

#include "platform/jet/FinnishCollation.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

namespace {

int compare(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return zelvo::jet::compareFinnishUtf8(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

}  // namespace

// The entry point SQLite looks for in a file named zelvo_fi.
extern "C" __attribute__((visibility("default"))) int sqlite3_zelvofi_init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation_v2(db, "FI", SQLITE_UTF8, nullptr, compare, nullptr);
}
