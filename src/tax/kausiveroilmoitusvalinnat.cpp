#include "tax/kausiveroilmoitusvalinnat.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/pvmkentat.h"
#include "core/viestit.h"

#include <QDate>
#include <QStringList>
#include <cmath>

namespace zelvo {

namespace {

const QString Valinnat = QStringLiteral("Tulostusvalinnat");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostus = QStringLiteral("Tulostus");
const QString Ilmoitus = QStringLiteral("Kausiveroilmoitus");
const QString Muut = QStringLiteral("MuutOmaAloitteisetVerot");

// Writes a key unless its value is empty.
void aseta(QString& teksti, const QString& osio, const QString& avain, const QString& arvo)
{
    if (arvo.isEmpty())
        return;
    QString tieto = arvo;
    ParametriKäsittele(osio, avain, tieto, teksti, QStringLiteral("{Aseta}"));
}

// A whole number with a blank in the sign position: " 0", " 1".
QString etumerkinPaikalla(int luku) { return u' ' + QString::number(luku); }

// The first of the month that a typed month and year name; none when they name none.
std::optional<QDate> kuukaudenAlku(const QString& kuukausi, const QString& vuosi)
{
    const QDate päivä = QDate::fromString(vuosi.trimmed() + kuukausi.trimmed().rightJustified(2, u'0') + QStringLiteral("01"),
                                          QStringLiteral("yyyyMMdd"));
    return päivä.isValid() ? std::optional(päivä) : std::nullopt;
}

struct Jaksoviestit {
    const char16_t* alku;
    const char16_t* loppu;
    const char16_t* väli;
};

// The no-activity span: both ends months, at most six months in all, the end not before the start.
bool eiToimintaaTarkasta(const std::array<QString, 4>& kentät, const Jaksoviestit& viestit)
{
    const std::optional<QDate> alku = kuukaudenAlku(kentät[0], kentät[1]);
    if (!alku) {
        VIESTI(QString::fromUtf16(viestit.alku));
        return false;
    }
    const std::optional<QDate> loppu = kuukaudenAlku(kentät[2], kentät[3]);
    if (!loppu) {
        VIESTI(QString::fromUtf16(viestit.loppu));
        return false;
    }
    const int kuukausia = (loppu->year() * 12 + loppu->month()) - (alku->year() * 12 + alku->month()) + 1;
    if (kuukausia < 1 || kuukausia > 6) {
        VIESTI(QString::fromUtf16(viestit.väli));
        return false;
    }
    return true;
}

// The row's period keys, conditions and entry table; false when a check fails.
bool osaKirjoita(QString& teksti, const Ilmoitusosa& osa, const QString& ts)
{
    if (osa.ilmoitetaan && osa.kausiteksti.trimmed().isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Valitulta tilikaudelta ei löydy vientejä"));
        return false;
    }
    std::optional<QString> koodi;
    if (!osa.kausiteksti.trimmed().isEmpty()) {
        koodi = KausikoodiTekstistä(osa.kausiteksti);
        if (!koodi && osa.ilmoitetaan)
            return false;
    }
    aseta(teksti, Valinnat, ts + QStringLiteral("KausiTekstinä"), osa.kausiteksti);
    aseta(teksti, Valinnat, ts + QStringLiteral("Yksikuukausi0"), koodi.value_or(QString()));
    aseta(teksti, Toiminto, ts + QStringLiteral("TulEhto0"), koodi ? KausiehtoKoodista(osa.vientitaulu, *koodi) : QString());
    aseta(teksti, Tulostus, ts + QStringLiteral("MitkäViennit"), osa.seuraavaTilikausi ? QStringLiteral("2") : QStringLiteral("1"));
    aseta(teksti, Tulostus, ts + QStringLiteral("Vientitaulu"), osa.vientitaulu);
    return true;
}

bool eiToimintaaKirjoita(QString& teksti, const Ilmoitusosa& osa, const QString& avain, const Jaksoviestit& viestit)
{
    bool täytetty = false;
    for (size_t i = 0; i < osa.eiToimintaa.size(); ++i) {
        aseta(teksti, Ilmoitus, avain + QString::number(i), osa.eiToimintaa[i]);
        täytetty = täytetty || !osa.eiToimintaa[i].isEmpty();
    }
    return !täytetty || eiToimintaaTarkasta(osa.eiToimintaa, viestit);
}

// The first failing check of an other-tax row, as the end of its message; empty when it passes.
QString muuverovirhe(const Muuverorivi& rivi)
{
    const double vuosi = LukuAlusta(rivi.vuosi);
    if (vuosi < 2010 || vuosi > 2050)
        return QStringLiteral(" Virheellinen vuosi: ") + rivi.vuosi;
    const double kausi = std::nearbyint(LukuAlusta(rivi.kohdekausi));
    if (rivi.kuukausi && (kausi < 1 || kausi > 12))
        return QStringLiteral(" Virheellinen kuukausi: ") + rivi.kohdekausi;
    if (rivi.neljännesvuosi && (kausi < 1 || kausi > 4))
        return QStringLiteral(" Virheellinen vuosineljännes: ") + rivi.kohdekausi;
    if (!rivi.kuukausi && !rivi.neljännesvuosi)
        return QStringLiteral(" Virheellinen veron tunnus");
    if (LukuTekstistä(SummaTekstiPerusmuotoon(rivi.maksettavaVero)) == 0)
        return QStringLiteral(" Maksettava vero on nolla");
    return QString();
}

}  // namespace

const QStringList& MuidenVerojenTunnukset()
{
    static const QStringList tunnukset{
        QStringLiteral("Ei"),
        QStringLiteral("10 Arpajaisvero"),
        QStringLiteral("16 Vakuutusmaksuvero"),
        QStringLiteral("24 Ennakonpidätys puun myyntitulosta"),
        QStringLiteral("25 Ennakonpidätys osakeyhtiöltä, osuuskunnalta tai muulta yhteisöltä"),
        QStringLiteral("68 Ennakonpidätys koroista ja osuuksista"),
        QStringLiteral("92 Ennakonpidätys osingoista ja osuuspääoman koroista"),
        QStringLiteral("39 Lähdevero osingoista (rajoitetusti verovelvollisilta)"),
        QStringLiteral("69 Lähdevero koroista, rojalteista ja puun myyntitulosta (rajoitetusti verovelvollisilta)"),
        QStringLiteral("84 Lähdevero korkotulosta (yleisesti verovelvollisilta)"),
    };
    return tunnukset;
}

std::optional<QString> KausikoodiTekstistä(const QString& kausiteksti)
{
    QString vuosi, kuukausi, päivä;
    if (VuosiTekstistä(kausiteksti, vuosi, kuukausi, päivä) != -1 || vuosi.size() != 4)
        return std::nullopt;
    return vuosi + kuukausi;
}

QDate KausikoodinViimeinenPäivä(const QString& koodi)
{
    const int vuosi = koodi.left(4).toInt();
    if (koodi.size() == 6 && koodi[4] == u'Q')
        return QDate(vuosi, koodi.mid(5).toInt() * 3, 1).addMonths(1).addDays(-1);
    if (koodi.size() == 6)
        return QDate(vuosi, koodi.mid(4).toInt(), 1).addMonths(1).addDays(-1);
    return QDate(vuosi, 12, 31);
}

QString KausiehtoKoodista(const QString& taulu, const QString& koodi)
{
    // Made of the table's name and the digits of the period only.
    QString muoto = QStringLiteral("yyyy");
    QString arvo = koodi.left(4);
    if (koodi.size() == 6 && koodi[4] == u'Q') {
        muoto = QStringLiteral("yyyyQ");
        arvo += koodi[5];
    } else if (koodi.size() == 6) {
        muoto = QStringLiteral("yyyymm");
        arvo = koodi;
    }
    return QStringLiteral(" and (Format(") + taulu + QStringLiteral(".pvm,'") + muoto + QStringLiteral("')='") + arvo + QStringLiteral("')");
}

std::optional<QString> KausiveroilmoituksenValintateksti(const Kausiveroilmoitusvalinnat& v)
{
    if (!v.alv.ilmoitetaan && !v.työnantaja.ilmoitetaan && !v.muutIlmoitetaan)
        ViestiHuutomerkki(QStringLiteral("Et ole valinnut tulostettavia tietoja (tulostus tehdään nyt ilman tietoja"));
    static const Jaksoviestit alvViestit{u"Virheellinen alkukohdekausi kohdassa ei alv-toimintaa",
                                         u"Virheellinen loppukohdekausi kohdassa ei alv-toimintaa",
                                         u"Ilmoitettaessa ei alv-toimintaa voidaan ilmoittaa vain 1-6 kuukautta kerralla"};
    static const Jaksoviestit tsViestit{u"Virheellinen alkukohdekausi kohdassa ei-palkanmaksua",
                                        u"Virheellinen loppukohdekausi kohdassa ei-palkanmaksua",
                                        u"Ilmoitettaessa ei-palkanmaksua voidaan ilmoittaa vain 1-6 kuukautta kerralla"};
    QString teksti;
    aseta(teksti, Valinnat, QStringLiteral("KäsiteltävätAlvProsentit"), QString::number(v.alvProsentit));
    aseta(teksti, Valinnat, QStringLiteral("AlvIlmoitetaan"), etumerkinPaikalla(v.alv.ilmoitetaan ? 1 : 0));
    aseta(teksti, Valinnat, QStringLiteral("AlvIlmoitusjakso"), etumerkinPaikalla(v.alv.jakso));
    if (!osaKirjoita(teksti, v.alv, QString()))
        return std::nullopt;
    if (v.alarajahuojennus) {
        for (size_t i = 0; i < v.huojennusluvut.size(); ++i)
            aseta(teksti, Ilmoitus, QString::number(315 + int(i)), SummaTekstiPerusmuotoon(v.huojennusluvut[i]));
    }
    if (!eiToimintaaKirjoita(teksti, v.alv, QStringLiteral("EiToimintaa"), alvViestit))
        return std::nullopt;

    aseta(teksti, Valinnat, QStringLiteral("TsIlmoitetaan"), etumerkinPaikalla(v.työnantaja.ilmoitetaan ? 1 : 0));
    aseta(teksti, Valinnat, QStringLiteral("TsIlmoitusjakso"), etumerkinPaikalla(v.työnantaja.jakso));
    if (!osaKirjoita(teksti, v.työnantaja, QStringLiteral("Ts"))
        || !eiToimintaaKirjoita(teksti, v.työnantaja, QStringLiteral("TsEiToimintaa"), tsViestit))
        return std::nullopt;

    if (v.muutIlmoitetaan) {
        aseta(teksti, Muut, QStringLiteral("Ilmoita"), QStringLiteral("1"));
        for (size_t n = 0; n < v.muutVerot.size(); ++n) {
            const Muuverorivi& rivi = v.muutVerot[n];
            if (rivi.vero.isEmpty() || rivi.vero == MuidenVerojenTunnukset().front())
                continue;
            if (const QString virhe = muuverovirhe(rivi); !virhe.isEmpty()) {
                ViestiHuutomerkki(QStringLiteral("Muiden oma-aloitteisten verojen (") + rivi.vero + QStringLiteral(" ) määrityksessä virhe: \r\n")
                                  + virhe);
                return std::nullopt;
            }
            const QString numero = u' ' + QString::number(n);
            aseta(teksti, Muut, QStringLiteral("Verontunnus") + numero, rivi.vero.left(2));
            aseta(teksti, Muut, QStringLiteral("Ilmoitusjakso") + numero, etumerkinPaikalla(rivi.neljännesvuosi ? 1 : 0));
            aseta(teksti, Muut, QStringLiteral("Kohdekausi") + numero, rivi.kohdekausi);
            aseta(teksti, Muut, QStringLiteral("Vuosi") + numero, rivi.vuosi);
            aseta(teksti, Muut, QStringLiteral("MaksettavaVero") + numero, SummaTekstiPerusmuotoon(rivi.maksettavaVero));
        }
    }
    return teksti;
}

}  // namespace zelvo
