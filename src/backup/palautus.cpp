#include "backup/palautus.h"

#include "backup/palautettavat.h"
#include "backup/tietokantatarkastus.h"
#include "backup/turvaarkisto.h"
#include "backup/turvallinenkopio.h"
#include "core/polut.h"
#include "core/tiedostosuoja.h"
#include "database/tiedostonsalasana.h"
#include "forms/runkoyhteydet.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <unistd.h>

namespace zelvo {

namespace {

PalautusTulos hylätty(int koodi, const QString& syy) { return {koodi, syy}; }

// The company folder's file of that name as it lies on disk (any letter case), or the name.
QString kohdeYrityskansiossa(const QString& nimi)
{
    return PolkuLevyllä(Datahakemisto + nimi);
}

// The files of a backup folder are taken only as plain files, within the limits of an archive's
// restore: a link would bring another file along (a device, say, that never ends). Empty when
// they may be copied, else why not; a file that is not there is left to the copy to report.
QString kansionLähteetRajoissa(const QStringList& lähteet)
{
    if (lähteet.size() > PalautuksenRajat.maxEntries)
        return QStringLiteral("Kansiossa on liian monta palautettavaa tiedostoa, palautusta ei tehty");
    qint64 yhteensä = 0;
    for (const QString& lähde : lähteet) {
        const QFileInfo tieto(lähde);
        if (!tieto.exists() && !tieto.isSymLink())
            continue;
        if (tieto.isSymLink() || !tieto.isFile())
            return lähde + QStringLiteral(" ei ole tavallinen tiedosto, eikä sitä palauteta");
        yhteensä += tieto.size();
        if (tieto.size() > PalautuksenRajat.maxSize || yhteensä > PalautuksenRajat.maxTotalSize)
            return QStringLiteral("Kansion tiedostot ovat liian suuria palautettaviksi (raja ylittyi tiedostossa ") + lähde + u')';
    }
    return QString();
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

// The current file of the company that a restored one replaces, kept aside until the restore is done.
struct Korvattava {
    QString kohde;
    QString vanha;  // its earlier contents in the work folder; empty when there was no such file
};

// Keeps the target's current contents as a second name in the work folder (a copy where the file
// system has no links). False when the target cannot be kept, for instance a folder of that name.
bool vanhaTalteen(const QString& kohde, const QString& talteen)
{
    const QFileInfo tieto(kohde);
    if (!tieto.exists())
        return true;
    if (!tieto.isFile() || tieto.isSymLink())
        return false;
    return ::link(QFile::encodeName(kohde).constData(), QFile::encodeName(talteen).constData()) == 0
           || TiedostoKopioiTarkistaen(kohde, talteen) == 0;
}

// Puts every file renamed so far back as it was, newest first; the names of those that stay restored.
QStringList palautaEnnalleen(const QList<Korvattava>& tehdyt)
{
    QStringList jäivät;
    for (auto t = tehdyt.rbegin(); t != tehdyt.rend(); ++t) {
        const bool takaisin = t->vanha.isEmpty() ? QFile::remove(t->kohde) : KorvaaNimellä(t->vanha, t->kohde);
        if (!takaisin)
            jäivät.prepend(t->kohde);
    }
    return jäivät;
}

// When the books restored or the books they replace have a program password, the restored files
// are their owner's alone before they take their names (the work folder is its owner's already).
void omistajalleSalasanalla(const QDir& työ, const QStringList& nimet, bool tietokantaMukana)
{
    const bool salasanalla = TiedostosuojaPäällä()
        || TiedostonSalasanaLue(kohdeYrityskansiossa(TietokannanNimi)).asetettu()
        || (tietokantaMukana && TiedostonSalasanaLue(työ.filePath(nimet.last())).asetettu());
    if (!salasanalla)
        return;
    for (const QString& nimi : nimet)
        QFile::setPermissions(työ.filePath(nimi), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Puts the files of the work folder in place of the company's, the database last and only after
// its check and the safety archive of the current one.
PalautusTulos joukkoVaihda(const QDir& työ, QStringList nimet)
{
    std::stable_partition(nimet.begin(), nimet.end(), [](const QString& nimi) { return !OnTietokannanNimi(nimi); });
    const bool tietokantaMukana = !nimet.isEmpty() && OnTietokannanNimi(nimet.last());
    if (tietokantaMukana) {
        if (const QString syy = YritystietokantaTarkasta(työ.filePath(nimet.last())); !syy.isEmpty())
            return hylätty(PalautusHylätty, syy);
        if (!TurvaArkistoTee(PalautuksenTurvaArkisto))
            return hylätty(KopioKirjoitusVirhe,
                           QStringLiteral("Nykyisestä tietokannasta ei saatu turvakopiota, palautusta ei tehty"));
    }
    omistajalleSalasanalla(työ, nimet, tietokantaMukana);
    if (!työ.mkdir(QStringLiteral(".vanhat")))
        return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe));
    QList<Korvattava> korvattavat;
    for (const QString& nimi : nimet) {
        Korvattava k{kohdeYrityskansiossa(nimi), työ.filePath(QStringLiteral(".vanhat/") + nimi)};
        if (!vanhaTalteen(k.kohde, k.vanha))
            return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe) + QStringLiteral(": ") + k.kohde);
        if (!QFileInfo::exists(k.kohde))
            k.vanha.clear();
        korvattavat.append(k);
    }
    QList<Korvattava> tehdyt;
    for (qsizetype i = 0; i < nimet.size(); ++i) {
        const Korvattava& k = korvattavat.at(i);
        // The journal files of the old database go first, so that none is replayed onto the new.
        if (OnTietokannanNimi(nimet.at(i)))
            for (const char* pääte : {"-journal", "-wal", "-shm"})
                QFile::remove(k.kohde + QLatin1String(pääte));
        if (!KorvaaNimellä(työ.filePath(nimet.at(i)), k.kohde)) {
            const QStringList jäivät = palautaEnnalleen(tehdyt);
            PalautusTulos tulos = hylätty(KopioNimeäminenVirhe, KopioVirheteksti(KopioNimeäminenVirhe) + QStringLiteral(": ") + k.kohde);
            tulos.jäivät = jäivät;
            return tulos;
        }
        tehdyt.append(k);
    }
    return {};
}

}  // namespace

