#include "bank/titoasetukset.h"

#include "bank/titokentat.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"

#include <QFileInfo>

namespace zelvo {

namespace {

const QString Tiedosto = QStringLiteral("Tiedosto");
const QString Tulostusmuoto = QStringLiteral("Tulostusmuoto");
const QString Nollatiliotteet = QStringLiteral("TulostaMyösNollatiliotteet");
const QString Otot = QStringLiteral("NäytäOtot");
const QString Panot = QStringLiteral("NäytäPanot");
const QString Tiliöimättömät = QStringLiteral("NäytäTiliöimättömät");
const QString Tiliöidyt = QStringLiteral("NäytäTiliöidyt");

const QString Suodatin = QStringLiteral(
    "TXT-tiedostot (*.txt)|*.txt|PRN-tiedostot (*.prn)|*.prn|Tito-alkuiset (Tito*.*)|Tito*.*|"
    "TIT-päätteiset (*.tit)|*.tit|Kaikki tiedostot (*.*)|*.*");

QString arvo(const QString& muistio, const QString& avain)
{
    QString tulos;
    QString varasto = muistio;
    ParametriKäsittele(TitoAsetusosio, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

// A stored switch is read by its leading number; a missing key gives the default.
int luku(const QString& muistio, const QString& avain, int oletus)
{
    const QString teksti = arvo(muistio, avain);
    return teksti.isEmpty() ? oletus : static_cast<int>(TitoKokonaisluku(teksti.trimmed(), 1, 6));
}

void aseta(QString& muistio, const QString& avain, const QString& teksti)
{
    QString arvo = teksti;
    ParametriKäsittele(TitoAsetusosio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
}

QString kytkin(bool päällä)
{
    return päällä ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

TitoAsetukset TitoAsetuksetLue(const QString& muistio)
{
    TitoAsetukset a;
    a.tiedosto = arvo(muistio, Tiedosto);
    a.tulostusmuoto = luku(muistio, Tulostusmuoto, 0) == 0 ? 0 : 1;
    a.tulostaMyösNollatiliotteet = luku(muistio, Nollatiliotteet, 0) != 0;
    a.näytäOtot = luku(muistio, Otot, 1) != 0;
    a.näytäPanot = luku(muistio, Panot, 1) != 0;
    a.näytäTiliöimättömät = luku(muistio, Tiliöimättömät, 1) != 0;
    a.näytäTiliöidyt = luku(muistio, Tiliöidyt, 1) != 0;
    return a;
}

void TitoAsetuksetAseta(QString& muistio, const TitoAsetukset& a)
{
    aseta(muistio, Tiedosto, a.tiedosto);
    aseta(muistio, Tulostusmuoto, QString::number(a.tulostusmuoto));
    aseta(muistio, Nollatiliotteet, kytkin(a.tulostaMyösNollatiliotteet));
    aseta(muistio, Otot, kytkin(a.näytäOtot));
    aseta(muistio, Panot, kytkin(a.näytäPanot));
    aseta(muistio, Tiliöimättömät, kytkin(a.näytäTiliöimättömät));
    aseta(muistio, Tiliöidyt, kytkin(a.näytäTiliöidyt));
}

QString TitoAsetusArvo(const QString& muistio, const QString& avain)
{
    QString arvo;
    QString varasto = muistio;
    ParametriKäsittele(TitoAsetusosio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

QString TitoPankkitilinKpTilinroAvain(const QString& pankkitili)
{
    return QStringLiteral("PankkitilinKpTilinro:") + pankkitili;
}

QString TitoPankkitilinTositelajiAvain(const QString& pankkitili)
{
    return QStringLiteral("PankkitilinTositelaji:") + pankkitili;
}

TitoTiedostosuodatin TitoTiedostonSuodatin(const QString& tiedostonimi)
{
    const QString nimi = tiedostonimi.trimmed();
    const QString tarkenne = FileTarkenne(nimi);
    if (tarkenne == u"txt")
        return {Suodatin, 1};
    if (tarkenne == u"prn")
        return {Suodatin, 2};
    if (tarkenne == u"tit")
        return {Suodatin, 4};
    // The dialog gives whole paths: the name's own first letters decide.
    if (QFileInfo(nimi).fileName().left(4).compare(QStringLiteral("tito"), Qt::CaseInsensitive) == 0)
        return {Suodatin, 3};
    if (tarkenne.isEmpty())
        return {Suodatin, 0};
    return {tarkenne + QStringLiteral("-tiedostot (*.") + tarkenne + QStringLiteral(")|*.") + tarkenne + u'|'
                + Suodatin,
            0};
}

TitoNäyttöpari TitoNäyttöpariTarkista(bool ensimmäinen, bool toinen, const QString& pariviesti)
{
    if (ensimmäinen || toinen)
        return {ensimmäinen, toinen, QString()};
    return {true, true, pariviesti};
}

}  // namespace zelvo
