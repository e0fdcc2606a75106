// Random update packages prepared in a program folder: taken or refused, never a crash. Nothing is
// written outside the update folder; a refused package leaves the update folder verified earlier
// as it was; a package is taken only when its list was signed with the trusted key and it holds
// exactly the files of that list, which then make up the update folder.
//
// In an input of entries, the content "@luettelo" (or "@luettelo<version>") is the list of the
// input's other entries with plain names, for the program kind and version (14e when none is
// given), and "@allekirjoitus" the trusted key's signature of that list.

#include "FuzzApplication.h"
#include "FuzzArkisto.h"

#include "core/tiedostot.h"
#include "updater/luettelo.h"
#include "updater/paivityskansio.h"
#include "updater/paketinteko.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using zelvo::test::FuzzKansionTila;
using zelvo::test::FuzzMerkintä;

QString juuri;
QString ohjelma;
QString päivitykset;
QByteArray salainen;
const QString Aiempi = QStringLiteral("aiempi_tiedosto");

void tiedostoKirjoita(const QString& polku, const QByteArray& sisältö)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(sisältö) != sisältö.size())
        std::abort();
}

// The update folder as an earlier package left it.
void päivityksetAlkutilaan()
{
    for (const QString& pääte : {QString(), QStringLiteral(".uusi"), QStringLiteral(".edellinen")})
        QDir(päivitykset + pääte).removeRecursively();
    QDir().mkpath(päivitykset);
    tiedostoKirjoita(päivitykset + u'/' + Aiempi, "aiemmin tarkistettu");
}

QMap<QString, QByteArray> päivityskansionUlkopuoli()
{
    QMap<QString, QByteArray> tila = FuzzKansionTila(juuri);
    const QString kansio = QStringLiteral("ohjelma/") + zelvo::Päivityshakemisto + u'/';
    for (auto it = tila.begin(); it != tila.end();)
        it = it.key().startsWith(kansio) ? tila.erase(it) : std::next(it);
    return tila;
}

// The markers resolved: the list first, then its signature. True when both were there.
bool merkitTäytä(QList<FuzzMerkintä>& merkinnät)
{
    using namespace zelvo;
    bool luettelo = false;
    bool allekirjoitus = false;
    QByteArray luettelonTeksti;
    for (FuzzMerkintä& merkintä : merkinnät) {
        if (!merkintä.sisältö.startsWith("@luettelo"))
            continue;
        const QByteArray versio = merkintä.sisältö.mid(9);
        Luettelo sisältö{PäivitettäväOhjelmalaji, versio.isEmpty() ? QStringLiteral("14e") : QString::fromUtf8(versio), {}};
        for (const FuzzMerkintä& muu : merkinnät) {
            if (&muu != &merkintä && !muu.sisältö.startsWith('@') && !muu.nimi.contains(u'/'))
                sisältö.tiedostot.append(
                    {muu.nimi, QCryptographicHash::hash(muu.sisältö, QCryptographicHash::Sha256), 0644, muu.sisältö.size()});
        }
        merkintä.sisältö = luettelonTeksti = LuetteloTekstiksi(sisältö);
        luettelo = true;
    }
    for (FuzzMerkintä& merkintä : merkinnät) {
        if (merkintä.sisältö == "@allekirjoitus") {
            merkintä.sisältö = LuetteloAllekirjoita(luettelonTeksti, salainen);
            allekirjoitus = luettelo;
        }
    }
    return luettelo && allekirjoitus;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    static QTemporaryDir kansio;
    juuri = kansio.path();
    ohjelma = juuri + QStringLiteral("/ohjelma");
    päivitykset = ohjelma + u'/' + zelvo::Päivityshakemisto;
    QDir().mkpath(juuri + QStringLiteral("/lahde"));
    QDir().mkpath(ohjelma);
    tiedostoKirjoita(ohjelma + QStringLiteral("/ZelvoKp"), "käytössä oleva ohjelma");
    zelvo::Käynnistyshakemisto = ohjelma;
    QDir::setCurrent(ohjelma);
    const zelvo::Avainpari pari = zelvo::AvainpariTee();
    salainen = pari.salainen;
    zelvo::LuotetutAvaimet() = {pari.julkinen};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    QList<FuzzMerkintä> merkinnät = test::FuzzMerkinnät(data, size, [](const QString&) { return QByteArray(); });
    const bool allekirjoitettu = merkitTäytä(merkinnät);
    const QString paketti = juuri + QStringLiteral("/lahde/paketti.zip");
    if (!test::FuzzArkistoKirjoita(paketti, data, size, merkinnät))
        return 0;
    päivityksetAlkutilaan();
    const auto ulkoEnnen = päivityskansionUlkopuoli();
    const auto päivityksetEnnen = FuzzKansionTila(päivitykset);

    const PaketinVirhe virhe = PäivityspakettiValmistele(paketti);
    if (päivityskansionUlkopuoli() != ulkoEnnen)
        std::abort();
    if (virhe != PaketinVirhe::Ei) {
        if (FuzzKansionTila(päivitykset) != päivityksetEnnen)
            std::abort();
        return 0;
    }
    // Taken: only a package signed here, and the update folder is its files, each as packed.
    QMap<QString, QByteArray> odotettu;
    for (const FuzzMerkintä& merkintä : merkinnät)
        odotettu.insert(merkintä.nimi, QCryptographicHash::hash(merkintä.sisältö, QCryptographicHash::Sha256));
    if (!allekirjoitettu || FuzzKansionTila(päivitykset) != odotettu)
        std::abort();
    return 0;
}
