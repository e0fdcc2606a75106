#include "backup/palautus.h"

#include "backup/tietokantatarkastus.h"
#include "backup/turvaarkisto.h"
#include "backup/turvallinenkopio.h"
#include "core/polut.h"
#include "forms/runkoyhteydet.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace zelvo {

namespace {

constexpr int PalautusHylätty = 76;

PalautusTulos hylätty(int koodi, const QString& syy) { return {koodi, syy}; }

// The company folder's file of that name as it lies on disk (any letter case), or the name.
QString kohdeYrityskansiossa(const QString& nimi)
{
    return PolkuLevyllä(Datahakemisto + nimi);
}

// A temporary folder in the company folder, so the final renames stay on one file system. Work
// folders that an interrupted restore left behind go first (one copy of the program runs here).
std::unique_ptr<QTemporaryDir> työkansio()
{
    const QDir yritys(PolkuLevyllä(Datahakemisto));
    for (const QString& jäänyt : yritys.entryList({QStringLiteral(".palautus-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(yritys.filePath(jäänyt)).removeRecursively();
    auto kansio = std::make_unique<QTemporaryDir>(yritys.filePath(QStringLiteral(".palautus-XXXXXX")));
    return kansio->isValid() ? std::move(kansio) : nullptr;
}

// Puts a checked database file in place of the company's: first the safety archive, then the
// rename. The journal files of the old database go first, so that none is replayed onto the new.
PalautusTulos tietokantaVaihda(const QString& uusi)
{
    if (const QString syy = YritystietokantaTarkasta(uusi); !syy.isEmpty())
        return hylätty(PalautusHylätty, syy);
    if (!TurvaArkistoTee(PalautuksenTurvaArkisto))
        return hylätty(KopioKirjoitusVirhe,
                       QStringLiteral("Nykyisestä tietokannasta ei saatu turvakopiota, palautusta ei tehty"));
    const QString kohde = kohdeYrityskansiossa(TietokannanNimi);
    for (const char* pääte : {"-journal", "-wal", "-shm"})
        QFile::remove(kohde + QLatin1String(pääte));
    if (!KorvaaNimellä(uusi, kohde))
        return hylätty(KopioNimeäminenVirhe, KopioVirheteksti(KopioNimeäminenVirhe));
    return {};
}

}  // namespace

bool OnTietokannanNimi(const QString& nimi) { return NimetSamat(nimi, TietokannanNimi); }

PalautusTulos ArkistoPalauta(const QString& arkisto)
{
    const QString polku = PolkuLevyllä(arkisto);
    if (const zip::ZipResult eheys = zip::verifyArchive(polku); eheys != zip::ZipOk)
        return hylätty(eheys, KopioVirheteksti(eheys));
    const QStringList nimet = zip::entryNames(polku);
    const bool nimetKelpaavat = std::all_of(nimet.begin(), nimet.end(), [](const QString& nimi) {
        return zip::isSafeEntryName(nimi) && !nimi.contains(u'/') && !nimi.contains(u'\\');
    });
    if (!nimetKelpaavat)
        return hylätty(zip::ZipUnsafeEntryName, KopioVirheteksti(zip::ZipUnsafeEntryName));
    if (std::count_if(nimet.begin(), nimet.end(), OnTietokannanNimi) != 1)
        return hylätty(PalautusHylätty, QStringLiteral("Zip-tiedostossa ei ole yhtä tietokantaa Zelvo.mdb"));
    const auto kansio = työkansio();
    if (!kansio)
        return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe));
    if (const zip::ZipResult purettu = zip::unpackAll(polku, kansio->path()); purettu != zip::ZipOk)
        return hylätty(purettu, KopioVirheteksti(purettu));

    const QString tietokanta = *std::find_if(nimet.begin(), nimet.end(), OnTietokannanNimi);
    if (PalautusTulos tulos = tietokantaVaihda(kansio->filePath(tietokanta)); !tulos.onnistui())
        return tulos;
    for (const QString& nimi : nimet) {
        if (!OnTietokannanNimi(nimi) && !KorvaaNimellä(kansio->filePath(nimi), kohdeYrityskansiossa(nimi)))
            return hylätty(KopioNimeäminenVirhe, KopioVirheteksti(KopioNimeäminenVirhe) + QStringLiteral(": ") + nimi);
    }
    return {};
}

PalautusTulos TiedostoPalauta(const QString& lähde)
{
    const QString polku = PolkuLevyllä(lähde);
    const QString nimi = QFileInfo(polku).fileName();
    if (!OnTietokannanNimi(nimi)) {
        const int koodi = TiedostoKopioiTarkistaen(polku, kohdeYrityskansiossa(nimi));
        return koodi == 0 ? PalautusTulos{} : hylätty(koodi, KopioVirheteksti(koodi));
    }
    const auto kansio = työkansio();
    if (!kansio)
        return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe));
    const QString väliaikainen = kansio->filePath(TietokannanNimi);
    if (const int koodi = TiedostoKopioiTarkistaen(polku, väliaikainen); koodi != 0)
        return hylätty(koodi, KopioVirheteksti(koodi));
    return tietokantaVaihda(väliaikainen);
}

}  // namespace zelvo
