// The transfer between the current Tilit row and the account window's controls.

#include "accounts/TiliForm.h"

#include "accounts/alvmaaritys.h"
#include "accounts/alvprosenttilista.h"
#include "accounts/tilinviennit.h"

#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/formikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/sidonta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// The option indices of the line types; the type code is the index minus 1.
constexpr int Tyyppivalinnat[] = {0, 1, 2, 3, 4, 5, 9, 10};

// The section and the two keys name places inside the Parametrit text of an account. Loading and
// saving share them, and a changed spelling would no longer match what is already stored.
const QString AlvOsio = QStringLiteral("Alv");
const QString VelkatiliAvain = QStringLiteral("Yhteisöhankintojen_alv_velkatili");
const QString SaamistiliAvain = QStringLiteral("Yhteisöhankintojen_alv_saaminentili");
const QString Asetus = QStringLiteral("{AsetaTaiPoista}");

// varasto is taken by value, so a read can't alter the caller's text. The result comes back
// through arvo, which starts empty.
QString ParametriArvo(const QString& osio, const QString& avain, QString varasto)
{
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// Changes only the caller's string in memory. The caller must store that string in its field
// afterwards, or the setting is lost.
void ParametriAseta(const QString& osio, const QString& avain, QString arvo, QString& varasto)
{
    ParametriKäsittele(osio, avain, arvo, varasto, Asetus);
}

// The opening and year balance fields of the screen and their fields of Tilit.
constexpr std::array<std::pair<int, const char*>, 4> Saldokentät{
    {{13, "Alkusaldo_mk"}, {15, "Vuosisaldo_mk"}, {16, "Alkusaldo_euro"}, {18, "Vuosisaldo_euro"}}};

// Any number other than 0 turns the setting on, so 1 and -1 mean the same. Saving consults it
// twice: before checking the typed balances and before storing them.
bool SaldoaVoiMuuttaa()
{
    return ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Tilien_ylläpito"),
                              QStringLiteral("Tilin_saldo_voidaan_muuttaa"))
               .toDouble()
           != 0;
}

// Separate from the right to change balances: a balance can be shown without being editable.
bool SaldoNäytetään()
{
    return ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Tilien_ylläpito"),
                              QStringLiteral("Näytä_tilin_saldo"))
               .toDouble()
           != 0;
}

// The index of the set option of an array, -1 when none is set.
int ValittuOptio(const ui::Form& form, const QString& nimi, int lkm)
{
    // Works for arrays numbered from 0 without gaps, which is why Tyyppi has its own lookup. The
    // -1 lets a caller tell no choice from the first choice.
    for (int i = 0; i < lkm; ++i)
        if (form.control(nimi, i)->Value() != 0)
            return i;
    return -1;
}

// A value outside 0 to lkm - 1 clears the whole group. A stored Tase_erittely of 7, for example,
// shows no option, and saving then leaves the 7 as it is.
void OptioAseta(const ui::Form& form, const QString& nimi, int lkm, int valinta)
{
    for (int i = 0; i < lkm; ++i)
        form.control(nimi, i)->setValue(i == valinta ? -1 : 0);
}

}  // namespace

// Turns the set option into a type code: index 0 gives -1, a posting account, and index 9 gives 8.
// The codes run from -1 upwards, so -2 is free to mean that nothing is set.
int TiliForm::valittuTyyppi() const
{
    for (int indeksi : Tyyppivalinnat)
        if (c(QStringLiteral("Tyyppi"), indeksi).Value() != 0)
            return indeksi - 1;
    return -2;  // none set
}

