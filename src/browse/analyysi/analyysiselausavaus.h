#pragma once
// Opening an analysis browse by its name, and narrowing an open one: the selection values of a
// parameter text put into the fields whose labels they name, and the query run again.

#include <QString>

#include <cstdint>

namespace zelvo {

// Gives the open analysis window of the name (section Analyysiselaus, key Nimitys; compared without
// regard to case) the focus, or, when there is none or SuljeEnsinJosOnKäytössä is not 0, closes it
// and opens a new window on the SQL text.
void AnalyysiselausAvaa(const QString& sqlKysely, const QString& parametrit);

// Puts the lines of Rajausarvot (a label, a TAB and a value each) into the fields of the open
// window of the name whose labels match, and runs its query again when a value was put. -1 when a
// visible window of the name was found, else 0.
int16_t AnalyysiselausAutomaatti(const QString& parametrit);

}  // namespace zelvo
