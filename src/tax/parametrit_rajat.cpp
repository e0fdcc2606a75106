#include "tax/parametrit_rajat.h"

#include "core/vakiotaulut.h"

namespace zelvo {

namespace {

struct Kenttäraja {
    int16_t indeksi;
    int16_t pituus;
};

// The text boxes outside form 73 (whose boxes from 200 up all take 100 characters). The IBAN box
// (9) takes the longest IBAN, 34 characters, also as written in groups of four.
constexpr Kenttäraja Pituudet[] = {
    {0, 50},  {20, 50},  {1, 50},   {2, 50},   {67, 70},  {68, 35},  {69, 35},  {70, 1000}, {5, 6},   {6, 50},
    {8, 100}, {9, 42},   {10, 8},   {12, 30},  {13, 70},  {7, 20},   {19, 70},  {16, 100},  {47, 100}, {50, 8},
    {51, 8},  {3, 100},  {54, 100}, {55, 100}, {58, 100}, {59, 100}, {22, 100}, {62, 4},
};

}  // namespace

Syöttöraja TekstikentänRaja(int indeksi)
{
    switch (indeksi) {
    // The filing file's name may be a path of this system.
    case 35: return {60, 0, TiedostonimiMerkit + u'/', false};
    case 75: return {0, 3, {}, false};
    case 57: return {20, 0, Numerot, false};
    case 4: return {1, 0, QStringLiteral("123"), false};
    default: break;
    }
    if (indeksi >= 200)
        return {100, 0, {}, false};
    for (const Kenttäraja& r : Pituudet) {
        if (r.indeksi == indeksi)
            return {r.pituus, 0, {}, false};
    }
    return {};
}

Syöttöraja RuudukonRaja(const QString& ruudukko, int sarake)
{
    if (ruudukko == QStringLiteral("ErittelyHuoneistoistaGrid")) {
        switch (sarake) {
        case 0: return {11, 0, {}, true};
        case 1: return {70, 0, {}, false};
        case 2: return {17, 0, {}, false};
        case 3: return {100, 0, {}, false};
        default: return {};
        }
    }
    if (ruudukko == QStringLiteral("LuetteloOsakkeenomistajistaGrid")) {
        switch (sarake) {
        case 0: return {50, 0, {}, false};
        case 1: return {11, 0, {}, true};
        case 2: return {6, 1, {}, false};
        case 3: return {3, 0, QStringLiteral("VKM"), true};
        default: return sarake >= 4 && sarake <= 9 ? Syöttöraja{20, 0, {}, false} : Syöttöraja{};
        }
    }
    if (ruudukko == QStringLiteral("Lomake8aGrid"))
        return {50, 0, {}, false};
    return {};
}

}  // namespace zelvo
