#pragma once
// A run-time error inside one file of a list print run. Every stage of the run raises it; the run's
// error report alone catches it, names it and the definition file, and goes on with the next file.

#include <QString>

#include <cstdint>

namespace zelvo {

struct ListaAjonVirhe {
    int32_t numero = 0;
    QString teksti;
    // The list query when the error came while the query was opened; the report then offers the
    // SQL window with it.
    QString kysely;
};

// The error numbers the engine raises itself, with their texts.
inline constexpr int32_t YlivuotoVirhe = 6;
inline constexpr int32_t IndeksiVirhe = 9;
inline constexpr int32_t TiedostoPuuttuuVirhe = 53;
inline constexpr int32_t TiedostonLoppuVirhe = 62;
[[noreturn]] void ListaVirheNosta(int32_t numero);

// The stop box with its own caption telling that a definition or form file is missing.
void MääritystiedostoPuuttuu(const QString& otsikko, const QString& tiedosto);

}  // namespace zelvo
