#include "transfers/siirtotiedostolue.h"

#include "transfers/luvunturvaarkisto.h"
#include "transfers/siirtotiedosto.h"
#include "transfers/tyokirja.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/polut.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// The file chosen last while the program runs.
QString MuistettuSiirtotiedosto = QStringLiteral("Siirto.kp");

const QString VirhePaikka = QStringLiteral("Välitiedoston luvussa, Tietue=");

// What a line of the file holds, told with a refusal of its layout.
const QString RivinKentät = QStringLiteral(
    "\r\n\r\nVälitiedoston jokaisella rivillä on pilkuin erotettuina: päivämäärä, tilinumero, summa (debet "
    "plussana, kredit miinuksena, desimaalit pisteellä), selite, kustannuspaikka, tositelaji, tositenumero, kolme "
    "käyttämätöntä kenttää ja laskentakohde. Rivi ilman tositenumeroa jatkaa saman päivän edellistä tositetta, "
    "kunnes se täsmää; sen jälkeen, tai toisena päivänä, se aloittaa tositelajin seuraavan tositteen.");

// One voucher of the file: its lines that name an existing account, in file order.
struct Siirtotosite {
    QString tositelaji;
    double tositenumero = 0;
    bool seuraavanTilikauden = false;
    QList<Siirtorivi> rivit;
    QList<Vientirivi> viennit;
};

// What the reading takes from an account's record.
struct Tilitiedot {
    QString tilinro;  // as stored
    int16_t alvKoodi = 0;
    QString alvProsentti;
    bool otsikko = false;
};

// 1 + the largest number of the voucher type among the current year's entries; 1 when none.
double seuraavaNumero(const QString& tositelaji)
{
    const QString ehto = tositelaji.isEmpty() ? QStringLiteral("(Tositelaji is null or Tositelaji='')")
                                              : QStringLiteral("Tositelaji=?");
    auto suurin = Tietokanta->openRecordset(
        QStringLiteral("Select max(Tositenumero) from Vienti where Viennin_tyyppi=0 and ") + ehto,
        tositelaji.isEmpty() ? QVariantList() : QVariantList{tositelaji});
    const QVariant arvo = suurin && suurin->hasCurrentRecord() ? suurin->value(0).value_or(QVariant()) : QVariant();
    return arvo.isNull() ? 1 : std::floor(arvo.toDouble()) + 1;
}

// True when the voucher's lines so far sum to zero.
bool täsmää(const Siirtotosite& tosite)
{
    int64_t summa = 0;
    for (const Siirtorivi& rivi : tosite.rivit) {
        if (__builtin_add_overflow(summa, rivi.summa.units(), &summa))
            return false;
    }
    return summa == 0;
}

struct Luenta {
    QList<Siirtotosite> tositteet;
    int viennit = 0;
    double suurinNumero = 0;  // the largest voucher number written
    // The accounts found so far by the numbers the lines give: the chart does not change while
    // the file is read and checked.
    QHash<QString, Tilitiedot> tilit;
    // The dates read and checked so far by their texts: a file repeats its dates, and the
    // fiscal year's limits stay while it is read.
    QHash<QString, QDate> päivät;
    QHash<QString, bool> rajoissa[2];  // by whether the voucher is of the next fiscal year
    // By voucher type: the next number in the books, once asked, and the largest the file gave.
    QHash<QString, double> kirjojenSeuraavat;
    QHash<QString, double> tiedostonSuurimmat;

    // The number of a voucher whose lines carry none: past the type's numbers in the books and
    // in the file so far.
    double uusiNumero(const QString& tositelaji)
    {
        if (!kirjojenSeuraavat.contains(tositelaji))
            kirjojenSeuraavat.insert(tositelaji, seuraavaNumero(tositelaji));
        const double numero = kirjojenSeuraavat.value(tositelaji);
        const auto tiedostossa = tiedostonSuurimmat.constFind(tositelaji);
        return tiedostossa == tiedostonSuurimmat.cend() ? numero : std::max(numero, *tiedostossa + 1);
    }
    void numeroKäytetty(const QString& tositelaji, double numero)
    {
        const double kokonainen = std::floor(numero);
        const auto tiedostossa = tiedostonSuurimmat.constFind(tositelaji);
        tiedostonSuurimmat.insert(tositelaji,
                                  tiedostossa == tiedostonSuurimmat.cend() ? kokonainen : std::max(*tiedostossa, kokonainen));
    }

