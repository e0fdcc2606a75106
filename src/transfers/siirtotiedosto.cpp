#include "transfers/siirtotiedosto.h"

#include "core/luvut_perusmuoto.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"

#include <QStringList>
#include <optional>

namespace zelvo {

namespace {

constexpr int KenttiäRivillä = 11;

QString nollaTyhjäksi(const QString& kenttä)
{
    return kenttä == QLatin1String("0") ? QString() : kenttä;
}

// Field 3 as an exact decimal; nothing when it is not a number or beyond the Currency range.
std::optional<Currency> summa(const QString& kenttä)
{
    QString luku = kenttä;
    if (luku.size() >= 2 && (luku.front() == u'"' || luku.front() == u'\'') && luku.back() == luku.front())
        luku = luku.mid(1, luku.size() - 2);
    luku.remove(u' ').remove(QChar::Nbsp);
    if (luku.isEmpty())
        return Currency();
    return Currency::fromText(luku);
}

}  // namespace

Siirtorivi SiirtoriviJaa(const QString& rivi)
{
    QStringList kentät;
    kentät.reserve(KenttiäRivillä);
    QString loput = rivi;
    while (kentät.size() < KenttiäRivillä)
        kentät << PalautaAlkuosaSulkeidenUlkopuolelta(loput, QStringLiteral(","), QString()).trimmed();

    Siirtorivi tulos;
    tulos.rivi = rivi;
    tulos.pvm = LukuAlusta(kentät[0]) == 0 ? QString() : kentät[0];
    tulos.tilinro = nollaTyhjäksi(kentät[1]);
    tulos.tilinroArvo = LukuAlusta(tulos.tilinro);
    tulos.summaTeksti = kentät[2];
    const std::optional<Currency> luettu = summa(kentät[2]);
    tulos.summa = luettu.value_or(Currency());
    tulos.summaKelpaa = luettu.has_value();
    tulos.selitys = MrkPoistaMerkit(kentät[3], QStringLiteral("\"|"));
    tulos.kustannuspaikka = nollaTyhjäksi(kentät[4]);
    tulos.tositelaji = nollaTyhjäksi(kentät[5]);
    tulos.tositenumero = LukuAlusta(nollaTyhjäksi(kentät[6]));
    tulos.laskentakohde = nollaTyhjäksi(kentät[10]);
    return tulos;
}

bool SiirtorivinTilinroKelpaa(const Siirtorivi& rivi)
{
    return rivi.tilinroArvo > 0 && rivi.tilinroArvo <= 9999.99;
}

}  // namespace zelvo
