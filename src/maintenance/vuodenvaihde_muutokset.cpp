#include "maintenance/vuodenvaihde_muutokset.h"

#include "session/tilihaut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "maintenance/rahamuunnos.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"

#include <QDateTime>

namespace zelvo {

namespace {

// An entry whose kind or balance-ledger state was never set (Null) is an ordinary entry; the
// statements read it so, or it would outlive every closed year.

const QString Muistiokenttä = QStringLiteral("ParametriMemo");
constexpr int SelityksenPituus = 65;

// A recordset's field as money; Null is 0.
Currency Raha(jet::Recordset& tietue, const QString& kenttä)
{
    return RahaArvo(tietue.value(kenttä).value_or(QVariant()));
}

QVariant Rahana(Currency arvo)
{
    return QVariant::fromValue(arvo);
}

QVariant Päivänä(const QDate& pvm)
{
    return QDateTime(pvm, QTime(0, 0));
}

class Muutokset {
public:
    Muutokset(VuodenvaihteenTiedot& tiedot, VuodenvaihteenTulos& tulos) : t_(tiedot), tulos_(tulos) {}

    bool Aja()
    {
        return Kopiot() && Saldot() && TulosKirjaa() && UusiKausi() && VientienPoisto() && AvoimetErät()
            && TositteidenPoisto() && SeuraavanKaudenViennit() && Laskurit();
    }

private:
    bool Aja(const QString& lause)
    {
        return Tietokanta->execute(lause, jet::FailOnError);
    }

    // Steps 9 and 10: the three copies with the indexes of their tables.
    bool Kopiot()
    {
        const QString tilit = EdVuodenTaulu(QStringLiteral("Tilit"), t_.pääte);
        const QString tosite = EdVuodenTaulu(QStringLiteral("Tosite"), t_.pääte);
        const QString vienti = EdVuodenTaulu(QStringLiteral("Vienti"), t_.pääte);
        if (!Aja(QStringLiteral("select * into ") + tilit + QStringLiteral(" from tilit ")))
            return false;
        if (!IndeksitKopioi(QStringLiteral("Tilit"), tilit))
            return false;
        OdotaRuutuNäytä(5);
        if (!Aja(QStringLiteral("select * into ") + tosite + QStringLiteral(" from tosite ")))
            return false;
        OdotaRuutuNäytä(7);
        if (!IndeksitKopioi(QStringLiteral("Tosite"), tosite))
            return false;
        OdotaRuutuNäytä(10);
        if (!Aja(QStringLiteral("select * into ") + vienti + QStringLiteral(" from vienti where Nz(viennin_tyyppi,0)<>1 ")))
            return false;
        OdotaRuutuNäytä(15);
        if (!IndeksitKopioi(QStringLiteral("Vienti"), vienti))
            return false;
        OdotaRuutuNäytä(20);
        return true;
    }

    // Step 11: the year's balances become the previous year's; the balance sheet carries its
    // balances over as opening balances, the income statement starts from zero.
    bool Saldot()
    {
        auto tilit = Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table);
        if (!tilit)
            return false;
        const qint64 lukumäärä = tilit->recordCount();
        const float taseenRaja = float(VoitonPaikat[2]);
        qint64 i = 0;
        for (bool on = tilit->moveFirst() && tilit->hasCurrentRecord(); on; on = tilit->moveNext() && !tilit->eof()) {
            ++i;
            if (tilit->value(QStringLiteral("Tyyppi")).value_or(0).toInt() != -1)
                continue;
            const bool tase = float(tilit->value(QStringLiteral("Tilinrolajittelu")).value_or(0).toDouble()) <= taseenRaja;
            if (!tilit->edit())
                return false;
            for (const char* valuutta : {"_mk", "_euro"}) {
                const QString alku = QStringLiteral("Alkusaldo") + QLatin1String(valuutta);
                const QString vuosi = QStringLiteral("Vuosisaldo") + QLatin1String(valuutta);
                const Currency alkusaldo = Raha(*tilit, alku);
                const Currency vuosisaldo = Raha(*tilit, vuosi);
                if (!tilit->setValue(QStringLiteral("Edellinen_vuosi_alkusaldo") + QLatin1String(valuutta), Rahana(alkusaldo))
                    || !tilit->setValue(QStringLiteral("Edellinen_vuosi") + QLatin1String(valuutta), Rahana(vuosisaldo))
                    || !tilit->setValue(alku, Rahana(tase ? vuosisaldo : Currency()))
                    || (!tase && !tilit->setValue(vuosi, Rahana(Currency()))))
                    return false;
            }
            if (!tilit->update())
                return false;
            OdotaRuutuNäytä(20 + 30.0 * double(i) / double(lukumäärä));
        }
        return true;
    }

