// Folders, free space, the program folder, and listing the files and folders that patterns match.

#include "core/tiedostot.h"

#include "core/polut.h"
#include "core/tekstit.h"
#include "core/viestit.h"
#include "core/virhe.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace zelvo {

namespace {

const QString RiviVaihto = QStringLiteral("\r\n");

struct Kuvio {
    QString kansio;  // as on disk, "" for the current folder, with a trailing "/" otherwise
    QString nimi;    // the name part, with "*" and "?"
};

Kuvio kuvioOsiin(const QString& kuvio)
{
    const QString muunnettu = PolkuMuunna(kuvio.trimmed());
    const int viiva = muunnettu.lastIndexOf(QLatin1Char('/'));
    if (viiva < 0)
        return {QString(), muunnettu};
    return {PolkuLevyllä(muunnettu.left(viiva + 1)), muunnettu.mid(viiva + 1)};
}

// Name patterns match as they always have on the program's home platform: without regard to case,
// "*.*" takes every name, and a pattern ending in "." takes names without an extension.
QRegularExpression nimikuvio(QString kuvio)
{
    bool ilmanTarkennetta = false;
    // Cutting two characters turns "AB*.*" into "AB*", which also takes names without a dot.
    // "AB*." loses its dot and its "*" then stops at dots, so it takes "AB1" but not "AB1.TXT". A
    // lone "." is left as it is.
    if (kuvio.endsWith(QLatin1String("*.*")))
        kuvio.chop(2);
    else if (kuvio.endsWith(QLatin1Char('.')) && kuvio.size() > 1) {
        kuvio.chop(1);
        ilmanTarkennetta = true;
    }
    QString lauseke;
    for (const QChar merkki : kuvio) {
        if (merkki == QLatin1Char('*'))
            lauseke += ilmanTarkennetta ? QStringLiteral("[^.]*") : QStringLiteral(".*");
        else if (merkki == QLatin1Char('?'))
            lauseke += QLatin1Char('.');
        else
            lauseke += QRegularExpression::escape(QString(merkki));
    }
    // Anchoring makes the whole name match: "A*" does not take "BA".
    return QRegularExpression(QRegularExpression::anchoredPattern(lauseke), QRegularExpression::CaseInsensitiveOption);
}

// The entries of the pattern's folder whose names match, sorted by name; hidden entries are not seen.
QFileInfoList löydetyt(const Kuvio& kuvio, QDir::Filters suodatin)
{
    QDir kansio(kuvio.kansio.isEmpty() ? QStringLiteral(".") : kuvio.kansio);
    if (kuvio.nimi.isEmpty() || !kansio.exists())
        return {};
    const QRegularExpression vastaavuus = nimikuvio(kuvio.nimi);
    QFileInfoList tulos;
    const QFileInfoList kaikki = kansio.entryInfoList(suodatin | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& tieto : kaikki) {
        if (vastaavuus.match(tieto.fileName()).hasMatch())
            tulos.append(tieto);
    }
    return tulos;
}

}  // namespace

bool OnkoHakemisto(const QString& polku) { return QFileInfo::exists(PolkuLevyllä(polku)); }

bool HakemistoOlemassa(const QString& polku) { return OnkoHakemisto(polku); }

// Creates one level only, so the parent must exist. False also means that the name was empty or
// already taken, not just that creation failed.
bool DirLuo(const QString& polku)
{
    const QString muunnettu = PolkuMuunna(polku);
    if (muunnettu.isEmpty())
        return false;
    const QString levyllä = PolkuLevyllä(muunnettu);
    if (QFileInfo::exists(levyllä))
        return false;
    return QDir().mkdir(levyllä);
}