    QDate päivä(const QString& teksti)
    {
        const auto tunnettu = päivät.constFind(teksti);
        return tunnettu != päivät.cend() ? *tunnettu : *päivät.insert(teksti, PvmTekstistä(teksti));
    }
    bool tilikaudella(const QString& teksti, bool seuraavanTilikauden)
    {
        QHash<QString, bool>& tunnetut = rajoissa[seuraavanTilikauden ? 1 : 0];
        const auto tunnettu = tunnetut.constFind(teksti);
        return tunnettu != tunnetut.cend() ? *tunnettu
                                           : *tunnetut.insert(teksti, KirjausPvmTarkasta(teksti, seuraavanTilikauden).rajoissa);
    }
};

QString avausparametrit()
{
    QString parametrit;
    const std::pair<QString, QString> asetukset[] = {
        {QStringLiteral("CancelError"), QStringLiteral("-1")},
        {QStringLiteral("Flags"), QStringLiteral("4")},
        {QStringLiteral("FilterIndex"), QStringLiteral("0")},
        {QStringLiteral("Otsikko"), QStringLiteral("Luettava Zelvo-kirjanpidon välitiedosto(siirtotiedosto)")}};
    for (auto [avain, arvo] : asetukset)
        ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
    return parametrit;
}

// The account of a line, looked up once a number; nothing when it is missing (told as the look-up
// tells it, each time).
const Tilitiedot* tili(Luenta& luenta, const QString& tilinro)
{
    const auto tunnettu = luenta.tilit.constFind(tilinro);
    if (tunnettu != luenta.tilit.cend())
        return &*tunnettu;
    if (TiliOnko(tilinro) == 0)
        return nullptr;
    Tilitiedot t;
    t.tilinro = KenttäLue(TilitNro, QStringLiteral("Tilinro")).toString();
    t.alvKoodi = int16_t(LukuAlusta(KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Alv_koodi"))).toString()));
    t.alvProsentti = KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Alv_prosentit"))).toString().section(u',', 0, 0);
    t.otsikko = LukuAlusta(KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Tyyppi"))).toString()) != -1;
    return &*luenta.tilit.insert(tilinro, t);
}

// The entry of a line on its account; `toinen` is the amount in the other currency.
Vientirivi vienti(const Siirtorivi& rivi, const Siirtotosite& tosite, const Tilitiedot& tili, bool euroina, Currency toinen,
                  QDate pvm)
{
    Vientirivi v;
    v.tositelaji = tosite.tositelaji;
    v.tositenumero = tosite.tositenumero;
    v.pvm = pvm;
    v.tilinro = tili.tilinro;
    v.mk = euroina ? toinen : rivi.summa;
    v.euro = euroina ? rivi.summa : toinen;
    v.selitys = rivi.selitys;
    v.selitysRtf = rivi.selitys;
    v.dimensiot[0] = rivi.kustannuspaikka;
    v.dimensiot[1] = rivi.laskentakohde;
    v.alvKoodi = tili.alvKoodi;
    v.alvProsentti = tili.alvProsentti;
    return v;
}

// Groups the lines into vouchers and numbers them. False when a line's account field cannot name
// an account: the file is refused. A line whose account is missing is reported and left out.
bool rivitTositteiksi(const QString& teksti, Luenta& luenta)
{
    const bool euroina = LukuAlusta(KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta"))).toString()) != 0;
    const QString oletuspvm = PvmMuotoile(1, KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm")));
    for (const QString& raaka : teksti.split(QStringLiteral("\r\n"))) {
        const QString trimmattu = raaka.trimmed();
        if (trimmattu.isEmpty())
            continue;
        Siirtorivi rivi = SiirtoriviJaa(trimmattu);
        if (!SiirtorivinTilinroKelpaa(rivi)) {
            ViestiHuutomerkki(QStringLiteral("Virheellinen Tilinro, arvo=") + rivi.tilinro + QStringLiteral(", tietue=")
                              + rivi.rivi + QStringLiteral(". Välitiedoston luku lopetetaan") + RivinKentät);
            return false;
        }
        // An amount that is not a number, or that one of the two currencies cannot hold, refuses
        // the file: storing it as zero would leave the books silently wrong.
        const std::optional<Currency> toinen =
            rivi.summaKelpaa ? ToisenValuutanSumma(rivi.summa, euroina, EuroKurssi) : std::nullopt;
        if (!toinen) {
            ViestiStop(QStringLiteral("Välitiedostoa ei lueta, virheellinen summa ") + rivi.summaTeksti
                       + QStringLiteral("\r\nRivi: ") + rivi.rivi + RivinKentät);
            return false;
        }
        if (rivi.pvm.isEmpty())
            rivi.pvm = oletuspvm;
        const Siirtotosite* edellinen = luenta.tositteet.isEmpty() ? nullptr : &luenta.tositteet.last();
        if (rivi.tositenumero <= 0 && luenta.viennit == 0)
            rivi.tositenumero = luenta.uusiNumero(rivi.tositelaji);
        else if (rivi.tositenumero == 0 && edellinen && edellinen->tositelaji == rivi.tositelaji
                 && (täsmää(*edellinen) || luenta.päivä(rivi.pvm) != luenta.päivä(edellinen->rivit.first().pvm)))
            rivi.tositenumero = luenta.uusiNumero(rivi.tositelaji);
        else if (rivi.tositenumero == 0 && edellinen)
            rivi.tositenumero = edellinen->tositenumero;
        const Tilitiedot* rivinTili = tili(luenta, rivi.tilinro);
        if (!rivinTili) {
            ViestiHuutomerkki(QStringLiteral("Tiliä ") + rivi.tilinro + QStringLiteral(" ei löydy, riviä ei tallenneta, rivi=")
                              + rivi.rivi);
            continue;
        }
        if (!edellinen || edellinen->tositelaji != rivi.tositelaji || edellinen->tositenumero != rivi.tositenumero) {
            Siirtotosite uusi{rivi.tositelaji, rivi.tositenumero, false, {}, {}};
            // The vouchers of a file are mostly alike in size: room for as many lines as the last.
            const qsizetype rivejä = edellinen ? edellinen->rivit.size() : 4;
            uusi.rivit.reserve(rivejä);
            uusi.viennit.reserve(rivejä);
            luenta.tositteet.append(std::move(uusi));
        }
        Siirtotosite& tosite = luenta.tositteet.last();
        tosite.viennit << vienti(rivi, tosite, *rivinTili, euroina, *toinen, luenta.päivä(rivi.pvm));
        ++luenta.viennit;
        luenta.suurinNumero = std::max(luenta.suurinNumero, std::floor(rivi.tositenumero));
        luenta.numeroKäytetty(rivi.tositelaji, rivi.tositenumero);
        tosite.rivit << std::move(rivi);
    }
    return true;
}

QString tositteenNimi(const Siirtotosite& tosite)
{
    return (tosite.tositelaji.isEmpty() ? QString() : tosite.tositelaji + u' ') + LukuTekstinä(tosite.tositenumero).trimmed();
}

// Every voucher balances, posts to posting accounts and lies in the fiscal year, or wholly in the
// next one when its entries are allowed. The first voucher that does not is named and the file
// refused.
bool tositteetKelpaavat(Luenta& luenta)
{
    const bool seuraavaSallittu = LukuAlusta(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjaukset"),
                                                                QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")))
        != 0;
    const QString alku = QStringLiteral("Välitiedostoa ei lueta, tosite ");
    for (Siirtotosite& tosite : luenta.tositteet) {
        int64_t summa = 0;
        bool ylivuoto = false;
        for (const Siirtorivi& rivi : tosite.rivit)
            ylivuoto = __builtin_add_overflow(summa, rivi.summa.units(), &summa) || ylivuoto;
        if (ylivuoto || summa != 0) {
            const QString erotus = ylivuoto ? QStringLiteral("?") : LukuTekstinä(Currency::fromUnits(summa)).trimmed();
            ViestiStop(alku + tositteenNimi(tosite) + QStringLiteral(" ei täsmää, erotus ") + erotus
                       + QStringLiteral("\r\nRivi: ") + tosite.rivit.first().rivi + RivinKentät);
            return false;
        }
        tosite.seuraavanTilikauden = !luenta.tilikaudella(tosite.rivit.first().pvm, false) && seuraavaSallittu
            && luenta.tilikaudella(tosite.rivit.first().pvm, true);
        if (const QString varattu = TositenumeroVarattu(tosite.tositenumero, tosite.tositelaji, tosite.seuraavanTilikauden);
            !varattu.isEmpty()) {
            ViestiStop(QStringLiteral("Välitiedostoa ei lueta: ") + varattu + QStringLiteral("\r\nRivi: ") + tosite.rivit.first().rivi);
            return false;
        }
        for (const Siirtorivi& rivi : tosite.rivit) {
            if (!luenta.tilikaudella(rivi.pvm, tosite.seuraavanTilikauden)) {
                ViestiStop(alku + tositteenNimi(tosite) + QStringLiteral(": päivämäärä ") + rivi.pvm
                           + QStringLiteral(" ei ole tilikauden rajoissa\r\nRivi: ") + rivi.rivi);
                return false;
            }
            if (luenta.tilit.value(rivi.tilinro).otsikko) {
                ViestiStop(alku + tositteenNimi(tosite) + QStringLiteral(": tili ") + rivi.tilinro
                           + QStringLiteral(" on otsikkotili\r\nRivi: ") + rivi.rivi);
                return false;
            }
        }
    }
    return true;
}

Tositetila tositetila(const Siirtotosite& tosite, int16_t käsittelyvaluutta)
{
    Tositetila tila;
    tila.rivit = tosite.viennit;
    tila.tositelaji = tosite.tositelaji;
    tila.tositenumero = LukuTekstinä(tosite.tositenumero).trimmed();
    tila.pvm = tosite.rivit.first().pvm;
    tila.tositeselitys = tosite.rivit.first().selitys;
    tila.tositeselitysRtf = tila.tositeselitys;
    tila.SeuraavanTilikaudenTosite = tosite.seuraavanTilikauden;
    tila.TositteenKäsittelyvaluutta = käsittelyvaluutta;
    SummatLaske(tila);
    return tila;
}

// The voucher counters: the last number never falls below what was stored, the largest is the
// largest of stored and written; the dates stay as they were. Saved without the change notice.
bool laskuritAseta(Kirjaustapahtuma& tapahtuma, const QVariantList& ennen, double suurinNumero)
{
    static const QStringList kentät{QStringLiteral("Viimeinen_tositenro"), QStringLiteral("Suurin_tositenro"),
                                    QStringLiteral("Viimeinen_kirjauspvm"), QStringLiteral("Suurin_pvm")};
    if (!tapahtuma.tarkista(TauluEditoi(ParametritNro)))
        return false;
    const QVariantList arvot{std::max(LukuAlusta(KenttäArvo(ennen[0]).toString()), suurinNumero),
                             std::max(LukuAlusta(KenttäArvo(ennen[1]).toString()), suurinNumero), ennen[2], ennen[3]};
    for (qsizetype i = 0; i < kentät.size() && tapahtuma.kunnossa(); ++i)
        tapahtuma.tarkista(KenttäTalleta(ParametritNro, kentät[i], arvot[i]));
    jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
    return tapahtuma.kunnossa() && tapahtuma.tarkista(parametrit && parametrit->update());
}

// Reads the file's lines into vouchers, checks them and saves them in one transaction; false
// after the refusal or the error box. The reading and the checks look up every line's account:
// inside the transaction they do so under one read lock instead of one per look-up.
bool lueJaTallenna(const QString& teksti, Luenta& luenta)
{
    const int16_t valuutta = int16_t(LukuAlusta(KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta"))).toString()));
    QVariantList ennen;
    for (const char* kenttä : {"Viimeinen_tositenro", "Suurin_tositenro", "Viimeinen_kirjauspvm", "Suurin_pvm"})
        ennen << KenttäLue(ParametritNro, QLatin1String(kenttä));
    // The reading found every account and the checks refused heading accounts, all inside the
    // transaction the save joins.
    const Tallennusyhteys yhteys{nullptr, nullptr, [](Tositetila&) {}, true};
    QString käsiteltävä;
    {
        Kirjaustapahtuma tapahtuma;
        if (!rivitTositteiksi(teksti, luenta) || !tositteetKelpaavat(luenta))
            return false;
        int tallennettu = 0;
        for (const Siirtotosite& tosite : luenta.tositteet) {
            käsiteltävä = tosite.rivit.first().rivi;
            Tositetila tila = tositetila(tosite, valuutta);
            if (!tapahtuma.tarkista(TallennaTosite(tila, yhteys)))
                break;
            tallennettu += int(tosite.rivit.size());
            OdotaRuutuNäytä(92.0 * tallennettu / std::max(1, luenta.viennit));
        }
        OdotaRuutuNäytä(93);
        if (tapahtuma.kunnossa()) {
            käsiteltävä.clear();
            laskuritAseta(tapahtuma, ennen, luenta.suurinNumero);
        }
        if (tapahtuma.vahvista())
            return true;
    }
    ErrorShow(VirhePaikka + käsiteltävä);
    return false;
}

void lue(const QString& tiedostonimi)
{
    if (TyökirjaTekstinäTorjuttu(tiedostonimi))
        return;
    Odota();
    const QString teksti = FileLueTekstiTunnistaen(tiedostonimi);
    OdotaPois();
    if (teksti.size() < 20) {
        ViestiStop(QStringLiteral("Tiedostoa '") + tiedostonimi + QStringLiteral("' ei löydy"));
        return;
    }
    if (!LuvunTurvaarkistoTee(QStringLiteral("Ennen_siirtotiedoston_lukua")))
        return;
    OdotusTeksti = QStringLiteral("Luetaan välitiedosto");
    OdotaRuutuNäytä(0);
    Luenta luenta;
    if (!lueJaTallenna(teksti, luenta))
        return;
    // Only a file that gave entries is put aside, and the message names it; one whose every line
    // was skipped stays to be mended and read again.
    QString viesti = QStringLiteral("Luettu ") + QString::number(luenta.viennit) + QStringLiteral(" kpl vientejä välitiedostosta");
    if (luenta.viennit > 0) {
        const QString levyllä = QFileInfo(PolkuLevyllä(tiedostonimi)).absoluteFilePath();
        viesti += FileNimeäBakiksi(levyllä)
                      ? QStringLiteral("\r\nLuettu tiedosto on nimetty uudelleen, jottei sitä lueta toiseen kertaan: ")
                            + FileVaihdaTarkenne(levyllä, QStringLiteral("Bak"))
                      : QStringLiteral("\r\nTiedostoa ") + levyllä
                            + QStringLiteral(" ei voitu nimetä uudelleen: älä lue sitä toiseen kertaan.");
    }
    OdotaRuutuNäytä(95);
    SelausPäivitä(VientiNro);
    SelausPäivitä(TositeNro);
    SelausPäivitä(TilitNro);
    OdotaRuutuNäytä(-1);
    VIESTI(viesti);
}

}  // namespace

void SiirtotiedostoLue()
{
    OdotaPois();
    QString tiedostonimi = MuistettuSiirtotiedosto;
    if (FileAvausruutu(tiedostonimi,
                       QStringLiteral("Laskutuksen siirtotiedosto (Siirto.kp)|Siirto.kp|Kirjanpidon välitiedostot "
                                      "(*.csv)|*.csv|Kaikki tiedostot (*.*)|*.*"),
                       avausparametrit())
        && !tiedostonimi.isEmpty()) {
        MuistettuSiirtotiedosto = tiedostonimi;
        lue(tiedostonimi);
    }
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

}  // namespace zelvo
