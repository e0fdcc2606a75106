#include "vouchers/tositetallennus.h"

#include "session/tilihaut.h"
#include "session/uudelleenkaynnistys.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/rahakentat.h"
#include "database/saldoreskontrasuoritus.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/FieldValue.h"
#include "platform/numeric/CheckedConversion.h"
#include "vouchers/alvtilitysrivit.h"
#include "vouchers/tositerahat.h"
#include "vouchers/odotus.h"
#include "vouchers/saldoreskontramuutos.h"
#include "vouchers/tositetila.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/vuosisaldo.h"

#include <QSet>

namespace zelvo {

namespace {

// The stored amounts of the rows: the rounded running sum of each currency is taken out of the
// last row, so that the voucher nets to exactly zero in both.
struct Tallennettavat {
    QList<Currency> mk;
    QList<Currency> euro;
};
Tallennettavat TallennettavatSummat(const QList<Vientirivi>& rivit)
{
    Tallennettavat t;
    Currency summaMk;
    Currency summaEuro;
    for (qsizetype r = 0; r < rivit.size(); ++r) {
        Currency mk = rivit[r].mk;
        Currency euro = rivit[r].euro;
        summaMk = Pyöristä(summaMk + mk);
        summaEuro = Pyöristä(summaEuro + euro);
        if (r == rivit.size() - 1) {
            mk -= summaMk;
            euro -= summaEuro;
        }
        t.mk << mk;
        t.euro << euro;
    }
    return t;
}

int64_t Kokonaislukuna(double luku)
{
    return truncatedTo<int64_t>(luku).value_or(0);
}

// The rows' accounts exist and are posting accounts; the first that is not is told.
bool TilitKelpaavat(const QList<Vientirivi>& rivit)
{
    QSet<QString> tarkastetut;
    for (const Vientirivi& rivi : rivit) {
        if (tarkastetut.contains(rivi.tilinro))
            continue;
        if (TiliOnko(rivi.tilinro) == 0) {
            ViestiStop(QStringLiteral("Tiliä ") + rivi.tilinro + QStringLiteral(" ei löydy saldon päivityksessä"));
            return false;
        }
        if (LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) != -1) {
            ViestiStop(QStringLiteral("Otsikkotille ei voi kirjata"));
            return false;
        }
        tarkastetut << rivi.tilinro;
    }
    return true;
}

// Everything the save needs must exist before anything is written: the rows' accounts as posting
// accounts (unless the caller has checked them), a continued voucher's header and every invoice
// a payment pays.
bool TallennusKelpaa(const Tositetila& tila, bool tilitTarkastettu)
{
    if (tila.rivit.isEmpty() || (!tilitTarkastettu && !TilitKelpaavat(tila.rivit)))
        return false;
    if (tila.Jatkotosite
        && TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), tila.EdellisenTositteenYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Tositteen tietoja ei löydy jatkotositetta varten"));
        return false;
    }
    // Only a continued voucher adds to a number in use; carried-over entries keep their negated ones.
    if (const double numero = LukuTekstistä(tila.tositenumero); !tila.Jatkotosite && numero > 0) {
        if (const QString varattu = TositenumeroVarattu(numero, tila.tositelaji, tila.SeuraavanTilikaudenTosite);
            !varattu.isEmpty()) {
            ViestiStop(varattu + QStringLiteral(" ==> tositetta ei tallennettu"));
            return false;
        }
    }
    for (const Vientirivi& rivi : tila.rivit) {
        if (rivi.kohdistus != 0
            && TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), rivi.kohdistus) != 0) {
            ViestiStop(QStringLiteral("Saldoreskontraviennin kohdistus tositteen tallennuksessa"));
            return false;
        }
    }
    return true;
}

// Writes one field of the slot's record; the failure goes to the transaction.
struct Kirjoittaja {
    Kirjaustapahtuma& tapahtuma;
    int16_t paikka;
    void operator()(const QString& kenttä, const QVariant& arvo)
    {
        if (tapahtuma.kunnossa())
            tapahtuma.tarkista(KenttäTalleta(paikka, kenttä, arvo));
    }
};

