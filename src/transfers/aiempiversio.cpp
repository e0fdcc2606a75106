/*
 * Replaces the books of the open company with those read from an old folder. All questions and
 * checks come first; only then is a transaction opened and Siirto run inside it. Siirto empties
 * the tables, writes the entries, then the accounts and last the parameters, because the later
 * steps need sums and largest values gathered by the earlier ones. Its viennit member carries
 * those figures from step to step, and a failure marked in the transaction stops the writes that
 * follow.
 */
#include "transfers/aiempiversio.h"

#include "transfers/luvunturvaarkisto.h"

#include "database/kaikkitiedotpoista.h"
#include "transfers/vanhatiedostot.h"
#include "transfers/vanhatviennit.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositerahat.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace zelvo {

namespace {

// Packs the settings of the file dialog into one text: each round sets one key of the section
// "FileOpen" in parametrit, which is handed on from call to call.
QString avausparametrit(const QString& kansio)
{
    QString parametrit;
    const std::pair<QString, QString> asetukset[] = {
        {QStringLiteral("Otsikko"), QStringLiteral("Lue kirjanpito-tiedot (qorta 2.3 tai mvq 1.8 -versiosta)")},
        {QStringLiteral("Hakemisto"), kansio},
        {QStringLiteral("Tiedostolaajennus"), QStringLiteral("kp")},
        {QStringLiteral("FileTitle"), QStringLiteral("Anna hakemisto, jossa on siirrettävän kirjanpidon tiedot")}};
    for (auto [avain, arvo] : asetukset)
        ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
    return parametrit;
}

// When fromDouble gives no value, a default Currency takes its place, so the caller gets an amount
// in either case.
Currency raha(double arvo)
{
    return Pyöristä(Currency::fromDouble(arvo).value_or(Currency()));
}

QVariant rahana(Currency arvo)
{
    return QVariant::fromValue(arvo);
}

// A balance of the old books in both currencies, rounded to cents.
VanhaRaha rahat(double arvo, bool euroina)
{
    // The rounding comes before the conversion, so that both currencies are worked out from the
    // same rounded amount.
    return VanhaRahaMuunna(raha(arvo).toDouble(), euroina);
}

// Trimmed because the text also serves as an account key, for instance in viennit.summatMk, where
// a padding blank would make it a different key.
QString luku(double arvo)
{
    return LukuTekstinä(arvo).trimmed();
}

// The automatic counter-entries: account "," share, each followed by a Tab.
QString automaattiviennit(const VanhaTili& tili)
{
    QString teksti;
    for (const auto& [vastatili, osuus] : tili.automaattiviennit) {
        // A slot without a positive account number holds no counter-entry and is left out.
        if (vastatili <= 0)
            continue;
        // LukuMuotoilePisteellä takes its number from ApuLuku and leaves the text in
        // KysymysTeksti. Both are shared variables, so these lines must stay together and in this
        // order.
        ApuLuku = osuus / 100.0;
        LukuMuotoilePisteellä();
        QString määrä = KysymysTeksti.trimmed();
        // The zeros must go before the point they leave behind: "12.50" ends as "12.5" and "50.00"
        // as "50". The loop relies on the text having decimals, since it would also cut the zero
        // of a whole number.
        while (määrä.endsWith(u'0'))
            määrä.chop(1);
        while (määrä.endsWith(u'.'))
            määrä.chop(1);
        teksti += luku(vastatili) + u',' + määrä + u'\t';
    }
    return teksti;
}

// An account without a note gives an empty text. Otherwise both sides are written, debit and
// credit in sections of their own, even when the text of one side is empty.
QString huomautusteksti(const VanhaTili& tili)
{
    QString teksti;
    if (!tili.huomautus)
        return teksti;
    const std::tuple<QString, uint8_t, QString> puolet[] = {
        {QStringLiteral("Huomautusteksti_debet"), tili.debetValinta, tili.debetTeksti},
        {QStringLiteral("Huomautusteksti_kredit"), tili.kreditValinta, tili.kreditTeksti}};
    for (auto [osio, valinta, selitys] : puolet) {
        QString arvo = QString::number(valinta);
        ParametriKäsittele(osio, QStringLiteral("Valinta"), arvo, teksti, QStringLiteral("{Aseta}"));
        ParametriKäsittele(osio, QStringLiteral("Teksti"), selitys, teksti, QStringLiteral("{Aseta}"));
    }
    return teksti;
}

// One run of the takeover. It refers to the caller's transaction and must not outlive it. The
// member viennit is filled by the entry step and read afterwards by tilit() and parametrit().
struct Siirto {
    VanhatAsetukset asetukset;
    QString kansio;
    Kirjaustapahtuma& tapahtuma;
    VanhatViennit viennit;

