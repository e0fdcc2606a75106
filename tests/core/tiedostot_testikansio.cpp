#include "tiedostot_testikansio.h"

#include "core/tiedostot.h"

namespace zelvo::test {

Testikansio::Testikansio() : edellinen_(QDir::currentPath())
{
    QDir::setCurrent(kansio_.path());
    Käynnistyshakemisto = kansio_.path();
    Yrityshakemisto.clear();
}

Testikansio::~Testikansio()
{
    TiedostotSuljeKaikki();
    QDir::setCurrent(edellinen_);
}

void Testikansio::kirjoita(const QString& nimi, const QByteArray& tavut) const
{
    QDir().mkpath(QFileInfo(polku(nimi)).absolutePath());
    QFile tiedosto(polku(nimi));
    if (tiedosto.open(QIODevice::WriteOnly))
        tiedosto.write(tavut);
}

QByteArray Testikansio::lue(const QString& nimi) const
{
    QFile tiedosto(polku(nimi));
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
}

QStringList Testikansio::tiedostot(const QString& alikansio) const
{
    return QDir(polku(alikansio)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Testikansio::vainLuku(const QString& nimi) const
{
    QFile::setPermissions(polku(nimi), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void Testikansio::kirjoitaTietueet(const QString& nimi, const QMap<int, QString>& tietueet, int lukumäärä) const
{
    QByteArray tavut;
    for (int n = 1; n <= lukumäärä; ++n) {
        QByteArray tietue = tietueet.value(n).toLatin1();
        tietue.resize(128, ' ');
        tavut += tietue;
    }
    kirjoita(nimi, tavut);
}

}  // namespace zelvo::test
