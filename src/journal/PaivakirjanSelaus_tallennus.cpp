// The corrected entry of the edit panel saved: the entry, its voucher header and the voucher's
// other entries, the year balances of the old and the new account and the balance-ledger
// counterparts, all in one transaction; then the grid is queried again.

#include "journal/PaivakirjanSelaus.h"

#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/rahakentat.h"
#include "database/saldoreskontrasuoritus.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "journal/tositteentasmays.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiServices.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/saldoreskontramuutos.h"
#include "vouchers/tilitettykausi.h"
#include "vouchers/tositerahat.h"
#include "vouchers/vuosisaldo.h"

#include <QTextEdit>

namespace zelvo {

namespace {

// Reads the record current in the slot, so a lookup for that slot has to come first.
QString Teksti(int16_t paikka, const char16_t* kenttä)
{
    return KenttäLue(paikka, QString::fromUtf16(kenttä)).toString();
}

double Luku(int16_t paikka, const char16_t* kenttä)
{
    return LukuTekstistä(Teksti(paikka, kenttä));
}

// The typed account through a number, as the accounts table keys it: "0100" is "100".
QString Tilinumerona(const QString& teksti)
{
    return LukuTekstinä(LukuTekstistä(teksti));
}

// Besides answering, this moves the accounts slot to the account, and a later read of TilitNro
// depends on that.
bool TiliHae(const QString& tilinro)
{
    return TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), tilinro) == 0;
}

// The rich text and the plain text of a description editor, both trimmed.
std::pair<QString, QString> Kuvaus(ui::Control& editori)
{
    auto* teksti = editori.widgetAs<QTextEdit>();
    // A control without a text editor gives two empty strings.
    if (!teksti)
        return {};
    return {rtf::toRtf(*teksti->document()).trimmed(), teksti->toPlainText().trimmed()};
}

// Writes fields of one slot's record being edited; a failure goes to the transaction.
struct Kirjoittaja {
    Kirjaustapahtuma& tapahtuma;
    int16_t paikka;
    void operator()(const QString& kenttä, const QVariant& arvo) const
    {
        // After a failure the later writes are skipped, so a long run of fields needs no checks
        // between them; vahvista gives the verdict at the end.
        if (tapahtuma.kunnossa())
            tapahtuma.tarkista(KenttäTalleta(paikka, kenttä, arvo));
    }
};

// Keeps the amount as Currency inside the variant, with no detour through a floating-point number.
QVariant Raha(Currency arvo)
{
    return QVariant::fromValue(arvo);
}

}  // namespace

// Fields 0, 1 and 2 are the voucher number, the date and the account. Saving needs a date that can
// be formatted, an account marked valid in TiliKelpaa and a number of at least 1.
void PäiväkirjanSelaus::TallennusSallitaanko()
{
    const bool sallittu = !PvmMuotoile(1, Syöttökenttä(1).Text()).isEmpty() && TiliKelpaa != 0
                          && LukuTekstistä(Syöttökenttä(0).Text()) >= 1;
    kontrolli(u"TalletaVienti").setEnabled(sallittu);
}

// Wraps KorjausTalleta in the flags and the wait display. Its refusals come back here as false, so
// the flags are lowered in one place.
bool PäiväkirjanSelaus::TalletaVientiRuudusta()
{
    // The questions asked during a save can let another save request in; that one is refused.
    if (tallennusKäynnissä_)
        return false;
    tallennusKäynnissä_ = true;
    KenttääKäsitellään = -1;
    Odota();
    const bool talletettu = KorjausTalleta();
    if (talletettu) {
        // The snapshot of the panel is renewed after a successful save. After a refusal the
        // earlier one stands and the grid is not queried again.
        näytetytArvot_ = paneelinArvot();
        uudelleenKysy();
    }
    tallennusKäynnissä_ = false;
    KenttääKäsitellään = 0;
    OdotaPois();
    return talletettu;
}

