#include "vouchers/vientirivitarkastus.h"

#include "accounts/alvprosenttilista.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/lisarivit.h"
#include "vouchers/odotus.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"

namespace zelvo {

namespace {


// The row of the entry's own values; the account and amounts are set by the caller.
Vientirivi Perusrivi(const Tositetila& tila, const Vientisyöttö& syöttö)
{
    Vientirivi rivi;
    rivi.tositelaji = tila.tositelaji.trimmed();
    rivi.tositenumero = LukuTekstistä(tila.tositenumero);
    rivi.pvm = PvmTekstistä(tila.pvm.trimmed());
    rivi.selitys = syöttö.selitys.trimmed();
    rivi.selitysRtf = TekstimuotoilutKäytössä != 0 && !syöttö.selitysRtf.trimmed().isEmpty() ? syöttö.selitysRtf.trimmed()
                                                                                              : rivi.selitys;
    for (size_t i = 0; i < rivi.dimensiot.size(); ++i)
        rivi.dimensiot[i] = syöttö.dimensiot[i].trimmed();
    rivi.saldoreskontratyyppi = syöttö.saldoreskontratyyppi;
    rivi.saldoreskontraAsnro = syöttö.saldoreskontraAsnro.trimmed();
    rivi.täsmäytetty = syöttö.täsmäytetty;
    rivi.tarkastettava = syöttö.tarkastettava;
    rivi.määrä = LukuAlusta(syöttö.määrä);
    rivi.kohdistus = tila.KohdistettavaVienti;
    rivi.alvProsentti = syöttö.alvProsentti;
    return rivi;
}

void TiliRiville(Vientirivi& rivi, const Tilitiedot& tili, const QString& tilinro, Currency mk, Currency euro,
                 int16_t alvKoodi)
{
    rivi.tilinro = tilinro;
    rivi.tilinNimi = tili.nimi;
    rivi.mk = mk;
    rivi.euro = euro;
    rivi.alvKoodi = alvKoodi;
}

// An automatic counter-entry takes the row fields its own account asks for: the dimensions it
// does not ask for are empty, and the VAT percentage is the first the account allows.
void AutomaattirivinKentät(Vientirivi& rivi, const Tilitiedot& tili)
{
    if (!tili.kustannuspaikkaKysytään)
        rivi.dimensiot[0].clear();
    if (!tili.laskentakohdeKysytään)
        rivi.dimensiot[1].clear();
    if (!tili.projektiKysytään) {
        // The project frame: project, work object and work type.
        for (size_t i = 2; i < rivi.dimensiot.size(); ++i)
            rivi.dimensiot[i].clear();
    }
    rivi.alvProsentti = AlvEnsimmäinenProsentti(tili.alvProsentit);
}

// A row the entry makes besides its own, from the entry's own values.
Vientirivi Lisärivinä(const Vientirivi& perus, const Lisärivi& lisä)
{
    Vientirivi rivi = perus;
    TiliRiville(rivi, lisä.tili, lisä.tilinro, lisä.mk, lisä.euro, lisä.alvKoodi);
    if (lisä.automaattivienti) {
        AutomaattirivinKentät(rivi, lisä.tili);
        rivi.automaattivienti = true;
    }
    return rivi;
}

void RiviLisää(Tositetila& tila, Vientirivi rivi)
{
    rivi.rivinumero = int(tila.rivit.size()) + 1;
    tila.rivit << rivi;
}

// How many VAT rows the row at the place made: the rows right after it that carry the codes its
// own code makes, in order; -1 when they do not all follow it.
qsizetype OmatAlvRivit(const Tositetila& tila, int paikka)
{
    const QList<int16_t> koodit = AlvRivienKoodit(tila.rivit[paikka].alvKoodi);
    qsizetype löydetyt = 0;
    while (löydetyt < koodit.size() && paikka + 1 + löydetyt < tila.rivit.size()
           && tila.rivit[paikka + 1 + löydetyt].alvKoodi == koodit[löydetyt])
        ++löydetyt;
    return löydetyt == koodit.size() || löydetyt == 0 ? löydetyt : -1;
}

// The chosen invoice entry of a payment: it must exist, be on the account the payment is typed on
// (an allocation belongs to the account it was made on) and be of the same party.
bool KohdistusKelpaa(const Tositetila& tila, const Vientisyöttö& syöttö, Vientitulos& tulos)
{
    if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), tila.KohdistettavaVienti) != 0) {
        ViestiStop2(QStringLiteral("Saldoreskontraviennin kohdistus tositteen tallennuksessa"));
        return false;
    }
    const QString laskunTili = KenttäLue(VientiNro, QStringLiteral("Tilinro")).toString().trimmed();
    if (laskunTili != syöttö.tilinro.trimmed()) {
        ViestiStop(QStringLiteral("Suoritus on kohdistettu tilin ") + laskunTili
                   + QStringLiteral(" laskulle, eikä sen tiliä voi muuttaa ==> palauta tilinumero tai poista kohdistus (T)"));
        tulos.fokus = 2;
        return false;
    }
    if (KenttäLue(VientiNro, QStringLiteral("Saldoreskontra_asnro")).toString().trimmed() != syöttö.saldoreskontraAsnro.trimmed()) {
        ViestiStop(QStringLiteral("Saldoreskontra-asiakasnumero ei täsmää alkuperäisen saldoreskontrakirjauksen kanssa"));
        tulos.fokus = 12;
        return false;
    }
    return true;
}