QVariant Raha(Currency arvo)
{
    return QVariant::fromValue(arvo);
}

class Tallennus {
public:
    Tallennus(const Tositetila& tila, Kirjaustapahtuma& tapahtuma) : tila_(tila), t_(tapahtuma) {}

    // The voucher's key, or 0 after a failure.
    qint64 otsikko()
    {
        if (tila_.Jatkotosite) {
            jet::Recordset* tosite = TaulupaikanTietue(TositeNro);
            t_.tarkista(tosite && tosite->edit());
            return tila_.EdellisenTositteenYksilöinti;
        }
        if (!t_.tarkista(TauluLisää(TositeNro)))
            return 0;
        Kirjoittaja kirjoita{t_, TositeNro};
        kirjoita(QStringLiteral("Tositelaji"), tila_.tositelaji);
        kirjoita(QStringLiteral("Tositenumero"), LukuTekstistä(tila_.tositenumero));
        kirjoita(QStringLiteral("Pvm"), PvmTekstistä(tila_.pvm.trimmed()));
        kirjoita(QStringLiteral("Tositeselitys"), tila_.tositeselitys.trimmed());
        kirjoita(QStringLiteral("Tositeselitys_rtf"), TekstimuotoilutKäytössä != 0 && !tila_.tositeselitysRtf.trimmed().isEmpty()
                                                         ? tila_.tositeselitysRtf.trimmed()
                                                         : tila_.tositeselitys.trimmed());
        kirjoita(QStringLiteral("Tositekuva"), tila_.TositekuvaTeksti);
        return KenttäLue(TositeNro, QStringLiteral("Yksilöinti")).toLongLong();
    }

    void vienti(const Vientirivi& rivi, Currency mk, Currency euro, int16_t alvKoodi, qint64 tosite)
    {
        if (!t_.tarkista(TauluLisää(VientiNro)))
            return;
        Kirjoittaja kirjoita{t_, VientiNro};
        kirjoita(QStringLiteral("Tositelaji"), rivi.tositelaji);
        kirjoita(QStringLiteral("Tositenumero"), rivi.tositenumero);
        kirjoita(QStringLiteral("Pvm"), rivi.pvm);
        kirjoita(QStringLiteral("Tilinro"), rivi.tilinro);
        kirjoita(QStringLiteral("Vienti_mk"), Raha(mk));
        kirjoita(QStringLiteral("Vienti_euro"), Raha(euro));
        kirjoita(QStringLiteral("Vientiselitys"), rivi.selitys);
        kirjoita(QStringLiteral("Vientiselitys_rtf"), rivi.selitysRtf);
        static const QStringList dimensiot{QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohde"),
                                           QStringLiteral("Projekti"), QStringLiteral("Työkohde"), QStringLiteral("Työlaji")};
        for (qsizetype i = 0; i < dimensiot.size(); ++i)
            kirjoita(dimensiot[i], rivi.dimensiot[size_t(i)]);
        kirjoita(QStringLiteral("Saldoreskontratyyppi"), rivi.saldoreskontratyyppi);
        const bool lasku = OnLasku(rivi.saldoreskontratyyppi);
        kirjoita(QStringLiteral("Saldoreskontratila"), lasku ? SaldoreskontraAvoin : 0);
        if (lasku) {
            kirjoita(QStringLiteral("Saldoreskontra_suoritettu_mk"), Raha(Currency()));
            kirjoita(QStringLiteral("Saldoreskontra_suoritettu_euro"), Raha(Currency()));
        }
        kirjoita(QStringLiteral("Saldoreskontra_asnro"), rivi.saldoreskontraAsnro);
        kirjoita(QStringLiteral("Täsmäytetty"), rivi.täsmäytetty);
        kirjoita(QStringLiteral("Tarkastettava"), rivi.tarkastettava);
        kirjoita(QStringLiteral("Määrä"), rivi.määrä);
        // An invoice points to itself, a payment to its invoice.
        const qint64 kohde = lasku ? KenttäLue(VientiNro, QStringLiteral("Yksilöinti")).toLongLong() : rivi.kohdistus;
        kirjoita(QStringLiteral("Saldoreskontratos_yksilöinti"), kohde);
        kirjoita(QStringLiteral("Alv_prosentti"), LukuAlusta(rivi.alvProsentti));
        kirjoita(QStringLiteral("Alv_koodi"), alvKoodi);
        kirjoita(QStringLiteral("Tositteen_yksilöinti"), tosite);
        kirjoita(QStringLiteral("Viennin_tyyppi"), tila_.SeuraavanTilikaudenTosite ? 1 : 0);
    }

