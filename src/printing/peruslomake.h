#pragma once
// The delivered version of a definition file kept before the user first edits it.

#include <QString>

namespace zelvo {

// Makes the folder "PerusLom" and copies the file into it, unless the folder already holds a file
// of that name.
void PeruslomakeTalteen(const QString& nimi);

}  // namespace zelvo
