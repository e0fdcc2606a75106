#pragma once
// Rewriting a table of the open company database through the temporary table "Aputaulu".

#include <QString>

namespace zelvo {

inline const QString ApuTaulunNimi = QStringLiteral("Aputaulu");

// Copies the table into Aputaulu, drops it and copies it back under its own name, in one
// transaction, so that it keeps its rows, every field's whole definition (type, size, counter,
// required and zero-length rules, properties) and its indexes. False (the table as it was, the
// engine's error set) on any failure.
bool TauluJärjestäUudestaan(const QString& taulu);

}  // namespace zelvo
