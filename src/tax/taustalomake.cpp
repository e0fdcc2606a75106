#include "tax/taustalomake.h"

#include "core/luvut_perusmuoto.h"
#include "core/viestit.h"
#include "printing/tulostustyo.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace zelvo {

namespace {

constexpr double TwipsPerMm = 56.7;

// The sixteen colours of the settings "fonttiväri" and "viivaväri".
constexpr std::array<print::RgbColour, 16> Värit{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A millimetre coordinate: the leading number rounded to whole millimetres, halves to the even
// neighbour; none outside the signed 16-bit range.
std::optional<int16_t> millit(double luku)
{
    const double pyöristetty = std::nearbyint(luku);
    if (pyöristetty < std::numeric_limits<int16_t>::min() || pyöristetty > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(pyöristetty);
}

std::optional<int16_t> summa(int16_t a, int16_t b) { return millit(double(a) + double(b)); }

class Piirtäjä {
public:
    Piirtäjä(int16_t dx, int16_t dy) : pinta_(TulostusPinta()), dx_(dx), dy_(dy) {}

    void rivi(QString rivi)
    {
        const qsizetype kommentti = rivi.indexOf(u'\'');
        if (kommentti >= 0)
            rivi.truncate(kommentti);
        rivi = rivi.trimmed();
        if (rivi.isEmpty())
            return;
        if (LukuAlusta(rivi) != 0)
            viivarivi(rivi);
        else
            asetus(rivi);
    }

private:
    void asetus(const QString& rivi)
    {
        const qsizetype yhtäkuin = rivi.indexOf(u'=');
        const QString avain = (yhtäkuin < 0 ? rivi : rivi.left(yhtäkuin)).toLower();
        const QString arvo = yhtäkuin < 0 ? QString() : rivi.mid(yhtäkuin + 1);
        const double luku = LukuAlusta(arvo);
        if (avain == u"teksti" || avain == u"tekstioikeastareunasta") {
            tekstiasetus(arvo, avain != u"teksti");
        } else if (avain == u"fonttinimi") {
            pinta_.font.name = arvo;
        } else if (avain == u"fonttikoko") {
            if (luku < 2 || luku > 100)
                ViestiHuutomerkki(QStringLiteral("Määrityksessä virheellinen FonttiKoko: ") + arvo);
            else
                pinta_.font.size = luku;
        } else if (avain == u"fonttibold") {
            pinta_.font.bold = luku == -1;
        } else if (avain == u"fonttiväri") {
            if (luku < 0 || luku > 15)
                ViestiHuutomerkki(QStringLiteral("Määrityksessä virheellinen FonttiVäri (0..15): ") + arvo);
            else
                pinta_.textColour = Värit[size_t(std::nearbyint(luku))];
        } else if (avain == u"viivaväri") {
            if (luku < 0 || luku > 15)
                ViestiHuutomerkki(QStringLiteral("Määrityksessä virheellinen ViivaVäri (0..15): ") + arvo);
            else
                pinta_.pen.colour = Värit[size_t(std::nearbyint(luku))];
        } else if (avain == u"viivanleveys") {
            if (luku <= 0 || luku > 10)
                ViestiHuutomerkki(QStringLiteral("Määrityksessä virheellinen ViivanLeveys (0..10): ") + arvo);
            else
                pinta_.pen.width = luku * TwipsPerMm;
        } else if (!avain.isEmpty() && !arvo.isEmpty()) {
            ViestiHuutomerkki(QStringLiteral("Taustalomakemäärityksessä on virheellinen rivi: ") + rivi);
        }
    }

    // "x,y,text": the text is everything after the second comma.
    void tekstiasetus(const QString& arvo, bool oikeastaReunasta)
    {
        const QStringList osat = arvo.split(u',');
        if (osat.size() < 3)
            return;
        const std::optional<int16_t> x = millit(LukuAlusta(osat[0]));
        const std::optional<int16_t> y = millit(LukuAlusta(osat[1]));
        const QString teksti = arvo.section(u',', 2);
        if (!x || !y || teksti.isEmpty())
            return;
        std::optional<int16_t> alku = x;
        if (oikeastaReunasta)
            alku = millit(*x - pinta_.measureText(teksti).width() / TwipsPerMm);
        if (alku)
            tekstiTulosta(*alku, *y, teksti);
    }

    void tekstiTulosta(int16_t x, int16_t y, const QString& teksti)
    {
        const std::optional<int16_t> vasen = summa(x, dx_), ylä = summa(y, dy_);
        if (teksti.isEmpty() || !vasen || !ylä)
            return;
        pinta_.currentY = (*ylä + 0.5) * TwipsPerMm + TulostusPystysiirto;
        pinta_.currentX = (*vasen + 0.5) * TwipsPerMm + TulostusVaakasiirto;
        pinta_.printText(teksti);
    }

    void viiva(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        const auto a = summa(x1, dx_), b = summa(y1, dy_), c = summa(x2, dx_), d = summa(y2, dy_);
        if (!a || !b || !c || !d)
            return;
        pinta_.drawLine(*a * TwipsPerMm + TulostusVaakasiirto, *b * TwipsPerMm + TulostusPystysiirto,
                        *c * TwipsPerMm + TulostusVaakasiirto, *d * TwipsPerMm + TulostusPystysiirto);
    }

    void viivarivi(const QString& rivi)
    {
        for (QString osa : rivi.split(u'/')) {
            int toistot = 0;
            double väli = 0;
            if (osa.startsWith(QStringLiteral("ty;"), Qt::CaseInsensitive)) {
                const QStringList toisto = osa.split(u';');
                toistot = int(LukuAlusta(toisto.value(1)));
                väli = LukuAlusta(toisto.value(2));
                osa = osa.section(u';', 3);
            }
            const QStringList luvut = osa.split(u',');
            std::array<int16_t, 4> p{};
            bool kelpaa = true;
            for (size_t i = 0; i < p.size(); ++i) {
                const std::optional<int16_t> k = millit(LukuAlusta(luvut.value(qsizetype(i))));
                kelpaa = kelpaa && k.has_value();
                p[i] = k.value_or(0);
            }
            if (!kelpaa)
                continue;
            const QString teksti = osa.section(u',', 4);
            for (;;) {
                viiva(p[0], p[1], p[2], p[3]);
                tekstiTulosta(p[0], p[1], teksti);
                if (--toistot <= 1)
                    break;
                const std::optional<int16_t> y1 = millit(p[1] + väli), y2 = millit(p[3] + väli);
                if (!y1 || !y2)
                    break;
                p[1] = *y1;
                p[3] = *y2;
            }
        }
    }

    print::PrintSurface& pinta_;
    int16_t dx_;
    int16_t dy_;
};

}  // namespace

void TaustalomakeTulosta(const QString& määritys, int16_t dx, int16_t dy)
{
    Piirtäjä piirtäjä(dx, dy);
    for (const QString& rivi : määritys.split(u'\n'))
        piirtäjä.rivi(rivi);
}

}  // namespace zelvo