    // Does nothing once the transaction has failed, and a failed store marks the transaction.
    // Callers can therefore ignore the result inside a loop and ask kunnossa() once after it.
    bool kirjoita(int16_t paikka, const QString& kenttä, const QVariant& arvo)
    {
        return tapahtuma.kunnossa() && tapahtuma.tarkista(KenttäTalleta(paikka, kenttä, arvo));
    }

    // The accounts; returns the largest account number, or -1 after a failure.
    int tilit()
    {
        OdotusTeksti = QStringLiteral("Luetaan tilit");
        OdotaRuutuNäytä(-2);
        const QByteArray sisältö = VanhaTiedostoLue(VanhaTiedosto(kansio, QStringLiteral("Tilit.kp")));
        OdotaRuutuNäytä(75);
        int suurin = 0;
        for (int i = 1; i <= asetukset.tilejä; ++i) {
            const VanhaTili t = VanhaTiliLue(sisältö, i, asetukset);
            // A missing balance must not pass for zero in the new books, so the whole run ends
            // here. VirheAseta sets the error and tarkista(false) marks the transaction as failed.
            if (!t.vuosisaldo || !t.edellinenVuosi) {
                VirheAseta(5, QStringLiteral("Tilin %1 saldot puuttuvat tiedostosta").arg(t.tilinro));
                tapahtuma.tarkista(false);
                return -1;
            }
            const QString tilinro = luku(t.tilinro);
            // A number that already has a row, as when the old file holds it twice, edits that row
            // instead of adding a second one.
            if (!tapahtuma.tarkista(TiliOnko(tilinro, 1) != 0 ? TauluEditoi(TilitNro) : TauluLisää(TilitNro)))
                return -1;
            const VanhaRaha vuosi = rahat(*t.vuosisaldo, asetukset.euroina);
            // The opening balance is worked back from the year balance: 1500.00 with entries of
            // 400.00 gives 1100.00. An account without entries has no sum under its number, so its
            // opening balance equals the year balance.
            const VanhaRaha alku{Pyöristä(vuosi.mk - viennit.summatMk.value(tilinro)),
                             Pyöristä(vuosi.euro - viennit.summatEuro.value(tilinro))};
            const VanhaRaha edellinen = rahat(*t.edellinenVuosi, asetukset.euroina);
            // The settings packed into liput are tested bit by bit: a value of 10 is 8 + 2, so it
            // turns on the questions for Kustannuspaikka and Laskentakohde and leaves the other
            // two settings off. The VAT rate is kept in hundredths, so 2550 becomes 25.5 before it
            // is turned into text.
            const std::pair<const char*, QVariant> kentät[] = {
                {"Tilinro", tilinro},
                {"Tilinrolajittelu", double(t.tilinro)},
                {"Tyyppi", t.tyyppi},
                {"Tilin_nimi", t.nimi},
                {"Tase_erittely", t.taseErittely},
                {"Saldoreskontratili", t.saldoreskontralaji},
                {"Vientiselitys_kysytään", true},
                {"Kustannuspaikka_kysytään", (t.liput & 2) != 0},
                {"Laskennallinen_tili", (t.liput & 4) != 0 ? 1 : 0},
                {"Laskentakohde_kysytään", (t.liput & 8) != 0},
                {"Määrä_kysytään", (t.liput & 16) != 0},
                {"Vuosisaldo_mk", rahana(vuosi.mk)},
                {"Vuosisaldo_euro", rahana(vuosi.euro)},
                {"Alkusaldo_mk", rahana(alku.mk)},
                {"Alkusaldo_euro", rahana(alku.euro)},
                {"Edellinen_vuosi_mk", rahana(edellinen.mk)},
                {"Edellinen_vuosi_euro", rahana(edellinen.euro)},
                {"Apu_hakukoodi", t.hakukoodi},
                {"Alv_koodi", t.alvKoodi},
                {"Alv_prosentit", luku(t.alvProsenttiSadasosina / 100.0)},
                {"Alv_autom_vastatilit", luku(t.alvVastatili)},
                {"Huomautusteksti", huomautusteksti(t)},
                {"Automaattiviennit", automaattiviennit(t)},
            };
            // The results are passed over on purpose: after a failure the remaining calls do
            // nothing, and the test below ends the run before the record is saved.
            for (const auto& [kenttä, arvo] : kentät)
                kirjoita(TilitNro, QString::fromUtf8(kenttä), arvo);
            if (!tapahtuma.kunnossa() || !tapahtuma.tarkista(TauluTalleta(TilitNro)))
                return -1;
            suurin = std::max<int>(suurin, t.tilinro);
            // The accounts take the display from 75 to 98: account 50 of 100 gives 75 + 1150 / 100
            // = 86 in whole numbers.
            OdotaRuutuNäytä(75 + (23 * i) / std::max<int>(1, asetukset.tilejä));
        }
        return suurin;
    }

