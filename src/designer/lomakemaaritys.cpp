/*
 * Translates form type codes to words and back, names the field kinds, and picks a label's table
 * from its field names. Reading and saving a definition share one type table, so a written word
 * reads back as the same code. Nothing here keeps state.
 */
#include "designer/lomakemaaritys.h"

#include <array>

namespace zelvo {

namespace {

struct TyypinSanat {
    int16_t koodi;
    const char16_t* kirjoitettava;
    std::array<const char16_t*, 4> luettavat;  // upper case; unused places are null
};

// Several words may share a code: "Lasku" reads as 0 and is saved as "Laskutus".
constexpr std::array<TyypinSanat, 6> tyypit{{
    {0, u"Laskutus", {u"LASKUTUS", u"LÄHETE", u"LASKU", nullptr}},
    {1, u"Tarra", {u"TARRA", nullptr, nullptr, nullptr}},
    {2, u"Myyntireskontra", {u"MYYNTIRESKONTRA", u"MAKSUKEHOTUS", u"KARHUKIRJE", u"KORKOLASKU"}},
    {3, u"Henkilö", {u"HENKILÖ", nullptr, nullptr, nullptr}},
    {4, u"Tilaustenkäsittely", {u"TILAUSTENKÄSITTELY", nullptr, nullptr, nullptr}},
    {5, u"Kirjanpito", {u"KIRJANPITO", nullptr, nullptr, nullptr}},
}};

// In the order of the kind codes, which start at 1: LajiKuva, 2, is at index 1.
constexpr std::array<const char16_t*, 7> lajienNimet{
    u"Kenttä", u"Kuva", u"Taustakuva", u"Rivikenttä", u"Vakioteksti", u"Rivialue", u"Viiva"};

}  // namespace

int16_t LomakeTyyppiSanasta(const QString& sana)
{
    const QString isoin = sana.toUpper();
    for (const TyypinSanat& tyyppi : tyypit)
        for (const char16_t* luettava : tyyppi.luettavat)
            if (luettava && isoin == QStringView(luettava))
                return tyyppi.koodi;
    return -1;
}

QString LomakeTyyppiSana(int16_t koodi)
{
    for (const TyypinSanat& tyyppi : tyypit)
        if (tyyppi.koodi == koodi)
            return QString::fromUtf16(tyyppi.kirjoitettava);
    return {};
}

QString LomakeKenttäLajinNimi(int16_t laji)
{
    if (laji < LajiKenttä || laji > LajiViiva)
        return {};
    return QString::fromUtf16(lajienNimet[static_cast<size_t>(laji - 1)]);
}

QString TarrakenttienTaulu(const QStringList& kentät)
{
    for (const QString& kenttä : kentät) {
        // Without a dot, left(-1) gives the whole name, so the next line must check for the dot.
        const QString taulu = kenttä.left(kenttä.indexOf(QLatin1Char('.'))).trimmed();
        if (kenttä.contains(QLatin1Char('.')) && !taulu.isEmpty())
            return taulu;
    }
    return QString();
}

}  // namespace zelvo
