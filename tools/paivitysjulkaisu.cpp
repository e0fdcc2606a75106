// The release tool of program updates.
//
//   paivitysjulkaisu avain <secret key file>
//       makes a key pair: the secret key (hexadecimal) into the new file, readable by its owner only;
//       prints the public key for data/update/trusted_keys.txt.
//   paivitysjulkaisu paketti <secret key file, or - for standard input> <version> <output folder> <files>...
//       writes the package "paivitysfile.zip" (the files, their list and its signature), its
//       copy "Ohjelmapäivitys.zip" for the folder update with the check file "Ohjelmapäivitys.tar",
//       and the update server's "info.txt" naming the version and the package's check number.
//   paivitysjulkaisu tarkiste <file> <check file>
//       writes the check file of a file.
// The secret key is read at run time and never written by the tool.

#include "core/tiedostot.h"
#include "updater/asennus.h"
#include "updater/paketinteko.h"
#include "updater/tarkisteluku.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace zelvo;

namespace {

int käyttö()
{
    std::fputs("paivitysjulkaisu avain <avaintiedosto> | paketti <avaintiedosto|-> <versio> <kansio> <tiedostot>... | "
               "tarkiste <tiedosto> <tarkistetiedosto>\n", stderr);
    return 2;
}

bool kirjoita(const QString& polku, const QByteArray& data, QFile::Permissions oikeudet = {})
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (oikeudet)
        tiedosto.setPermissions(oikeudet);
    return tiedosto.write(data) == data.size();
}

QByteArray salainenAvainLue(const QString& lähde)
{
    QFile tiedosto;
    const bool auki = lähde == QLatin1String("-") ? tiedosto.open(stdin, QIODevice::ReadOnly)
                                                  : (tiedosto.setFileName(lähde), tiedosto.open(QIODevice::ReadOnly));
    return auki ? QByteArray::fromHex(tiedosto.readAll().trimmed()) : QByteArray();
}

int avainTee(const QString& polku)
{
    if (QFile::exists(polku)) {
        std::fputs("Avaintiedosto on jo olemassa.\n", stderr);
        return 1;
    }
    const Avainpari pari = AvainpariTee();
    if (pari.salainen.isEmpty() || !kirjoita(polku, pari.salainen.toHex() + '\n', QFile::ReadOwner | QFile::WriteOwner))
        return 1;
    std::printf("%s\n", pari.julkinen.toHex().constData());
    return 0;
}

int pakettiTee(const QStringList& a)
{
    const QByteArray avain = salainenAvainLue(a.at(0));
    const QString versio = a.at(1);
    const QDir kansio(a.at(2));
    const QStringList tiedostot = a.mid(3);
    const QString paketti = kansio.filePath(QStringLiteral("paivitysfile.zip"));
    if (!PakettiTee(paketti, PäivitettäväOhjelmalaji, versio, tiedostot, avain)) {
        std::fputs("Pakettia ei saatu tehtyä.\n", stderr);
        return 1;
    }
    const QString levykepaketti = kansio.filePath(QStringLiteral("Ohjelmapäivitys.zip"));
    QFile::remove(levykepaketti);
    if (!QFile::copy(paketti, levykepaketti))
        return 1;
    const QString rivi = TarkisteriviTee(levykepaketti, versio);
    const QByteArray info = "Tarkistekoodi:\r\n" + TarkistetiedostonLuku(rivi).toLatin1() + "\r\n<loppu>\r\n\r\n"
                            + "Uusin versio:\r\n" + versio.toLatin1() + "\r\n<loppu>\r\n";
    return kirjoita(kansio.filePath(TarkistetiedostonNimi(QStringLiteral("Ohjelmapäivitys.zip"))), rivi.toLatin1() + "\r\n")
                   && kirjoita(kansio.filePath(QStringLiteral("info.txt")), info)
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication sovellus(argc, argv);
    const QStringList a = QCoreApplication::arguments().mid(1);
    if (a.size() == 2 && a.at(0) == QLatin1String("avain"))
        return avainTee(a.at(1));
    if (a.size() >= 5 && a.at(0) == QLatin1String("paketti"))
        return pakettiTee(a.mid(1));
    if (a.size() == 3 && a.at(0) == QLatin1String("tarkiste"))
        return kirjoita(a.at(2), TarkisteriviTee(a.at(1)).toLatin1() + "\r\n") ? 0 : 1;
    return käyttö();
}
