/*
 * Turns a VAT code into its Finnish display name by searching one constant table from the start.
 * The list of codes comes from the same table, so a new row shows up in both. An unknown code
 * gives a text as well, not an empty result.
 */
#include "session/alvkoodinimi.h"

#include <QStringList>

#include <array>
#include <utility>

namespace zelvo {

namespace {

// Kept in ascending order, which the list for -1 takes over as it stands. The size must match the
// rows: with fewer rows the rest would be filled with code 0 and add zeros to that list.
const std::array<std::pair<int16_t, const char*>, 24> AlvKoodit{{
    {0, "Ei alv"},
    {10, "0-verokannan alainen liikevaihto"},
    {11, "Veroton tavaramyynti muihin EU-maihin"},
    {12, "Veroton palveluiden myynti muihin EU-maihin"},
    {13, "Muu arvonlisäveroton liikevaihto (poistunut 1.1.2011 lähtien)"},
    {20, "Verollinen myynti kotimaa"},
    {21, "Nettotilin myyntitili (veroton osuus)"},
    {30, "Verolliset ostot kotimaa"},
    {31, "Netto-ostotili (veroton osuus)"},
    {32, "Verolliset tavaraostot yhteisö"},
    {33, "Verolliset palveluostot yhteisö"},
    {34, "Ulkomaiset ostot ns. käännetty verovelvollisuus"},
    {40, "Alv-velkatili"},
    {43, "Yhteisöhankintojen (tavarat) alv-velka"},
    {44, "Yhteisöhankintojen (tavarat) alv-saaminen"},
    {45, "Ed.kausien alv-saaminen (EI ENÄÄ KÄYTÖSSÄ)"},
    {46, "Yhteisöhankintojen (palvelut) alv-velka"},
    {47, "Yhteisöhankintojen (palvelut) alv-saaminen"},
    {50, "Nettokäsittelyn mukainen myynnin alv-velkatili"},
    {60, "Nettokäsittelyn mukainen ostojen alv-saamistili"},
    {70, "Käänteisen alv:n myynnit eli rakentamispalvelun myynnit 1.4.2011 alkaen (käännetty verovelvollisuus)"},
    {72, "Käänteisen alv:n ostot"},
    {73, "Käänteisen alv:n velkatili"},
    {74, "Käänteisen alv:n saamistili"},
}};

}  // namespace

QString AlvKoodiNimi(int16_t& koodi)
{
    if (koodi == -1) {
        QStringList koodit;
        for (const auto& [k, nimi] : AlvKoodit)
            koodit << QString::number(k);
        return koodit.join(QLatin1Char(','));
    }
    for (const auto& [k, nimi] : AlvKoodit)
        if (k == koodi)
            return QString::fromUtf8(nimi);
    // 99 gives "Alv-koodi 99 EI OLE KÄYTÖSSÄ" and -5 gives "Alv-koodi-5 EI OLE KÄYTÖSSÄ".
    const QString numero = koodi < 0 ? QString::number(koodi) : QLatin1Char(' ') + QString::number(koodi);
    return QStringLiteral("Alv-koodi") + numero + QStringLiteral(" EI OLE KÄYTÖSSÄ");
}

}  // namespace zelvo
