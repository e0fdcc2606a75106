// Writes the delivered list definitions, label sheets and label layouts: listat_tee <source folder>
// <target folder>. Every *.Lis, *.TRA and *.Tr of the source folder, a UTF-8 text, is written under
// the same name in the definition files' form.

#include "lists/toimitettavat.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: listat_tee <source folder> <target folder>\n");
        return 2;
    }
    const QDir lähde(QString::fromLocal8Bit(argv[1]));
    const QDir kohde(QString::fromLocal8Bit(argv[2]));
    int virheitä = 0;
    for (const QString& nimi : lähde.entryList({QStringLiteral("*.Lis"), QStringLiteral("*.TRA"), QStringLiteral("*.Tr")},
                                                     QDir::Files, QDir::Name)) {
        QFile luettava(lähde.filePath(nimi));
        if (!luettava.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "listat_tee: cannot read %s\n", qPrintable(luettava.fileName()));
            ++virheitä;
            continue;
        }
        QByteArray tavut;
        QString virhe;
        if (!zelvo::ListamääritysToimitettavaksi(QString::fromUtf8(luettava.readAll()), tavut, virhe)) {
            std::fprintf(stderr, "listat_tee: %s: %s\n", qPrintable(nimi), qPrintable(virhe));
            ++virheitä;
            continue;
        }
        QFile kirjoitettava(kohde.filePath(nimi));
        if (!kirjoitettava.open(QIODevice::WriteOnly) || kirjoitettava.write(tavut) != tavut.size()) {
            std::fprintf(stderr, "listat_tee: cannot write %s\n", qPrintable(kirjoitettava.fileName()));
            ++virheitä;
        }
    }
    return virheitä == 0 ? 0 : 1;
}
