#pragma once
// Making a signed update package (the release tool's job): the files, their list and the list's
// signature by a private key that the caller holds; the key is never written anywhere.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelvo {

struct Avainpari {
    QByteArray julkinen;  // 32 bytes
    QByteArray salainen;  // 64 bytes
};

// A new Ed25519 key pair.
Avainpari AvainpariTee();

// The list of the files (each by its plain name) for the kind and version, and its signature as
// 128 hexadecimal digits.
QByteArray LuetteloTee(const QString& ohjelma, const QString& versio, const QStringList& tiedostot);
QByteArray LuetteloAllekirjoita(const QByteArray& luettelo, const QByteArray& salainenAvain);

// Writes the package zip: the files, "luettelo.txt" and "luettelo.sig". False on any failure.
bool PakettiTee(const QString& zipPolku, const QString& ohjelma, const QString& versio, const QStringList& tiedostot,
                const QByteArray& salainenAvain);

// The check file's line of a file: "title,version,number"; the running program's version unless
// a package's own is given.
QString TarkisteriviTee(const QString& tiedosto, const QString& versio = QString());

}  // namespace zelvo