    bool parametrit(int suurinTili)
    {
        OdotaRuutuNäytä(99);
        if (!tapahtuma.tarkista(TauluEditoi(ParametritNro)))
            return false;
        const QDate loppu = PakattuPvmPäiväksi(asetukset.loppuPakattu);
        // Several switches come from counts, where any number but zero turns the feature on. The
        // largest voucher number and the latest date come from the entries just written; without a
        // valid date, as when there are no entries, today's date is used.
        const std::pair<const char*, QVariant> kentät[] = {
            {"Kustannuspaikat_käytössä", asetukset.kustannuspaikkoja != 0},
            {"Laskentakohteet_käytössä", asetukset.laskentakohdelohkoja != 0},
            {"Määräkäsittely_käytössä", asetukset.määrät},
            {"Tositelajit_käytössä", asetukset.tositelajit},
            {"Saldoreskontra_käytössä", asetukset.reskontralohkoja != 0},
            {"Varoitustekstit_käytössä", asetukset.huomautukset},
            {"Viimeinen_tositenro", asetukset.viimeinenTositenro},
            {"Suurin_tositenro", viennit.suurinTositenro},
            {"Tilikauden_alkupvm", PakattuPvmPäiväksi(asetukset.alkuPakattu)},
            {"Tilikauden_loppupvm", loppu},
            {"Viimeinen_kirjauspvm", loppu},
            {"Suurin_pvm", viennit.suurinPvm.isValid() ? viennit.suurinPvm : QDate::currentDate()},
            {"Tilinron_pituus", 4},
            {"Tositenron_max_des_arvo", 0},
        };
        for (const auto& [kenttä, arvo] : kentät)
            kirjoita(ParametritNro, QString::fromUtf8(kenttä), arvo);
        // The memo is read as it stands and two of its keys are set, so that its other settings go
        // back with it.
        QString muistio = KenttäLue(ParametritNro, QStringLiteral("Parametrimemo")).toString();
        QString viimeiset;
        // Four of the key accounts are followed by the largest account twice, each with a slash:
        // 1000, 2000, 3000 and 4000 with 9999 as the largest give
        // "1000/2000/3000/4000/9999/9999/".
        for (int avain : {0, 1, 3, 6})
            viimeiset += luku(asetukset.avaintilit[size_t(avain)]) + u'/';
        viimeiset += luku(suurinTili) + u'/' + luku(suurinTili) + u'/';
        QString voitonPaikka = luku(asetukset.voitonPaikka);
        ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit"), viimeiset, muistio,
                           QStringLiteral("{Aseta}"));
        ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("VoitonPaikkaTaseessa"), voitonPaikka, muistio,
                           QStringLiteral("{Aseta}"));
        kirjoita(ParametritNro, QStringLiteral("Parametrimemo"), muistio);
        OdotaRuutuNäytä(100);
        return tapahtuma.kunnossa() && tapahtuma.tarkista(TauluTalleta(ParametritNro));
    }

    // The emptying belongs to the same transaction as the writing, so the present books are given
    // up for good only when vahvista() succeeds at the end.
    bool tyhjennä()
    {
        OdotusTeksti = QStringLiteral("Poistetaan aikaisemmat tiedot");
        OdotaRuutuNäytä(-2);
        if (!tapahtuma.tarkista(TaulutTyhjennä(KirjanpidonTaulut())))
            return false;
        OdotaRuutuNäytä(11);
        return true;
    }

    // The order is fixed: tilit() subtracts the entry sums, so the entries must be written first,
    // and parametrit() needs the largest account number that tilit() returns. From tilit() only a
    // negative number means failure; 0 is the proper result for an empty chart.
    bool aja()
    {
        if (!tyhjennä())
            return false;
        OdotusTeksti = QStringLiteral("Luetaan tilit");
        OdotaRuutuNäytä(-2);
        OdotaRuutuNäytä(12);
        Odota();
        OdotaRuutuNäytä(15);
        // Accounts keep their numbers in this takeover, so the mapping handed to the entry step
        // only turns the number into text.
        const auto vanhaTili = [](int16_t tilinro) { return luku(tilinro); };
        if (!VanhatViennitKirjoita(tapahtuma, kansio, asetukset, vanhaTili, viennit))
            return false;
        const int suurinTili = tilit();
        return suurinTili >= 0 && parametrit(suurinTili);
    }
};

