#pragma once
// The state of one run of the script language, shared by the run loop and the statements.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

class SkriptiIkkuna;

namespace ohjelma {

// A fault while a line runs: the run ends with "Virhe ohjelmointikielessä: " and the line.
struct Ajovirhe {};

struct Ajo {
    SkriptiIkkuna& form;
    const QString& parametrit;
    // The stored lines, numbered from 1 (element 0 is unused).
    QStringList rivit;
    int laskuri = 0;
};

// What the run does after a statement.
enum class Jatko { Seuraava, Lopeta };

struct Tulos {
    Jatko jatko = Jatko::Seuraava;
    int16_t koodi = 0;
};

// Runs one statement text (a stored line or a branch of a one-line condition).
Tulos LauseSuorita(Ajo& ajo, const QString& lause);

// Cuts at the first occurrence of the separator (any case): the part before it is returned and the
// text keeps what follows; without one the whole text is returned and the text becomes empty.
QString Leikkaa(QString& teksti, const QString& erotin);
// The text without blanks at either end.
QString IlmanVälejä(const QString& teksti);
// The value of a formula.
QString Arvo(const QString& lauseke);
// A condition holds when the leading number of its value is not 0.
bool Pitää(const QString& lauseke);

}  // namespace ohjelma
}  // namespace zelvo
