#include "lists/listansarakkeet.h"

#include "lists/kentanotsikko.h"
#include "lists/listaajo.h"
#include "lists/listavirhe.h"
#include "lists/rajausrivit.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "platform/numeric/CheckedConversion.h"

#include <algorithm>

namespace zelvo {

namespace {

constexpr int16_t TyyppiTeksti = 10;
constexpr int16_t TyyppiDouble = 7;

// Characters to twips by the database type; Double and Date get a minimum unless fixed.
int merkitTwipeiksi(int w, int16_t tyyppi, bool kiinteä)
{
    switch (tyyppi) {
    case TyyppiTeksti:
        return w * 90;
    case TyyppiDouble:
        return (kiinteä ? w : std::max(w, 12)) * 100;
    case TyyppiPvm:
        return (kiinteä ? w : std::max(w, 14)) * 125;
    default:
        return w * 140;
    }
}

}  // namespace

int16_t ListanSarakeleveys(const QString& lauseke, const QString& optiot, const ListanKentänTyyppi& tyyppi,
                           double merkinLeveys)
{
    const QString otsikko = KentänOtsikkoteksti(lauseke, optiot);
    const int otsikonPituus = int(otsikko.size());
    int w = tyyppi.koko;
    if (otsikonPituus > w)
        w = otsikonPituus + 2;
    const QString pituus = OptioArvo(QStringLiteral("Pituus"), optiot);
    const bool kiinteä = !pituus.isEmpty();
    if (kiinteä)
        w = clampedTo<int>(LukuAlusta(pituus), 0, 32767);
    const int muodonPituus = int(OptioArvo(QStringLiteral("Muoto"), optiot).size());
    // A fixed width shorter than its format is converted like any other width, so that the
    // column stays readable.
    if (muodonPituus > w && !kiinteä)
        w = muodonPituus * 150;
    else
        w = merkitTwipeiksi(w, tyyppi.tietokantatyyppi, kiinteä);
    if (!kiinteä) {
        const int c = otsikko.contains(u' ') ? 90 : 150;
        w = std::max(w, otsikonPituus * c);
    }
    const std::optional<int16_t> leveys = roundedHalfEvenTo<int16_t>(merkinLeveys / SuunniteltuMerkinLeveys * w);
    if (!leveys)
        ListaVirheNosta(YlivuotoVirhe);
    return *leveys;
}

QString ListanKohdistus(const QString& optiot, int16_t kysymystyyppi)
{
    QString kohdistus = OptioArvo(QStringLiteral("Kohdistus"), optiot);
    if (kohdistus.isEmpty() || !QStringLiteral("<>^").contains(kohdistus))
        kohdistus.clear();
    if (kohdistus.isEmpty() && kysymystyyppi < TyyppiPvm)
        kohdistus = QStringLiteral(">");
    return kohdistus;
}

ListanAsettelu ListanSarakkeetAsettele(const ListaAjo& ajo, const QList<ListanKentänTyyppi>& tyypit,
                                       const QStringList& kyselysarakkeet, double merkinLeveys)
{
    ListanAsettelu asettelu;
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    int ohitettuja = 0;
    for (qsizetype i = 0; i < kentät.size(); ++i) {
        const ListanKenttä& kenttä = kentät[i];
        const QString& o = kenttä.optiot;
        ListanSarake sarake;
        if (KysymyskenttäOnko(kenttä.lauseke) || RajauskenttäOnko(o)) {
            ++ohitettuja;
            asettelu.kentät.append(sarake);
            continue;
        }
        sarake.kyselysarake = int(i) - ohitettuja;
        const ListanKentänTyyppi tyyppi = tyypit.value(i);
        sarake.kohdistus = ListanKohdistus(o, tyyppi.kysymystyyppi);
        sarake.leveys = ListanSarakeleveys(kenttä.lauseke, o, tyyppi, merkinLeveys);
        sarake.otsikkokenttä = OptioPäällä(QStringLiteral("Otsikkokenttä"), o);
        const bool kertaasiakas = ajo.määritys.kertaasiakaskäsittely == -1 &&
                                  kyselysarakkeet.value(sarake.kyselysarake) == QStringLiteral("Kerta_Asiakasnro");
        sarake.taulukossa = !kertaasiakas && !sarake.otsikkokenttä;
        if (sarake.taulukossa) {
            asettelu.muoto += u'|' + sarake.kohdistus + QString::number(sarake.leveys);
            asettelu.otsikkorivi += u'|' + KentänOtsikkoteksti(kenttä.lauseke, o);
            sarake.abc = OptioArvo(QStringLiteral("RaporttiRivi"), o).toUpper() == QStringLiteral("ABCANALYYSI");
            if (sarake.abc) {
                asettelu.muoto += QStringLiteral("|>%1|>%2|>%2").arg(ListanAbcSummaleveys).arg(ListanAbcOsuusleveys);
                asettelu.otsikkorivi += QStringLiteral("|Yhteensä|%|% yht");
            }
        }
        asettelu.kentät.append(sarake);
    }
    asettelu.muoto = asettelu.muoto.mid(1) + u';';
    asettelu.otsikkorivi = asettelu.otsikkorivi.mid(1) + u';';
    return asettelu;
}

int ListanTulosteidenMäärä(int16_t tulostuslaji)
{
    int määrä = 0;
    if ((tulostuslaji & 1) != 0)
        ++määrä;
    if ((tulostuslaji & 2) != 0)
        ++määrä;
    if (tulostuslaji == 4)
        määrä = 1;
    if ((tulostuslaji & 8) != 0)
        ++määrä;
    return std::max(määrä, 1);
}

double ListanEdistyminen(qint64 k, qint64 n, int tulosteita)
{
    if (n <= 0)
        return 5;
    return double(k) / double(n) * 100.0 / tulosteita * 0.8 + 5;
}

}  // namespace zelvo
