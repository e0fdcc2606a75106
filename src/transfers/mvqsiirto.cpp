/*
 * Adds the balances and entries of old books onto the accounts chosen for them in the transfer
 * rows, without emptying the present books. Checks on the targets and on the accounts of the
 * entries come before the transaction. Inside it the balances are added first, the entries follow
 * through a map from old to new account, and the opening balances are then corrected by the entry
 * sums. That last step reads the year balances back from the table, so it cannot come earlier. The
 * list is printed only after the confirmation.
 */
#include "transfers/mvqsiirto.h"

#include "transfers/tositelaskurit.h"
#include "transfers/vanhatiedostot.h"
#include "transfers/vanhatviennit.h"

#include "session/tilihaut.h"
#include "core/tekstit_korvaus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"
#include "vouchers/tositerahat.h"

#include <QDate>
#include <QSet>

namespace zelvo {

namespace {

QString luku(double arvo)
{
    return LukuTekstinä(arvo).trimmed();
}

// Reads the account record that is current, so TiliOnko must have found the account first. A field
// that already holds a Currency is taken as it is; other values go by way of text.
Currency rahaKentästä(const QString& kenttä)
{
    const QVariant arvo = KenttäLue(TilitNro, kenttä);
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    return Currency::fromDouble(LukuTekstistä(KenttäArvo(arvo).toString())).value_or(Currency());
}

// Every old account that the entries name must have a row; false after the message.
bool viennitMääritelty(const QList<MvqSiirtorivi>& rivit, const VanhatAsetukset& asetukset, const QString& kansio)
{
    QSet<int16_t> vanhat;
    for (const MvqSiirtorivi& rivi : rivit)
        vanhat << rivi.vanha;
    Päivätiedosto päivä;
    // When "Paiva.kp" cannot be opened, this check has nothing to look through and passes.
    if (!päivä.avaa(VanhaTiedosto(kansio, QStringLiteral("Paiva.kp")), asetukset.vientiTietueenPituus))
        return true;
    for (qint64 n = 1; n <= päivä.tietueita(); ++n) {
        const VanhaVienti v = VanhaVientiLue(päivä.tietue(n), asetukset);
        // Records with a voucher number below 1 are not counted as entries. The first account
        // without a row ends the check, so the message names just that one.
        if (v.tositenumero >= 1 && !vanhat.contains(v.tilinro)) {
            ViestiStop(QStringLiteral("Tilinumeroa ") + luku(v.tilinro) + QStringLiteral(" ei ole määritelty siirrettäväksi"));
            return false;
        }
    }
    return true;
}

// Writes the account table within a transaction that the caller owns. Both the settings and the
// transaction are held by reference and must outlive the object.
class Siirto {
public:
    Siirto(const VanhatAsetukset& asetukset, Kirjaustapahtuma& tapahtuma) : a_(asetukset), t_(tapahtuma) {}

