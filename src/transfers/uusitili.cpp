/*
 * Fills a record already being added with zeros and then with empty texts, field by field from two
 * lists, and stops at the first field that cannot be stored.
 */
#include "transfers/uusitili.h"

#include "database/taulut_kentat.h"

namespace zelvo {

namespace {

const std::pair<const char*, int> Nollat[] = {
    {"Tyyppi", 0},          {"Tase_erittely", 0},       {"Laskennallinen_tili", 0}, {"Vuosisaldo_mk", 0},
    {"Vuosisaldo_euro", 0}, {"Alkusaldo_mk", 0},        {"Alkusaldo_euro", 0},      {"Edellinen_vuosi_mk", 0},
    {"Edellinen_vuosi_euro", 0}, {"Alv_koodi", 0},
};
const char* const TyhjätTekstit[] = {"Tilin_nimi", "Apu_hakukoodi", "Alv_prosentit", "Alv_autom_vastatilit"};

}  // namespace

bool UudenTilinOletuksetAseta(int16_t paikka)
{
    for (const auto& [kenttä, arvo] : Nollat)
        if (!KenttäTalleta(paikka, QLatin1String(kenttä), arvo))
            return false;
    // When one of these fails the zeros are already in the record, so the caller has to drop it.
    for (const char* kenttä : TyhjätTekstit)
        if (!KenttäTalleta(paikka, QLatin1String(kenttä), QString()))
            return false;
    return true;
}

}  // namespace zelvo
