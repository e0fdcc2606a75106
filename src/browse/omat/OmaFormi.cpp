// The records of the user-defined edit form: fetching by key, a new record, showing, saving with
// the save modules, deleting, moving through the table and closing.

#include "browse/omat/OmaFormi.h"

#include "browse/omat/ohjelmointikieli.h"
#include "browse/omat/vainnaytettavat.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "core/valitysmuuttujat.h"
#include "database/kaava_koukut.h"
#include "database/metatiedot.h"
#include "database/kirjaustapahtuma.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_tietueet.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/sidonta.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"

#include <QCoreApplication>

#include <limits>

namespace zelvo {

namespace {

constexpr int TekstiTyyppi = 10;

// The flag that the evaluator shows while a record is fetched and shown.
struct Tulostuskäynnissä {
    // The destructor clears the flag on every way out of HaeTietue, the early returns included. It
    // sets 0 and not the earlier value, so these must not be nested; a copy would clear the flag
    // too early, hence the deleted copying.
    Tulostuskäynnissä() { OmaFormiUusiTietue = -1; }
    ~Tulostuskäynnissä() { OmaFormiUusiTietue = 0; }
    Tulostuskäynnissä(const Tulostuskäynnissä&) = delete;
    Tulostuskäynnissä& operator=(const Tulostuskäynnissä&) = delete;
};

}  // namespace

ui::Control& OmaFormi::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

ui::Control& OmaFormi::TietoKenttä(int indeksi) const
{
    return c(QStringLiteral("TietoKenttä"), indeksi);
}

// Fields are counted from 0 in the slash-separated list: of "Nro/Nimi/Hinta", index 1 gives
// "Nimi". An index past the end gives an empty text.
QString OmaFormi::kenttäNimi(int indeksi) const
{
    return kentät_.section(u'/', indeksi, indeksi);
}

// The same parameters go with the filling of the screen and with the storing from it, so both
// directions treat the fields alike.
QString OmaFormi::siirtoparametrit() const
{
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("KentätRuudussa"), QStringLiteral("MemoKentätRuudussa"), muistiot_);
    ToimintopyyntöAseta(parametrit, QStringLiteral("Taulu"), QStringLiteral("KäsiteltäväIndeksi"), avainkenttä_);
    return parametrit;
}

void OmaFormi::AktivoiUusillaMäärityksillä(QString&)
{
    Show();
    ZOrder();
}

void OmaFormi::ohjelmaSuorita(const QString& ohjelma)
{
    OhjelmaSuorita(OhjelmaIkkuna(*this), ohjelma, QString());
}

// Looks up the option in the field's description and runs the module named there; a field without
// the option runs nothing.
void OmaFormi::moduliSuorita(const QString& kuvaus, const QString& optio, const QString& parametrit)
{
    const QString moduli = OptioArvo(optio, kuvaus);
    if (!moduli.isEmpty())
        OhjelmaSuorita(OhjelmaIkkuna(*this), QStringLiteral("Suorita ") + moduli, parametrit);
}

// Fetches the record whose key is already in field 0, so callers write the key first. täyttö_ is
// -1 meanwhile and always 0 afterwards, whatever it was before.
void OmaFormi::haeAvaimesta()
{
    täyttö_ = -1;
    HaeTietue();
    täyttö_ = 0;
}

void OmaFormi::fokusEnsimmäiseenKenttään()
{
    FokusAseta(&TietoKenttä(kenttiä() > 1 ? 1 : 0));
}

// The Talleta button is the form's mark of unsaved changes: while it is disabled the answer is
// true and no question is asked. Otherwise only the answer -1 allows the changes to be dropped.
bool OmaFormi::muutoksetHylätään(const QString& kysymys)
{
    return !c(QStringLiteral("Talleta")).Enabled() || KysymysKylläEi(kysymys, 0) == -1;
}

