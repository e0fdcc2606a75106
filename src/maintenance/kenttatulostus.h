#pragma once
// The print of a table's structure to the print preview: its fields with their types, then its
// indexes with their fields.

#include <QString>

// The database editor's own print; the field choice window has a field listing of the same name.
namespace zelvo::rakennetuloste {

// An empty name prints nothing; a table the database does not have shows the error box.
void TaulunKentätEsikatseluun(const QString& taulu);

}  // namespace zelvo::rakennetuloste