// A typed line on a balance-ledger account without a party is booked only when the user says so;
// a template's rows and a company without the ledger are not asked about.
bool PuuttuvaAsiakasHyväksytään(const Tilitiedot& tili, const Vientisyöttö& syöttö, Vientitoiminta toiminta)
{
    if (tili.saldoreskontratili == 0 || !syöttö.saldoreskontraAsnro.trimmed().isEmpty() || toiminta == Vientitoiminta::Pohjarivi
        || LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Saldoreskontra_käytössä")).toString()) == 0)
        return true;
    return KysymysKylläEi(QStringLiteral("Tili ") + tili.tilinro
                              + QStringLiteral(" on saldoreskontratili, mutta viennillä ei ole asiakasnumeroa. "
                                               "Kirjataanko vienti ilman saldoreskontratietoja?"),
                          0)
           == -1;
}

}  // namespace

void VientiriviTyhjennä(Tositetila& tila, Vientisyöttö& syöttö)
{
    syöttö.tilinro.clear();
    syöttö.selitys.clear();
    syöttö.selitysRtf.clear();
    syöttö.saldoreskontraAsnro.clear();
    syöttö.määrä.clear();
    syöttö.mk = QStringLiteral("0,00");
    syöttö.saldoreskontratyyppi = 0;
    tila.KohdistettavaVienti = 0;
}

