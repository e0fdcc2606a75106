#include "updater/tarkisteluku.h"

#include "session/ohjelmatila.h"
#include "core/odota.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"

#include <algorithm>
#include <array>

namespace zelvo {

namespace {

// The constants of the check number. They must stay the same wherever numbers are made or checked.
constexpr std::array<int64_t, 6> PitkäKerroin{131, 97, 211, 73, 157, 89};
constexpr std::array<int64_t, 3> LyhytKerroin{37, 53, 29};
constexpr int64_t Yläraja = 87654321;    // H, eight digits
constexpr int64_t Alaraja = 1234567;     // G, seven digits
constexpr int64_t Kerroin = 7;           // K
constexpr int64_t M1 = 9999991, M2 = 19999999, M3 = 7777777, M4 = 5555557;
constexpr int Kynnys = 48;               // from "0" up, D grows by the short factor
constexpr int OhjausAlku = 8, OhjausLoppu = 13;  // backspace to carriage return: tab, LF, CR inside
constexpr int LyhinPituus = 10;

int64_t jakojäännös(int64_t a, int64_t m)
{
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

QString TarkistelukuLaske(const QByteArray& tavut)
{
    if (tavut.size() < LyhinPituus) {
        VIESTI(QStringLiteral("Laskentaa ei voi suorittaa alle 10 tavun merkkijonolle"));
        return {};
    }
    // Wide integers throughout, so no product or sum overflows.
    int64_t a = 0, d = 0, c = 0;
    size_t p = 0, q = 0;
    int merkki = 0;
    for (const char tavu : tavut) {
        merkki = static_cast<unsigned char>(tavu);
        a += merkki * LyhytKerroin[q];
        if (a > Yläraja)
            a /= PitkäKerroin[p];
        q = (q + 1) % LyhytKerroin.size();
        if (d > Yläraja)
            d /= LyhytKerroin[q];
        d += merkki * (merkki >= Kynnys ? LyhytKerroin[q] : PitkäKerroin[p]);
        if (merkki >= OhjausAlku && merkki <= OhjausLoppu) {
            c = a + merkki * PitkäKerroin[p];
            p = (p + 1) % PitkäKerroin.size();
        }
    }
    const int64_t P = PitkäKerroin[p], Q = LyhytKerroin[q], L = tavut.size();
    // Each fold grows the value by at least one, so small values cannot stay put forever.
    while (a < Alaraja)
        a = std::max(a + 1, a * P / Q);
    if (d == 0)
        d = Q;
    while (d < Alaraja)
        d = d * Q - P + merkki;
    if (c == 0)
        c = Q;
    while (c < Alaraja)
        c = c * P - P + merkki;
    int64_t r = a + jakojäännös(P + Kerroin * jakojäännös(d + a, M1), M2) + jakojäännös(d + P - L, M3)
                + jakojäännös(L + c - Q, M4);
    while (r < Yläraja)
        r *= Q;
    return QString::number(r);
}

QString TarkistelukuLaske(const QString& teksti)
{
    return TarkistelukuLaske(teksti.toLatin1());
}

QString TarkistetiedostonNimi(const QString& tiedosto)
{
    const int alku = std::max<int>(0, tiedosto.size() - 5);
    const int piste = tiedosto.indexOf(QLatin1Char('.'), alku);
    if (piste < 0)
        return tiedosto + QStringLiteral(".tar");
    return tiedosto.left(piste + 1) + QStringLiteral("tar");
}

QString TarkistetiedostonLuku(const QString& tarkistetiedostonTeksti)
{
    QString loput = tarkistetiedostonTeksti;
    PoistaKaikki(loput, QStringLiteral("\r\n"));
    PalautaAlkuosaPalautus(loput, QStringLiteral(","));
    PalautaAlkuosaPalautus(loput, QStringLiteral(","));
    return loput;
}

int16_t TiedostonTarkisteTarkasta(int16_t tila, const QString& tiedosto)
{
    if (tiedosto.isEmpty()) {
        VIESTI(QStringLiteral("Tiedoston nimeä ei ole määritelty"));
        return 1;
    }
    Odota();
    const QString sisältö = FileLueBinäärinä(tiedosto);
    if (sisältö.isEmpty()) {
        VIESTI(QStringLiteral("Tiedostoa ") + tiedosto + QStringLiteral(" ei löydy"));
        return 1;
    }
    const QString luku = TarkistelukuLaske(sisältö);
    const QString rivi = Ohjelmanimi + QLatin1Char(',') + Ohjelmaversio + QLatin1Char(',') + luku;
    QString raportti = QStringLiteral("Tarkisteluku: \r\n") + rivi + QStringLiteral("\r\n");
    const QString tarkistetiedosto = TarkistetiedostonNimi(tiedosto);
    QString tallennettu = FileLueMerkkijonoksi(tarkistetiedosto);
    PoistaKaikki(tallennettu, QStringLiteral("\r\n"));

    int16_t tulos = 0;
    if (tallennettu.isEmpty()) {
        if (tila == 1)
            return 2;
        tulos = 2;
    } else if (tila == 1) {
        return TarkistetiedostonLuku(tallennettu) == luku ? 0 : 3;
    } else {
        raportti += QStringLiteral("Tiedostolle (.tar) oleva tarkiste:\r\n") + tallennettu + QStringLiteral("\r\n")
                    + (rivi == tallennettu ? QStringLiteral("Tarkiste täsmää") : QStringLiteral("HUOM! Tarkiste ei täsmää"));
    }
    VIESTI(raportti);
    if (KysymysKylläEi(QStringLiteral("Tallennetaanko tarkisteluku tiedoston .tar -tiedostoon?"), 0) == 0)
        return tulos;
    if (FileTalletaMerkkijonoTiedostoon(rivi, tarkistetiedosto) == 0)
        VIESTI(QStringLiteral("Tallennettu tiedoston ") + tiedosto + QStringLiteral(" tarkiste tiedostoon ") + tarkistetiedosto);
    if (!tiedosto.toLower().endsWith(QLatin1String(".zip")))
        return tulos;
    if (KysymysKylläEi(QStringLiteral("Tallennetaanko tarkisteluku2 myös tiedostoon Info.txt?"), 0) == 0)
        return tulos;
    // The download checks the package's own bytes, so Info.txt gets the package's own number.
    const QString info = QStringLiteral("Tarkistekoodi:\r\n") + luku + QStringLiteral("\r\n<loppu>\r\n\r\n")
                         + FileLueBinäärinä(QStringLiteral("Info.txt"));
    if (FileTalletaMerkkijonoTiedostoon(info, QStringLiteral("Info.txt"), true) == 0)
        VIESTI(QStringLiteral("Tallennettu tarkiste myös info-tiedostoon"));
    return tulos;
}

}  // namespace zelvo
