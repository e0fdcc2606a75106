#include "designer/tiedostovalinta.h"

#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_listat.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");

QString eiTiedostojaTeksti(const QString& kuvio, const QString& optiot)
{
    QString teksti;
    QString varasto = optiot;
    ParametriKäsittele(QStringLiteral("Filelista"), QStringLiteral("EiOle"), teksti, varasto,
                       QStringLiteral("{Arvo}"));
    if (!teksti.isEmpty())
        return teksti;
    return QStringLiteral("Yhtään lomakemääritystä (") + kuvio + QStringLiteral(") ei löytynyt");
}

}  // namespace

QString TiedostoValitse(const QString& kuvio, const QString& otsikko, const QString& esivalinta,
                        const QString& optiot)
{
    KysymysPeruttu = 0;
    Odota();
    QString lista = DirLista(kuvio);
    OdotaPois();
    if (lista.isEmpty()) {
        VIESTI(eiTiedostojaTeksti(kuvio, optiot));
        KysymysPeruttu = -1;
        return QString();
    }
    int32_t valinta = 0;
    if (!esivalinta.isEmpty())
        valinta = std::max(1, ListanKohta(lista, esivalinta, Rivinvaihto));
    YleisruutuYksiValinta = -1;
    const int32_t valittu = ValintalistaKysy(valinta, otsikko, lista);
    if (valittu == 0 || KysymysPeruttu != 0)
        return QString();
    return ListanAlkio(lista, Rivinvaihto, std::max(1, valinta));
}

}  // namespace zelvo
