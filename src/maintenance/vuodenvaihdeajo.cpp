/*
 * Drives the year-end run from the first checks to the end of the program. The checks fill one
 * VuodenvaihteenTiedot, which the questions, the archiving and the changes then read. The order
 * matters: the changes to the books start only when the user has agreed, the windows have closed,
 * the archive is made and the tables are open again. The changes themselves run in one
 * transaction, whose failure leads back to the program with a message, while success ends the
 * program.
 */
#include "maintenance/vuodenvaihdeajo.h"

#include "session/alvtilitys.h"
#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/kirjaustapahtuma.h"
#include "database/lopetus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "maintenance/vuodenvaihde_muutokset.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "reports/raporttirutiinit.h"

#include <cmath>

namespace zelvo {

namespace {

// The creation time of the accounts copy serves as the time of the earlier run, because the run
// itself makes that table. If the table is not found, the time is left empty.
QString JoTehtyTeksti(const QDate& loppupvm, const QString& taulu)
{
    const jet::TableSchema* kopio = Tietokanta->table(taulu);
    const QString luotu = kopio ? jet::dateTimeOfDayNumber(kopio->dateCreated).toString(QStringLiteral("d.M.yyyy H:mm:ss"))
                                : QString();
    return QStringLiteral("Vuodenvaihdeajo on jo tehty parametreissa olleelle tilikauden päättymispäivämäärälle, muuta "
                          "parametreista tilikauden päättymispvm ennen vuodenvaihdeajoa.")
        + QStringLiteral(" Tilikauden päättymispvm: ") + loppupvm.toString(QStringLiteral("dd.MM.yyyy"))
        + QStringLiteral(", vuodenvaihdeajo tehty ") + luotu;
}

int KokonaislukuKentästä(int16_t paikka, const QString& kenttä)
{
    return int(LukuTekstistä(KenttäLue(paikka, kenttä).toString()));
}

// Steps 1 to 5: false (after the message) when the run cannot start.
bool EdellytyksetTarkista(VuodenvaihteenTiedot& t, QString& tulosOtsikko, QString& tilinNimi)
{
    OdotaPois();
    if (TilejäAvattuTarkasta() != 0)
        return false;
    // The parameter reads below take their values from the slot's current record, so the slot is
    // put on the first one here.
    TauluEnsimmäinen(ParametritNro);
    const int karttatyyppi = KokonaislukuKentästä(ParametritNro, QStringLiteral("Tilikartan_tyyppi"));
    // Place 2 must be set because the balance carry-over uses it as the upper limit of the
    // balance-sheet accounts. Place 3 is demanded only when Tilikartan_tyyppi is 0: places 120,
    // 340 and 0 pass with type 1 but stop the run with type 0.
    if (VoitonPaikat[1] == 0 || VoitonPaikat[2] == 0 || (VoitonPaikat[3] == 0 && karttatyyppi == 0)) {
        ViestiStop(QStringLiteral("Parametreissa ei kateryhmien tilejä ole määritelty"));
        return false;
    }
    t.voittovaratTili = ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                           QStringLiteral("EdVuodenVoittovaratTili"))
                            .trimmed();
    // This text is what the changes later edit in memory and write back whole into ParametriMemo.
    t.muistio = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
    if (t.voittovaratTili.isEmpty()) {
        ViestiStop(QStringLiteral("Parametreissa ei ole määritelty tilit 'Voittovarat'-tiliä, johon tilikauden "
                                  "voitto/tappio kirjataan"));
        return false;
    }
    // A successful search also leaves the account slot on the found account. The type and name
    // reads below depend on that, so they must come before anything that may move the slot.
    if (!TiliOnko(t.voittovaratTili)) {
        ViestiStop(QStringLiteral("Parametreissa 'Voittovarat'-tiliksi määriteltyä tiliä ei löydy."));
        return false;
    }
    // Only -1 marks an account that carries balances. The carry-over skips the other rows, so a
    // result booked on a heading would fall outside it.
    if (KokonaislukuKentästä(TilitNro, QStringLiteral("Tyyppi")) != -1) {
        ViestiStop(QStringLiteral("Parametreissa 'Voittovarat'-tiliksi määritelty tili ") + t.voittovaratTili
                   + QStringLiteral(" on otsikkotili => määritä voittovarat-tiliksi tavallinen tili"));
        return false;
    }
    tilinNimi = KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
    t.euroina = KokonaislukuKentästä(ParametritNro, QStringLiteral("Käsittelyvaluutta")) != 0;
    // The result is computed in the processed currency only; the amount in the other currency is
    // converted from it when the result is booked.
    QString summa = t.euroina ? QStringLiteral("Vuosisaldo_euro") : QStringLiteral("Vuosisaldo_mk");
    TilikaudenTulosLaske(summa, tulosOtsikko, &t.tulos);
    t.alkupvm = PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm")));
    t.loppupvm = PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm")));
    // A period ending on 31.12.2023 gives the suffix 20231231, and so the copy name Tilit_20231231
    // checked below.
    t.pääte = t.loppupvm.toString(QStringLiteral("yyyyMMdd"));
    const QString kopio = EdVuodenTaulu(QStringLiteral("Tilit"), t.pääte);
    // The copy is made inside the run's transaction, so its presence tells that this period end
    // has already been closed. The check comes before the questions and the archiving, which would
    // be pointless for a closed period.
    if (Tietokanta->table(kopio)) {
        ViestiStop(JoTehtyTeksti(t.loppupvm, kopio));
        return false;
    }
    return true;
}

// The current year's entries whose VAT period has not been settled yet: entries of the codes an
// automatic VAT voucher marks as settled, not marked. Codes it never marks (reverse-charge and
// EU service sales) and the entries of a VAT settlement typed by hand are no unsettled VAT.
int64_t TilittämättömätAlvViennit()
{
    // Null is read as 0 in both fields: an entry whose type was never set is an ordinary one, and
    // one whose mark was never set is unsettled.
    QString lause = QStringLiteral(
        "Select count(*) from Vienti where (Viennin_tyyppi=0 or Viennin_tyyppi is null) "
        "and Alv_koodi in (10,11,13,20,21,30,31,32,33,43,44,46,47,50,60) and (Alv_käsitelty is null or Alv_käsitelty=0)");
    QVariantList arvot;
    // Leaves out the vouchers typed by hand as settlements: those with an entry on the VAT
    // liability account and no entry whose code is in AlvPerusteenKoodit. A voucher that touches
    // the account but also has such a code is still counted. Without a liability account there is
    // nothing to compare with, so the condition and its parameter are both omitted.
    if (const QString velkatili = AlvVelkatili(); !velkatili.isEmpty()) {
        lause += QStringLiteral(" and not (Tositteen_yksilöinti in (Select v.Tositteen_yksilöinti from Vienti v where v.Tilinro=?) "
                                "and Tositteen_yksilöinti not in (Select w.Tositteen_yksilöinti from Vienti w where w.Alv_koodi in (")
                 + AlvPerusteenKoodit() + QStringLiteral(")))");
        arvot << velkatili;
    }
    auto lukumäärä = Tietokanta->openRecordset(lause, arvot);
    return lukumäärä && lukumäärä->hasCurrentRecord() ? lukumäärä->value(0).value_or(QVariant()).toLongLong() : 0;
}

// Asks one or two questions, the first only when unsettled VAT entries exist. Each needs the
// answer -1 to go on; any other answer shows the notice and ends the run before windows are closed
// or the database is touched.
bool Vahvistettu(const VuodenvaihteenTiedot& t, const QString& tulosOtsikko, const QString& tilinNimi)
{
    if (const int64_t tilittämättä = TilittämättömätAlvViennit(); tilittämättä > 0) {
        const QString varoitus = QStringLiteral("Tilikaudella on ") + QString::number(tilittämättä)
            + QStringLiteral(" alv-vientiä, joiden alv-kautta ei ole tilitetty (alv-automaattikirjausta ei ole tehty). "
                             "Tilitä alv-kaudet ennen vuodenvaihdeajoa. Jatketaanko vuodenvaihdeajoa silti?");
        if (KysymysKylläEi(varoitus, 0) != -1) {
            HuomautusNäytä(ui::forms().peek(PääikkunaNimi), QStringLiteral("Vuodevaihdeajoa ei suoritettu"));
            return false;
        }
    }
    // The caption names the result as profit or loss; the amount follows it without the booking sign.
    const QString kysymys = QStringLiteral("Vuodenvaihdeajo siirtää tilikauden summat edellisen vuoden vertailusummiksi ja")
        + QStringLiteral(" nollaa tuloslaskelmatiedot (taseeseen jätetään alkusaldot). ") + tulosOtsikko + u' '
        + RahaTekstiksi(std::abs(t.tulos.toDouble())) + u' ' + (t.euroina ? QStringLiteral("euro") : QStringLiteral("mk"))
        + QStringLiteral(" kirjataan tilille ") + t.voittovaratTili + u' ' + tilinNimi + QStringLiteral(". ")
        // The balance-sheet specifications read the open year's entries, so the closed year's
        // cannot be printed after the run; the financial statements book still can.
        + QStringLiteral("Tulosta tase-erittelyt ennen vuodenvaihdeajoa: päättyneen tilikauden erittelyjä ei voi")
        + QStringLiteral(" tulostaa ajon jälkeen. Suoritetaanko vuodenvaihdeajo?");
    if (KysymysKylläEi(kysymys, 0) == -1)
        return true;
    HuomautusNäytä(ui::forms().peek(PääikkunaNimi), QStringLiteral("Vuodevaihdeajoa ei suoritettu"));
    return false;
}

// Steps 7 and 8: the database file is archived while it is closed, then opened again. The run
// goes on only with the archive made (or made already in this minute) and the tables open.
bool VarmistaJaAvaa(const VuodenvaihteenTiedot& t)
{
    OdotusTeksti = QStringLiteral("Vuodenvaihdeajo käynnissä");
    OdotaRuutuNäytä(1);
    TietokantaObjektiSulje();
    // The name joins the clock time and the period's suffix, such as 20231231, so an archive can
    // be matched to its run.
    const int16_t arkisto = KopioiAutoVarmistukseen(
        Tietokantatiedosto, KellonaikaNimeen() + QStringLiteral("_Ennen_vuodenvaihdeajoa_") + t.pääte + QStringLiteral("_Zelvo.Zip"), 0);
    // Opened again before the archive's result is looked at, so that a failed archive does not
    // leave the program without its database.
    const bool avattu = TietokantaJaTaulutAvaa();
    // Only the result 2 stops the run here. This check comes before the one for opening, so if
    // both failed, the user is told about the archive.
    if (arkisto == 2) {
        OdotaRuutuNäytä(-1);
        ViestiHuutomerkki(QStringLiteral("Ohjelman ennen vuodenvaihdeajoa tekemä automaattinen varmuuskopiointi ei "
                                         "onnistunut! Vuodenvaihdeajoa ei suoritettu."));
        return false;
    }
    if (!avattu) {
        OdotaRuutuNäytä(-1);
        ErrorShow(QStringLiteral("Vuodenvaihdeajon tietokannan avaus"));
        return false;
    }
    return true;
}

// The second sentence appears when next-period entries were found, the same condition under which
// the changes end the permission to enter them.
QString Loppuraportti(const VuodenvaihteenTulos& tulos)
{
    QString teksti = QStringLiteral("Vuodenvaihdeajo suoritettu.");
    if (tulos.seuraavanKaudenVientejä != 0)
        teksti += QStringLiteral("\r\nSeuraavalle tilikaudelle kirjatut ") + QString::number(tulos.seuraavanKaudenVientejä)
            + QStringLiteral(" kpl vientejä päivitettiin normaalivienneiksi ja ")
            + QStringLiteral("parametreista poistettiin seuraavan tilikauden tositteiden syöttömääritys.");
    return teksti;
}

}  // namespace