bool OnTietokannanNimi(const QString& nimi) { return NimetSamat(nimi, TietokannanNimi); }

QString PalautuksenTila(const PalautusTulos& tulos)
{
    return tulos.jäivät.isEmpty()
        ? QStringLiteral("Nykyinen tietokanta ja yrityksen muut tiedostot ovat ennallaan.")
        : QStringLiteral("Nykyinen tietokanta on ennallaan, mutta seuraavat tiedostot jäivät palautetuiksi: ")
              + tulos.jäivät.join(QStringLiteral(", "));
}

PalautusTulos ArkistoPalauta(const QString& arkisto)
{
    const QString polku = PolkuLevyllä(arkisto);
    if (const zip::ZipResult auki = zip::ArchiveReader(polku).opened(); auki != zip::ZipOk)
        return hylätty(auki, KopioVirheteksti(auki));
    const QStringList nimet = zip::entryNames(polku);
    const bool nimetKelpaavat = std::all_of(nimet.begin(), nimet.end(), [](const QString& nimi) {
        return zip::isSafeEntryName(nimi) && !nimi.contains(u'/') && !nimi.contains(u'\\');
    });
    if (!nimetKelpaavat)
        return hylätty(zip::ZipUnsafeEntryName, KopioVirheteksti(zip::ZipUnsafeEntryName));
    if (const auto vieras = std::find_if_not(nimet.begin(), nimet.end(), PalautettavaTiedosto); vieras != nimet.end())
        return hylätty(PalautusHylätty, QStringLiteral("Zip-tiedostossa on tiedosto ") + *vieras
                                            + QStringLiteral(", joka ei kuulu yrityksen varmuuskopioon"));
    if (std::count_if(nimet.begin(), nimet.end(), OnTietokannanNimi) != 1)
        return hylätty(PalautusHylätty, QStringLiteral("Zip-tiedostossa ei ole yhtä tietokantaa Zelvo.mdb"));
    const auto kansio = työkansio();
    if (!kansio)
        return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe));
    QString pysähtyi;
    if (const zip::ZipResult purettu = zip::unpackAll(polku, kansio->path(), PalautuksenRajat, &pysähtyi); purettu != zip::ZipOk) {
        const bool rajaYlittyi = purettu == zip::ZipEntryTooLarge || purettu == zip::ZipArchiveTooLarge;
        return hylätty(purettu, KopioVirheteksti(purettu)
                                    + (rajaYlittyi ? QStringLiteral(" (raja ylittyi tiedostossa ") + pysähtyi + u')' : QString()));
    }
    return joukkoVaihda(QDir(kansio->path()), nimet);
}

PalautusTulos TiedostotPalauta(const QString& kansio, const QStringList& nimet,
                               const std::function<void(const QString& lähde)>& edistyminen)
{
    QStringList lähteet, tuodut;
    for (const QString& nimi : nimet) {
        const QString lähde = PolkuLevyllä(QDir(kansio).filePath(nimi));
        const QString tuotu = QFileInfo(lähde).fileName();
        if (!PalautettavaTiedosto(tuotu))
            return hylätty(PalautusHylätty, tuotu + QStringLiteral(" ei kuulu yrityksen varmuuskopioon"));
        if (tuodut.contains(tuotu, Qt::CaseInsensitive))
            continue;
        lähteet += lähde;
        tuodut += tuotu;
    }
    if (const QString syy = kansionLähteetRajoissa(lähteet); !syy.isEmpty())
        return hylätty(PalautusHylätty, syy);
    const auto työ = työkansio();
    if (!työ)
        return hylätty(KopioKirjoitusVirhe, KopioVirheteksti(KopioKirjoitusVirhe));
    for (qsizetype i = 0; i < lähteet.size(); ++i) {
        if (edistyminen)
            edistyminen(lähteet.at(i));
        if (const int koodi = TiedostoKopioiTarkistaen(lähteet.at(i), työ->filePath(tuodut.at(i))); koodi != 0)
            return hylätty(koodi, KopioVirheteksti(koodi) + QStringLiteral(": ") + lähteet.at(i));
    }
    return joukkoVaihda(QDir(työ->path()), tuodut);
}

PalautusTulos TiedostoPalauta(const QString& lähde)
{
    const QFileInfo tieto(lähde);
    return TiedostotPalauta(tieto.absolutePath(), {tieto.fileName()});
}

}  // namespace zelvo