    void vuosisaldo(const QString& tilinro, Currency mk, Currency euro)
    {
        VuosisaldoLisää(t_, tilinro, mk, euro);
    }

    // The invoice of a payment: its paid sums raised by the payment. Its state follows what is
    // left open in the processing currency: paid in full at zero, open otherwise, so that a second
    // payment on a paid invoice opens it again with the overpayment.
    void kohdistus(qint64 lasku, Currency mk, Currency euro)
    {
        if (!t_.tarkista(TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), lasku) == 0)
            || !t_.tarkista(TauluEditoi(VientiNro)))
            return;
        const Saldoreskontrasuoritus tila = LaskunSuoritustila(
            Rahakenttänä(VientiNro, QStringLiteral("Vienti_mk")), Rahakenttänä(VientiNro, QStringLiteral("Vienti_euro")),
            Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_mk")) + mk,
            Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_euro")) + euro, tila_.TositteenKäsittelyvaluutta != 0);
        Kirjoittaja kirjoita{t_, VientiNro};
        kirjoita(QStringLiteral("Saldoreskontratila"), tila.tila);
        kirjoita(QStringLiteral("Saldoreskontra_suoritettu_mk"), Raha(tila.suoritettuMk));
        kirjoita(QStringLiteral("Saldoreskontra_suoritettu_euro"), Raha(tila.suoritettuEuro));
        t_.tarkista(TauluTalleta(VientiNro));
    }

    // The counters of Parametrit, stored without the change notice.
    void laskurit()
    {
        if (!t_.tarkista(TauluEditoi(ParametritNro)))
            return;
        if (!tila_.SeuraavanTilikaudenTosite) {
            Kirjoittaja kirjoita{t_, ParametritNro};
            const int64_t numero = Kokonaislukuna(LukuTekstistä(tila_.tositenumero));
            kirjoita(QStringLiteral("Viimeinen_tositenro"), double(numero));
            if (numero > LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Suurin_tositenro")).toString()))
                kirjoita(QStringLiteral("Suurin_tositenro"), double(numero));
            const QDate viimeinen = tila_.rivit.first().pvm;
            kirjoita(QStringLiteral("Viimeinen_kirjauspvm"), viimeinen);
            const QVariant suurin = KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm"));
            if (PvmMuotoile(1, suurin).isEmpty() || PvmTekstistä(suurin) < viimeinen)
                kirjoita(QStringLiteral("Suurin_pvm"), viimeinen);
        }
        jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
        if (t_.kunnossa())
            t_.tarkista(parametrit && parametrit->update());
    }

    void otsikkoTalleta()
    {
        if (!t_.kunnossa())
            return;
        const qint64 sekunnit = tila_.TositeAloitettu.isValid() ? tila_.TositeAloitettu.secsTo(QDateTime::currentDateTime()) : 0;
        Kirjoittaja{t_, TositeNro}(QStringLiteral("Aika_sek"), sekunnit);
        t_.tarkista(TauluTalleta(TositeNro));
    }

private:
    const Tositetila& tila_;
    Kirjaustapahtuma& t_;
};

// A failed save leaves no record of the slots half added or edited.
void KeskeneräisetPeru()
{
    for (int16_t paikka : {TositeNro, VientiNro, TilitNro, ParametritNro}) {
        jet::Recordset* tietue = TaulupaikanTietue(paikka);
        if (tietue && tietue->editMode() != jet::EditMode::None)
            tietue->cancelUpdate();
    }
}

