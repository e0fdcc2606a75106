#include "reports/kirjatulosteet.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/tekstit_listat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustyo.h"

#include <cmath>

namespace zelvo {

namespace {

double parametri(const QString& kenttä) { return LukuAlusta(KenttäLue(ParametritNro, kenttä).toString()); }

}  // namespace

Kirjavalinnat Kirjavalinnat::Lue()
{
    Kirjavalinnat v;
    const double lajit = parametri(QStringLiteral("Tositelajit_käytössä"));
    v.tositelajit = lajit != 0;
    v.tositelajitTäysin = lajit == -1;
    v.kustannuspaikat = parametri(QStringLiteral("Kustannuspaikat_käytössä")) != 0;
    v.laskentakohteet = parametri(QStringLiteral("Laskentakohteet_käytössä")) != 0;
    v.määrät = parametri(QStringLiteral("Määräkäsittely_käytössä")) != 0;
    // The largest decimal part a voucher number may have, as digits: 99 allows two places.
    const double suurin = std::round(parametri(QStringLiteral("Tositenron_max_des_arvo")));
    v.numeronDesimaalit = suurin == 0 ? 0 : int(LukuPerusmuoto(suurin).trimmed().size());
    return v;
}

QString TositenumeroTekstinä(double numero, int desimaalit)
{
    QString teksti = SummaTekstiPerusmuotoon(LukuTekstiksiPilkulla(numero));
    const qsizetype pilkku = teksti.indexOf(u',');
    if (desimaalit > 0 && pilkku >= 0) {
        const qsizetype osa = teksti.size() - pilkku - 1;
        if (osa < desimaalit)
            teksti += QString(desimaalit - osa, u'0');
    }
    return teksti;
}

QString TaulutEhdolle(QString taulut, const QString& ehto)
{
    const QString ehtoPienellä = ehto.toLower();
    for (const QString& taulu : {QStringLiteral("kustannuspaikka"), QStringLiteral("laskentakohde")}) {
        if (ehtoPienellä.contains(taulu + u'.') && !taulut.toLower().contains(taulu))
            taulut += u',' + taulu;
    }
    return taulut;
}

QString JärjestysVientikentin(const QString& järjestys)
{
    if (järjestys.contains(u'.'))
        return järjestys;
    return ListaMuotoile(järjestys, QStringLiteral(","), QStringLiteral("Vienti."));
}

QString AlvSolu(double prosentti)
{
    const double kokonaisina = std::nearbyint(prosentti);
    return kokonaisina == 0 ? QString() : LukuTekstinä(kokonaisina);
}

void SummaSoluihin(QStringList& solut, Currency summa, Currency& debet, Currency& kredit)
{
    const QString teksti = RahaTekstiksi(summa.toDouble());
    if (summa >= Currency()) {
        solut << teksti << QString();
        debet += summa;
    } else {
        solut << QString() << teksti;
        kredit += summa;
    }
}

QString Siirtosarake() { return LukuPerusmuoto(double(TulostusVaakasiirto)); }

QString Lukumäärä(qint64 määrä) { return LukuPerusmuoto(double(määrä)); }

}  // namespace zelvo
