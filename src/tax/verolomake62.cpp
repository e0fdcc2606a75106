#include "tax/verolomake62.h"

#include "tax/verolomake62_kentat.h"
#include "tax/verolomake6b_s2summat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakearvot.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"
#include "tax/verolomaketarkistukset.h"

#include "core/luvut_perusmuoto.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace zelvo {

namespace {

using namespace verolomakekentat::lomake62;
using verolomakekentat::Summakohta;

// The group headings, from the group's first field on.
const std::map<QString, QString> Ryhmäotsikot{
    {QStringLiteral("808"), QStringLiteral("62:sivu 1:II Erittely poistoista:Rakennukset, esim. myymälä, tehdas")},
    {QStringLiteral("816"), QStringLiteral("62:sivu 2:II Erittely poistoista:Rakennukset esim. toimisto, asunto")},
    {QStringLiteral("824"), QStringLiteral("62:sivu 2:II Erittely poistoista:Rakennukset ja rakennelmat, esim. säiliöt")},
    {QStringLiteral("832"), QStringLiteral("62:sivu 2:II Erittely poistoista:Muut poistot, esim. ATK-ohjelmat ja patentit")},
    {QStringLiteral("840"), QStringLiteral("62:sivu 2:II Erittely poistoista:Pitkävaikutteiset menot (EVL 24 §)")},
};

// Of each pair of a group's closing fields only one may hold a sum.
constexpr std::array<std::pair<const char*, const char*>, 6> Poistoryhmäparit{
    {{"847", "848"}, {"850", "851"}, {"853", "854"}, {"856", "857"}, {"859", "860"}, {"862", "863"}}};

QString säännöksi(const Verolomakeajo& ajo, const QString& koodi) { return ajo.asetus(Verolomake62Osio, koodi); }

// The field's rule evaluated under the caption "nnn:"; nothing when the field has no rule.
std::optional<double> kenttäLaske(Verolomakeajo& ajo, const QString& koodi)
{
    const QString sääntö = säännöksi(ajo, koodi);
    if (sääntö.isEmpty())
        return std::nullopt;
    ajo.kenttäkuvaus = koodi + u':';
    return LaskentasääntöLaske(sääntö, ajo).toDouble();
}

void kiinteätKentät(Verolomakeajo& ajo, const Lohko& lohko)
{
    ajo.lomakekohta = QString::fromUtf8(lohko.lomakekohta);
    for (const Summakohta& kenttä : lohko.kentät) {
        const QString koodi = QString::fromLatin1(kenttä.koodi);
        ajo.summaKäännetään = true;
        if (const auto summa = kenttäLaske(ajo, koodi))
            LomakesummaTarkistaen(ajo, koodi, ajo.kenttäkuvaus, *summa, kenttä.x, kenttä.y);
    }
}

// The two-digit year of the fiscal year's end must be 04 to 15.
void vuosiTarkasta(Verolomakeajo& ajo)
{
    const QString loppu = ajo.tilikaudenLoppuvuosi.right(2);
    bool luku = false;
    const int vuosi = loppu.toInt(&luku);
    if (loppu.size() != 2 || !luku || vuosi < 4 || vuosi > 15)
        ajo.virheLisää(QStringLiteral("000: Virheellinen vuosi: ") + ajo.tilikaudenLoppuvuosi);
}

void sivu1Otsikko(Verolomakeajo& ajo, const QString& nimi, const QString& ytunnus)
{
    VsPrinterTeksti(22, 42, 0, 0, nimi, QString());
    VsPrinterTeksti(145, 39, 0, 0, ytunnus, QString());
    ajo.kenttäkuvaus = QStringLiteral("010: Yrityksen y-tunnus");
    TunnusTarkasta(ajo, ytunnus, ajo.kenttäkuvaus);
    ajo.kenttäkuvaus.clear();
    ajo.rivi(QStringLiteral("010"), ytunnus);
    ajo.rivi(QStringLiteral("020"), nimi);
    const QString kuntanumero = ajo.asetus(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"));
    if (LukuAlusta(kuntanumero) != 0)
        ajo.rivi(QStringLiteral("985"), kuntanumero);
    else
        ajo.virheLisää(QStringLiteral("985: Parametreissa ei ole määritelty kuntanumeroa"));
    ajo.rivi(QStringLiteral("045"), QStringLiteral("x"));
    ajo.rivi(QStringLiteral("046"), Ohjelmaversio);
    ajo.rivi(QStringLiteral("198"), ajo.tehty.toString(QStringLiteral("ddMMyyyyHHmmss")));
    const QStringList päivät = ajo.tilikausi.split(u'-');
    VsPrinterTeksti(TilikaudenAlku.x, TilikaudenAlku.y, 0, 0, päivät.value(0), QString());
    VsPrinterTeksti(TilikaudenLoppu.x, TilikaudenLoppu.y, TilikaudenLoppu.leveys, 0, päivät.value(1), QStringLiteral("Kohdistus=\">\""));
    ajo.rivi(QStringLiteral("054"), ajo.tilikausi);
}

void sivu2Aloita(Verolomakeajo& ajo, const QString& ytunnus)
{
    if (ajo.tyviajo())
        return;
    VsPrinterUusiSivu();
    ajo.sivukuva(QString::fromLatin1(Sivu2Kuva), -0.5, -0.3, 21, 29.5);
    VsPrinterTeksti(60, 14, 0, 0, ytunnus, QString());
}

}  // namespace

void Lomake62Tulosta(Verolomakeajo& ajo)
{
    VsPrinterSivunsiirto();
    ajo.lomakekohta = QStringLiteral("62:sivu 1:");
    ajo.tilitMerkitään = false;
    ajo.summasarake = 0;
    ajo.tulostusmuoto.clear();
    vuosiTarkasta(ajo);
    const Asettelu& asettelu = VuodenAsettelu(ajo.vuosi);
    if (!ajo.tyviajo())
        ajo.sivukuva(QString::fromLatin1(asettelu.sivu1Kuva), 0, 0.6, 21, 29);
    ajo.raportti.eteneminen(65);
    if (ajo.keskeytetty())
        return;

    const QString nimi = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString();
    const QString ytunnus = KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString();
    sivu1Otsikko(ajo, nimi, ytunnus);

    for (const Lohko& lohko : asettelu.lohkot)
        kiinteätKentät(ajo, lohko);

    ajo.lomakekohta = QStringLiteral("62:sivu 1:III Erittely poistoista:Irtain käyttöomaisuus");
    std::map<QString, double> parisummat;
    std::vector<Summakohta> poistot(asettelu.sivu1Poistot.begin(), asettelu.sivu1Poistot.end());
    poistot.insert(poistot.end(), std::begin(Sivu2Poistot), std::end(Sivu2Poistot));
    for (const Summakohta& kenttä : poistot) {
        QString koodi = QString::fromLatin1(kenttä.koodi);
        const bool loppukenttä = koodi.startsWith(u'E');
        if (loppukenttä)
            koodi.remove(0, 1);
        if (koodi.startsWith(u'N'))
            koodi.remove(0, 1);
        ajo.summaKäännetään = koodi.endsWith(u'-');
        if (ajo.summaKäännetään)
            koodi.chop(1);

        if (const auto otsikko = Ryhmäotsikot.find(koodi); otsikko != Ryhmäotsikot.end()) {
            ajo.lomakekohta = otsikko->second;
            if (koodi == QLatin1String(Sivu2Poistot[0].koodi))
                sivu2Aloita(ajo, ytunnus);
        }
        double summa = 0;
        if (const auto laskettu = kenttäLaske(ajo, koodi)) {
            summa = *laskettu;
            if (loppukenttä) {
                ajo.kenttäkuvaus.clear();
                LomakesummaSellaisenaan(ajo, koodi, summa, kenttä.x, kenttä.y);
            } else {
                LomakesummaTarkistaen(ajo, koodi, ajo.kenttäkuvaus, summa, kenttä.x, kenttä.y);
            }
        }
        parisummat[koodi] = summa;
        if (ajo.keskeytetty())
            return;
    }

    ajo.summaKäännetään = false;
    ajo.lomakekohta = QStringLiteral("Verolomake 62: ");
    for (const auto& [ensimmäinen, toinen] : Poistoryhmäparit) {
        if (parisummat[QString::fromLatin1(ensimmäinen)] != 0 && parisummat[QString::fromLatin1(toinen)] != 0)
            ajo.virheLisää(QStringLiteral("Ryhmissä %1 ja %2 saa vain toisessa olla summa.")
                               .arg(QString::fromLatin1(ensimmäinen), QString::fromLatin1(toinen)));
    }
}

}  // namespace zelvo
