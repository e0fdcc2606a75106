#include "yritystietokanta_testikanta.h"

#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/tietokanta.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

Yritystietokanta::Yritystietokanta() : edellinenKansio_(QDir::currentPath())
{
    QDir::setCurrent(kansio_.path());
    Käynnistyshakemisto = kansio_.path();
    Yrityshakemisto.clear();
    Tietokantatiedosto = kansio_.filePath(QStringLiteral("Zelvo.mdb"));
    TietokantaAuki = 0;
    tiedosto(QStringLiteral("ZelvoKp.Dat"), "' definitions\r\nPVMMUOTO,dd.mm.yyyy\r\n");
    OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen& p) { päättymiset << p; };
}

Yritystietokanta::~Yritystietokanta()
{
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    OhjelmanPäättymisKoukku = nullptr;
    QDir::setCurrent(edellinenKansio_);
}

void Yritystietokanta::tiedosto(const QString& nimi, const QByteArray& sisältö) const
{
    QFile f(kansio_.filePath(nimi));
    f.open(QIODevice::WriteOnly);
    f.write(sisältö);
}

}  // namespace zelvo::test
