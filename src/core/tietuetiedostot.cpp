#include "core/tietuetiedostot.h"

#include "core/luvut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int LohkonPituus = 128;

int64_t tietueenAlku(double n, qsizetype pituus) { return (std::llround(n) - 1) * pituus + 1; }

}  // namespace

int TietueLue(int16_t numero, double n, QString& puskuri)
{
    if (n < 1) {
        VIESTI(QStringLiteral("Virheellinen sektori") + LukuPerusmuoto(n));
        return VirheVirheellinenTietue;
    }
    QByteArray tavut(puskuri.size(), '\0');
    const int virhe = TiedostoTavutLue(numero, tietueenAlku(n, puskuri.size()), tavut);
    if (virhe != 0)
        return virhe;
    puskuri = QString::fromLatin1(tavut);
    if (numero >= 0 && numero < static_cast<int16_t>(ViimeisinTietue.size()))
        ViimeisinTietue[numero] = puskuri;
    return 0;
}

int TietueKirjoita(int16_t numero, double n, const QString& puskuri)
{
    if (n < 1)
        return VirheVirheellinenTietue;
    return TiedostoTavutKirjoita(numero, tietueenAlku(n, puskuri.size()), puskuri.toLatin1());
}

QString FileLueLohkoina(const QString& polku)
{
    if (TiedostoAvautuu(polku) == 0)
        return {};
    const int16_t numero = FileAvaa(polku, TilaBinääri, LohkonPituus);
    if (numero == 0)
        return {};
    const int64_t lohkoja = (TiedostoPituus(numero) + LohkonPituus - 1) / LohkonPituus;
    QString teksti;
    QString lohko(LohkonPituus, QChar(0));
    for (int64_t n = 1; n <= lohkoja; ++n) {
        if (TietueLue(numero, static_cast<double>(n), lohko) != 0)
            break;
        teksti += lohko;
    }
    FileSuljeLoki(numero);
    return teksti;
}

}  // namespace zelvo
