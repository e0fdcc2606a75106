#pragma once
// Signed packages for the update tests: a key pair of the test, trusted for the test's lifetime.

#include "updater/luettelo.h"
#include "updater/paketinteko.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace zelvo::test {

class LuotettuTestiavain {
public:
    LuotettuTestiavain() : pari(AvainpariTee()), aiemmat(LuotetutAvaimet()) { LuotetutAvaimet() = {pari.julkinen}; }
    ~LuotettuTestiavain() { LuotetutAvaimet() = aiemmat; }
    Avainpari pari;

private:
    QList<QByteArray> aiemmat;
};

// Writes the files into the folder, and their signed list beside them.
void PakettikansioTee(const QString& kansio, const QMap<QString, QByteArray>& tiedostot, const QString& versio,
                      const QByteArray& salainenAvain, const QString& ohjelma = QStringLiteral("kirjanpito"));

// Every file under the folder with its bytes, names relative to it.
QMap<QString, QByteArray> KansionSisältö(const QString& kansio);

void TiedostoKirjoita(const QString& polku, const QByteArray& data);

}  // namespace zelvo::test