// The saved voucher becomes the last one of the window, and the statistics count it.
void TallennettuMuistiin(Tositetila& tila, qint64 tosite)
{
    if (!tila.Jatkotosite) {
        ++tila.TallennetutTositteet;
        ++TallennuksiaLkm;
        tila.TallennetutYksilöinnit += QStringLiteral(",") + LukuTekstinä(double(tosite)).trimmed();
    }
    tila.EdellisenTositteenYksilöinti = tosite;
    tila.EdellinenTositelaji = tila.tositelaji.trimmed();
    EdellinenTositenumero = LukuTekstistä(tila.tositenumero);
    tila.EdellinenTositePvm = tila.pvm.trimmed();
    tila.EdellinenTositeselitys = tila.tositeselitys.trimmed();
    tila.EdellinenTositeselitysRtf = tila.tositeselitysRtf.trimmed();
    tila.EdellinenTositeAloitettu = tila.TositeAloitettu;
    if (tila.PieninTallennettuTositenro == 0 || tila.PieninTallennettuTositenro > EdellinenTositenumero)
        tila.PieninTallennettuTositenro = EdellinenTositenumero;
    if (EdellinenTositenumero > tila.SuurinTallennettuTositenro)
        tila.SuurinTallennettuTositenro = EdellinenTositenumero;
    tila.TallennetutViennit += int32_t(tila.rivit.size());
    VientejäLkm += int32_t(tila.rivit.size());
}

}  // namespace

bool TositenumeroKelpaa(const QString& tositenumero)
{
    return Kokonaislukuna(LukuTekstistä(tositenumero)) > 0;
}

bool TallennaTosite(Tositetila& tila, const Tallennusyhteys& yhteys)
{
    Odotus odotus;
    if (yhteys.huomautus)
        yhteys.huomautus(QStringLiteral("Tallennetaan tosite"));
    if (!TallennusKelpaa(tila, yhteys.tilitTarkastettu))
        return false;
    const Tallennettavat summat = TallennettavatSummat(tila.rivit);
    const QList<int16_t> alvKoodit = TallennettavatAlvKoodit(tila.rivit);
    QStringList tilit;
    qint64 tosite = 0;
    bool onnistui = false;
    {
        Kirjaustapahtuma tapahtuma;
        Tallennus tallennus(tila, tapahtuma);
        tosite = tallennus.otsikko();
        for (qsizetype r = 0; r < tila.rivit.size() && tapahtuma.kunnossa(); ++r) {
            const Vientirivi& rivi = tila.rivit[r];
            tilit << rivi.tilinro;
            tallennus.vienti(rivi, summat.mk[r], summat.euro[r], alvKoodit[r], tosite);
            if (!tila.SeuraavanTilikaudenTosite && tapahtuma.kunnossa())
                tallennus.vuosisaldo(rivi.tilinro, summat.mk[r], summat.euro[r]);
            if (tapahtuma.kunnossa())
                tapahtuma.tarkista(TauluTalleta(VientiNro));
            if (rivi.kohdistus != 0 && tapahtuma.kunnossa())
                tallennus.kohdistus(rivi.kohdistus, summat.mk[r], summat.euro[r]);
        }
        tallennus.laskurit();
        tallennus.otsikkoTalleta();
        onnistui = tapahtuma.vahvista();
        if (!onnistui)
            KeskeneräisetPeru();
    }
    if (!onnistui) {
        ViestiStop(QStringLiteral("Tositteen tallennus epäonnistui ==> tositetta ei tallennettu"));
        return false;
    }
    TallennettuMuistiin(tila, tosite);
    if (yhteys.huomautus)
        yhteys.huomautus(QStringLiteral("Tallennettiin tosite ") + LukuTekstinä(double(Kokonaislukuna(EdellinenTositenumero))).trimmed()
                         + QStringLiteral(" tileille ") + tilit.join(u','));
    if (yhteys.päiväkirjaSelausruutuun)
        yhteys.päiväkirjaSelausruutuun();
    SelausPäivitä(TositeNro);
    SelausPäivitä(VientiNro);
    SelausPäivitä(TilitNro);
    if (yhteys.uusiTosite)
        yhteys.uusiTosite(tila);
    else
        UusiTositeTila(tila, false);
    return true;
}

}  // namespace zelvo
