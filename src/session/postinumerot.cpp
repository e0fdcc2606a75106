#include "session/postinumerot.h"

#include "core/luvut_perusmuoto.h"
#include "core/polut.h"
#include "core/tekstit_merkit.h"
#include "core/viestit.h"
#include "platform/numeric/CheckedConversion.h"

#include <QFile>
#include <QStringDecoder>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace zelvo {

namespace {

constexpr int PnroTietuePituus = 218;
constexpr int KuntaTietuePituus = 23;

// One fixed-length record file opened for reading at first use; missing means reported and
// given up for the rest of the run.
struct Tietuetiedosto {
    QString nimi;
    int pituus;
    std::unique_ptr<QFile> tiedosto;
    bool puuttuu = false;
    int32_t tietueita = 0;

    bool avaa()
    {
        if (tiedosto)
            return true;
        if (puuttuu)
            return false;
        auto avattu = std::make_unique<QFile>(PolkuLevyllä(nimi));
        if (!avattu->open(QIODevice::ReadOnly)) {
            VIESTI(QStringLiteral("Tiedostoa '") + nimi + QStringLiteral("' ei löydy"));
            puuttuu = true;
            return false;
        }
        tietueita = int32_t(std::lround(double(avattu->size()) / pituus));
        tiedosto = std::move(avattu);
        return true;
    }

    // Record n (from 1) as text, the file's letters as the program reads them.
    QString lue(int32_t n)
    {
        tiedosto->seek(qint64(n - 1) * pituus);
        QByteArray tavut = tiedosto->read(pituus);
        tavut.resize(pituus, ' ');
        return QStringDecoder(QStringDecoder::Latin1).decode(tavut);
    }

    void sulje()
    {
        tiedosto.reset();
        puuttuu = false;
        tietueita = 0;
    }
};

Tietuetiedosto pnroTiedosto{QStringLiteral("PnroPak.Dat"), PnroTietuePituus};
Tietuetiedosto kuntaTiedosto{QStringLiteral("Kunnat.Dat"), KuntaTietuePituus};

// The record text's letters in the DOS code page, read as the program's own.
QString nimiTietueesta(const QString& tietue, int alku, int pituus)
{
    QStringDecoder ansi("windows-1252");
    return MerkitDosAnsiksi(ansi.decode(tietue.mid(alku, pituus).toLatin1()));
}

// The codes of the files have at most five digits.
constexpr int SuurinKoodi = 99999;

// A number column of a record as the program reads numbers; nothing when it holds no code (a text
// such as "9E9" or "1e10" reads as a number far beyond any code).
std::optional<int> sarakkeenLuku(const QString& tietue, int alku, int pituus)
{
    const std::optional<int> luku = truncatedTo<int>(LukuAlusta(tietue.mid(alku, pituus)));
    if (!luku || *luku < 0 || *luku > SuurinKoodi)
        return std::nullopt;
    return luku;
}

QString viisinumeroisena(int luku)
{
    return QStringLiteral("%1").arg(luku, 5, 10, QLatin1Char('0'));
}

// Halves the record range; vertaa(n) is below 0 when the sought value is below record n's key, 0
// on a hit. The record found, 0 when none.
int32_t puolitushaku(int32_t tietueita, const std::function<int(int32_t)>& vertaa)
{
    int32_t ala = 1;
    int32_t ylä = tietueita;
    while (ala <= ylä) {
        const int32_t keski = int32_t((ylä - ala) / 2.0 + 0.5) + ala;
        const int ero = vertaa(keski);
        if (ero == 0)
            return keski;
        if (ala == ylä)
            return 0;
        if (ero < 0)
            ylä = keski - 1;
        else
            ala = keski + 1;
    }
    return 0;
}

}  // namespace

void PnroTiedostoAvaa()
{
    pnroTiedosto.avaa();
}

QString PnroTietueLue(int32_t n, int16_t tila)
{
    const QString tietue = pnroTiedosto.lue(n);
    // A record without a code has an empty key, which no five-character code equals.
    const std::optional<int> koodi = sarakkeenLuku(tietue, 13, 5);
    PnroAvain = koodi ? viisinumeroisena(*koodi) : QString();
    if (tila == 1) {
        KuntakoodiPostinumerosta2 = int16_t(sarakkeenLuku(tietue, 111, 2).value_or(0));
        KuntakoodiPostinumerosta = int16_t(sarakkeenLuku(tietue, 172, 3).value_or(0));
        PostinumeroTulos = PnroAvain + u' ' + nimiTietueesta(tietue, 18, 30).trimmed();
    }
    return tietue;
}

int16_t PnroHae(const QString& pnro)
{
    if (pnro.size() != 5)
        return -1;
    PnroTiedostoAvaa();
    if (!pnroTiedosto.tiedosto)
        return -1;
    const int32_t löytyi = puolitushaku(pnroTiedosto.tietueita, [&pnro](int32_t n) {
        PnroTietueLue(n, 0);
        return pnro.compare(PnroAvain);
    });
    if (löytyi == 0)
        return -1;
    PnroTietueLue(löytyi, 1);
    return 0;
}

QString Postitoimipaikka(const QString& pnro)
{
    return PnroHae(pnro) == 0 ? pnro : QString();
}

QString KuntaNimi(const QVariant& kuntanumero)
{
    const std::optional<int> haettava = truncatedTo<int>(LukuAlusta(kuntanumero.toString()));
    if (!haettava || *haettava == 0 || *haettava > SuurinKoodi || !kuntaTiedosto.avaa())
        return {};
    QString tietue;
    const int32_t löytyi = puolitushaku(kuntaTiedosto.tietueita, [&](int32_t n) {
        tietue = kuntaTiedosto.lue(n);
        const int avain = sarakkeenLuku(tietue, 0, 3).value_or(-1);
        return *haettava < avain ? -1 : (*haettava == avain ? 0 : 1);
    });
    return löytyi == 0 ? QString() : nimiTietueesta(tietue, 3, 20);
}

void PostinumerotSulje()
{
    pnroTiedosto.sulje();
    kuntaTiedosto.sulje();
}

}  // namespace zelvo