// Reads the row TilitNro stands on, so the caller must have positioned it first.
// kytketyilleTarjotaan decides whether the account number is also offered to linked fields.
void TiliForm::TilinTiedotRuutuun(bool kytketyilleTarjotaan)
{
    // Leaves before any field or flag is touched, so the screen keeps its earlier content, with
    // saving and deleting turned off.
    if (TilejäAvattuTarkasta() != 0) {
        c(QStringLiteral("Talleta")).setEnabled(false);
        c(QStringLiteral("Poista")).setEnabled(false);
        return;
    }
    // Stays set while code, not the user, fills the controls. There is no return between here and
    // the line that clears it; a new early exit would have to clear it too.
    DialogiAuki = 1;
    LuontiMuutosPvmNäytä(*this, TilitNro);
    const auto arvo = [](const QString& kenttä) { return KenttäLue(TilitNro, kenttä).toString(); };
    const QString parametrit = arvo(QStringLiteral("Parametrit"));
    QString tilinro = arvo(QStringLiteral("Tilinro"));
    QString nimi = arvo(QStringLiteral("Tilin_nimi"));
    const int tyyppi = arvo(QStringLiteral("Tyyppi")).toInt();

    TietoKenttä(0).setText(tilinro);
    näytettyTilinro_ = tilinro.trimmed();
    TietoKenttä(1).setText(nimi);
    TietoKenttä(20).setText(arvo(QStringLiteral("Tilin_nimi_2")));
    // The inverse of valittuTyyppi: type 8 sets index 9. A type with no option of its own leaves
    // them all clear, and saving then keeps the stored type.
    for (int indeksi : Tyyppivalinnat)
        c(QStringLiteral("Tyyppi"), indeksi).setValue(indeksi == tyyppi + 1 ? -1 : 0);
    c(QStringLiteral("TiliCheckBox"), 8).setValue(arvo(QStringLiteral("Viralliseen_tulostukseen")).toInt() != 0 ? 1 : 0);
    alvKoodiNäytä(arvo(QStringLiteral("Alv_koodi")).toInt());
    näytetytAlvProsentit_ = arvo(QStringLiteral("Alv_prosentit"));
    c(QStringLiteral("AlvProsentitCombo")).setText(näytetytAlvProsentit_);
    TietoKenttä(2).setText(arvo(QStringLiteral("Alv_autom_vastatilit")));
    TietoKenttä(11).setText(ParametriArvo(AlvOsio, VelkatiliAvain, parametrit));
    TietoKenttä(12).setText(ParametriArvo(AlvOsio, SaamistiliAvain, parametrit));
    OptioAseta(*this, QStringLiteral("TaseErittelymääritys"), 4, arvo(QStringLiteral("Tase_erittely")).toInt());
    OptioAseta(*this, QStringLiteral("Saldoreskontratili"), 3, arvo(QStringLiteral("Saldoreskontratili")).toInt());
    const std::pair<int, const char*> kysytään[] = {
        {0, "Vientiselitys_kysytään"}, {1, "Kustannuspaikka_kysytään"}, {2, "Laskentakohde_kysytään"},
        {3, "Määrä_kysytään"},         {5, "Projekti_kysytään"},        {6, "Täsmäytys_kysytään"},
        {7, "Tarkastettava_kysytään"}};
    // Yes is stored as -1 in these fields and only that text ticks the box, whereas the boxes 8
    // and 4 accept any number other than 0. A ticked box has the value 1, a set option -1.
    for (const auto& [indeksi, kenttä] : kysytään)
        c(QStringLiteral("TiliCheckBox"), indeksi).setValue(arvo(QString::fromUtf8(kenttä)) == QStringLiteral("-1") ? 1 : 0);
    c(QStringLiteral("TiliCheckBox"), 4).setValue(arvo(QStringLiteral("Laskennallinen_tili")).toInt() != 0 ? 1 : 0);
    TietoKenttä(5).setText(arvo(QStringLiteral("Kirjausohje_rtf")));
    TietoKenttä(6).setText(arvo(QStringLiteral("Verolomakekoodi")));
    const QString huomautukset = arvo(QStringLiteral("Huomautusteksti"));
    const std::pair<const char*, int> puolet[] = {{"debet", 3}, {"kredit", 4}};
    for (const auto& [puoli, kenttä] : puolet) {
        const QString osio = QStringLiteral("Huomautusteksti_") + QString::fromUtf8(puoli);
        const QString valinta = ParametriArvo(osio, QStringLiteral("Valinta"), huomautukset);
        const QString optiot = kenttä == 3 ? QStringLiteral("DebetHuomautusteksti") : QStringLiteral("KreditHuomautusteksti");
        // An account with no saved choice shows the first option, Ei käytössä.
        OptioAseta(*this, optiot, 4, valinta.isEmpty() ? 0 : valinta.toInt());
        TietoKenttä(kenttä).setText(ParametriArvo(osio, QStringLiteral("Teksti"), huomautukset));
    }
    // The loop that follows only ticks boxes, so those left from the previous account have to be
    // cleared first.
    for (int i = 0; i <= 18; ++i)
        c(QStringLiteral("TunnuslukuCheck"), i).setValue(0);
    // The text is a comma-separated list of group numbers. From "4, x,25" only 4 is ticked; the
    // others are skipped because they are not a number or have no box.
    for (const QString& ryhmä : arvo(QStringLiteral("Tunnuslukumääritys")).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = ryhmä.trimmed().toInt(&ok);
        if (ok && n >= 0 && n <= 18)
            c(QStringLiteral("TunnuslukuCheck"), n).setValue(1);
    }
    TietoKenttä(19).setText(arvo(QStringLiteral("Apu_hakukoodi")));
    for (int i = 0; i < 4; ++i)
        TietoKenttä(7 + i).setText(arvo(QStringLiteral("Raporttikoodi%1").arg(i + 1)));

    // Cleared first, so that balances left on the screen from another account are never taken as
    // this one's when saving. It becomes true only once all balance fields have been filled below.
    saldotTältäTililtä_ = false;
    if (SaldoNäytetään()) {
        const bool posting = tyyppi == -1;
        NäytetäänköTilinSaldokentät(posting, SaldoaVoiMuuttaa());
        if (posting) {
            const TilinViennit viennit = TilinViennitLaske(tilinro);
            TiliOnko(tilinro, 1);  // the sum's query leaves the slot alone, the seek makes sure
            // Fields 14 and 17 are totals calculated from the entries; the other four come from
            // the row. Only those four are in Saldokentät, so the totals are never written back.
            const std::pair<int, double> saldot[] = {
                {13, KenttäLue(TilitNro, QStringLiteral("Alkusaldo_mk")).toDouble()},
                {14, viennit.mk},
                {15, KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_mk")).toDouble()},
                {16, KenttäLue(TilitNro, QStringLiteral("Alkusaldo_euro")).toDouble()},
                {17, viennit.euro},
                {18, KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_euro")).toDouble()}};
            for (const auto& [kenttä, summa] : saldot)
                TietoKenttä(kenttä).setText(RahaTekstiksi(summa));
            // The comparison values are read back from the screen text, not from the row. Whatever
            // formatting does to an amount is then in both sides, and an untouched field gives a
            // change of exactly 0.
            for (size_t i = 0; i < Saldokentät.size(); ++i)
                näytetytSaldot_[i] = LukuTekstistä(TietoKenttä(Saldokentät[i].first).Text());
            saldotTältäTililtä_ = true;
        }
    }

    AutomaattiviennitTiedotRuutuun();
    // Done after the fields are filled: the screen now equals the row, so there is nothing to
    // save.
    c(QStringLiteral("Talleta")).setEnabled(false);
    // An account that is still being created, marked by UusiTili -1, has no row to delete.
    c(QStringLiteral("Poista")).setEnabled(UusiTili != -1 && OnkoAktiivinenForm(*this) != 0);
    int16_t liput = 1;
    ViimeisetTilitLisää(tilinro, nimi, QStringLiteral("Ylläpitoruutu"), QString(), liput);
    if (kytketyilleTarjotaan)
        KytketytKentätPäivitä(this, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), tilinro);
    DialogiAuki = 0;
    // The account names are refreshed only after DialogiAuki has been cleared, and the additional
    // two only when the chosen VAT code uses them.
    Alv_vastatilien_nimet();
    if (AlvKoodinKentätKoodille(valittuAlvKoodi()).lisätilit) {
        Alv_yhteisöhankintatilienNimet(11);
        Alv_yhteisöhankintatilienNimet(12);
    }
}

// Checks the balances, opens a new or existing row, writes each field into it, and finally stores
// the row and confirms the transaction. If that last step fails, the changes are withdrawn and the
// typed values stay on the screen.
void TiliForm::TilinTiedotRuudustaTauluun()
{
    // A balance that cannot be read as typed is never stored as another amount.
    if (SaldoaVoiMuuttaa())
        for (const auto& [indeksi, kenttä] : Saldokentät)
            if (const Summasyöte syöte = SummaSyötteestä(TietoKenttä(indeksi).Text()); !syöte.summa) {
                // This check precedes the wait state and any table access, so returning here
                // leaves nothing to undo and the user can correct the field and save again.
                ViestiHuutomerkki(syöte.virhe);
                FokusAseta(&TietoKenttä(indeksi));
                return;
            }
    Odota();
    int tyyppi = valittuTyyppi();
    c(QStringLiteral("Talleta")).setEnabled(false);
    QString tilinro = TietoKenttä(0).Text().trimmed();
    QString parametrit;
    // Created before the row is opened, so that the account and its automatic entries are
    // confirmed or undone together.
    Kirjaustapahtuma tapahtuma;
    if (UusiTili == -1) {
        if (!TauluLisää(TilitNro)) {
            ErrorShow(QString());
            OdotaPois();
            return;
        }
        // A new posting account gets zeros in its balance fields for both years and currencies;
        // heading and total lines hold no balances.
        if (tyyppi == -1)
            for (const char* kenttä : {"Alkusaldo_mk", "Alkusaldo_euro", "Vuosisaldo_mk", "Vuosisaldo_euro",
                                       "Edellinen_vuosi_alkusaldo_mk", "Edellinen_vuosi_alkusaldo_euro",
                                       "Edellinen_vuosi_mk", "Edellinen_vuosi_euro"})
                KenttäTalleta(TilitNro, QString::fromUtf8(kenttä), 0);
        // A new account starts from empty settings of its own, never from another row's.
    } else {
        // Finds the row again by the number on the screen instead of relying on where TilitNro
        // happens to stand.
        if (TiliOnko(tilinro) == 0 || !TauluEditoi(TilitNro)) {
            OdotaPois();
            return;
        }
        // The whole existing text is the starting point, so settings under other keys survive when
        // the two VAT accounts are replaced.
        parametrit = KenttäLue(TilitNro, QStringLiteral("Parametrit")).toString();
    }
    // Has to come before the sort key below, which is calculated from the type as well as the
    // number.
    if (tyyppi == -2)  // no option set: the stored type stays
        tyyppi = KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toInt();

    const auto talleta = [](const QString& kenttä, const QVariant& arvo) { KenttäTalleta(TilitNro, kenttä, arvo); };
    const QString nimi = TietoKenttä(1).Text().trimmed();
    talleta(QStringLiteral("Tilinro"), tilinro);
    talleta(QStringLiteral("Tilinrolajittelu"), TilinroLajitteluLaske(tilinro, QString::number(tyyppi)));
    talleta(QStringLiteral("Tilin_nimi"), nimi);
    talleta(QStringLiteral("Tilin_nimi_rtf"), nimi);
    talleta(QStringLiteral("Tilin_nimi_2"), TietoKenttä(20).Text());
    talleta(QStringLiteral("Tyyppi"), tyyppi);
    talleta(QStringLiteral("Viralliseen_tulostukseen"), c(QStringLiteral("TiliCheckBox"), 8).Value() != 0 ? 1 : 0);
    talleta(QStringLiteral("Alv_koodi"), valittuAlvKoodi());
    // The typed percentages are parsed and written out again, so the table gets the list in its
    // standard form rather than as typed.
    talleta(QStringLiteral("Alv_prosentit"), AlvProsentitTekstiksi(AlvProsentitLue(c(QStringLiteral("AlvProsentitCombo")).Text()).prosentit));
    talleta(QStringLiteral("Alv_autom_vastatilit"), TietoKenttä(2).Text());
    ParametriAseta(AlvOsio, VelkatiliAvain, TietoKenttä(11).Text().trimmed(), parametrit);
    ParametriAseta(AlvOsio, SaamistiliAvain, TietoKenttä(12).Text().trimmed(), parametrit);
    // With no option set, the field isn't written and keeps its stored value.
    if (const int erittely = ValittuOptio(*this, QStringLiteral("TaseErittelymääritys"), 4); erittely >= 0)
        talleta(QStringLiteral("Tase_erittely"), erittely);
    if (const int reskontra = ValittuOptio(*this, QStringLiteral("Saldoreskontratili"), 3); reskontra >= 0)
        talleta(QStringLiteral("Saldoreskontratili"), reskontra);
    const std::pair<int, const char*> kysytään[] = {
        {0, "Vientiselitys_kysytään"}, {1, "Kustannuspaikka_kysytään"}, {2, "Laskentakohde_kysytään"},
        {3, "Määrä_kysytään"},         {5, "Projekti_kysytään"},        {6, "Täsmäytys_kysytään"},
        {7, "Tarkastettava_kysytään"}};
    // Must be -1 for yes, because loading ticks these boxes only for that value.
    for (const auto& [indeksi, kenttä] : kysytään)
        talleta(QString::fromUtf8(kenttä), c(QStringLiteral("TiliCheckBox"), indeksi).Value() != 0 ? -1 : 0);
    talleta(QStringLiteral("Laskennallinen_tili"), c(QStringLiteral("TiliCheckBox"), 4).Value() != 0 ? 1 : 0);
    talleta(QStringLiteral("Kirjausohje_rtf"), TietoKenttä(5).Text());
    talleta(QStringLiteral("Verolomakekoodi"), TietoKenttä(6).Text().trimmed());

    QString huomautukset = KenttäLue(TilitNro, QStringLiteral("Huomautusteksti")).toString();
    const std::pair<const char*, int> puolet[] = {{"debet", 3}, {"kredit", 4}};
    for (const auto& [puoli, kenttä] : puolet) {
        const QString osio = QStringLiteral("Huomautusteksti_") + QString::fromUtf8(puoli);
        const QString optiot = kenttä == 3 ? QStringLiteral("DebetHuomautusteksti") : QStringLiteral("KreditHuomautusteksti");
        // qMax turns the -1 of an empty group into 0, so a missing choice is saved as the first
        // option, Ei käytössä.
        ParametriAseta(osio, QStringLiteral("Valinta"), QString::number(qMax(0, ValittuOptio(*this, optiot, 4))), huomautukset);
        ParametriAseta(osio, QStringLiteral("Teksti"), TietoKenttä(kenttä).Text(), huomautukset);
    }
    talleta(QStringLiteral("Huomautusteksti"), huomautukset);
    // Rebuilt entirely from the boxes: ticks at 0, 3 and 18 give "0,3,18", and no ticks give an
    // empty text.
    QStringList ryhmät;
    for (int i = 0; i <= 18; ++i)
        if (c(QStringLiteral("TunnuslukuCheck"), i).Value() != 0)
            ryhmät << QString::number(i);
    talleta(QStringLiteral("Tunnuslukumääritys"), ryhmät.join(u','));
    talleta(QStringLiteral("Apu_hakukoodi"), TietoKenttä(19).Text().trimmed());
    for (int i = 0; i < 4; ++i)
        talleta(QStringLiteral("Raporttikoodi%1").arg(i + 1), TietoKenttä(7 + i).Text().trimmed());

    // The third condition ensures that there are loaded amounts to compare with; without them the
    // difference would be meaningless.
    if (SaldoaVoiMuuttaa() && tyyppi == -1 && saldotTältäTililtä_) {
        // The stored balance plus the user's change: entries saved elsewhere meanwhile stay in it.
        for (size_t i = 0; i < Saldokentät.size(); ++i) {
            const auto& [indeksi, kenttä] = Saldokentät[i];
            // Example: 100 was shown and the user typed 120, so the change is 20. If the row has
            // meanwhile grown to 150, 170 is stored, not 120.
            const double muutos =
                SummaSyötteestä(TietoKenttä(indeksi).Text()).summa.value_or(Currency()).toDouble() - näytetytSaldot_[i];
            const QString nimi = QString::fromUtf8(kenttä);
            talleta(nimi, Pyöristä(KenttäArvo(KenttäLue(TilitNro, nimi)).toDouble() + muutos));
        }
    }
    AutomaattiviennitRuudustaTauluun();
    talleta(QStringLiteral("Parametrit"), parametrit);
    // The transaction is confirmed only if the row was stored. UusiTili is cleared only after
    // both, so a failed new account is added again on the next attempt instead of being looked up.
    if (TauluTalletaJaPäivitä(TilitNro) && tapahtuma.vahvista()) {
        UusiTili = 0;
        KytketytKentätPäivitä(this, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), tilinro);
    } else {
        // Nothing of the account is kept; the screen still holds what was typed.
        if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
            tilit->cancelUpdate();
        // The pending row edit is dropped first, then the transaction is undone, and Talleta is
        // enabled again for another try.
        tapahtuma.peru();
        c(QStringLiteral("Talleta")).setEnabled(true);
    }
    // Pairs with Odota; the two earlier exits after that call end the wait state themselves, and a
    // new one must do so too.
    OdotaPois();
}

}  // namespace zelvo
