// Random archives and copies restored into a company folder: refused or restored, never a crash.
// Nothing is written outside the company folder; a refused source leaves the company folder as it
// was, byte for byte; a restore that succeeds leaves the archive's one database as the company
// database, its other files beside it, and the replaced database in a safety archive.

#include "FuzzApplication.h"
#include "FuzzArkisto.h"

#include "backup/palautus.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

using zelvo::test::FuzzKansionTila;

QString juuri;
QString yritys;
QString lähde;
// A company database of this program as small as the restore accepts, and a second one it tells
// apart from the first.
QByteArray kanta;
QByteArray toinenKanta;

QByteArray tietokantaTee(const QString& polku, const char* lisäys)
{
    sqlite3* tietokanta = nullptr;
    const QByteArray sql = QByteArrayLiteral("CREATE TABLE Parametrit(Versionro TEXT); INSERT INTO Parametrit VALUES('');")
                           + lisäys;
    if (sqlite3_open(QFile::encodeName(polku).constData(), &tietokanta) != SQLITE_OK
        || sqlite3_exec(tietokanta, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_close(tietokanta);
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        std::abort();
    return tiedosto.readAll();
}

void yritysAlkutilaan()
{
    QDir(yritys).removeRecursively();
    QDir().mkpath(yritys);
    QFile tiedosto(yritys + QStringLiteral("/Zelvo.mdb"));
    if (!tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(kanta) != kanta.size())
        std::abort();
}

// The state of the root folder outside the company folder.
QMap<QString, QByteArray> ulkopuoli()
{
    QMap<QString, QByteArray> tila = FuzzKansionTila(juuri);
    for (auto it = tila.begin(); it != tila.end();)
        it = it.key().startsWith(QStringLiteral("yritys/")) ? tila.erase(it) : std::next(it);
    return tila;
}

// The company folder without what a restore adds on its way whether it lands or not: the safety
// archives and the automatic-backup log.
QMap<QString, QByteArray> yrityksenTila()
{
    QMap<QString, QByteArray> tila = FuzzKansionTila(yritys);
    for (auto it = tila.begin(); it != tila.end();)
        it = it.key().startsWith(QStringLiteral("Automaattiset_varmistukset")) || it.key() == QStringLiteral("Autovar.Lok")
                 ? tila.erase(it)
                 : std::next(it);
    return tila;
}

QByteArray tiedostonSisältö(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
}

// The properties of one restore; `odotettu` holds what the company folder must hold after a
// restore that succeeded, by name (a later one of the same name in another letter case wins).
void palautaJaTarkasta(const std::function<zelvo::PalautusTulos()>& palauta, const QList<zelvo::test::FuzzMerkintä>& odotettu)
{
    QMap<QString, std::pair<QString, QByteArray>> tiedostot;
    bool tietokanta = false;
    for (const auto& [nimi, sisältö] : odotettu) {
        tiedostot.insert(nimi.toLower(), {nimi, sisältö});
        tietokanta = tietokanta || zelvo::OnTietokannanNimi(nimi);
    }
    const auto ulkoEnnen = ulkopuoli();
    const auto yritysEnnen = yrityksenTila();
    const zelvo::PalautusTulos tulos = palauta();
    if (ulkopuoli() != ulkoEnnen)
        std::abort();
    if (!tulos.onnistui()) {
        if (tulos.syy.isEmpty() || yrityksenTila() != yritysEnnen)
            std::abort();
        return;
    }
    for (const auto& [nimi, sisältö] : tiedostot) {
        const QString polku = zelvo::PolkuLevyllä(yritys + u'/' + nimi);
        if (QFileInfo(polku).dir() != QDir(yritys) || tiedostonSisältö(polku) != sisältö)
            std::abort();
    }
    const QStringList jäljet = QDir(yritys).entryList({QStringLiteral(".palautus-*")}, QDir::Dirs | QDir::Hidden);
    const QStringList turvaarkistot =
        QDir(yritys + QStringLiteral("/Automaattiset_varmistukset")).entryList({QStringLiteral("*_Zelvo.Zip")}, QDir::Files);
    if (!jäljet.isEmpty() || turvaarkistot.size() != (tietokanta ? 1 : 0))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    static QTemporaryDir kansio;
    juuri = kansio.path();
    yritys = juuri + QStringLiteral("/yritys");
    lähde = juuri + QStringLiteral("/lahde");
    QDir().mkpath(lähde + QStringLiteral("/kopio"));
    kanta = tietokantaTee(juuri + QStringLiteral("/malli.mdb"), "");
    toinenKanta = tietokantaTee(juuri + QStringLiteral("/toinen.mdb"), "CREATE TABLE Tosite(Selitys TEXT);");
    QFile::remove(juuri + QStringLiteral("/malli.mdb"));
    QFile::remove(juuri + QStringLiteral("/toinen.mdb"));
    yritysAlkutilaan();
    QDir::setCurrent(yritys);
    zelvo::Datahakemisto = yritys + u'/';
    zelvo::Käynnistyshakemisto = yritys;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    const auto merkinnät = test::FuzzMerkinnät(data, size, [](const QString& sana) {
        return sana == QStringLiteral("kanta") ? toinenKanta : QByteArray();
    });
    const QString arkisto = lähde + QStringLiteral("/arkisto.zip");
    if (!test::FuzzArkistoKirjoita(arkisto, data, size, merkinnät))
        return 0;
    yritysAlkutilaan();
    // An archive that restores holds the database under some spelling of its name: the company
    // folder then holds its bytes as "Zelvo.mdb".
    QList<test::FuzzMerkintä> odotettu;
    for (const test::FuzzMerkintä& merkintä : merkinnät)
        odotettu.append({OnTietokannanNimi(merkintä.nimi) ? TietokannanNimi : merkintä.nimi, merkintä.sisältö});
    palautaJaTarkasta([&] { return ArkistoPalauta(arkisto); }, odotettu);

    // The first entry as a plain copy, under the last part of its name.
    if (merkinnät.isEmpty())
        return 0;
    const QString nimi = QFileInfo(merkinnät.first().nimi).fileName();
    if (nimi.isEmpty() || nimi == QStringLiteral(".") || nimi == QStringLiteral("..") || nimi.contains(u'\\'))
        return 0;
    const QString kopio = lähde + QStringLiteral("/kopio/") + nimi;
    QFile tiedosto(kopio);
    if (!tiedosto.open(QIODevice::WriteOnly))
        return 0;
    tiedosto.write(merkinnät.first().sisältö);
    tiedosto.close();
    yritysAlkutilaan();
    palautaJaTarkasta([&] { return TiedostoPalauta(kopio); },
                      {{OnTietokannanNimi(nimi) ? TietokannanNimi : nimi, merkinnät.first().sisältö}});
    QFile::remove(kopio);
    return 0;
}
