/*
 * Parses a code list into items once and then tests account codes against them. One item without a
 * lower value makes the whole list match nothing.
 */
#include "tax/verolomakekoodivalinta.h"

#include <optional>

namespace zelvo {

namespace {

std::optional<double> luvuksi(const QString& teksti)
{
    bool ok = false;
    const double luku = teksti.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(luku) : std::nullopt;
}

// The range mark of an item and its length, or -1.
std::pair<qsizetype, qsizetype> välimerkki(const QString& kohta, bool viivaKäy)
{
    // The longest mark is tried first: with ".." first, "205...207" would get the upper limit
    // ".207", read as 0.207.
    for (const QString& merkki : {QStringLiteral("..."), QStringLiteral(".."), QStringLiteral("<")}) {
        const qsizetype paikka = kohta.indexOf(merkki);
        if (paikka >= 0)
            return {paikka, merkki.size()};
    }
    // A "-" that begins the item is its sign.
    const qsizetype viiva = viivaKäy ? kohta.indexOf(u'-', 1) : -1;
    return {viiva, 1};
}

}  // namespace

Koodivalinta::Koodivalinta(const QString& lista)
{
    // Decided for the whole list: in "A-1,205..207" the first item stays the single code "A-1".
    const bool viivaKäy = !lista.contains(QStringLiteral("..")) && !lista.contains(u'<');
    for (const QString& osa : lista.split(u',')) {
        const QString kohta = osa.trimmed();
        const auto [paikka, pituus] = välimerkki(kohta, viivaKäy);
        Kohta k;
        if (paikka >= 0) {
            k.väli = true;
            k.ala = kohta.left(paikka).trimmed();
            k.ylä = kohta.mid(paikka + pituus).trimmed();
        } else {
            k.ala = kohta;
        }
        // Splitting an empty list yields one empty item, so it fails here, as do a stray comma and
        // "..207".
        if (k.ala.isEmpty())
            kelpaa_ = false;
        kohdat_ << k;
    }
}

bool Koodivalinta::valitsee(const QString& tilinKoodit) const
{
    if (!kelpaa_)
        return false;
    for (const QString& osa : tilinKoodit.split(u',')) {
        const QString koodi = osa.trimmed();
        if (koodi.isEmpty())
            continue;
        for (const Kohta& kohta : kohdat_) {
            if (osuu(kohta, koodi))
                return true;
        }
    }
    return false;
}

// Single codes compare as numbers when both are numeric, so "0206" equals "206", otherwise as text
// ignoring case. Ranges include both limits and accept only numeric codes; an upper limit that is
// not a number matches nothing.
bool Koodivalinta::osuu(const Kohta& kohta, const QString& koodi) const
{
    const std::optional<double> luku = luvuksi(koodi);
    const std::optional<double> ala = luvuksi(kohta.ala);
    if (!kohta.väli) {
        if (luku && ala)
            return *luku == *ala;
        return koodi.compare(kohta.ala, Qt::CaseInsensitive) == 0;
    }
    if (!luku || !ala)
        return false;
    if (*luku < *ala)
        return false;
    if (kohta.ylä.isEmpty())
        return true;
    const std::optional<double> ylä = luvuksi(kohta.ylä);
    return ylä && *luku <= *ylä;
}

}  // namespace zelvo
