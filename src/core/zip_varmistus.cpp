/*
 * Turns lists of names and patterns into files to pack, count or delete, and unpacks archives.
 * Patterns are expanded by DirLista, whose CR LF list is split into names, and paths go through
 * PolkuLevyllä before the zip layer or QFileInfo gets them. Packing and unpacking hand back the
 * zip layer's code; deletion relies on VirheLippu, set by OnkoTiedostoa, to pass over files.
 */
#include "core/zip_varmistus.h"

#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/zip/ZipArchive.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace zelvo {

namespace {

bool onKuvio(const QString& nimi)
{
    return nimi.contains(QLatin1Char('*')) || nimi.contains(QLatin1Char('?'));
}

QStringList listanRivit(const QString& lista)
{
    return lista.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The files to pack: names as given, patterns expanded with their folder.
QStringList pakattavat(const QString& tiedostot)
{
    // Each character separates by itself; the empty part between CR and LF is skipped.
    static const QRegularExpression erottimet(QStringLiteral("[\r\n|]"));
    QStringList polut;
    for (const QString& osa : tiedostot.split(erottimet, Qt::SkipEmptyParts)) {
        const QString nimi = osa.trimmed();
        if (nimi.isEmpty())
            continue;
        if (onKuvio(nimi))
            polut += listanRivit(DirLista(nimi, 0, 0, 1));
        else
            polut += nimi;
    }
    return polut;
}

}  // namespace

int16_t ZipLisää(const QString& tiedostot, const QString& zipTiedosto)
{
    const QString arkisto = FileVaihdaTarkenne(zipTiedosto, QStringLiteral("Zip"));
    QList<zip::ZipEntrySource> lähteet;
    for (const QString& polku : pakattavat(tiedostot)) {
        const QString levyllä = PolkuLevyllä(polku);
        // The folder is dropped from the stored name, so unpacking puts the files side by side in
        // the target folder.
        lähteet.append({levyllä, QFileInfo(levyllä).fileName()});
    }
    return static_cast<int16_t>(zip::packFiles(PolkuLevyllä(arkisto), lähteet));
}

int16_t ZipPura(const QString& zipTiedosto, const QString& kohdekansio)
{
    const zip::ZipResult tulos = zip::unpackAll(PolkuLevyllä(zipTiedosto), PolkuLevyllä(kohdekansio));
    // Only a missing archive is told to the user here; for other codes the caller must react to
    // the return value.
    if (tulos == zip::ZipArchiveNotFound)
        ViestiHuutomerkki(QStringLiteral("Zip-tiedostoa '") + zipTiedosto + QStringLiteral("' ei löydy"));
    return static_cast<int16_t>(tulos);
}

void FiletKokoLaske(QString kansio, const QString& nimet, int16_t& lukumäärä, int32_t& tavuja)
{
    // Names are appended directly to the folder, so it must end in a separator. An empty folder
    // stays empty and leaves the names as given.
    if (!kansio.isEmpty() && !kansio.endsWith(QLatin1Char('\\')) && !kansio.endsWith(QLatin1Char('/')))
        kansio += QLatin1Char('\\');
    QStringList kerätyt;
    for (const QString& nimi : nimet.split(QLatin1Char(','))) {
        // Empty parts, as in "a.dat,,b.dat", are not counted. Blanks around a name are kept,
        // unlike in pakattavat.
        if (nimi.isEmpty())
            continue;
        if (onKuvio(nimi))
            kerätyt += listanRivit(DirLista(kansio + nimi));
        else
            kerätyt += nimi;
    }
    lukumäärä = static_cast<int16_t>(kerätyt.size());
    int64_t summa = 0;
    for (const QString& nimi : kerätyt) {
        const QFileInfo tieto(PolkuLevyllä(kansio + nimi));
        if (tieto.isFile())
            summa += tieto.size();
    }
    // Summed in 64 bits and capped at 2147483647, so a large set does not turn negative.
    tavuja = static_cast<int32_t>(std::min<int64_t>(summa, INT32_MAX));
}

int FiletPoista(const QString& polku)
{
    QStringList poistettavat;
    if (onKuvio(polku)) {
        const QString kansio = FileHakemisto(polku);
        // The whole list is collected before the first deletion; the folder is put back because
        // the names come without it.
        for (const QString& nimi : listanRivit(DirLista(polku)))
            poistettavat += kansio + nimi;
    } else {
        poistettavat += polku;
    }
    for (const QString& tiedosto : poistettavat) {
        OnkoTiedostoa(tiedosto);
        // A file that does not open is passed over, so deleting one that is already gone returns
        // 0.
        if (VirheLippu != 0)
            continue;
        // The first failure ends the run: files before it are deleted, those after it stay.
        if (const int virhe = FilePoista(tiedosto); virhe != 0)
            return virhe;
    }
    return 0;
}

}  // namespace zelvo