// Ends in one of three states: a found record on the screen with uusi_ 0, an empty screen for an
// unused key with uusi_ -1, or an early return after a message, with uusi_ unchanged.
void OmaFormi::HaeTietue()
{
    Odota();
    const Tulostuskäynnissä käynnissä;
    if (!TaulupaikanTietue(taulupaikka_) || avainkenttä_.isEmpty()) {
        // When a key field is defined, the only reason left for being here is a missing record
        // set, so the table is reported; the key is blamed only when it is empty and the table has
        // a slot.
        if (!avainkenttä_.isEmpty() || taulupaikka_ < 0)
            VirheAseta(3078, QStringLiteral("Taulua '") + taulu_ + QStringLiteral("' ei ole avattu"));
        else
            VirheAseta(3265, QStringLiteral("Avainkenttää ei ole määritelty"));
        OdotaPois();
        ErrorShow(QStringLiteral("Tietueen haku taulusta ") + taulu_);
        return;
    }
    const double luettu = LukuAlusta(TietoKenttä(0).Text());
    std::optional<int32_t> avain = roundedTo<int32_t>(luettu);
    if (!avain) {
        // A key beyond the whole numbers of the table is refused: no record is fetched in its place.
        ViestiStop(QStringLiteral("Suurin ") + taulu_ + QStringLiteral(" on ")
                   + QString::number(std::numeric_limits<int32_t>::max()));
        OdotaPois();
        return;
    }
    // Unlike a key that is too large, one below 1 is corrected: after the message, 0 or -5 goes on
    // as 1.
    if (*avain < 1) {
        ViestiStop(QStringLiteral("Pienin ") + taulu_ + QStringLiteral(" on 1"));
        avain = 1;
    }
    if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), *avain) == 0) {
        uusi_ = 0;
        TiedotRuutuun();
    } else {
        uusi_ = -1;
        // The earlier value is put back afterwards, because haeAvaimesta has set its own and
        // expects it to last until HaeTietue returns.
        const int16_t täyttö = täyttö_;
        täyttö_ = -1;
        TauluRuutuunPäiväyksin(*this, kentät_, taulupaikka_, siirtoparametrit());
        // Written after the fill above, which goes over the fields of kentät_ and would otherwise
        // replace the number.
        TietoKenttä(0).setText(QString::number(*avain));
        if (kenttiä() > 1) {
            // Only a text field can take the suggested name, such as "Uusi Asiakas" for the table
            // Asiakas; any other type is left empty.
            const bool teksti = DblaskutusTietoja(taulu_, kenttäNimi(1), QStringLiteral("KentänTyyppi")).toInt()
                                == TekstiTyyppi;
            TietoKenttä(1).setText(teksti ? QStringLiteral("Uusi ") + taulu_ : QString());
        }
        täyttö_ = täyttö;
        c(QStringLiteral("Talleta")).setEnabled(false);
        c(QStringLiteral("Poista")).setEnabled(false);
    }
    KäsitteleKentänMuutosmääritykset();
    OdotaPois();
}

void OmaFormi::TiedotRuutuun()
{
    LuontiMuutosPvmNäytä(*this, taulupaikka_);
    const int16_t täyttö = täyttö_;
    täyttö_ = -1;
    TauluRuutuun(*this, kentät_, taulupaikka_, siirtoparametrit());
    täyttö_ = täyttö;
    c(QStringLiteral("Talleta")).setEnabled(false);
    // Deleting is offered only for a record that exists in the table, and only while this window
    // is the active one.
    c(QStringLiteral("Poista")).setEnabled(uusi_ == 0 && OnkoAktiivinenForm(*this) != 0);
    QString avain = TietoKenttä(0).Text();
    KytketytKentätPäivitä(this, taulu_, avainkenttä_, avain);
}

// Runs the change module of each field after a record has come to the screen, as if the fields had
// just been changed. Field 0, the key, is skipped. DialogiAuki is -1 during the runs and gets its
// earlier value back.
void OmaFormi::KäsitteleKentänMuutosmääritykset()
{
    QString kielto;
    ToimintopyyntöAseta(kielto, QStringLiteral("Ohjelmointikieli"), QStringLiteral("EiSijoitustaTekstikenttään"),
                        QStringLiteral("-1"));
    const int16_t dialogi = DialogiAuki;
    DialogiAuki = -1;
    for (int i = 1; i < kenttiä(); ++i)
        moduliSuorita(kenttäKuvaukset_[i], QStringLiteral("MuutosSuorita"), kielto);
    DialogiAuki = dialogi;
    // Comes after the modules, so that whatever they did to the screen does not make a freshly
    // fetched record look changed.
    c(QStringLiteral("Talleta")).setEnabled(false);
}

// Stores the screen in one transaction: the fields go to the record, the user's programs run, and
// the record is saved. Each step's result goes to tarkista, and vahvista at the end tells whether
// it all held.
void OmaFormi::TiedotRuudustaTauluun()
{
    nykyinenKenttä_ = -1;
    // Remembered here because uusi_ is handed to RuutuTauluun; after a failure it is set back to
    // -1, so the next attempt adds the record again.
    const bool uusi = uusi_ != 0;
    if (uusi && KirjanpidonTaulu(taulu_)) {
        ViestiStop(RiviäEiVoiLisätäTaiPoistaaViesti(taulu_));
        return;
    }
    Odota();
    Kirjaustapahtuma tapahtuma;
    // A screen that the routine refused has been told already; it keeps its unsaved changes.
    const bool siirretty = tapahtuma.tarkista(RuutuTauluun(*this, talletettavat_, taulupaikka_, uusi_, siirtoparametrit()));
    if (siirretty) {
        // The programs run between the transfer and the saving, the one for new records first, and
        // not at all if the transfer was refused.
        if (uusi)
            ohjelmaSuorita(QStringLiteral("SuoritaJosOn UudelleTietueelle"));
        ohjelmaSuorita(QStringLiteral("SuoritaJosOn EnnenTalletusta"));
        tapahtuma.tarkista(TauluTalletaJaPäivitä(taulupaikka_));
    }
    if (!tapahtuma.vahvista()) {
        // Nothing was stored: the screen keeps its values and can be saved again.
        if (uusi)
            uusi_ = -1;
        c(QStringLiteral("Talleta")).setEnabled(true);
        if (siirretty)
            ErrorShow(QStringLiteral("Tietueen talletus tauluun ") + taulu_);
    } else {
        LuontiMuutosPvmNäytä(*this, taulupaikka_);
        c(QStringLiteral("Poista")).setEnabled(true);
    }
    FokusAseta(&TietoKenttä(0));
    OdotaPois();
}