    // Step 12: the result onto the retained-earnings account, in both currencies.
    bool TulosKirjaa()
    {
        if (!TiliOnko(t_.voittovaratTili)) {
            ViestiStop(QStringLiteral("Voiton kirjaustiliä ei löydy vuodenvaihdeajossa"));
            return true;
        }
        const Currency mk = t_.euroina ? EurotMarkoiksi(t_.tulos, EuroKurssi) : t_.tulos;
        const Currency euro = t_.euroina ? SenteiksiPyöristä(t_.tulos) : MarkatEuroiksi(t_.tulos, EuroKurssi);
        jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
        if (!tilit || !tilit->edit())
            return false;
        const std::pair<const char*, Currency> lisäykset[] = {
            {"Vuosisaldo_mk", mk}, {"Vuosisaldo_euro", euro}, {"Alkusaldo_mk", mk}, {"Alkusaldo_euro", euro}};
        for (const auto& [kenttä, määrä] : lisäykset) {
            // A zero amount leaves the field as it is.
            if (määrä != Currency() && !tilit->setValue(QLatin1String(kenttä), Rahana(Raha(*tilit, QLatin1String(kenttä)) + määrä)))
                return false;
        }
        return tilit->update();
    }

    bool ParametritTalleta(const QList<std::pair<QString, QVariant>>& arvot)
    {
        auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        if (!parametrit || !parametrit->moveFirst() || !parametrit->hasCurrentRecord() || !parametrit->edit())
            return false;
        for (const auto& [kenttä, arvo] : arvot)
            if (!parametrit->setValue(kenttä, arvo))
                return false;
        return parametrit->update();
    }

    void MuistioAseta(const QString& osio, const QString& avain, QString arvo)
    {
        ParametriKäsittele(osio, avain, arvo, t_.muistio,
                           arvo.isEmpty() ? QStringLiteral("{Poista}") : QStringLiteral("{Aseta}"));
    }

    // Step 13: the next period's dates, the counters reset, the closed period in the memo.
    bool UusiKausi()
    {
        MuistioAseta(QStringLiteral("EdellinenVuosi"), QStringLiteral("EdellisenTilikaudenAlkupvm"),
                     PvmMuotoile(1, Päivänä(t_.alkupvm)));
        MuistioAseta(QStringLiteral("EdellinenVuosi"), QStringLiteral("EdellisenTilikaudenLoppupvm"),
                     PvmMuotoile(1, Päivänä(t_.loppupvm)));
        const QDate alku = t_.loppupvm.addDays(1);
        const QDate kuukausi = alku.addMonths(11);
        const QDate loppu(kuukausi.year(), kuukausi.month(), kuukausi.daysInMonth());
        const bool tehty = ParametritTalleta({
            {QStringLiteral("Ed_Vuoden_Tietojen_taulu"), t_.pääte},
            {QStringLiteral("Tilikauden_alkupvm"), Päivänä(alku)},
            {QStringLiteral("Viimeinen_kirjauspvm"), Päivänä(alku)},
            {QStringLiteral("Suurin_pvm"), Päivänä(alku)},
            {QStringLiteral("Tilikauden_loppupvm"), Päivänä(loppu)},
            {QStringLiteral("Viimeinen_tositenro"), 0},
            {QStringLiteral("Suurin_tositenro"), 0},
            {Muistiokenttä, t_.muistio},
        });
        OdotaRuutuNäytä(50);
        return tehty;
    }