// The accounts that entries of "Paiva.kp" are on but "Tilit.kp" does not hold, in order: their
// money would be on no statement of the books taken over.
QList<int16_t> tilittömätViennit(const QString& kansio, const VanhatAsetukset& asetukset)
{
    QSet<int16_t> tilit;
    const QByteArray sisältö = VanhaTiedostoLue(VanhaTiedosto(kansio, QStringLiteral("Tilit.kp")));
    for (int i = 1; i <= asetukset.tilejä; ++i)
        tilit << VanhaTiliLue(sisältö, i, asetukset).tilinro;
    // A set, so that an account is named once however many entries it has. A QSet has no order of
    // its own, hence the sorted list at the end.
    QSet<int16_t> puuttuvat;
    Päivätiedosto päivä;
    // When "Paiva.kp" cannot be opened, there are no entries to look through and the list stays
    // empty.
    if (päivä.avaa(VanhaTiedosto(kansio, QStringLiteral("Paiva.kp")), asetukset.vientiTietueenPituus))
        for (qint64 n = 1; n <= päivä.tietueita(); ++n) {
            const VanhaVienti v = VanhaVientiLue(päivä.tietue(n), asetukset);
            // Records with voucher number 0 are not counted as entries, so their account does not
            // matter.
            if (v.tositenumero != 0 && !tilit.contains(v.tilinro))
                puuttuvat << v.tilinro;
        }
    QList<int16_t> järjestyksessä(puuttuvat.begin(), puuttuvat.end());
    std::sort(järjestyksessä.begin(), järjestyksessä.end());
    return järjestyksessä;
}

// False after the message when entries are on accounts that the old chart does not hold.
bool viennitTileillä(const QString& kansio, const VanhatAsetukset& asetukset)
{
    const QList<int16_t> puuttuvat = tilittömätViennit(kansio, asetukset);
    if (puuttuvat.isEmpty())
        return true;
    QStringList numerot;
    for (int16_t tili : puuttuvat)
        numerot << luku(tili);
    ViestiStop(QStringLiteral("Vientejä on tileillä, joita tilitiedostossa ei ole: ") + numerot.join(QStringLiteral(", "))
               + QStringLiteral(". Tietoja ei lueta."));
    return false;
}

