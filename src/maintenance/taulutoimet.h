#pragma once
// Whole-table operations of the maintenance functions on the open company database: the closed
// years kept as copies, dropping a table whose recordsets may be open, and rewriting a table.

#include <QString>
#include <QStringList>

namespace zelvo {

// The yyyymmdd suffixes of the open "Tilit_" tables, in slot order (other names are left out).
QStringList EdellistenVuosienPäätteet();
// Closes the table's slot and every open recordset of it.
void TaulunTietueetSulje(const QString& taulu);
// Closes the table's recordsets and drops it. False, with the engine's error set, on failure.
bool TauluPudota(const QString& taulu);

}  // namespace zelvo