    // Keeps of `taulu` only the rows that `säilytettävät` selects. When they are the few, deleting
    // the others row by row would visit each index of the table for every row; the kept rows are
    // set aside, the table emptied at once and the kept rows written back with their own numbers.
    bool VainNämäJäävät(const QString& taulu, const QString& säilytettävät)
    {
        const QString sivuun = QStringLiteral("Vuodenvaihde_säilytettävät_") + taulu;
        return Aja(QStringLiteral("select * into ") + sivuun + QStringLiteral(" from ") + taulu + QStringLiteral(" where ")
                   + säilytettävät)
            && Aja(QStringLiteral("Delete * from ") + taulu)
            && Aja(QStringLiteral("Insert into ") + taulu + QStringLiteral(" select * from ") + sivuun)
            && Aja(QStringLiteral("Drop table ") + sivuun);
    }

    // Step 14: every entry that is neither an open item nor booked for the next period goes.
    bool VientienPoisto()
    {
        if (!VainNämäJäävät(QStringLiteral("Vienti"), QStringLiteral("Nz(Saldoreskontratila,0)=1 or Nz(viennin_tyyppi,0)=1")))
            return false;
        OdotaRuutuNäytä(53);
        return true;
    }

    // Step 15: the open items of the closing year keep their voucher's description and become
    // carried-over items with negated voucher numbers. An item whose voucher is gone beeps and
    // keeps its own description, as does one whose voucher has no description. No carried item
    // keeps a link: its voucher goes with the closed year's vouchers, and the negation clears the
    // links of them all.
    bool AvoimetErät()
    {
        auto jäljellä = Tietokanta->openRecordset(QStringLiteral("select count(*) as Lkm from vienti"));
        if (!jäljellä || jäljellä->value(0).value_or(0).toLongLong() == 0)
            return bool(jäljellä);
        OdotaRuutuNäytä(54);
        const QString avoimet =
            QStringLiteral("Vienti.Tositenumero > 0 And Vienti.Saldoreskontratila = 1 And Nz(Vienti.Viennin_tyyppi,0) <> 1");
        auto ilmanTositetta = Tietokanta->openRecordset(
            QStringLiteral("select count(*) as Lkm from vienti where ") + avoimet
            + QStringLiteral(" and not exists (select * from tosite where tosite.yksilöinti = vienti.tositteen_yksilöinti)"));
        if (!ilmanTositetta)
            return false;
        for (qint64 i = ilmanTositetta->value(0).value_or(0).toLongLong(); i > 0; --i)
            ui::uiServices().beep();
        const QString selitys = QStringLiteral(
            "IIf(Nz(Vienti.Vientiselitys,'')='', Tosite.Tositeselitys, Vienti.Vientiselitys & ', ' & Tosite.Tositeselitys)");
        if (!Aja(QStringLiteral("Update Vienti Inner Join Tosite On Vienti.Tositteen_yksilöinti = Tosite.Yksilöinti "
                                "Set Vienti.Vientiselitys = Left(%1, %2), Vienti.Vientiselitys_rtf = %1 "
                                "Where %3 And Nz(Tosite.Tositeselitys,'') <> ''")
                     .arg(selitys)
                     .arg(SelityksenPituus)
                     .arg(avoimet)))
            return false;
        OdotaRuutuNäytä(55);
        if (!Aja(QStringLiteral("Update vienti set Viennin_tyyppi=8 where saldoreskontratila=1 and Nz(viennin_tyyppi,0)<>1 ")))
            return false;
        OdotaRuutuNäytä(56);
        return Aja(QStringLiteral("Update vienti set Tositenumero=-Tositenumero, Tositteen_yksilöinti=0 where Tositenumero>0 and "
                                  "saldoreskontratila=1 and Nz(viennin_tyyppi,0)<>1 "));
    }

