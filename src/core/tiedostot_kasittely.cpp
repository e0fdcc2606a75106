// Copying, renaming and deleting files, the ".Bak" version, and the parts of file names.

#include "core/tiedostot.h"

#include "core/polut.h"
#include "core/valitysmuuttujat.h"
#include "core/virhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelvo {

namespace {

// Where a file of that name goes: its folder as on disk, the name as written.
QString kohdePolku(const QString& polku)
{
    const QString muunnettu = PolkuMuunna(polku);
    const int viiva = muunnettu.lastIndexOf(QLatin1Char('/'));
    if (viiva < 0)
        return muunnettu;
    return PolkuLevyllä(muunnettu.left(viiva + 1)) + muunnettu.mid(viiva + 1);
}

bool samaTiedosto(const QString& a, const QString& b)
{
    const QFileInfo ta(a), tb(b);
    return ta.exists() && tb.exists() && ta.canonicalFilePath() == tb.canonicalFilePath();
}

int kansionVirhe(const QString& polku)
{
    return QFileInfo(polku).absoluteDir().exists() ? VirhePolkuTaiTiedosto : VirhePolkuEiLöydy;
}

// Renames a file; the new name must be free unless it is the same file in another letter case.
int uudelleennimeä(const QString& vanha, const QString& uusi)
{
    const QString lähde = PolkuLevyllä(vanha);
    if (!QFileInfo(lähde).isFile())
        return VirheEiLöydy;
    const QString kohde = kohdePolku(uusi);
    if (lähde == kohde)
        return 0;
    if (QFileInfo::exists(kohde) && !samaTiedosto(lähde, kohde))
        return VirheOnJo;
    if (!QDir().rename(lähde, kohde))
        return kansionVirhe(kohde);
    return 0;
}

// The extension: from the first "." among the last five characters; empty when there is none.
int tarkenteenAlku(const QString& nimi)
{
    return nimi.indexOf(QLatin1Char('.'), std::max<qsizetype>(0, nimi.size() - 5));
}

QString ilmanTarkennetta(const QString& nimi)
{
    const int alku = tarkenteenAlku(nimi);
    return alku < 0 ? nimi : nimi.left(alku);
}

}  // namespace

int FileKopio(const QString& lähde, const QString& kohde)
{
    const QString lähdePolku = PolkuLevyllä(lähde);
    QFile sisään(lähdePolku);
    if (!QFileInfo(lähdePolku).isFile())
        return VirheEiLöydy;
    if (!sisään.open(QIODevice::ReadOnly))
        return VirheKäyttöEstetty;
    const QString kohdePolkuLevyllä = PolkuLevyllä(kohde);
    const QString ulosPolku = QFileInfo::exists(kohdePolkuLevyllä) ? kohdePolkuLevyllä : kohdePolku(kohde);
    if (samaTiedosto(lähdePolku, ulosPolku))
        return VirheKäyttöEstetty;
    if (TiedostoVainLuku(ulosPolku))
        return VirhePolkuTaiTiedosto;
    if (!QFileInfo(ulosPolku).absoluteDir().exists())
        return VirhePolkuEiLöydy;

    // Written beside the target and renamed over it, so a failed copy leaves the target as it was.
    QSaveFile ulos(ulosPolku);
    if (!ulos.open(QIODevice::WriteOnly))
        return VirheKäyttöEstetty;
    while (!sisään.atEnd()) {
        const QByteArray lohko = sisään.read(1 << 20);
        if (lohko.isEmpty() && sisään.error() != QFileDevice::NoError)
            return VirheLaite;
        if (ulos.write(lohko) != lohko.size())
            return ulos.error() == QFileDevice::ResourceError ? VirheLevyTäynnä : VirheLaite;
    }
    if (!ulos.commit())
        return VirheLaite;
    QFile päivättävä(ulosPolku);
    if (päivättävä.open(QIODevice::Append))
        päivättävä.setFileTime(QFileInfo(lähdePolku).lastModified(), QFileDevice::FileModificationTime);
    return 0;
}

int FilePoista(const QString& polku)
{
    const QString levyllä = PolkuLevyllä(polku);
    const QFileInfo tieto(levyllä);
    if (!tieto.exists())
        return tieto.absoluteDir().exists() ? VirheEiLöydy : VirhePolkuEiLöydy;
    // A read-only file is not deleted, whatever the folder's rights would allow.
    if (!tieto.isFile() || TiedostoVainLuku(levyllä))
        return VirhePolkuTaiTiedosto;
    return QFile::remove(levyllä) ? 0 : VirheKäyttöEstetty;
}

void FilePoistaVirhelipulla() { VirheLippu = FilePoista(KysymysTeksti) == 0 ? 0 : 1; }

int FileNimeä()
{
    const QString vanha = KysymysTeksti;
    const QString uusi = KysymysOtsikko;
    KysymysTeksti = uusi;
    if (!samaTiedosto(PolkuLevyllä(vanha), PolkuLevyllä(uusi)))
        FilePoistaVirhelipulla();
    return uudelleennimeä(vanha, uusi);
}

int FileVarmuusnimeksi(const QString& nimi)
{
    KysymysTeksti = nimi;
    if (nimi.endsWith(QLatin1String(".BAK")))
        KysymysOtsikko = FileHakemisto(nimi) + QStringLiteral("TMP.TMP");
    else
        KysymysOtsikko = ilmanTarkennetta(nimi) + QStringLiteral(".BAK");
    return FileNimeä();
}

int FileNimeäPäälle(const QString& vanha, const QString& uusi)
{
    if (!samaTiedosto(PolkuLevyllä(vanha), PolkuLevyllä(uusi)))
        FilePoista(uusi);
    return uudelleennimeä(vanha, uusi);
}

bool FileNimeäBakiksi(const QString& nimi)
{
    const int alku = tarkenteenAlku(nimi);
    if (alku >= 0 && nimi.mid(alku).compare(QLatin1String(".BAK"), Qt::CaseInsensitive) == 0)
        return true;
    // Without a file there is nothing to keep, and the earlier ".Bak" stays.
    const QString levyllä = PolkuLevyllä(nimi);
    if (!QFileInfo(levyllä).isFile())
        return true;
    // The backup takes the spelling of the file on disk. An earlier ".Bak" that cannot be
    // deleted (a read-only one) leaves the file where it is.
    const QString bak = ilmanTarkennetta(levyllä) + QStringLiteral(".Bak");
    FilePoista(bak);
    const int virhe = uudelleennimeä(levyllä, bak);
    if (virhe != 0)
        VirheAseta(virhe, TiedostoVirheTeksti(virhe));
    return virhe == 0;
}

QString FileVaihdaTarkenne(const QString& nimi, const QString& tarkenne)
{
    return ilmanTarkennetta(nimi) + QLatin1Char('.') + tarkenne;
}

QString FileTarkenne(const QString& nimi)
{
    const int alku = tarkenteenAlku(nimi);
    return alku < 0 ? QString() : nimi.mid(alku + 1).toLower().trimmed();
}

QString FileHakemisto(const QString& polku)
{
    const int viiva = std::max(polku.lastIndexOf(QLatin1Char('\\')), polku.lastIndexOf(QLatin1Char('/')));
    return viiva < 0 ? QString() : polku.left(viiva + 1);
}

}  // namespace zelvo
