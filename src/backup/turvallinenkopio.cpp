#include "backup/turvallinenkopio.h"

#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zelvo {

namespace {

QString väliaikainenNimi(const QString& kohde)
{
    const QFileInfo tieto(kohde);
    return tieto.absoluteDir().filePath(QStringLiteral(".%1.%2.kesken")
                                            .arg(tieto.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
}

void kansioLevylle(const QString& kansio)
{
    const int kuvaaja = ::open(QFile::encodeName(kansio).constData(), O_RDONLY | O_DIRECTORY);
    if (kuvaaja >= 0) {
        ::fsync(kuvaaja);
        ::close(kuvaaja);
    }
}

int kopioiLevylle(const QString& lähde, const QString& kohde)
{
    QFile sisään(lähde);
    if (!sisään.open(QIODevice::ReadOnly))
        return KopioLähdeEiLuettavissa;
    QFile ulos(kohde);
    if (!ulos.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return KopioKirjoitusVirhe;
    QByteArray puskuri(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 luettu = sisään.read(puskuri.data(), puskuri.size());
        if (luettu < 0)
            return KopioLähdeEiLuettavissa;
        if (luettu == 0)
            break;
        if (ulos.write(puskuri.constData(), luettu) != luettu)
            return KopioKirjoitusVirhe;
    }
    if (!ulos.flush() || ::fsync(ulos.handle()) != 0)
        return KopioKirjoitusVirhe;
    return 0;
}

}  // namespace

QString KopioVirheteksti(int koodi)
{
    switch (koodi) {
    case KopioLähdeEiLuettavissa: return QStringLiteral("Tiedostoa ei voitu lukea");
    case KopioKirjoitusVirhe: return QStringLiteral("Tiedostoa ei voitu kirjoittaa");
    case KopioTarkistusVirhe: return QStringLiteral("Kopio ei vastaa alkuperäistä");
    case KopioNimeäminenVirhe: return QStringLiteral("Tiedostoa ei voitu nimetä");
    case zip::ZipSourceUnreadable: return QStringLiteral("Pakattavaa tiedostoa ei voitu lukea");
    case zip::ZipWriteFailed: return QStringLiteral("Zip-tiedostoa ei voitu kirjoittaa");
    case zip::ZipUnsafeEntryName: return QStringLiteral("Zip-tiedostossa on kelpaamaton tiedostonimi");
    case zip::ZipArchiveUnreadable: return QStringLiteral("Zip-tiedosto on vioittunut");
    case zip::ZipArchiveNotFound: return QStringLiteral("Tiedostoa ei löydy");
    default: return QStringLiteral("Tuntematon virhe");
    }
}

bool TiedostotSamat(const QString& a, const QString& b)
{
    QFile ensimmäinen(a), toinen(b);
    if (!ensimmäinen.open(QIODevice::ReadOnly) || !toinen.open(QIODevice::ReadOnly) || ensimmäinen.size() != toinen.size())
        return false;
    constexpr qint64 Pala = 1 << 20;
    while (!ensimmäinen.atEnd()) {
        const QByteArray pala = ensimmäinen.read(Pala);
        if (pala.isEmpty() || toinen.read(Pala) != pala)
            return false;
    }
    return true;
}

bool KorvaaNimellä(const QString& väliaikainen, const QString& kohde)
{
    const QByteArray vanha = QFile::encodeName(väliaikainen);
    const QByteArray uusi = QFile::encodeName(kohde);
    // The bytes reach the disk before the name does.
    if (const int kuvaaja = ::open(vanha.constData(), O_RDONLY); kuvaaja >= 0) {
        ::fsync(kuvaaja);
        ::close(kuvaaja);
    }
    const int tulos = Nimeäminen ? Nimeäminen(vanha.constData(), uusi.constData()) : std::rename(vanha.constData(), uusi.constData());
    if (tulos != 0)
        return false;
    kansioLevylle(QFileInfo(kohde).absolutePath());
    return true;
}

int TiedostoKopioiTarkistaen(const QString& lähde, const QString& kohde)
{
    const QString väliaikainen = väliaikainenNimi(kohde);
    int koodi = kopioiLevylle(lähde, väliaikainen);
    if (koodi == 0 && !TiedostotSamat(lähde, väliaikainen))
        koodi = KopioTarkistusVirhe;
    if (koodi == 0 && !KorvaaNimellä(väliaikainen, kohde))
        koodi = KopioNimeäminenVirhe;
    if (koodi != 0)
        QFile::remove(väliaikainen);
    return koodi;
}

int TiedostoPakkaaTarkistaen(const QString& lähde, const QString& arkisto)
{
    const QString nimi = QFileInfo(lähde).fileName();
    const QString väliaikainen = väliaikainenNimi(arkisto);
    int koodi = zip::packFiles(väliaikainen, {{lähde, nimi}});
    if (koodi == 0 && !zip::entryEqualsFile(väliaikainen, nimi, lähde))
        koodi = KopioTarkistusVirhe;
    if (koodi == 0 && !KorvaaNimellä(väliaikainen, arkisto))
        koodi = KopioNimeäminenVirhe;
    if (koodi != 0)
        QFile::remove(väliaikainen);
    return koodi;
}

}  // namespace zelvo
