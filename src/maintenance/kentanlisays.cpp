#include "maintenance/kentanlisays.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"

namespace zelvo {

namespace {

constexpr int PisinTekstikenttä = 10000;

bool SallittuNimenMerkki(QChar merkki)
{
    static const QString Kirjaimet = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäöABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789_");
    return Kirjaimet.contains(merkki);
}

}  // namespace

const QStringList& KenttätyyppiOtsikot()
{
    static const QStringList otsikot{
        QStringLiteral("ei määritelty"),          QStringLiteral("Boolean (kyllä/ei)"),
        QStringLiteral("Byte (merkki)"),          QStringLiteral("Integer (kokonaisluku)"),
        QStringLiteral("Long (pitkä kok.luku)"),  QStringLiteral("Currency (euro)"),
        QStringLiteral("Single (nro)"),           QStringLiteral("Double (nro)"),
        QStringLiteral("Date (pvm/klo)"),         QStringLiteral("ei määritelty"),
        QStringLiteral("Text"),                   QStringLiteral("LongBinary"),
        QStringLiteral("Memo"),
    };
    return otsikot;
}

QString UusiKenttäTarkista(QString& nimi, int tyyppi, const QString& pituusteksti, int& pituus)
{
    nimi = nimi.trimmed();
    if (nimi.isEmpty())
        return QStringLiteral("Kentän nimi ei saa olla tyhjä");
    for (QChar merkki : nimi)
        if (!SallittuNimenMerkki(merkki))
            return QStringLiteral("Kentän nimessä on virheellinen merkki: ") + merkki;
    if (tyyppi <= 0 || tyyppi == 9 || tyyppi >= KenttätyyppiOtsikot().size())
        return QStringLiteral("Virheellinen kentän tyyppi");
    pituus = 0;
    if (tyyppi == TekstiTyyppi) {
        pituus = int(LukuTekstistä(pituusteksti));
        if (pituus < 1 || pituus > PisinTekstikenttä)
            return QStringLiteral("Virheellinen tekstikentän pituus");
    }
    return QString();
}

QString LisättyKenttäRivi(const LisättyKenttä& k)
{
    return k.nimi + u'/' + LukuPerusmuoto(double(k.tyyppi)) + u'/' + LukuPerusmuoto(double(k.taulupaikka)) + u'/'
        + LukuPerusmuoto(double(k.pituus));
}

LisättyKenttä LisättyKenttäLue(const QString& rivi)
{
    const QStringList osat = rivi.split(u'/');
    LisättyKenttä k;
    k.nimi = osat.value(0);
    k.tyyppi = int(LukuTekstistä(osat.value(1)));
    k.taulupaikka = int(LukuTekstistä(osat.value(2)));
    k.pituus = int(LukuTekstistä(osat.value(3)));
    return k;
}

QString OmaKenttäOminaisuusrivi(const QString& taulu, const QString& kenttä)
{
    return taulu + u',' + kenttä + QStringLiteral(",Käsittelytapa,Oma");
}

}  // namespace zelvo
