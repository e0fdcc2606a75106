#include "designer/kuvatiedosto.h"

#include "core/polut.h"
#include "platform/dynlib/ChildProcess.h"
#include "platform/dynlib/SharedLibrary.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace zelvo {

namespace {

// Metafiles are drawn at most this many pixels on their longer side.
constexpr double MetatiedostonKoko = 1200;

// libwmf's functions, opened at the first metafile drawn: few forms have a metafile picture.
struct Libwmf {
    dynlib::SharedLibrary library{ZELVO_SONAME_LIBWMF};
    ZELVO_LIBRARY_FUNCTION(wmf_api_create);
    ZELVO_LIBRARY_FUNCTION(wmf_api_destroy);
    ZELVO_LIBRARY_FUNCTION(wmf_mem_open);
    ZELVO_LIBRARY_FUNCTION(wmf_scan);
    ZELVO_LIBRARY_FUNCTION(wmf_play);
    ZELVO_LIBRARY_FUNCTION(wmf_gd_function);
    ZELVO_LIBRARY_FUNCTION(wmf_gd_image_pixels);
};

struct WmfPoisto {
    const Libwmf* wmf;
    void operator()(wmfAPI* api) const { wmf->wmf_api_destroy(api); }
};

// The first bytes of a metafile: the placeable header's key, or a plain header's type and size.
bool onMetatiedosto(const QByteArray& tavut)
{
    if (tavut.size() < 18)
        return false;
    const auto tavu = [&](int i) { return static_cast<unsigned char>(tavut[i]); };
    const bool sijoitettava = tavu(0) == 0xD7 && tavu(1) == 0xCD && tavu(2) == 0xC6 && tavu(3) == 0x9A;
    const bool tavallinen = (tavu(0) == 1 || tavu(0) == 2) && tavu(1) == 0 && tavu(2) == 9 && tavu(3) == 0;
    return sijoitettava || tavallinen;
}

// The sizes a metafile declares, checked against its bytes before libwmf allocates by them: the
// whole in words, the largest record, and each record up to the last, inside the file and no
// larger than the largest declared.
bool metatiedostonKootKelpaavat(const QByteArray& tavut)
{
    const auto sana = [&](qsizetype i) { return qFromLittleEndian<quint16>(tavut.constData() + i); };
    const auto kaksoissana = [&](qsizetype i) { return quint64(qFromLittleEndian<quint32>(tavut.constData() + i)); };
    const qsizetype alku = quint8(tavut[0]) == 0xD7 ? 22 : 0;  // past the placeable header
    constexpr qsizetype Otsikko = 18;
    if (tavut.size() < alku + Otsikko || sana(alku + 2) != 9)
        return false;
    const quint64 tavuja = quint64(tavut.size() - alku);
    const quint64 koko = 2 * kaksoissana(alku + 6);
    const quint64 suurinTietue = 2 * kaksoissana(alku + 12);
    if (koko > tavuja || suurinTietue > koko)
        return false;
    for (quint64 kohta = Otsikko; kohta + 6 <= koko;) {
        const quint64 tietue = 2 * kaksoissana(alku + qsizetype(kohta));
        if (tietue < 6 || tietue > suurinTietue || kohta + tietue > koko)
            return false;
        if (sana(alku + qsizetype(kohta) + 4) == 0)  // the end record
            break;
        kohta += tietue;
    }
    return true;
}

// The drawing's pixels as libwmf gives them, after their width and height: empty when libwmf
// cannot read the metafile. Done in a child process.
std::string metatiedostoPiirrä(const Libwmf* wmf, QByteArray kopio)
{
    wmfAPI_Options asetukset{};
    asetukset.function = wmf->wmf_gd_function;
    wmfAPI* luotu = nullptr;
    const unsigned long liput = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf->wmf_api_create(&luotu, liput, &asetukset) != wmf_E_None) {
        if (luotu)
            wmf->wmf_api_destroy(luotu);
        return {};
    }
    const std::unique_ptr<wmfAPI, WmfPoisto> api(luotu, WmfPoisto{wmf});
    // libwmf reads from a buffer it may not change: the copy.
    if (wmf->wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(kopio.data()), kopio.size()) != wmf_E_None)
        return {};
    wmfD_Rect rajat{};
    if (wmf->wmf_scan(api.get(), 0, &rajat) != wmf_E_None)
        return {};
    const double leveys = double(rajat.BR.x) - rajat.TL.x;
    const double korkeus = double(rajat.BR.y) - rajat.TL.y;
    if (!(leveys > 0 && korkeus > 0))
        return {};
    const double skaala = MetatiedostonKoko / std::max(leveys, korkeus);
    wmf_gd_t* laite = WMF_GD_GetData(api.get());
    laite->type = wmf_gd_image;
    laite->bbox = rajat;
    laite->width = static_cast<unsigned int>(std::max(1.0, std::ceil(leveys * skaala)));
    laite->height = static_cast<unsigned int>(std::max(1.0, std::ceil(korkeus * skaala)));
    if (wmf->wmf_play(api.get(), 0, &rajat) != wmf_E_None || !laite->gd_image)
        return {};
    const int* pikselit = wmf->wmf_gd_image_pixels(laite->gd_image);
    if (!pikselit)
        return {};
    const quint32 koko[2] = {laite->width, laite->height};
    std::string tulos(reinterpret_cast<const char*>(koko), sizeof koko);
    tulos.append(reinterpret_cast<const char*>(pikselit), size_t(laite->width) * laite->height * sizeof(int));
    return tulos;
}

