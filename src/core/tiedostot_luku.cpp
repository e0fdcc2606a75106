// Reading and saving whole files, and appending a line.

#include "core/tiedostot.h"

#include "core/polut.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Writes the bytes into a new file beside the target; the caller renames it into place.
bool väliaikaiseenKirjoita(const QString& kohde, const QByteArray& tavut, QTemporaryFile& väliaikainen, int& virhe)
{
    const QFileInfo tieto(kohde);
    if (!tieto.absoluteDir().exists()) {
        virhe = VirhePolkuEiLöydy;
        return false;
    }
    if (TiedostoVainLuku(kohde)) {
        virhe = VirheKäyttöEstetty;
        return false;
    }
    väliaikainen.setFileTemplate(tieto.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(tieto.fileName())));
    if (!väliaikainen.open()) {
        virhe = VirheKäyttöEstetty;
        return false;
    }
    if (väliaikainen.write(tavut) != tavut.size() || !väliaikainen.flush()) {
        virhe = väliaikainen.error() == QFileDevice::ResourceError ? VirheLevyTäynnä : VirheLaite;
        return false;
    }
    väliaikainen.close();
    return true;
}

}  // namespace

QString FileLueMerkkijonoksi(const QString& polku, int alkuProsentti, int loppuProsentti)
{
    OnkoTiedostoa(polku);
    if (VirheLippu != 0)
        return {};
    const int16_t numero = FileAvaa(polku, TilaSyöte);
    if (numero == 0)
        return {};
    const double pituus = static_cast<double>(TiedostoPituus(numero));
    QString teksti;
    QString rivi;
    int64_t luettu = 0;
    while (TiedostoRiviLue(numero, rivi)) {
        teksti += MerkitDosAnsiksi(rivi) + QStringLiteral("\r\n");
        luettu += rivi.size() + 2;
        if (alkuProsentti != 0 && pituus > 0 && OdotaRuutuKoukku)
            OdotaRuutuKoukku(static_cast<int16_t>(
                std::floor(alkuProsentti + luettu / pituus * (loppuProsentti - alkuProsentti))));
    }
    FileSuljeLoki(numero);
    return teksti;
}

std::optional<QString> Utf8Tekstinä(QByteArray tavut)
{
    const QByteArray merkki("\xEF\xBB\xBF");
    const bool merkitty = tavut.startsWith(merkki);
    if (merkitty)
        tavut.remove(0, merkki.size());
    else if (std::all_of(tavut.cbegin(), tavut.cend(), [](char c) { return uchar(c) < 0x80; }))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString teksti = utf8(tavut);
    if (utf8.hasError() && !merkitty)
        return std::nullopt;
    return teksti;
}

QString FileLueTekstiTunnistaen(const QString& polku)
{
    QFile tiedosto(PolkuLevyllä(polku));
    if (!QFileInfo(tiedosto.fileName()).isFile() || !tiedosto.open(QIODevice::ReadOnly))
        return FileLueMerkkijonoksi(polku);
    const std::optional<QString> teksti = Utf8Tekstinä(tiedosto.readAll());
    tiedosto.close();
    if (!teksti)
        return FileLueMerkkijonoksi(polku);
    QStringList rivit = teksti->split(u'\n');
    if (!rivit.isEmpty() && rivit.last().isEmpty())
        rivit.removeLast();
    QString tulos;
    for (QString& rivi : rivit) {
        if (rivi.endsWith(u'\r'))
            rivi.chop(1);
        tulos += rivi + QStringLiteral("\r\n");
    }
    return tulos;
}

bool OnkoTyökirja(const QString& polku)
{
    QFile tiedosto(PolkuLevyllä(polku));
    if (!QFileInfo(tiedosto.fileName()).isFile() || !tiedosto.open(QIODevice::ReadOnly))
        return false;
    const QByteArray alku = tiedosto.read(8);
    return alku.startsWith(QByteArray("PK\x03\x04", 4)) || alku == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

QString FileLueBinäärinä(const QString& polku)
{
    QFile tiedosto(PolkuLevyllä(polku));
    if (!QFileInfo(tiedosto.fileName()).isFile() || !tiedosto.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(tiedosto.readAll());
}

int16_t FileTalletaMerkkijonoTiedostoon(const QString& teksti, const QString& polku, bool binäärinä)
{
    QByteArray tavut;
    if (binäärinä) {
        tavut = teksti.toLatin1();
    } else {
        QStringEncoder enkooderi("windows-1252");
        tavut = enkooderi(teksti + QStringLiteral("\r\n"));
    }

    // The new text is complete on disk before the old file becomes ".Bak", so a failed save
    // leaves the old file in place.
    const QString levyllä = PolkuLevyllä(polku);
    QTemporaryFile väliaikainen;
    int virhe = 0;
    bool tallennettu = väliaikaiseenKirjoita(levyllä, tavut, väliaikainen, virhe);
    if (tallennettu) {
        if (!FileNimeäBakiksi(polku)) {
            virhe = NykyinenVirhe().numero;  // the old file stays: its previous version was not kept
            tallennettu = false;
        } else if (QFile::exists(levyllä) && FilePoista(levyllä) != 0) {
            virhe = VirheKäyttöEstetty;  // the ".Bak" rule keeps a ".Bak" file itself: it is replaced
            tallennettu = false;
        } else if (!väliaikainen.rename(levyllä)) {
            virhe = VirhePolkuTaiTiedosto;
            tallennettu = false;
        } else {
            väliaikainen.setAutoRemove(false);
        }
    }
    if (!tallennettu) {
        VirheAseta(virhe, TiedostoVirheTeksti(virhe));
        ErrorShow(QStringLiteral("Virhe tiedostoon tallennuksessa, tiedosto='") + polku + QLatin1Char('\''));
        return 1;
    }
    return 0;
}

int FileLisääTekstiä(const QString& polku, const QString& teksti)
{
    int virhe = 0;
    const int16_t numero = TiedostoNumerolleAvaa(PolkuLevyllä(polku), TilaLisäys, virhe);
    if (numero == 0)
        return virhe;
    virhe = TiedostoKirjoita(numero, teksti);
    TiedostoNumeroSulje(numero);
    return virhe;
}

}  // namespace zelvo
