/*
 * Builds the condition text of a one-column row filter from two bounds and a contained text. Each
 * bound that is not empty is turned into a literal of the column's type, and one that cannot be
 * converted stops the whole build. The conditions that result are joined with "and", the contained
 * text last as a LIKE pattern.
 */
#include "forms/suodatin_lauseke.h"

#include "core/kuusinumeroiset_pvm.h"

#include <QLocale>

#include <algorithm>

namespace zelvo {

namespace {

const QString Jokerimerkit = QStringLiteral("?*[]#");

// Doubling keeps a quote inside the literal from ending it: O'Hara between single quotes becomes
// 'O''Hara'.
QString lainattu(QString teksti, QChar lainausmerkki)
{
    teksti.replace(lainausmerkki, QString(2, lainausmerkki));
    return lainausmerkki + teksti + lainausmerkki;
}

// Reads a decimal comma or point whatever the user's locale: "12,50" gives 12.5, while "1.234,56"
// becomes "1.234.56" and is refused. The parsed number is written out again, with at most 15
// significant digits.
std::optional<QString> lukuna(QString teksti)
{
    teksti.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double luku = QLocale::c().toDouble(teksti, &ok);
    if (!ok)
        return std::nullopt;
    return QLocale::c().toString(luku, 'g', 15);
}

// "ddmmyy" as the engine's date value; only a calendar date (two-digit years from 30 on are 19yy),
// as the engine would read an impossible month as a day.
std::optional<QString> päivämääränä(const QString& teksti)
{
    if (!PvmKuusinumeroisesta(teksti, 30).isValid())
        return std::nullopt;
    return QStringLiteral("DateValue ('") + teksti.mid(0, 2) + QLatin1Char('/') + teksti.mid(2, 2) + QLatin1Char('/')
        + teksti.mid(4, 2) + QStringLiteral("')");
}

std::optional<QString> arvona(const QString& teksti, int16_t tyyppi)
{
    // The date code 8 is also below the first text code 10, so dates must be picked out before the
    // numbers.
    if (tyyppi == SuodatinPvmTyyppi)
        return päivämääränä(teksti);
    if (tyyppi < SuodatinTekstiTyypitAlkaen)
        return lukuna(teksti);
    return lainattu(teksti, QLatin1Char('\''));
}

void liitä(QString& lauseke, const QString& ehto)
{
    if (!lauseke.isEmpty())
        lauseke += QStringLiteral(" and ");
    lauseke += ehto;
}

}  // namespace

std::optional<QString> SuodatinLausekeMuodosta(const QString& kenttä, int16_t tyyppi, const SuodatinArvot& arvot)
{
    QString lauseke;
    const struct {
        const QString& arvo;
        const char* vertailu;
    } rajat[] = {{arvot.pienin, ">="}, {arvot.suurin, "<="}};
    for (const auto& raja : rajat) {
        if (raja.arvo.isEmpty())
            continue;
        const std::optional<QString> arvo = arvona(raja.arvo, tyyppi);
        if (!arvo)
            return std::nullopt;
        liitä(lauseke, kenttä + QLatin1String(raja.vertailu) + *arvo);
    }
    if (!arvot.sisältää.isEmpty()) {
        QString kuvio = arvot.sisältää;
        // Plain text is searched anywhere in the column, "abc" becoming "*abc*"; with a pattern
        // character of its own it is used as typed, so "abc*" matches only at the beginning.
        if (std::none_of(kuvio.begin(), kuvio.end(), [](QChar merkki) { return Jokerimerkit.contains(merkki); }))
            kuvio = QLatin1Char('*') + kuvio + QLatin1Char('*');
        liitä(lauseke, kenttä + QStringLiteral(" LIKE ") + lainattu(kuvio, QLatin1Char('"')));
    }
    return lauseke;
}

}  // namespace zelvo
