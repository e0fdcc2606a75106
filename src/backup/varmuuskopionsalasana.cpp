/*
 * Collects the program passwords stored in the company's backups. varmuuskopiotUusinEnsin lists
 * the candidate files by time, and VarmuuskopioidenSalasanat reads each in turn: a zip archive is
 * first unpacked by arkistonTietokanta into a temporary folder, while the copy left by compaction
 * is read where it stands. A backup that cannot be read is passed over, so one damaged archive
 * does not hide the others.
 */
#include "backup/varmuuskopionsalasana.h"

#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "backup/palautus.h"
#include "core/polut.h"
#include "database/tietokanta.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace zelvo {

namespace {

// The archives of the backup folders and the compaction's copy, newest first.
QFileInfoList varmuuskopiotUusinEnsin()
{
    // The compaction's copy lies beside the database under the same base name: for Zelvo.mdb it is
    // Zelvo.Bak.
    const QFileInfo kanta(PolkuLevyllä(Tietokantatiedosto));
    QFileInfoList kopiot{QFileInfo(kanta.absolutePath() + u'/' + kanta.completeBaseName() + QStringLiteral(".Bak"))};
    QStringList kansiot{AutomaattisetVarmistuksetHakemisto(),
                        autovarmistus::KäynnistysarkistojenHakemisto(AutovarHakemisto(AutovarAsetuksetLue()))};
    // The two folders can be the same one, and its archives would then be read twice.
    kansiot.removeDuplicates();
    for (const QString& kansio : kansiot)
        kopiot += QDir(PolkuLevyllä(kansio)).entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::NoSymLinks);
    // The .Bak entry was added without knowing whether the file exists, so it is dropped here if
    // it is missing or a symbolic link.
    kopiot.erase(std::remove_if(kopiot.begin(), kopiot.end(), [](const QFileInfo& f) { return !f.isFile() || f.isSymLink(); }),
                 kopiot.end());
    std::stable_sort(kopiot.begin(), kopiot.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    return kopiot;
}

// The database of an archive unpacked into the folder, within the restore's limits; empty when
// the archive holds none or it could not be unpacked whole.
QString arkistonTietokanta(const QString& arkisto, const QTemporaryDir& kansio)
{
    const QStringList nimet = zip::entryNames(arkisto);
    const auto nimi = std::find_if(nimet.begin(), nimet.end(), OnTietokannanNimi);
    if (nimi == nimet.end())
        return QString();
    const zip::ArchiveReader lukija(arkisto);
    zip::ZipResult tulos = zip::ZipOk;
    const auto virta = lukija.stream(*nimi, PalautuksenRajat, tulos);
    QFile kohde(kansio.filePath(TietokannanNimi));
    if (!virta || !kohde.open(QIODevice::WriteOnly))
        return QString();
    char puskuri[65536];
    for (qint64 luettu; (luettu = virta->read(puskuri, sizeof puskuri)) > 0;)
        if (kohde.write(puskuri, luettu) != luettu)
            return QString();
    // The loop ends both at the end of the data and at a read error, and atEntryEnd tells them
    // apart, so a partly unpacked database is never handed on. kohde is closed on return, which
    // writes out its buffered bytes before the caller opens the file.
    return virta->atEntryEnd() ? kohde.fileName() : QString();
}

}  // namespace

QList<TiedostonSalasana> VarmuuskopioidenSalasanat()
{
    QList<TiedostonSalasana> salasanat;
    for (const QFileInfo& kopio : varmuuskopiotUusinEnsin()) {
        TiedostonSalasana tallennettu;
        if (kopio.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0) {
            // The folder and the unpacked database are removed when this block ends, so the
            // password must be read inside it.
            const QTemporaryDir kansio;
            if (const QString tietokanta = arkistonTietokanta(kopio.absoluteFilePath(), kansio); !tietokanta.isEmpty())
                tallennettu = TiedostonSalasanaLue(tietokanta);
        } else {
            tallennettu = TiedostonSalasanaLue(kopio.absoluteFilePath());
        }
        if (tallennettu.luettu)
            salasanat += tallennettu;
    }
    return salasanat;
}

}  // namespace zelvo