// The image of the pixels that metatiedostoPiirrä gave; null when there are none.
QImage metatiedostonKuva(const std::string& piirretty)
{
    quint32 koko[2] = {0, 0};
    if (piirretty.size() < sizeof koko)
        return {};
    std::memcpy(koko, piirretty.data(), sizeof koko);
    const auto* pikselit = reinterpret_cast<const unsigned char*>(piirretty.data() + sizeof koko);
    if (piirretty.size() - sizeof koko != size_t(koko[0]) * koko[1] * sizeof(int))
        return {};
    QImage kuva{int(koko[0]), int(koko[1]), QImage::Format_ARGB32};
    for (int y = 0; y < kuva.height(); ++y) {
        auto* rivi = reinterpret_cast<QRgb*>(kuva.scanLine(y));
        for (int x = 0; x < kuva.width(); ++x) {
            // The drawing's colours hold 7 bits of transparency above red, green and blue.
            const quint32 arvo = qFromUnaligned<quint32>(pikselit + (size_t(y) * kuva.width() + x) * sizeof(int));
            const int läpinäkyvyys = int((arvo >> 24) & 0x7F);
            rivi[x] = qRgba(int((arvo >> 16) & 0xFF), int((arvo >> 8) & 0xFF), int(arvo & 0xFF),
                            255 - (läpinäkyvyys * 255) / 127);
        }
    }
    return kuva;
}

}  // namespace

std::chrono::milliseconds Piirtoaika::jäljellä() const
{
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(loppu_ - std::chrono::steady_clock::now()));
}

QImage MetatiedostoKuvaksi(const QByteArray& tavut, QString* virhe, std::chrono::milliseconds aikaa, bool* kesken)
{
    const Libwmf* wmf = dynlib::functions<Libwmf>();
    if (!onMetatiedosto(tavut) || !metatiedostonKootKelpaavat(tavut) || !wmf)
        return {};
    // A damaged or crafted metafile can keep libwmf drawing for minutes: it draws in a child
    // process, for a limited time.
    const dynlib::ChildResult piirretty = aikaa.count() > 0
                                              ? dynlib::runInChild([&] { return metatiedostoPiirrä(wmf, tavut); }, aikaa)
                                              : dynlib::ChildResult{dynlib::ChildEnd::TimedOut};
    if (piirretty.end != dynlib::ChildEnd::TimedOut)
        return metatiedostonKuva(piirretty.output);
    if (virhe)
        *virhe = QStringLiteral("Kuvan piirto keskeytettiin, koska se ei valmistunut %1 sekunnissa")
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(aikaa).count());
    if (kesken)
        *kesken = true;
    return {};
}

QImage KuvaTiedostosta(const QString& polku, QString* virhe, Piirtoaika* aika)
{
    QFile tiedosto(PolkuLevyllä(polku));
    if (!tiedosto.open(QIODevice::ReadOnly)) {
        if (virhe)
            *virhe = QStringLiteral("Tiedostoa ") + polku + QStringLiteral(" ei löydy");
        return {};
    }
    const QByteArray tavut = tiedosto.readAll();
    QString syy;
    bool kesken = false;
    const auto aikaa = aika ? std::min(aika->jäljellä(), MetatiedostonPiirtoaika) : MetatiedostonPiirtoaika;
    QImage kuva = onMetatiedosto(tavut) ? MetatiedostoKuvaksi(tavut, &syy, aikaa, &kesken) : QImage::fromData(tavut);
    if (kesken && aika && !aika->eiEhditty.contains(polku))
        aika->eiEhditty << polku;
    if (kuva.isNull() && virhe)
        *virhe = syy.isEmpty() ? QStringLiteral("Virheellinen kuvatiedosto") : syy;
    return kuva;
}

}  // namespace zelvo