void OmaFormi::Talleta_Click()
{
    TiedotRuudustaTauluun();
}

void OmaFormi::Poista_Click()
{
    if (KirjanpidonTaulu(taulu_)) {
        ViestiStop(RiviäEiVoiLisätäTaiPoistaaViesti(taulu_));
        return;
    }
    jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
    const QString nimi = tietue ? tietue->name() : taulu_;
    if (KysymysKylläEi(QStringLiteral("Poistetaanko ruudussa oleva tietue (taulusta ") + nimi + QStringLiteral(")?"), 0)
        != -1)
        return;
    Odota();
    Kirjaustapahtuma tapahtuma;
    // The record is looked up again by the key on the screen, so the deletion does not depend on
    // where the table was left. A key that is not found counts as a failed step and leads to the
    // error below.
    if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), TietoKenttä(0).Text().trimmed()) == 0)
        tapahtuma.tarkista(TauluPoista(taulupaikka_));
    else
        tapahtuma.tarkista(false);
    const bool poistettu = tapahtuma.vahvista();
    OdotaPois();
    if (!poistettu) {
        ErrorShow(QStringLiteral("Tietueen poisto taulusta ") + taulu_);
        return;
    }
    VIESTI(QStringLiteral("Tietue poistettu"));
    SelButton_Click(SelaaEdellinen);
}

// Moves in two steps: DbTableSelaa is given the key field and the direction, and haeAvaimesta then
// fetches by the key in that field. A refused question leaves the record and its changes on the
// screen.
void OmaFormi::SelButton_Click(int suunta)
{
    nykyinenKenttä_ = -1;
    c(QStringLiteral("Poista")).setEnabled(false);
    if (!muutoksetHylätään(QStringLiteral("Ruudussa olevaa tietoa (") + taulu_
                           + QStringLiteral(") on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?"))) {
        fokusEnsimmäiseenKenttään();
        return;
    }
    c(QStringLiteral("Talleta")).setEnabled(false);
    uusi_ = 0;
    int16_t d = int16_t(suunta);
    DbTableSelaa(this, &TietoKenttä(0), avainkenttä_, taulupaikka_, d);
    haeAvaimesta();
    FokusAseta(&TietoKenttä(0));
}

void OmaFormi::UusiSuurin_Click()
{
    // With unsaved changes the screen is left alone: the new number would drop them.
    if (c(QStringLiteral("Talleta")).Enabled())
        return;
    jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
    qint64 suurin = 0;
    // Takes the last record's key as the highest, which holds only while the records are in key
    // order. An empty table leaves 0, so the first key is 1.
    if (tietue && tietue->moveLast()) {
        if (const std::optional<QVariant> arvo = tietue->value(avainkenttä_))
            suurin = arvo->toLongLong();
    }
    // After a last key of 41 this writes 42, which the fetch does not find and so opens as a new
    // record. The sum is 64-bit, so 2147483647 + 1 does not wrap and HaeTietue refuses it.
    TietoKenttä(0).setText(QString::number(suurin + 1));
    haeAvaimesta();
    fokusEnsimmäiseenKenttään();
}

void OmaFormi::Sulje_Click()
{
    nykyinenKenttä_ = -1;
    Odota();
    // With unsaved changes the focus stays where it is.
    if (!c(QStringLiteral("Talleta")).Enabled())
        FokusAseta(&TietoKenttä(0));
    FormSulje(*this);
    OdotaPois();
}

void OmaFormi::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    // Unsaved changes are not dropped without asking.
    if (!muutoksetHylätään(QStringLiteral("Ruudussa olevaa tietoa (") + taulu_
                           + QStringLiteral(") on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?")))
        cancel = 1;
}

// Registers the window's linked fields with empty names and no target as it goes away.
void OmaFormi::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
}

}  // namespace zelvo