    // The balances of one row onto its target; the list row's target part back.
    QString saldot(const MvqSiirtorivi& rivi)
    {
        const VanhaRaha vuosi = VanhaRahaMuunna(Pyöristä(LukuTekstistä(rivi.vuosisaldo)), a_.euroina);
        const VanhaRaha edellinen = VanhaRahaMuunna(Pyöristä(LukuTekstistä(rivi.edellinenVuosi)), a_.euroina);
        const QString kohde = luku(rivi.kohde);
        QString osa;
        // Several rows may have the same target. The first opens the account if it is missing, and
        // the next ones find it and add to it: rows of 100.00 and 250.00 onto a new account leave
        // 350.00.
        if (TiliOnko(kohde, 1) != 0) {
            osa = kohde + u' ' + KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString() + u';';
            // The text is returned even after a failure; the caller learns of that from
            // kunnossa(), which ends its loop.
            if (!t_.tarkista(TauluEditoi(TilitNro)))
                return osa;
            // The opening balance grows by the whole year balance for now. Accounts that get
            // entries have it written again in alkusaldot; for the others this sum stands.
            const std::pair<const char*, Currency> lisäykset[] = {
                {"Vuosisaldo_mk", vuosi.mk},         {"Vuosisaldo_euro", vuosi.euro},
                {"Alkusaldo_mk", vuosi.mk},          {"Alkusaldo_euro", vuosi.euro},
                {"Edellinen_vuosi_mk", edellinen.mk}, {"Edellinen_vuosi_euro", edellinen.euro}};
            for (const auto& [kenttä, määrä] : lisäykset)
                if (t_.kunnossa())
                    t_.tarkista(KenttäänLisää(TilitNro, QString::fromUtf8(kenttä), määrä.toDouble()));
        } else {
            osa = QStringLiteral("==> avattu tili numerolle ") + kohde;
            if (!t_.tarkista(TauluLisää(TilitNro)))
                return osa;
            // The old row gives the number, name and balances; the other fields get fixed starting
            // values.
            const std::pair<const char*, QVariant> kentät[] = {
                {"Tilinro", kohde},
                {"Tilinrolajittelu", rivi.kohde},
                {"Tyyppi", -1},
                {"Tilin_nimi", rivi.nimi},
                {"Tase_erittely", 0},
                {"Saldoreskontratili", 0},
                {"Vientiselitys_kysytään", -1},
                {"Kustannuspaikka_kysytään", 0},
                {"Laskennallinen_tili", 0},
                {"Laskentakohde_kysytään", 0},
                {"Määrä_kysytään", 0},
                {"Vuosisaldo_mk", QVariant::fromValue(vuosi.mk)},
                {"Vuosisaldo_euro", QVariant::fromValue(vuosi.euro)},
                {"Alkusaldo_mk", QVariant::fromValue(vuosi.mk)},
                {"Alkusaldo_euro", QVariant::fromValue(vuosi.euro)},
                {"Edellinen_vuosi_mk", QVariant::fromValue(edellinen.mk)},
                {"Edellinen_vuosi_euro", QVariant::fromValue(edellinen.euro)},
                {"Apu_hakukoodi", QString()},
                {"Alv_koodi", 0},
                {"Alv_prosentit", QString()},
                {"Alv_autom_vastatilit", QString()},
            };
            for (const auto& [kenttä, arvo] : kentät)
                if (t_.kunnossa())
                    t_.tarkista(KenttäTalleta(TilitNro, QString::fromUtf8(kenttä), arvo));
        }
        if (t_.kunnossa())
            t_.tarkista(TauluTalleta(TilitNro));
        return osa;
    }