    // Step 16: only vouchers that own a next-period entry stay. The entries' links are gathered
    // once rather than searched again for each voucher. The vouchers are set aside before the
    // table is emptied, so a failure here stops the run like any other.
    bool TositteidenPoisto()
    {
        OdotaRuutuNäytä(57);
        if (!VainNämäJäävät(QStringLiteral("Tosite"),
                            QStringLiteral("Yksilöinti in (select Tositteen_yksilöinti from Vienti where Viennin_tyyppi=1)")))
            return false;
        OdotaRuutuNäytä(60);
        return true;
    }

    // Step 17: the entries booked for the next period become ordinary entries of the new year.
    bool SeuraavanKaudenViennit()
    {
        auto viennit = Tietokanta->openRecordset(QStringLiteral("select * from vienti where viennin_tyyppi=1"));
        if (!viennit)
            return false;
        for (bool on = viennit->moveFirst() && viennit->hasCurrentRecord(); on;
             on = viennit->moveNext() && !viennit->eof()) {
            ++tulos_.seuraavanKaudenVientejä;
            const QString tilinro = viennit->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
            if (!TiliOnko(tilinro)) {
                ViestiStop(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy vuodenvaihdeajossa"));
                continue;
            }
            jet::Recordset* tili = TaulupaikanTietue(TilitNro);
            if (!tili || !tili->edit()
                || !tili->setValue(QStringLiteral("Vuosisaldo_mk"),
                                   Rahana(SenteiksiPyöristä(Raha(*tili, QStringLiteral("Vuosisaldo_mk"))
                                                             + Raha(*viennit, QStringLiteral("Vienti_mk")))))
                || !tili->setValue(QStringLiteral("Vuosisaldo_euro"),
                                   Rahana(SenteiksiPyöristä(Raha(*tili, QStringLiteral("Vuosisaldo_euro"))
                                                             + Raha(*viennit, QStringLiteral("Vienti_euro")))))
                || !tili->update())
                return false;
            if (!viennit->edit() || !viennit->setValue(QStringLiteral("Viennin_tyyppi"), 0) || !viennit->update())
                return false;
        }
        OdotaRuutuNäytä(90);
        return true;
    }

    // Step 18: with next-period entries, their permission ends and the counters follow them.
    bool Laskurit()
    {
        if (tulos_.seuraavanKaudenVientejä == 0)
            return true;
        MuistioAseta(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu"), QStringLiteral("0"));
        MuistioAseta(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenAlkupvm"), QString());
        MuistioAseta(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenLoppupvm"), QString());
        QList<std::pair<QString, QVariant>> arvot{{Muistiokenttä, t_.muistio}};
        auto suurimmat = Tietokanta->openRecordset(
            QStringLiteral("Select max(Tositenumero),max(Pvm) from vienti where Nz(Viennin_tyyppi,0)=0"));
        if (!suurimmat)
            return false;
        const QVariant numero = suurimmat->value(0).value_or(QVariant());
        const QVariant pvm = suurimmat->value(1).value_or(QVariant());
        if (!numero.isNull() && numero.isValid()) {
            const qint64 suurin = qint64(numero.toDouble());
            arvot.append({QStringLiteral("Viimeinen_tositenro"), suurin});
            arvot.append({QStringLiteral("Suurin_tositenro"), suurin});
        }
        if (!pvm.isNull() && pvm.isValid()) {
            arvot.append({QStringLiteral("Viimeinen_kirjauspvm"), pvm});
            arvot.append({QStringLiteral("Suurin_pvm"), pvm});
        }
        return ParametritTalleta(arvot);
    }

    VuodenvaihteenTiedot& t_;
    VuodenvaihteenTulos& tulos_;
};

}  // namespace

QString EdVuodenTaulu(const QString& taulu, const QString& pääte)
{
    return taulu + u'_' + pääte;
}

bool VuodenvaihdeMuutokset(VuodenvaihteenTiedot& tiedot, VuodenvaihteenTulos& tulos, jet::ErrorRecord& virhe)
{
    tulos = VuodenvaihteenTulos{};
    Muutokset muutokset(tiedot, tulos);
    if (muutokset.Aja())
        return true;
    virhe = jet::lastError();
    return false;
}

}  // namespace zelvo
