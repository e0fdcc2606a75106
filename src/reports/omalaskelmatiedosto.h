#pragma once
// The own statement definition file "<name>.mää" in the program folder: an option line with the
// sign switch of the sums, then one row line per statement row, "level|text|sum definition",
// where everything from a "'" on is a comment.

#include <QString>

#include <optional>

namespace zelvo {

inline const QString OmalaskelmanTarkenne = QStringLiteral(".mää");

struct Omalaskelmarivi {
    int taso = 0;
    QString teksti;
    QString tilit;
    bool operator==(const Omalaskelmarivi&) const = default;
};

// A line of the file as a row: the comment cut, the rest trimmed and split at "|"; the level is
// the number the first field begins with, rounded. An empty line is no row.
std::optional<Omalaskelmarivi> OmalaskelmariviLue(const QString& rivi);
// "level|trimmed text|sum definition".
QString OmalaskelmariviTekstiksi(const Omalaskelmarivi& rivi);

// The option line's Summienkääntö read as a whole number (a missing key is 0), and the line that
// holds it.
int OmalaskelmanSummienKääntö(const QString& optiorivi);
QString OmalaskelmanOptiorivi(int summienKääntö);

// A definition is named by a bare file name: no folder separators, "..", drive or control
// characters.
bool OmalaskelmanNimiKelpaa(const QString& nimi);
// The name with ".mää" appended unless it ends so, in any letter case.
QString OmalaskelmanTiedostonimi(const QString& nimi);
// The definition's path in the program folder; empty for a name that is not a bare file name.
QString OmalaskelmanPolku(const QString& nimi);

}  // namespace zelvo