    // The opening balance of every account with entries: its year balance less the entries.
    void alkusaldot(const VanhatViennit& viennit)
    {
        for (auto i = viennit.summatMk.cbegin(); i != viennit.summatMk.cend() && t_.kunnossa(); ++i) {
            // TiliOnko also makes the account the current record, which the reads and the edit
            // below depend on. An account that is not found is reported and passed over without
            // failing the transaction.
            if (TiliOnko(i.key(), 1) == 0) {
                ViestiStop2(QStringLiteral("Tiliä ") + i.key() + QStringLiteral(" ei löydy"));
                continue;
            }
            // With a year balance of 350.00 and entries of 120.00 the opening balance becomes
            // 230.00.
            const Currency mk = Pyöristä(rahaKentästä(QStringLiteral("Vuosisaldo_mk")) - i.value());
            const Currency euro = Pyöristä(rahaKentästä(QStringLiteral("Vuosisaldo_euro")) - viennit.summatEuro.value(i.key()));
            if (!t_.tarkista(TauluEditoi(TilitNro)))
                return;
            t_.tarkista(KenttäTalleta(TilitNro, QStringLiteral("Alkusaldo_mk"), QVariant::fromValue(mk)));
            if (t_.kunnossa())
                t_.tarkista(KenttäTalleta(TilitNro, QStringLiteral("Alkusaldo_euro"), QVariant::fromValue(euro)));
            if (t_.kunnossa())
                t_.tarkista(TauluTalleta(TilitNro));
        }
    }

private:
    const VanhatAsetukset& a_;
    Kirjaustapahtuma& t_;
};

void listaTulosta(const QStringList& rivit, bool euroina)
{
    QString otsikko = QStringLiteral("Siirretään tilikarttatiedot ") + PvmNäytölle(QDate::currentDate());
    QString alatunniste;
    // Any result but 0 ends the printing only; the transfer has been confirmed before this is
    // called.
    if (VsPrinterAloita(otsikko, alatunniste, 1, 0, 0) != 0)
        return;
    const QString muoto = QString::number(TulostusVaakasiirto) + QStringLiteral("|5000|>1700|>1700|5000;");
    QString otsikot = muoto + QStringLiteral("|Mikä tili|Vuosisaldo mk|Ed. vuosi mk|==>Mille tilille;");
    // The column widths in the same text hold no "mk", so the replacement touches only the
    // captions: "Vuosisaldo mk" becomes "Vuosisaldo euro".
    if (euroina)
        otsikot = KorvaaKaikki(otsikot, QStringLiteral("mk"), QStringLiteral("euro"));
    VsPrinterTable(otsikot);
    for (const QString& rivi : rivit) {
        // Set before every row and not just once, so that each call of VsPrinterTable starts from
        // 1.
        Taulukkolaji = 1;
        VsPrinterTable(muoto + rivi);
    }
    VsPrinterLoppu();
}

}  // namespace

// A target below 1 means that none has been chosen, and one such row is enough to refuse the whole
// transfer.
bool MvqKohteetMääritelty(const QList<MvqSiirtorivi>& rivit)
{
    for (const MvqSiirtorivi& rivi : rivit) {
        if (rivi.kohde < 1) {
            ViestiHuutomerkki(QStringLiteral("Kaikille tileille ei ole määritelty siirtotiliä"));
            OdotaPois();
            return false;
        }
    }
    return true;
}

bool MvqSummatSiirrä(const QList<MvqSiirtorivi>& rivit, const VanhatAsetukset& asetukset, const QString& kansio)
{
    if (!MvqKohteetMääritelty(rivit) || !viennitMääritelty(rivit, asetukset, kansio))
        return false;
    OdotusTeksti = QStringLiteral("Siirretään summat");
    OdotaRuutuNäytä(0);
    QStringList lista;
    bool valmis = false;
    {
        Kirjaustapahtuma tapahtuma;
        Siirto siirto(asetukset, tapahtuma);
        for (qsizetype i = 0; i < rivit.size() && tapahtuma.kunnossa(); ++i) {
            const MvqSiirtorivi& rivi = rivit[i];
            // A row without an old account adds no balance and no line to the list, yet it needs a
            // target too, since the check above looks at every row.
            if (rivi.vanha == 0)
                continue;
            const QString osa = siirto.saldot(rivi);
            // The text of a found account already ends in the semicolon that closes a table row;
            // that of an opened account gets it here.
            lista << QStringLiteral("|") + luku(rivi.vanha) + u' ' + rivi.nimi + u'|'
                    + SummaTekstiksi(LukuTekstistä(rivi.vuosisaldo)).trimmed() + u'|'
                    + SummaTekstiksi(LukuTekstistä(rivi.edellinenVuosi)).trimmed() + u'|' + osa
                    + (osa.endsWith(u';') ? QString() : QStringLiteral(";"));
            // The balances take the display from 5 to just under 25: index 5 of 10 rows gives 15.
            OdotaRuutuNäytä(5 + double(i * 20) / double(rivit.size()));
        }
        OdotaRuutuNäytä(27);
        VanhatViennit viennit;
        QHash<int16_t, QString> kohteet;
        // If an old account is on several rows, its balances go to each row's target, but its
        // entries all go to the target of the first.
        for (const MvqSiirtorivi& rivi : rivit)
            if (!kohteet.contains(rivi.vanha))
                kohteet.insert(rivi.vanha, luku(rivi.kohde));
        if (tapahtuma.kunnossa()
            && VanhatViennitKirjoita(tapahtuma, kansio, asetukset, [&](int16_t vanha) { return kohteet.value(vanha); },
                                     viennit)) {
            OdotaRuutuNäytä(80);
            siirto.alkusaldot(viennit);
            // The counters come last, because the largest voucher number is known only when the
            // entries have been written.
            if (tapahtuma.kunnossa())
                TositelaskuritNosta(tapahtuma, viennit.suurinTositenro);
        }
        // vahvista() alone decides the outcome, also when a step above has failed, so each failure
        // has to be marked in the transaction.
        valmis = tapahtuma.vahvista();
    }
    OdotaRuutuNäytä(-1);
    if (!valmis) {
        // Drops the pending change of a record that the failure left open for editing.
        for (int16_t paikka : {TositeNro, VientiNro, TilitNro})
            if (jet::Recordset* tietue = TaulupaikanTietue(paikka); tietue && tietue->editMode() != jet::EditMode::None)
                tietue->cancelUpdate();
        ErrorShow(QStringLiteral("Virhe tietojen siirto-ohjelmassa, summien siirrossa"));
        return false;
    }
    listaTulosta(lista, asetukset.euroina);
    SelausPäivitä(TilitNro);
    SelausPäivitä(VientiNro);
    SelausPäivitä(TositeNro);
    VIESTI(QStringLiteral("Siirretty tilien summat"));
    OdotaPois();
    return true;
}

}  // namespace zelvo