void Vuodenvaihdeajo()
{
    VuodenvaihteenTiedot tiedot;
    QString tulosOtsikko;
    QString tilinNimi;
    // The order of the two calls matters: the questions show the result, account and currency that
    // the checks fill in, and they are not asked if a check fails.
    if (!EdellytyksetTarkista(tiedot, tulosOtsikko, tilinNimi) || !Vahvistettu(tiedot, tulosOtsikko, tilinNimi))
        return;
    // The other windows close before the books are rewritten: one that keeps unsaved work stops
    // the run with nothing changed.
    if (KaikkiRuudutSulje() == 0) {
        HuomautusNäytä(ui::forms().peek(PääikkunaNimi), QStringLiteral("Vuodevaihdeajoa ei suoritettu"));
        return;
    }
    if (!VarmistaJaAvaa(tiedot))
        return;

    VuodenvaihteenTulos tulos;
    // Kept outside the transaction's scope, because the rollback and the reopening that follow may
    // replace the engine's last error before the message is shown.
    jet::ErrorRecord virhe;
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        // The changes report their own error through virhe. The commit is tried only after they
        // succeed, and its error has to be fetched separately, right after the call.
        tehty = tapahtuma.tarkista(VuodenvaihdeMuutokset(tiedot, tulos, virhe));
        if (tehty) {
            tehty = tapahtuma.vahvista();
            if (!tehty)
                virhe = jet::lastError();
        }
    }
    OdotaRuutuNäytä(-1);
    if (!tehty) {
        // The scope rolled everything back; the slots are opened again on the unchanged file.
        TietokantaJaTaulutAvaa();
        ViestiStop(QStringLiteral("Vuodenvaihdeajo ei onnistunut, joten kirjanpidon tiedot jätettiin ennalleen: ")
                   + virhe.description);
        return;
    }
    VIESTI(Loppuraportti(tulos));
    OdotaPois();
    // A successful run does not return to the main window: after the report the remaining windows
    // close and the program ends. The failure branch above returns instead.
    ViestiHuutomerkki(QStringLiteral("Nyt vuodenvaihdeajo on tehty ja ohjelman suoritus lopetetaan."));
    KaikkiRuudutSulje();
    OhjelmaLopeta();
}

}  // namespace zelvo