// The present books are left as they are by each return before the transaction. The caller's
// kansio, however, changes as soon as a file has been chosen, even if the user then declines.
void lue(QString& kansio)
{
    // Consent to the deletion is asked only when there are accounts to lose; with an empty account
    // table the dialog opens at once.
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    if (tilit && tilit->fullRecordCount() > 0
        && KysymysKylläEi(QStringLiteral("HUOM! Jos luetaan tiedot aikaisemmasta Zelvo-kirjanpidosta, niin nyt ohjelmassa "
                                         "olevat tilit ja viennit poistetaan. Poistetaanko nykyiset tiedot?"),
                          0)
            == 0)
        return;
    QString valittu = QStringLiteral("Paramet.kp");
    if (!FileAvausruutu(valittu, QStringLiteral("Qorta/Mvq-tiedostot (Paramet.kp)|Paramet.kp"),
                        avausparametrit(kansio.isEmpty() ? QStringLiteral("C:\\mvq") : kansio)))
        return;
    QString sana;
    QString loput;
    int paikka = -1;
    // Cuts the file name off the chosen path, so that kansio is the folder from which the other
    // old files are opened.
    kansio = PalautaAlkuosaSanoilla(valittu, QStringLiteral("Paramet.kp"), sana, loput, paikka);
    const std::optional<VanhatAsetukset> asetukset =
        VanhatAsetuksetLue(VanhaTiedostoLue(VanhaTiedosto(kansio, QStringLiteral("Paramet.kp"))));
    if (!asetukset) {
        ViestiStop(QStringLiteral("Siirrettäviä kirjanpidon tietoja ei löydy"));
        return;
    }
    const QString nimi = VanhaYritysnimi(kansio, *asetukset);
    if (KysymysKylläEi(QStringLiteral("Luetaanko kirjanpidon tiedot yrityksestä ") + nimi + QStringLiteral(", tilien lkm=")
                           + luku(asetukset->tilejä),
                       -1)
        == 0)
        return;
    if (asetukset->lvvSaldot) {
        ViestiStop(QStringLiteral("LVV-SALDOT EIVÄT ENÄÄ OLE KÄYTÖSSÄ, tietoja ei voi lukea näin vanhoista tiedoista"));
        return;
    }
    // The order of the two conditions matters: the archive is made only for books that pass the
    // check, and without an archive nothing is deleted.
    if (!viennitTileillä(kansio, *asetukset) || !LuvunTurvaarkistoTee(QStringLiteral("Ennen_aiemman_version_tietojen_lukua")))
        return;
    bool valmis = false;
    {
        // The inner block ends the life of the transaction object before the record sets are
        // tidied up below. Confirmation is tried only when each step of aja() succeeded.
        Kirjaustapahtuma tapahtuma;
        Siirto siirto{*asetukset, kansio, tapahtuma};
        valmis = siirto.aja() && tapahtuma.vahvista();
    }
    OdotaRuutuNäytä(-1);
    if (!valmis) {
        // A run can stop between opening a record for editing and saving it. Such a record is
        // still in edit mode, and its pending change is dropped here so that it does not hang on
        // to the record set.
        for (int16_t paikka : {TositeNro, VientiNro, TilitNro, ParametritNro})
            if (jet::Recordset* tietue = TaulupaikanTietue(paikka); tietue && tietue->editMode() != jet::EditMode::None)
                tietue->cancelUpdate();
        ErrorShow(QStringLiteral("Virhe kirjanpidon tietojen luvussa"));
        return;
    }
    // Refreshed only after the confirmation, so that the views show the books just taken over.
    SelausPäivitä(TilitNro);
    SelausPäivitä(VientiNro);
    SelausPäivitä(TositeNro);
    VIESTI(QStringLiteral("Tilitiedot siirretty"));
}

}  // namespace

void AiemmanVersionTiedotLue(QString& kansio)
{
    MuutRuudutSulje();
    // MuutRuudutSulje answers through the shared variable RuudutSuljettu; with 0 the takeover is
    // not started.
    if (RuudutSuljettu == 0)
        return;
    lue(kansio);
    // Done however lue ended, also after a refusal, because the dialog and the progress display
    // may have been used by then.
    OhjelmahakemistoonSiirry();
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

}  // namespace zelvo
