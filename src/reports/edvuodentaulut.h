#pragma once
// The closed year's tables that a print's selection names (an earlier-year entries column such as
// "2026 Tammikuu (Vienti_20261231)"): the prints of entries read that year's copies of Vienti,
// Tosite and Tilit in place of the current tables.

#include <QString>
#include <cstdint>

namespace zelvo {

class Raporttiajo;

struct EdellisenVuodenTaulut {
    QString loppuosa;  // "_yyyymmdd"; empty: the current year's tables
    int16_t vienti = -1, tosite = -1, tilit = -1;

    bool käytössä() const { return !loppuosa.isEmpty(); }
    // The table list with "Vienti" and "Tosite" turned to the year's copies.
    QString taulut(const QString& taulut) const;
    // The finished query with "Vienti." and "Tosite." turned to the year's copies.
    QString kysely(const QString& sql) const;
    // A query of the program's own that names the tables as whole words ("from vienti where
    // Tilit.tilinro=vienti.tilinro"): Vienti, Tosite and Tilit turned to the year's copies.
    QString taulunimet(const QString& sql) const;
};

// The tables of the request's first column: the copies of the year it names, their slots looked
// up by name (a missing one stops the run), or the current tables.
EdellisenVuodenTaulut PyynnönEdellisenVuodenTaulut(const Raporttiajo& ajo);

}  // namespace zelvo