Vientitulos VientiriviTalleta(Tositetila& tila, Vientisyöttö& syöttö, Vientitoiminta toiminta, const Vientiyhteys& yhteys)
{
    Odotus odotus;
    Vientitulos tulos;
    if (toiminta == Vientitoiminta::Uudelleenlaske) {
        SummatLaske(tila);
        syöttö.euro = SummaTekstiksi(TasausEuro(tila).toDouble()).trimmed();
        return tulos;
    }
    // Ok on an empty row of a balanced voucher saves it again, after a save that failed.
    if (toiminta == Vientitoiminta::Uusi && syöttö.tilinro.trimmed().isEmpty() && !tila.rivit.isEmpty()) {
        SummatLaske(tila);
        if (TositeTäsmää(tila) && yhteys.tallenna) {
            tulos.tallennettu = yhteys.tallenna(tila);
            tulos.tulos = tulos.tallennettu ? -1 : 0;
            tulos.fokus = tulos.tallennettu ? -1 : 2;
            return tulos;
        }
    }
    const bool korjaus = toiminta == Vientitoiminta::Korjaus && tila.KorjattavaRivi >= 0
                         && tila.KorjattavaRivi < tila.rivit.size();
    if (!korjaus && tila.ViimeinenRivi() >= RivienMaksimimäärä) {
        VIESTI(QStringLiteral("Tositteessa liian monta riviä"));
        tila.korjataan = false;
        tila.KorjattavaRivi = -1;
        tulos.tulos = -1;
        return tulos;
    }
    if (!TositenumeroKelpaa(tila.tositenumero)) {
        ViestiStop(TositenumeroPuuttuu);
        tulos.fokus = 0;
        return tulos;
    }
    if (!TositenumeroVapaa(tila)) {
        tulos.fokus = 0;
        return tulos;
    }
    const KirjauspvmTulos pvm = KirjausPvmTarkasta(tila.pvm, tila.SeuraavanTilikaudenTosite);
    if (!pvm.rajoissa) {
        if (yhteys.huomautus)
            yhteys.huomautus(pvm.viesti);
        tulos.fokus = 1;
        return tulos;
    }
    const QString tilinro = syöttö.tilinro.trimmed();
    const std::optional<Tilitiedot> tili = TilitiedotHae(tilinro, true);
    if (!tili) {
        ViestiStop(tilinro.isEmpty() ? QStringLiteral("Tilinumero puuttuu")
                                     : QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei ole"));
        tulos.fokus = 2;
        return tulos;
    }
    if (!tili->kirjattava()) {
        ViestiStop(QStringLiteral("Otsikkotille ei voi kirjata"));
        tulos.fokus = 2;
        return tulos;
    }
    if (!PuuttuvaAsiakasHyväksytään(*tili, syöttö, toiminta)) {
        tulos.fokus = 12;
        return tulos;
    }
    // The amounts as typed: one that cannot be read as the user meant it is refused.
    const Summasyöte mkSyöte = SummaSyötteestä(syöttö.mk);
    const Summasyöte euroSyöte = SummaSyötteestä(syöttö.euro);
    if (!mkSyöte.summa || !euroSyöte.summa) {
        ViestiStop(mkSyöte.summa ? euroSyöte.virhe : mkSyöte.virhe);
        tulos.fokus = mkSyöte.summa ? 14 : 3;
        return tulos;
    }
    const Currency mk = *mkSyöte.summa;
    const Currency euro = *euroSyöte.summa;
    if (mk == Currency()) {
        VIESTI(QStringLiteral("Viennin summa ei saa olla nolla"));
        tulos.fokus = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Mk_käytössä")).toString()) != 0 ? 3 : 14;
        return tulos;
    }
    if (OnSuoritus(syöttö.saldoreskontratyyppi) && tila.KohdistettavaVienti == 0) {
        VIESTI(QStringLiteral("Saldoreskontrasuoritus täytyy kohdistaa ennen talletusta"));
        if (yhteys.saldoreskontrakohdistus)
            yhteys.saldoreskontrakohdistus(tila, syöttö);
    }
    if (OnSuoritus(syöttö.saldoreskontratyyppi) && tila.KohdistettavaVienti != 0 && !KohdistusKelpaa(tila, syöttö, tulos))
        return tulos;

    Vientirivi perus = Perusrivi(tila, syöttö);
    if (korjaus) {
        // A corrected row keeps its place; the VAT rows it made right after it follow its new
        // amount, and its automatic counter-entries after them are made again from it.
        const Vientijako jako = VientiJaa(*tili, mk, euro, syöttö.alvProsentti, syöttö.alvValinta, true, true);
        if (!jako.hyväksytty) {
            tulos.fokus = jako.fokus;
            return tulos;
        }
        QList<Lisärivi> alvRivit;
        QList<Lisärivi> automaattirivit;
        for (const Lisärivi& lisä : jako.lisärivit)
            (lisä.automaattivienti ? automaattirivit : alvRivit) << lisä;
        const int paikka = tila.KorjattavaRivi;
        if (OmatAlvRivit(tila, paikka) != alvRivit.size()) {
            ViestiStop(QStringLiteral("Korjaus muuttaisi rivin alv-rivejä ==> poista rivi alv-riveineen ja kirjoita se uudelleen"));
            tulos.fokus = 2;
            return tulos;
        }
        const qsizetype automaattienAlku = paikka + 1 + alvRivit.size();
        qsizetype vanhatAutomaattirivit = 0;
        while (automaattienAlku + vanhatAutomaattirivit < tila.rivit.size()
               && tila.rivit[automaattienAlku + vanhatAutomaattirivit].automaattivienti)
            ++vanhatAutomaattirivit;
        if (tila.ViimeinenRivi() - vanhatAutomaattirivit + automaattirivit.size() > RivienMaksimimäärä) {
            VIESTI(QStringLiteral("Tositteessa liian monta riviä"));
            return tulos;
        }
        Vientirivi oma = perus;
        TiliRiville(oma, *tili, tilinro, jako.mk, jako.euro, jako.alvKoodi);
        tila.rivit[paikka] = oma;
        for (qsizetype i = 0; i < alvRivit.size(); ++i)
            tila.rivit[paikka + i + 1] = Lisärivinä(perus, alvRivit[i]);
        tila.rivit.remove(automaattienAlku, vanhatAutomaattirivit);
        for (qsizetype i = 0; i < automaattirivit.size(); ++i)
            tila.rivit.insert(automaattienAlku + i, Lisärivinä(perus, automaattirivit[i]));
        for (qsizetype i = 0; i < tila.rivit.size(); ++i)
            tila.rivit[i].rivinumero = int(i) + 1;
    } else {
        const bool automaattiviennit = toiminta == Vientitoiminta::Uusi || toiminta == Vientitoiminta::Korjaus;
        const Vientijako jako = VientiJaa(*tili, mk, euro, syöttö.alvProsentti, syöttö.alvValinta, automaattiviennit);
        if (!jako.hyväksytty) {
            tulos.fokus = jako.fokus;
            return tulos;
        }
        // The entry and every row it makes fit in the voucher, or none of them is added.
        if (tila.ViimeinenRivi() + 1 + jako.lisärivit.size() > RivienMaksimimäärä) {
            VIESTI(QStringLiteral("Tositteessa liian monta riviä"));
            return tulos;
        }
        Vientirivi oma = perus;
        TiliRiville(oma, *tili, tilinro, jako.mk, jako.euro, jako.alvKoodi);
        RiviLisää(tila, oma);
        for (const Lisärivi& lisä : jako.lisärivit)
            RiviLisää(tila, Lisärivinä(perus, lisä));
    }
    tila.EdellinenVientiselitys = syöttö.selitys;
    // A number or date changed after the first rows holds for the whole voucher.
    RivitOtsikonMukaan(tila);

    SummatLaske(tila);
    if (toiminta != Vientitoiminta::Pohjarivi && TositeTäsmää(tila) && yhteys.tallenna)
        tulos.tallennettu = yhteys.tallenna(tila);
    if (!tulos.tallennettu) {
        VientiriviTyhjennä(tila, syöttö);
        syöttö.euro = SummaTekstiksi(TasausEuro(tila).toDouble()).trimmed();
        syöttö.selitys = tila.EdellinenVientiselitys;
        if (toiminta != Vientitoiminta::Pohjarivi)
            tulos.fokus = 2;
    }
    if (tila.ViimeinenRivi() >= RivienMaksimimäärä - 5)
        ViestiHuutomerkki(QStringLiteral("Tositteessa ei voi olla enempää rivejä ==> tallenna tosite ennen rivien lisäystä"));
    tila.korjataan = false;
    tila.KorjattavaRivi = -1;
    tulos.tulos = -1;
    return tulos;
}

}  // namespace zelvo
