// Writes the delivered guide database: the table Opaste of the guide texts, without any rows, so
// that the program does not have to ask to create it at the first start.

#include "database/rakenne.h"
#include "help/opasteform.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication sovellus(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "käyttö: %s <tiedosto>\n", argv[0]);
        return 2;
    }
    using namespace zelvo;
    const QString tiedosto = QString::fromLocal8Bit(argv[1]);
    QFile::remove(tiedosto);
    QString luoTaulut;
    OpasteForm::DbOpasteTietokantaKentätLuo(luoTaulut);
    QString ominaisuudet;
    auto kanta = jet::Database::create(tiedosto, jet::FinnishLocale);
    if (!kanta || !TietokantarakenneRakenna(*kanta, luoTaulut, ominaisuudet)) {
        std::fprintf(stderr, "%s\n", qPrintable(jet::lastError().description));
        kanta.reset();
        QFile::remove(tiedosto);
        return 1;
    }
    kanta->close();
    return 0;
}
