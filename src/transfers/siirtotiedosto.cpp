#include "transfers/siirtotiedosto.h"

#include "core/luvut_perusmuoto.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"

#include <QStringList>

namespace zelvo {

namespace {

constexpr int KenttiäRivillä = 11;

QString nollaTyhjäksi(const QString& kenttä)
{
    return kenttä == QLatin1String("0") ? QString() : kenttä;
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
    tulos.summa = Currency::fromDouble(LukuAlusta(kentät[2])).value_or(Currency());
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
