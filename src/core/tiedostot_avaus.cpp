// Opening files by mode and testing that files exist.

#include "core/tiedostot.h"

#include "core/loki.h"
#include "core/luvut.h"
#include "core/polut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelvo {

namespace {

// The error number of opening the file for reading; 0 when it opens.
int lukuavauksenVirhe(const QString& polku)
{
    // A trial opening that is closed at once. It bypasses FileAvaa, so TiedostoNumero keeps its
    // value.
    int virhe = 0;
    const int16_t numero = TiedostoNumerolleAvaa(PolkuLevyllä(polku), TilaSyöte, virhe);
    TiedostoNumeroSulje(numero);
    return virhe;
}

}  // namespace

// Returns the file number, or 0 on failure. The caller's mode is copied and reset to 0 before
// anything can fail, so it is 0 after every return. TiedostoNumero is set here only on success.
int16_t FileAvaa(const QString& polku, int16_t& tila, int16_t tietuePituus)
{
    LokiKirjoita(QStringLiteral("Tiedosto avaa:") + polku + LukuPerusmuoto(tila) + LukuPerusmuoto(tietuePituus)
                 + LukuPerusmuoto(TiedostoVapaaNumero()));
    VirheLippu = 0;
    const int16_t avaustila = tila;
    tila = 0;
    const QString levyllä = PolkuLevyllä(polku);
    // The hook is tested first because calling an empty std::function throws. Its result is not
    // used; if the file still cannot be written, the opening below reports that.
    if (avaustila != TilaTuloste && avaustila != TilaSyöte && VainLukuMääritysPoistoKoukku)
        VainLukuMääritysPoistoKoukku(polku);
    // Reading is tried out first so that a failure is shown to the user; failures of the opening
    // further down are only logged here.
    if (avaustila == TilaSyöte && lukuavauksenVirhe(polku) != 0) {
        VirheTeksti = QStringLiteral("Tiedostoa ") + polku + QStringLiteral(" ei löydy");
        HuomautusNäytäKoukulla();
        return 0;
    }
    int virhe = 0;
    const int16_t numero = TiedostoNumerolleAvaa(levyllä, avaustila, virhe);
    if (numero == 0) {
        LokiKirjoita(QStringLiteral("Avausvirhe:") + polku + LukuPerusmuoto(virhe) + QLatin1Char(' ')
                     + TiedostoVirheTeksti(virhe));
        return 0;
    }
    TiedostoNumero = numero;
    return numero;
}

void FileSulje(int16_t numero) { TiedostoNumeroSulje(numero); }

void FileSuljeLoki(int16_t numero)
{
    LokiKirjoita(QStringLiteral("Tiedosto sulje:") + LukuPerusmuoto(numero));
    TiedostoNumeroSulje(numero);
}

void FileAvaaTaiSulje()
{
    // A failed opening leaves TiedostoNumero at 0. A command other than 1 or 2 opens and closes
    // nothing and only resets the mode.
    if (TiedostoKomento == 1)
        TiedostoNumero = FileAvaa(TiedostoNimi, TiedostoTila, TiedostoTietuePituus);
    else if (TiedostoKomento == 2)
        FileSuljeLoki(TiedostoNumero);
    TiedostoTila = 0;
}

int16_t TiedostoAvautuu(const QString& polku) { return lukuavauksenVirhe(polku) == 0 ? 1 : 0; }

void OnkoTiedostoa(const QString& polku)
{
    LokiKirjoita(QStringLiteral("Onko tiedostoa:") + polku);
    // The flag runs opposite to the result: 0 when the file opens, 1 when it does not.
    VirheLippu = TiedostoAvautuu(polku) == 1 ? 0 : 1;
}

bool OnkoFile(const QString& polku, int16_t hiljaa)
{
    const QString levyllä = PolkuLevyllä(polku);
    const QFileInfo tieto(levyllä);
    // This tests one name, so wildcards are refused. A non-zero hiljaa drops the message, but the
    // answer is false either way.
    if (levyllä.isEmpty() || levyllä.contains(QLatin1Char('*')) || levyllä.contains(QLatin1Char('?'))) {
        if (hiljaa == 0)
            ViestiStop(QStringLiteral("Virheellinen tiedoston nimi tai levyasemassa virhe: '") + polku
                       + QLatin1Char('\''));
        return false;
    }
    // Hidden files (dot files here) are not seen, as the listing does not show them.
    return tieto.isFile() && !tieto.isHidden();
}

bool FileEiAvattavissa(const QString& polku)
{
    if (polku.isEmpty())
        return true;
    const int virhe = lukuavauksenVirhe(polku);
    // A missing file gives false here; only a different error, such as one from a file that exists
    // but cannot be opened, gives true.
    return virhe != 0 && virhe != VirheEiLöydy;
}

void FileEtsi(QString& nimi)
{
    // The sister programs' folders at the root. The folders of PATH are not searched: they hold
    // programs, and a data file found there would be whatever such a folder happens to contain.
    const QString ehdokkaat[] = {
        nimi,
        QStringLiteral("\\KP\\") + nimi,
        QStringLiteral("\\MVQ\\") + nimi,
        QStringLiteral("\\DOS\\") + nimi,
        QStringLiteral("\\LASKUTUS\\") + nimi,
    };
    // The name as given is tried first, then "A.DAT" becomes "\KP\A.DAT" and so on. The first
    // candidate that opens replaces nimi; when none does, nimi is unchanged and VirheLippu is 1.
    for (const QString& ehdokas : ehdokkaat) {
        OnkoTiedostoa(ehdokas);
        if (VirheLippu == 0) {
            nimi = ehdokas;
            return;
        }
    }
    VirheLippu = 1;
}

bool TiedostoVainLuku(const QString& polku)
{
    const QFileInfo tieto(PolkuLevyllä(polku));
    // A missing file does not count as read-only.
    return tieto.exists() && !(tieto.permissions() & QFileDevice::WriteOwner);
}

bool TiedostoVainLukuPoista(const QString& polku)
{
    const QString levyllä = PolkuLevyllä(polku);
    // setPermissions replaces the whole set, so the existing rights are read and the owner's write
    // right added to them.
    return QFile::setPermissions(levyllä, QFile::permissions(levyllä) | QFileDevice::WriteOwner);
}

}  // namespace zelvo
