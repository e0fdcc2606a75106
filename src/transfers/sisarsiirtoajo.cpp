#include "transfers/sisarsiirtoajo.h"

#include "transfers/sisarviennit.h"
#include "transfers/tositelaskurit.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/tositenumerot.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

const QString Liitos = QStringLiteral("sisar");

// One voucher of a phase: the consecutive source rows of one number and their entries.
struct Sisartosite {
    int vaihe = 0;
    QString tositelaji;
    double numero = 0;
    QList<const Sisarrivi*> rivit;
    QList<Siirtovienti> viennit;
    int käännetytAlvRivit = 0;
    bool kelpaa = true;
};

QString numerokenttä(const Sisarohjelma& ohjelma, int vaihe)
{
    return ohjelma.laji == Sisarlaji::Laskutus && vaihe == 0 ? QStringLiteral("Laskunro") : QStringLiteral("Tositenro");
}

QString tositteenNimi(const Sisartosite& tosite)
{
    return (tosite.tositelaji.isEmpty() ? QString() : tosite.tositelaji + u' ') + LukuTekstinä(tosite.numero).trimmed();
}

// Empty when the entry may be posted on the account; else the warning.
QString tiliKelpaa(const QString& tilinro)
{
    if (TiliOnko(tilinro, 1) == 0)
        return QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy, riviä ei tallenneta.");
    if (LukuAlusta(KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Tyyppi"))).toString()) != -1)
        return QStringLiteral("Tili ") + tilinro + QStringLiteral(" on otsikkotili, riviä ei tallenneta.");
    return QString();
}

// Empty when the row's date lies in the fiscal year, as voucher entry and the other imports
// require; else the warning that names the voucher and the date.
QString päiväKelpaa(const Sisartosite& tosite, const QDate& pvm)
{
    const QString teksti = pvm.isValid() ? pvm.toString(QStringLiteral("d.M.yyyy")) : QString();
    if (KirjausPvmTarkasta(teksti, false).rajoissa)
        return QString();
    return QStringLiteral("Tositteen ") + tositteenNimi(tosite) + QStringLiteral(" päivämäärä ")
        + (teksti.isEmpty() ? QStringLiteral("puuttuu") : teksti + QStringLiteral(" ei ole tilikauden rajoissa"))
        + QStringLiteral(", riviä ei tallenneta.");
}

// Groups the rows of both phases into vouchers, checks every row's date, every entry's account and
// every voucher's balance. Each failure is told; a voucher that fails is left out whole.
QList<Sisartosite> tositteet(const Sisarohjelma& ohjelma, const Siirtoajo& ajo)
{
    QList<Sisartosite> tulos;
    // The chart does not change while the run checks its rows: each account is looked up once.
    QHash<QString, QString> tilienVaroitukset;
    for (int vaihe = 0; vaihe < 2; ++vaihe) {
        const Siirtovaihe& v = ajo.vaiheet[vaihe];
        if (!v.mukana)
            continue;
        const QString laji = v.tositelaji.trimmed();
        const QString kenttä = numerokenttä(ohjelma, vaihe);
        for (const Sisarrivi& rivi : v.rivit) {
            const double numero = LukuAlusta(KenttäArvo(rivi.kentät.value(kenttä)).toString().trimmed());
            if (tulos.isEmpty() || tulos.last().vaihe != vaihe || tulos.last().numero != numero)
                tulos.append(Sisartosite{vaihe, laji, numero, {}, {}, 0, true});
            Sisartosite& tosite = tulos.last();
            tosite.rivit << &rivi;
            const Rivinviennit viennit = SisarrivinViennit(ohjelma, vaihe, rivi, ajo.lähdeVersio);
            if (!viennit.virhe.isEmpty()) {
                ViestiHuutomerkki(viennit.virhe);
                tosite.kelpaa = false;
            }
            if (!viennit.viennit.isEmpty()) {
                const QString varoitus = päiväKelpaa(tosite, viennit.viennit.first().pvm);
                if (!varoitus.isEmpty()) {
                    ViestiHuutomerkki(varoitus);
                    tosite.kelpaa = false;
                }
            }
            for (const Siirtovienti& vienti : viennit.viennit) {
                auto tunnettu = tilienVaroitukset.constFind(vienti.tilinro);
                if (tunnettu == tilienVaroitukset.cend())
                    tunnettu = tilienVaroitukset.insert(vienti.tilinro, tiliKelpaa(vienti.tilinro));
                const QString& varoitus = *tunnettu;
                if (!varoitus.isEmpty()) {
                    ViestiHuutomerkki(varoitus);
                    tosite.kelpaa = false;
                }
                tosite.viennit << vienti;
            }
            tosite.käännetytAlvRivit += viennit.käännettyAlv ? 1 : 0;
        }
    }
    for (Sisartosite& tosite : tulos) {
        Currency erotus;
        for (const Siirtovienti& vienti : tosite.viennit)
            erotus += vienti.euro;
        if (tosite.kelpaa && erotus != Currency()) {
            ViestiHuutomerkki(QStringLiteral("Tosite ") + tositteenNimi(tosite) + QStringLiteral(" ei täsmää, erotus ")
                              + LukuTekstinä(erotus).trimmed() + u'.');
            tosite.kelpaa = false;
        }
        if (const QString varattu = tosite.kelpaa ? TositenumeroVarattu(tosite.numero, tosite.tositelaji, false) : QString();
            !varattu.isEmpty()) {
            ViestiHuutomerkki(varattu + u'.');
            tosite.kelpaa = false;
        }
        if (!tosite.kelpaa)
            ViestiHuutomerkki(QStringLiteral("Tositetta ") + tositteenNimi(tosite)
                              + QStringLiteral(" ei siirretä. Sen rivit jäävät odottamaan seuraavaa siirtoa."));
    }
    return tulos;
}

struct Kirjoitus {
    const Sisarohjelma& ohjelma;
    const Siirtoajo& ajo;
    Kirjaustapahtuma& t;
    int paikka = 100;
    double suurinNumero = 0;
    int viennit = 0;
    int rivit = 0;
    int käännetyt = 0;
    QMap<QString, std::pair<Currency, Currency>> saldomuutokset;  // account: marks, euros
    QDateTime nyt = TietokannanNykyhetki();

    bool aseta(int16_t paikka, const QString& kenttä, const QVariant& arvo)
    {
        return t.tarkista(KenttäAseta(paikka, kenttä, arvo));
    }

    bool tosite(const Sisartosite& tosite)
    {
        if (!t.tarkista(TauluLisää(TositeNro)))
            return false;
        const QDate pvm = tosite.viennit.first().pvm;
        const QString selitys = ohjelma.tositeselitys[tosite.vaihe];
        aseta(TositeNro, QStringLiteral("Tositelaji"), tosite.tositelaji);
        aseta(TositeNro, QStringLiteral("Tositenumero"), tosite.numero);
        aseta(TositeNro, QStringLiteral("Pvm"), pvm);
        aseta(TositeNro, QStringLiteral("Tositeselitys"), selitys);
        aseta(TositeNro, QStringLiteral("Tositeselitys_rtf"), selitys);
        aseta(TositeNro, QStringLiteral("Aika_sek"), 0);
        const qint64 yksilöinti = KenttäLue(TositeNro, QStringLiteral("Yksilöinti")).toLongLong();
        if (!t.kunnossa() || !t.tarkista(TauluTalleta(TositeNro)))
            return false;
        for (const Siirtovienti& v : tosite.viennit) {
            if (!vienti(tosite, v, yksilöinti))
                return false;
        }
        return leimaa(tosite);
    }

    bool vienti(const Sisartosite& tosite, const Siirtovienti& v, qint64 tositteenYksilöinti)
    {
        if (!t.tarkista(TauluLisää(VientiNro)))
            return false;
        const std::pair<QString, QVariant> kentät[] = {
            {QStringLiteral("Tositelaji"), tosite.tositelaji},
            {QStringLiteral("Tositenumero"), v.tositenumero},
            {QStringLiteral("Viennin_tyyppi"), 0},
            {QStringLiteral("Pvm"), v.pvm},
            {QStringLiteral("Tilinro"), v.tilinro},
            {QStringLiteral("Vienti_mk"), QVariant::fromValue(v.mk)},
            {QStringLiteral("Vienti_euro"), QVariant::fromValue(v.euro)},
            {QStringLiteral("Vientiselitys"), v.selitys},
            {QStringLiteral("Vientiselitys_rtf"), v.selitys},
            {QStringLiteral("Kustannuspaikka"), v.kustannuspaikka},
            {QStringLiteral("Laskentakohde"), v.laskentakohde},
            {QStringLiteral("Määrä"), 0},
            {QStringLiteral("Saldoreskontra_asnro"), 0},
            {QStringLiteral("Saldoreskontratila"), 0},
            {QStringLiteral("Täsmäytetty"), 0},
            {QStringLiteral("Tarkastettava"), 0},
            {QStringLiteral("Kirjausvaluutta"), 0},
            {QStringLiteral("Alv_prosentti"), v.alvProsentti},
            {QStringLiteral("Alv_koodi"), v.alvKoodi},
            {QStringLiteral("Viitetaulu"), ohjelma.viitetaulu[tosite.vaihe]},
            {QStringLiteral("ViiteYksilöinti"), v.viite},
            {QStringLiteral("Tositteen_yksilöinti"), tositteenYksilöinti},
        };
        for (const auto& [kenttä, arvo] : kentät) {
            if (!aseta(VientiNro, kenttä, arvo))
                return false;
        }
        if (!t.tarkista(TauluTalleta(VientiNro)))
            return false;
        auto& muutos = saldomuutokset[v.tilinro];
        muutos.first += v.mk;
        muutos.second += v.euro;
        ++viennit;
        suurinNumero = std::max(suurinNumero, std::round(v.tositenumero));
        return true;
    }

    // Stamps the voucher's source rows with the run number and the change time.
    bool leimaa(const Sisartosite& tosite)
    {
        paikka = tosite.vaihe == 0 ? 224 : 323;
        QList<qint64> rowidit;
        for (const Sisarrivi* rivi : tosite.rivit)
            rowidit << rivi->rowid;
        const bool leimattu = Tietokanta->updateAttachedRows(
            Liitos, ohjelma.lähdetaulu[tosite.vaihe], rowidit,
            {{QStringLiteral("Siirretty_kirjanpitoon"), ajo.siirtoNumero}, {QStringLiteral("Muutospvm"), nyt}});
        if (!leimattu)
            VirheAseta(jet::lastError().number, jet::lastError().description);
        if (!t.tarkista(leimattu))
            return false;
        rivit += int(tosite.rivit.size());
        käännetyt += tosite.käännetytAlvRivit;
        return true;
    }

    // The year balances of the accounts, once per account for the whole run.
    bool vuosisaldot()
    {
        for (auto it = saldomuutokset.cbegin(); it != saldomuutokset.cend() && t.kunnossa(); ++it) {
            if (!t.tarkista(TiliOnko(it.key(), 1) != 0) || !t.tarkista(TauluEditoi(TilitNro)))
                return false;
            t.tarkista(KenttäänLisää(TilitNro, QStringLiteral("Vuosisaldo_mk"), it.value().first.toDouble()));
            t.tarkista(KenttäänLisää(TilitNro, QStringLiteral("Vuosisaldo_euro"), it.value().second.toDouble()));
            t.tarkista(TauluTalleta(TilitNro));
        }
        return t.kunnossa();
    }

    // The voucher counters never fall below what was stored; the voucher types of the window go
    // into the settings memo as typed (an empty one removes its key).
    bool laskuritJaTositelajit()
    {
        if (!TositelaskuritNosta(t, suurinNumero))
            return false;
        for (int i = 0; i < 2 && t.kunnossa(); ++i) {
            QString arvo = ajo.vaiheet[i].tositelaji;
            t.tarkista(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"),
                                           ohjelma.tositelajiavaimet[i], arvo));
        }
        return t.kunnossa();
    }
};

QString yhteenveto(const Sisarohjelma& ohjelma, int viennit, int rivit, int käännetyt)
{
    if (ohjelma.laji == Sisarlaji::Laskutus)
        return QStringLiteral("Siirretty ") + QString::number(rivit) + QStringLiteral(" tositetta (") + QString::number(viennit)
            + QStringLiteral(" vientiä)");
    QString teksti = QStringLiteral("Siirretty ") + QString::number(viennit) + QStringLiteral(" vientiä");
    if (käännetyt != 0)
        teksti += QStringLiteral(". Käsiteltiin ") + QString::number(käännetyt)
            + QStringLiteral(" kpl rakennusalan käänteisen alv:n tiliä ja lisättiin laskennalliset viennit.");
    return teksti;
}

}  // namespace

