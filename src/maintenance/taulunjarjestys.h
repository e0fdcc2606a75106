#pragma once
// Rewriting a table of the open company database through the temporary table "Aputaulu".

#include <QString>

namespace zelvo {

inline const QString ApuTaulunNimi = QStringLiteral("Aputaulu");

// Copies the table into Aputaulu, drops it and copies it back under its own name, in one
// transaction, so that it keeps its rows, fields, indexes and the field properties Muoto, Valinnat
// and Käsittelytapa. False (the table as it was, the engine's error set) on any failure.
bool TauluJärjestäUudestaan(const QString& taulu);

}  // namespace zelvo
