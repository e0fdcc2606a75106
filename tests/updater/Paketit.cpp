/*
 * Writes files and signed update packages for the tests and reads a folder back as a map from
 * relative name to bytes, so that two states of a folder can be compared with ==.
 */
#include "Paketit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace zelvo::test {

void TiedostoKirjoita(const QString& polku, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

void PakettikansioTee(const QString& kansio, const QMap<QString, QByteArray>& tiedostot, const QString& versio,
                      const QByteArray& salainenAvain, const QString& ohjelma)
{
    QStringList polut;
    for (auto it = tiedostot.begin(); it != tiedostot.end(); ++it) {
        TiedostoKirjoita(kansio + '/' + it.key(), it.value());
        polut.append(kansio + '/' + it.key());
    }
    // Only the given files are in polut, so the list names neither itself nor its signature, and
    // the bytes signed are the bytes written.
    const QByteArray luettelo = LuetteloTee(ohjelma, versio, polut);
    TiedostoKirjoita(kansio + '/' + LuettelonNimi, luettelo);
    TiedostoKirjoita(kansio + '/' + AllekirjoituksenNimi, LuetteloAllekirjoita(luettelo, salainenAvain));
}

QMap<QString, QByteArray> KansionSisältö(const QString& kansio)
{
    QMap<QString, QByteArray> sisältö;
    // Hidden files count too, so a stray one shows up in a comparison.
    QDirIterator it(kansio, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString polku = it.next();
        QFile f(polku);
        f.open(QIODevice::ReadOnly);
        sisältö.insert(QDir(kansio).relativeFilePath(polku), f.readAll());
    }
    return sisältö;
}

}  // namespace zelvo::test