SiirtoajonTulos SiirtoajoSuorita(const Sisarohjelma& ohjelma, const Siirtoajo& ajo)
{
    SiirtoajonTulos tulos;
    OdotusTeksti = ohjelma.odotusteksti;
    OdotaRuutuNäytä(0);
    int paikka = 100;
    if (!Tietokanta->attachDatabase(ajo.sisarkanta, Liitos)) {
        VirheAseta(jet::lastError().number, jet::lastError().description);
    } else {
        {
            Kirjaustapahtuma tapahtuma;
            // The rows are checked against the books inside the run's transaction, which reads
            // the company under one lock.
            const QList<Sisartosite> kaikki = tositteet(ohjelma, ajo);
            Kirjoitus kirjoitus{ohjelma, ajo, tapahtuma};
            const qsizetype yhteensä = std::max<qsizetype>(1, kaikki.size());
            qsizetype käsitelty = 0;
            for (const Sisartosite& tosite : kaikki) {
                if (!tapahtuma.kunnossa())
                    break;
                kirjoitus.paikka = tosite.vaihe == 0 ? 222 : 322;
                if (tosite.kelpaa)
                    kirjoitus.tosite(tosite);
                OdotaRuutuNäytä(double(++käsitelty) * 100 / double(yhteensä));
            }
            if (tapahtuma.kunnossa()) {
                kirjoitus.paikka = 300;
                kirjoitus.vuosisaldot() && kirjoitus.laskuritJaTositelajit();
            }
            paikka = kirjoitus.paikka;
            if (tapahtuma.vahvista()) {
                tulos.valmis = true;
                tulos.viennit = kirjoitus.viennit;
                tulos.siirretytRivit = kirjoitus.rivit;
                tulos.käännetytAlvRivit = kirjoitus.käännetyt;
            }
        }
        Tietokanta->detachDatabase(Liitos);
    }
    OdotaRuutuNäytä(-1);
    if (!tulos.valmis)
        ErrorShow(ohjelma.virheteksti + u' ' + QString::number(paikka));
    tulos.yhteenveto = yhteenveto(ohjelma, tulos.viennit, tulos.siirretytRivit, tulos.käännetytAlvRivit);
    VIESTI(tulos.yhteenveto);
    return tulos;
}

}  // namespace zelvo
