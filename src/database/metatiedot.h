#pragma once
// Questions about the structure of the open company database, asked by keyword (any case):
// "taulut", "kenttälkm", "kenttänimet", "taulunindeksit", "kenttänimi", "kentänpituus",
// "kentäntyyppi", "kentänmuoto", "taulunro", "indeksi", "onkotaulua", "onkokenttää".

#include <QString>
#include <QVariant>

namespace zelvo {

// The answer of a keyword: a text, a whole number, or no value (an invalid QVariant). With an
// empty table, a field argument "table.field" is taken apart. A missing table or field shows the
// common error box and gives no value (the "onko" questions answer 0 silently); an unknown keyword
// shows a stop box.
QVariant DblaskutusTietoja(QString taulu, QVariant kenttä, const QString& kysely);

// True when the name matches the table pattern of "taulut": "*" any text, "?" any character,
// "#" any digit, compared in lower case.
bool TaulunimiSopii(const QString& nimi, const QString& kuvio);

}  // namespace zelvo