void HakemistoVarmista(const QString& polku)
{
    if (OnkoHakemisto(polku))
        return;
    if (!DirLuo(polku)) {
        // mkdir tells only success or failure, so the reason is worked out afterwards: for "A/B"
        // with no folder A the path is missing, otherwise the folder itself could not be made.
        const int virhe = QFileInfo(PolkuLevyllä(polku)).absoluteDir().exists() ? VirhePolkuTaiTiedosto
                                                                                  : VirhePolkuEiLöydy;
        // The error is set first because ErrorShow is given only the heading.
        VirheAseta(virhe, TiedostoVirheTeksti(virhe));
        ErrorShow(QStringLiteral("Virhe hakemiston luonnissa"));
    }
}

int HakemistoPoista(const QString& polku)
{
    const QString levyllä = PolkuLevyllä(polku);
    const QFileInfo tieto(levyllä);
    if (!tieto.isDir())
        return VirhePolkuEiLöydy;
    // rmdir removes empty folders only, so a folder with contents stays and gives the error
    // number.
    return QDir().rmdir(levyllä) ? 0 : VirhePolkuTaiTiedosto;
}

double LevynVapaaTila(const QString& polku)
{
    QString kohde = PolkuLevyllä(polku);
    // Climbs to the nearest level that exists, so space can be asked for a folder not yet created:
    // with only "/data" present, "/data/uusi/x" ends at "/data". A path that is its own parent
    // becomes empty, which ends the loop and leads to the current folder.
    while (!kohde.isEmpty() && !QFileInfo::exists(kohde))
        kohde = QFileInfo(kohde).path() == kohde ? QString() : QFileInfo(kohde).path();
    const QStorageInfo levy(kohde.isEmpty() ? QDir::currentPath() : kohde);
    // 0.0 stands both for a full disk and for a volume that cannot be read.
    return levy.isValid() ? static_cast<double>(levy.bytesAvailable()) : 0.0;
}

void OhjelmahakemistoonSiirry()
{
    // The current folder belongs to the whole process; while no start folder is set it is left
    // alone.
    if (!Käynnistyshakemisto.isEmpty())
        QDir::setCurrent(PolkuLevyllä(Käynnistyshakemisto));
}

QString DirLista(const QString& kuviot, int16_t laji, int16_t tyhjennä, int16_t hakemistonKanssa)
{
    QString tulos;
    // Results follow the order of the patterns and are sorted by name only within each one. A file
    // that fits two patterns is listed twice.
    for (const QString& kuvioteksti : kuviot.split(QLatin1Char(','))) {
        const Kuvio kuvio = kuvioOsiin(kuvioteksti);
        for (const QFileInfo& tieto : löydetyt(kuvio, QDir::Files)) {
            // Kind 1 lists read-only files alone, without their folder even when hakemistonKanssa
            // is set. The attribute is tested before it is cleared, so a file cleared in this call
            // is still listed, but a later call passes over it. For other kinds tyhjennä has no
            // effect.
            if (laji == 1) {
                if (!TiedostoVainLuku(tieto.filePath()))
                    continue;
                if (tyhjennä != 0)
                    TiedostoVainLukuPoista(tieto.filePath());
                tulos += tieto.fileName() + RiviVaihto;
            } else {
                // The folder is taken from the pattern as the caller wrote it, not from its form
                // on disk.
                const QString edessä = hakemistonKanssa != 0 ? FileHakemisto(kuvioteksti.trimmed()) : QString();
                tulos += edessä + tieto.fileName() + RiviVaihto;
            }
        }
    }
    return tulos;
}

QString HakemistotLista(const QString& kuviot)
{
    QString nimet;
    for (const QString& kuvioteksti : kuviot.split(QLatin1Char(','))) {
        for (const QFileInfo& tieto : löydetyt(kuvioOsiin(kuvioteksti), QDir::Dirs))
            nimet += tieto.fileName() + RiviVaihto;
    }
    // Unlike DirLista, this sorts the names of all patterns together; a folder that fits two
    // patterns still appears twice.
    return nimet.isEmpty() ? QString() : ListaLajittele(nimet);
}

}  // namespace zelvo
