#include "core/tiedostot_numerot.h"

#include "core/loki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <memory>

namespace zelvo {

namespace {

constexpr int16_t SuurinNumero = 255;

struct AvoinTiedosto {
    QFile tiedosto;
    int16_t tila = 0;
};

std::array<std::unique_ptr<AvoinTiedosto>, SuurinNumero + 1>& taulu()
{
    static std::array<std::unique_ptr<AvoinTiedosto>, SuurinNumero + 1> avoimet;
    return avoimet;
}

AvoinTiedosto* haeAvoin(int16_t numero)
{
    if (numero < 1 || numero > SuurinNumero)
        return nullptr;
    return taulu()[numero].get();
}

bool onTekstitila(int16_t tila) { return tila == TilaTuloste || tila == TilaSyöte || tila == TilaLisäys; }

int avausvirhe(const QFile& tiedosto, int16_t tila)
{
    const QFileInfo tieto(tiedosto.fileName());
    if (!tieto.absoluteDir().exists())
        return VirhePolkuEiLöydy;
    if (!tieto.exists() && tila == TilaSyöte)
        return VirheEiLöydy;
    if (tieto.isDir())
        return VirhePolkuTaiTiedosto;
    if (tiedosto.error() == QFileDevice::PermissionsError)
        return VirheKäyttöEstetty;
    return VirhePolkuTaiTiedosto;
}

int kirjoitusvirhe(const QFile& tiedosto)
{
    return tiedosto.error() == QFileDevice::ResourceError ? VirheLevyTäynnä : VirheLaite;
}

}  // namespace

QString TiedostoVirheTeksti(int virhenumero)
{
    switch (virhenumero) {
    case VirheVirheellinenNumero: return QStringLiteral("Virheellinen tiedostonimi tai -numero");
    case VirheEiLöydy: return QStringLiteral("Tiedostoa ei löydy");
    case VirheLaite: return QStringLiteral("Laitteen siirräntävirhe");
    case VirheOnJo: return QStringLiteral("Tiedosto on jo olemassa");
    case VirheLevyTäynnä: return QStringLiteral("Levy on täynnä");
    case VirheLoppuOhitettu: return QStringLiteral("Syöte tiedoston lopun jälkeen");
    case VirheVirheellinenTietue: return QStringLiteral("Virheellinen tietueen numero");
    case VirheKäyttöEstetty: return QStringLiteral("Käyttö estetty");
    case VirhePolkuTaiTiedosto: return QStringLiteral("Polku- tai tiedostokäyttövirhe");
    case VirhePolkuEiLöydy: return QStringLiteral("Polkua ei löydy");
    default: return QStringLiteral("Tiedostovirhe");
    }
}

int16_t TiedostoVapaaNumero()
{
    for (int16_t numero = 1; numero <= SuurinNumero; ++numero) {
        if (!taulu()[numero])
            return numero;
    }
    return 0;
}

int16_t TiedostoNumerolleAvaa(const QString& polku, int16_t tila, int& virhenumero)
{
    virhenumero = 0;
    const int16_t numero = TiedostoVapaaNumero();
    if (numero == 0 || polku.isEmpty()) {
        virhenumero = VirheVirheellinenNumero;
        return 0;
    }
    auto avoin = std::make_unique<AvoinTiedosto>();
    avoin->tiedosto.setFileName(polku);
    avoin->tila = tila;
    QIODevice::OpenMode avaustapa;
    switch (tila) {
    case TilaTuloste: avaustapa = QIODevice::WriteOnly | QIODevice::Truncate; break;
    case TilaSyöte: avaustapa = QIODevice::ReadOnly; break;
    case TilaLisäys: avaustapa = QIODevice::WriteOnly | QIODevice::Append; break;
    default: avaustapa = QIODevice::ReadWrite; break;
    }
    bool auki = !QFileInfo(polku).isDir() && avoin->tiedosto.open(avaustapa);
    if (!auki && !onTekstitila(tila) && QFileInfo(polku).isFile())
        auki = avoin->tiedosto.open(QIODevice::ReadOnly);  // a read-only file can still be read
    if (!auki) {
        virhenumero = avausvirhe(avoin->tiedosto, tila);
        return 0;
    }
    taulu()[numero] = std::move(avoin);
    return numero;
}

bool TiedostoAuki(int16_t numero) { return haeAvoin(numero) != nullptr; }

void TiedostoNumeroSulje(int16_t numero)
{
    if (haeAvoin(numero))
        taulu()[numero].reset();
}

void TiedostotSuljeKaikki()
{
    // The trace log stays open for the whole run: its number must not pass to the next file opened.
    for (int16_t numero = 1; numero <= SuurinNumero; ++numero) {
        if (numero != LokiTiedosto)
            taulu()[numero].reset();
    }
}

bool TiedostoRiviLue(int16_t numero, QString& rivi)
{
    AvoinTiedosto* avoin = haeAvoin(numero);
    if (!avoin || avoin->tila != TilaSyöte || avoin->tiedosto.atEnd())
        return false;
    QByteArray tavut;
    char merkki = 0;
    while (avoin->tiedosto.getChar(&merkki)) {
        if (merkki == '\n')
            break;
        if (merkki == '\r') {
            char seuraava = 0;
            if (avoin->tiedosto.peek(&seuraava, 1) == 1 && seuraava == '\n')
                avoin->tiedosto.getChar(&seuraava);
            break;
        }
        tavut.append(merkki);
    }
    QStringDecoder dekooderi("windows-1252");
    rivi = dekooderi(tavut);
    return true;
}

bool TiedostoLoppu(int16_t numero)
{
    const AvoinTiedosto* avoin = haeAvoin(numero);
    return !avoin || avoin->tiedosto.atEnd();
}

int TiedostoKirjoita(int16_t numero, const QString& teksti, bool rivinvaihto)
{
    AvoinTiedosto* avoin = haeAvoin(numero);
    if (!avoin || avoin->tila == TilaSyöte)
        return VirheVirheellinenNumero;
    QStringEncoder enkooderi("windows-1252");
    QByteArray tavut = enkooderi(teksti);
    if (rivinvaihto)
        tavut.append("\r\n");
    if (onTekstitila(avoin->tila)) {
        if (avoin->tiedosto.write(tavut) != tavut.size() || !avoin->tiedosto.flush())
            return kirjoitusvirhe(avoin->tiedosto);
        return 0;
    }
    return TiedostoTavutKirjoita(numero, avoin->tiedosto.pos() + 1, tavut);
}

int64_t TiedostoPituus(int16_t numero)
{
    const AvoinTiedosto* avoin = haeAvoin(numero);
    return avoin ? avoin->tiedosto.size() : 0;
}

int TiedostoTavutLue(int16_t numero, int64_t sijainti, QByteArray& puskuri)
{
    AvoinTiedosto* avoin = haeAvoin(numero);
    if (!avoin || onTekstitila(avoin->tila) || sijainti < 1)
        return VirheVirheellinenNumero;
    if (!avoin->tiedosto.seek(sijainti - 1))
        return VirheLaite;
    const qint64 saatu = avoin->tiedosto.read(puskuri.data(), puskuri.size());
    if (saatu < 0)
        return VirheLaite;
    std::fill(puskuri.begin() + saatu, puskuri.end(), '\0');
    return 0;
}

int TiedostoTavutKirjoita(int16_t numero, int64_t sijainti, const QByteArray& tavut)
{
    AvoinTiedosto* avoin = haeAvoin(numero);
    if (!avoin || onTekstitila(avoin->tila) || sijainti < 1)
        return VirheVirheellinenNumero;
    if (!avoin->tiedosto.seek(sijainti - 1) || avoin->tiedosto.write(tavut) != tavut.size()
        || !avoin->tiedosto.flush())
        return kirjoitusvirhe(avoin->tiedosto);
    return 0;
}

}  // namespace zelvo
