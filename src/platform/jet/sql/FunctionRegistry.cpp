/*
 * Registers seven families of Jet functions on one connection, in list order, and stops at the
 * first SQLite error; families registered before it are not taken back.
 */
#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetSql.h"

namespace zelvo::jet::sql {

int registerFunctions(sqlite3* db)
{
    for (int (*family)(sqlite3*) : {registerDateFunctions, registerTextFunctions, registerNumberFunctions,
                                    registerAggregates, registerWriteFunctions,
                                    registerTimePartFunctions, registerCharacterFunctions}) {
        const int rc = family(db);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

}  // namespace zelvo::jet::sql