// The order matters: the old values are read first, then come the checks and questions, which can
// return false with nothing written, and after them the transaction. Inside it the entry and its
// header are stored, and then the year balance, the voucher's other entries and the ledger
// counterparts follow.
bool PäiväkirjanSelaus::KorjausTalleta()
{
    const QString tilinro = Tilinumerona(Syöttökenttä(2).Text());
    // A zero key means that the panel has no entry to save.
    if (VienninYksilöinti == 0) {
        ui::uiServices().beep();
        return false;
    }
    if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), VienninYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Vientiä ei löydy päiväkirjan selauksessa viennin tallennuksessa"));
        return false;
    }
    TositteenYksilöinti = qint64(Luku(VientiNro, u"Tositteen_yksilöinti"));
    if (TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), TositteenYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Tositetta ei löydy päiväkirjan selauksessa viennin tallennuksessa"));
        return false;
    }
    // A next-year entry has its date checked against the next year and leaves the year balances
    // untouched.
    const bool seuraavanVuoden = Luku(VientiNro, u"Viennin_tyyppi") == 1;
    const QString edTilinro = Tilinumerona(Teksti(VientiNro, u"Tilinro"));
    if (!TiliHae(edTilinro)) {
        ViestiStop(QStringLiteral("Tiliä ") + edTilinro + QStringLiteral(" ei löydy päiväkirjan selauksessa viennin tallennuksessa"));
        return false;
    }
    // These two are not const: they are set to zero below once the old account has been relieved
    // of them.
    Currency edMk = Rahakenttänä(VientiNro, QStringLiteral("Vienti_mk"));
    Currency edEuro = Rahakenttänä(VientiNro, QStringLiteral("Vienti_euro"));
    // An unreadable amount has no value, which keeps it apart from a typed zero. The zero that
    // stands in for it below is not stored, because the checks return first.
    const Summasyöte mkSyöte = SummaSyötteestä(Syöttökenttä(3).Text());
    const Summasyöte euroSyöte = SummaSyötteestä(Syöttökenttä(14).Text());
    const Currency uusiMk = mkSyöte.summa.value_or(Currency());
    const Currency uusiEuro = euroSyöte.summa.value_or(Currency());
    // The old ledger data is taken now, since the record's own fields are overwritten before
    // KäsitteleSaldoreskontramuutos needs them.
    const QString edAsnro = Teksti(VientiNro, u"Saldoreskontra_asnro");
    const qint64 edLinkki = qint64(Luku(VientiNro, u"Saldoreskontratos_yksilöinti"));
    const int16_t edTyyppi = int16_t(Luku(VientiNro, u"Saldoreskontratyyppi"));
    // The position in the combo is itself the ledger type, with 0 for an entry outside the ledger.
    const int16_t uusiTyyppi = int16_t(kontrolli(u"SaldoreskontratyyppiCombo").ListIndex());
    const QString uusiAsnro = Syöttökenttä(12).Text().trimmed();
    const QVariant edAlvKoodi = KenttäLue(VientiNro, QStringLiteral("Alv_koodi"));
    const double edAlvProsentti = Luku(VientiNro, u"Alv_prosentti");

    // Returns false so that a check can warn, move the focus and leave in one statement.
    const auto varoita = [this](const QString& viesti, int kenttä) {
        ViestiHuutomerkki(viesti);
        FokusAseta(&Syöttökenttä(kenttä));
        return false;
    };
    // An amount that cannot be read as typed is never saved as another amount.
    if (!mkSyöte.summa)
        return varoita(mkSyöte.virhe, 3);
    if (!euroSyöte.summa)
        return varoita(euroSyöte.virhe, 14);
    // A payment has to name the invoice it settles, because the link is stored in the entry
    // further down.
    if (OnSuoritus(uusiTyyppi) && KohdistettavaVienti == 0)
        return varoita(QStringLiteral("Saldoreskontrasuoritus täytyy kohdistaa saldoreskontralaskulle"), 12);
    // Both numbers have gone through Tilinumerona, so 0100 typed over 100 is no change. The field
    // gets its old number back before the warning.
    if (edLinkki != 0 && tilinro != edTilinro) {
        Syöttökenttä(2).setText(edTilinro);
        return varoita(QStringLiteral("Saldoreskontraviennin tilinumeroa ei saa muuttaa => Poista ensin "
                                      "saldoreskontratapahtuma ja muuta tilinro sen jälkeen"),
                       2);
    }
    // Concerns a payment that stays in the ledger. With type 0 chosen its ledger data is removed
    // further down, so the number no longer matters; an invoice may take a new number.
    if (edLinkki != 0 && uusiAsnro != edAsnro && OnSuoritus(edTyyppi) && uusiTyyppi != 0) {
        Syöttökenttä(12).setText(edAsnro);
        return varoita(QStringLiteral("Saldoreskontrasuorituksen asiakasnumeroa ei saa muuttaa => Poista ensin "
                                      "saldoreskontratapahtuma ja kohdista se sitten uudelle laskulle (tai muuta laskun "
                                      "asiakasnumero, jolloin ohjelma muuttaa sen myös laskun kaikille suoritusvienneille)"),
                       12);
    }
    // A corrected date must lie in the fiscal year (the next one for a next-year entry).
    const QString pvmTeksti = Syöttökenttä(1).Text();
    // The typed text is compared with the stored date put into the input form. An unchanged date
    // skips the year check, so an entry outside the year can still have its other fields
    // corrected.
    const bool pvmMuuttui = pvmTeksti != PvmSyöttömuotoon(KenttäLue(TositeNro, QStringLiteral("Pvm")));
    if (pvmMuuttui) {
        const KirjauspvmTulos pvm = KirjausPvmTarkasta(pvmTeksti, seuraavanVuoden);
        if (!pvm.rajoissa)
            return varoita(pvm.viesti, 1);
    }
    const bool tiliMuuttui = tilinro != edTilinro;
    // The new account is looked up before the transaction, so a missing one stops the save with
    // nothing written.
    if (tiliMuuttui && !TiliHae(tilinro)) {
        ViestiStop(QStringLiteral("Tiliä ") + tilinro
                   + QStringLiteral(" ei löydy päiväkirjan selauksessa viennin tallennuksessa (tilinro muuttui)"));
        return false;
    }

    // A change in a month whose VAT is settled is stored only when the user says so: the voucher
    // window warns of such a month, and the return already settled does not follow the change.
    QString tilitetty = TilitetynKaudenVaroitus(PvmTekstistä(KenttäLue(TositeNro, QStringLiteral("Pvm"))));
    // The stored month is tried first and the new one if the date moves, so moving an entry into a
    // settled month asks just as moving it out does. An answer other than -1 refuses.
    if (tilitetty.isEmpty() && pvmMuuttui)
        tilitetty = TilitetynKaudenVaroitus(PvmTekstistä(pvmTeksti.trimmed()));
    if (!tilitetty.isEmpty() && KysymysKylläEi(tilitetty + QStringLiteral(".\r\nTallennetaanko muutos silti?"), 0) != -1) {
        HuomautusNäytä(this, QStringLiteral("Muutosta ei tallennettu: kuukauden alv on jo tilitetty"));
        return false;
    }

    // A change that leaves the voucher out of balance is stored only when the user says so.
    const QString tositenumero = LukuTekstinä(Luku(VientiNro, u"Tositenumero"));
    // The change is passed, not the new amounts: 100 corrected to 120 gives 20. This has to come
    // while edMk and edEuro still hold the old amounts.
    if (!ErotusHyväksytään(TositteenYksilöinti, tositenumero, uusiMk - edMk, uusiEuro - edEuro,
                           QStringLiteral("muutoksen jälkeen"), QStringLiteral("Tallennetaanko muutos silti?"))) {
        HuomautusNäytä(this, QStringLiteral("Muutosta ei tallennettu: tosite ") + tositenumero + QStringLiteral(" ei täsmäisi"));
        FokusAseta(&Syöttökenttä(14));
        return false;
    }

    // A field whose switch is off is not written below and keeps what is stored.
    const Kirjauskytkimet k = Kirjauskytkimet::Lue();
    // Opened after the checks and questions above, so the transaction does not wait for their
    // answers.
    Kirjaustapahtuma t;
    const Kirjoittaja vienti{t, VientiNro};
    const Kirjoittaja tosite{t, TositeNro};
    // Both records are put into editing here; the writes below go to them, and TauluTalleta stores
    // them.
    if (t.tarkista(TauluEditoi(VientiNro)))
        t.tarkista(TauluEditoi(TositeNro));
    // A move takes the full old amounts off the old account and zeroes them, so the difference
    // added later is the full new amount. Moving 100 from account 4000 to 5000 as 120 gives -100
    // and +120; on the same account there is a single step of +20.
    if (tiliMuuttui && !seuraavanVuoden) {
        VuosisaldoLisää(t, edTilinro, -edMk, -edEuro);
        edMk = Currency();
        edEuro = Currency();
    }
    // Makes the entry's account current whatever the earlier steps left in the slot, because its
    // Alv_koodi may be read below.
    TiliHae(tilinro);
    // The stored VAT code and rate stand unless the entry moves to another account or the user
    // chooses another rate: a VAT return already filed must not change through an unrelated edit.
    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    // Nothing chosen in the combo counts as 0, which is what gets stored if the account changes.
    const double valittuProsentti = alv.ListIndex() >= 0 ? LukuTekstistä(alv.List(alv.ListIndex())) : 0;
    QVariant alvKoodi = edAlvKoodi;
    double alvProsentti = edAlvProsentti;
    // A move takes the code from the new account and the rate from the combo. On the same account
    // the code stays, and the rate follows the combo if that is enabled; with it disabled a stored
    // 24 stays 24.
    if (tiliMuuttui) {
        alvKoodi = KenttäLue(TilitNro, QStringLiteral("Alv_koodi"));
        alvProsentti = valittuProsentti;
    } else if (alv.Enabled() && alv.ListIndex() >= 0) {
        alvProsentti = valittuProsentti;
    }

    if (TekstimuotoilutKäytössä != 0) {
        const auto [rikas, teksti] = Kuvaus(kontrolli(u"TXTextControl", 4));
        vienti(QStringLiteral("Vientiselitys_rtf"), rikas);
        vienti(QStringLiteral("Vientiselitys"), teksti);
    } else {
        // Without formatting the same text goes to both fields, so no older formatted text is left
        // beside the new one.
        const QString teksti = Syöttökenttä(4).Text().trimmed();
        vienti(QStringLiteral("Vientiselitys_rtf"), teksti);
        vienti(QStringLiteral("Vientiselitys"), teksti);
    }
    vienti(QStringLiteral("Tilinro"), tilinro);
    vienti(QStringLiteral("Vienti_mk"), Raha(uusiMk));
    vienti(QStringLiteral("Vienti_euro"), Raha(uusiEuro));
    vienti(QStringLiteral("Alv_koodi"), alvKoodi);
    vienti(QStringLiteral("Alv_prosentti"), alvProsentti);
    if (k.kustannuspaikat)
        vienti(QStringLiteral("Kustannuspaikka"), Syöttökenttä(7).Text().trimmed());
    if (k.laskentakohteet)
        vienti(QStringLiteral("Laskentakohde"), Syöttökenttä(8).Text().trimmed());
    if (k.täsmäytys)
        vienti(QStringLiteral("Täsmäytetty"), kontrolli(u"KirjausruudunCheck", 0).Value() == 1);
    if (k.tarkastus)
        vienti(QStringLiteral("Tarkastettava"), kontrolli(u"KirjausruudunCheck", 1).Value() == 1);
    if (k.määrä)
        vienti(QStringLiteral("Määrä"), LukuTekstistä(Syöttökenttä(13).Text()));
    if (k.projektit) {
        vienti(QStringLiteral("Projekti"), Syöttökenttä(9).Text().trimmed());
        vienti(QStringLiteral("Työkohde"), Syöttökenttä(10).Text().trimmed());
        vienti(QStringLiteral("Työlaji"), Syöttökenttä(11).Text().trimmed());
    }

    if (k.saldoreskontra && t.kunnossa()) {
        // The entry leaves the ledger. SaldoreskontratiedotPoistettuMuistioon is called while the
        // record still holds the old ledger data, and the fields are emptied after it.
        if (edTyyppi >= 1 && uusiTyyppi == 0) {
            SaldoreskontratiedotPoistettuMuistioon(t);
            vienti(QStringLiteral("Saldoreskontra_asnro"), QString());
            for (const char16_t* kenttä : {u"Saldoreskontratyyppi", u"Saldoreskontratila", u"Saldoreskontratos_yksilöinti",
                                           u"Saldoreskontra_suoritettu_mk", u"Saldoreskontra_suoritettu_euro"})
                vienti(QString::fromUtf16(kenttä), 0);
        } else if (uusiTyyppi >= 1) {
            vienti(QStringLiteral("Saldoreskontra_asnro"), uusiAsnro);
            vienti(QStringLiteral("Saldoreskontratyyppi"), uusiTyyppi);
            int16_t tila = 0;
            // An invoice gets its state from the new amounts and what has been paid so far, so a
            // corrected sum can change the state. A payment is stored with state 0.
            if (!OnSuoritus(uusiTyyppi)) {
                const Saldoreskontrasuoritus suoritus = LaskunSuoritustila(
                    uusiMk, uusiEuro, Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_mk")),
                    Rahakenttänä(VientiNro, QStringLiteral("Saldoreskontra_suoritettu_euro")), KäsitelläänEuroina());
                tila = suoritus.tila;
                vienti(QStringLiteral("Saldoreskontra_suoritettu_mk"), Raha(suoritus.suoritettuMk));
                vienti(QStringLiteral("Saldoreskontra_suoritettu_euro"), Raha(suoritus.suoritettuEuro));
                // An invoice links to itself and a payment to its invoice. The same member is
                // handed on below as the target of the ledger change.
                KohdistettavaVienti = VienninYksilöinti;
            }
            vienti(QStringLiteral("Saldoreskontratila"), tila);
            vienti(QStringLiteral("Saldoreskontratos_yksilöinti"), KohdistettavaVienti);
        }
    }

    const double numero = LukuTekstistä(Syöttökenttä(0).Text());
    const bool numeroMuuttui = numero != Luku(VientiNro, u"Tositenumero");
    const QDate pvm = PvmTekstistä(pvmTeksti);
    const QString laji = Syöttökenttä(5).Text().trimmed();
    // With voucher types switched off, a difference in the field does not count as a change.
    const bool lajiMuuttui = k.tositelajit && laji != Teksti(TositeNro, u"Tositelaji");
    // Number, date and type are held in both the entry and the header. A change is therefore
    // written to both records here, and to the voucher's other entries by the statement below.
    if (numeroMuuttui)
        vienti(QStringLiteral("Tositenumero"), numero);
    if (pvmMuuttui)
        vienti(QStringLiteral("Pvm"), pvm);
    if (lajiMuuttui)
        vienti(QStringLiteral("Tositelaji"), laji);
    if (TekstimuotoilutKäytössä != 0) {
        const auto [rikas, teksti] = Kuvaus(kontrolli(u"TXTextControl", 6));
        if (teksti != Teksti(TositeNro, u"Tositeselitys")) {
            tosite(QStringLiteral("Tositeselitys_rtf"), rikas);
            tosite(QStringLiteral("Tositeselitys"), teksti);
        }
    } else {
        const QString teksti = Syöttökenttä(6).Text().trimmed();
        if (teksti != Teksti(TositeNro, u"Tositeselitys")) {
            tosite(QStringLiteral("Tositeselitys"), teksti);
            tosite(QStringLiteral("Tositeselitys_rtf"), teksti);
        }
    }
    if (numeroMuuttui)
        tosite(QStringLiteral("Tositenumero"), numero);
    if (pvmMuuttui)
        tosite(QStringLiteral("Pvm"), pvm);
    if (lajiMuuttui)
        tosite(QStringLiteral("Tositelaji"), laji);

    // The header is stored if the entry was; a failure in either goes to the transaction.
    if (t.kunnossa() && t.tarkista(TauluTalleta(VientiNro)))
        t.tarkista(TauluTalleta(TositeNro));
    if (!seuraavanVuoden)
        VuosisaldoLisää(t, tilinro, Pyöristä(uusiMk - edMk), Pyöristä(uusiEuro - edEuro));

    // The voucher's other entries take the number, the date and the type in one statement.
    if ((numeroMuuttui || pvmMuuttui || lajiMuuttui) && t.kunnossa()) {
        // Seventeen significant digits carry a double through text unchanged, and QString::number
        // writes a decimal point whatever the locale, as SQL needs.
        const auto luku = [](double arvo) { return QString::number(arvo, 'g', 17); };
        QString lause = QStringLiteral("Update Vienti set Tositenumero=") + luku(numero) + QStringLiteral(", Pvm=")
                        + luku(jet::dayNumberOf(pvm.startOfDay(Qt::UTC)));
        // Quotes in the type are doubled so that they stay inside the literal: a'b is written as
        // 'a''b'.
        if (k.tositelajit)
            lause += QStringLiteral(", Tositelaji='") + QString(laji).replace(u'\'', QStringLiteral("''")) + u'\'';
        // The corrected entry itself is excluded, as its new values have already been stored
        // through the slot.
        lause += QStringLiteral(", Muutospvm=") + luku(jet::dayNumberOf(TietokannanNykyhetki()))
                 + QStringLiteral(" where Tositteen_yksilöinti=") + LukuTekstinä(double(TositteenYksilöinti))
                 + QStringLiteral(" and Yksilöinti<>") + LukuTekstinä(double(VienninYksilöinti));
        t.tarkista(Tietokanta->execute(lause));
    }

    if (k.saldoreskontra) {
        Saldoreskontramuutos muutos;
        muutos.UusiSaldoreskontratyyppi = uusiTyyppi;
        muutos.EdSaldoreskontratyyppi = edTyyppi;
        muutos.EdSaldoreskontratos_yksilöinti = edLinkki;
        // For an entry linked in the ledger these are still the old amounts: its account cannot
        // have changed, so they were not zeroed above.
        muutos.Ed_mk = edMk;
        muutos.Ed_euro = edEuro;
        muutos.UusiMk = uusiMk;
        muutos.UusiEuro = uusiEuro;
        muutos.EdSaldoreskontra_asnro = edAsnro;
        muutos.UusiSaldoreskontra_asnro = uusiAsnro;
        muutos.KohdistettuLaskuYksilöinti = KohdistettavaVienti;
        KäsitteleSaldoreskontramuutos(t, muutos);
    }
    // On failure the false result also skips the new query, so the typed values stay in the panel
    // for another try.
    if (!t.vahvista()) {
        ViestiStop(QStringLiteral("Viennin tallennus epäonnistui ==> muutoksia ei tallennettu"));
        return false;
    }
    // Vouchers are corrected an entry at a time: one left out of balance is told, and the browser
    // asks again before it closes on it.
    KorjatutTositteet.insert(TositteenYksilöinti, LukuTekstinä(numero));
    TositteenErotusKerro(this, TositteenYksilöinti, LukuTekstinä(numero));
    return true;
}

void PäiväkirjanSelaus::uudelleenKysy()
{
    SelausIkkunatPäivitä(QStringLiteral("Vienti"));
    SelausIkkunatPäivitä(QStringLiteral("Tosite"));
    kysy(KyselyRajauksin);
    tunnisteetPiiloon();
    // Compares the voucher keys in the cells, so it comes before rivitAvaimiksi, as in
    // LisääVienti.
    NäkyyköKäsiteltäväVienti();
    rivitAvaimiksi();
}

}  // namespace zelvo
