/*
 * Shows one account of the Tilit table for editing, and saves or deletes it after checks. Filling
 * the controls happens under DialogiAuki, so that it does not count as an edit; after that
 * Kentänmuutos enables Talleta, and that button's state is itself the record of unsaved changes
 * that muutettu reads. The current row of Tilit is shared state: TiliOnko seeks it, and the
 * balance check and the deletion then work on that row, so the seek must come first. Closing
 * normally only hides the window; it is really unloaded when RuutujenSulkeminenKäynnissä is set.
 */
#include "accounts/TiliForm.h"

#include "accounts/alvmaaritys.h"
#include "accounts/automaattiviennit.h"
#include "accounts/tilinviennit.h"

#include "session/tilihaut.h"
#include "session/yritysvalinta.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/formikoukut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// The same number must be used when the window place is restored in onLoad and stored in
// onQueryUnload, or the saved place would not be found.
constexpr int16_t TiliFormIkkunapaikka = 51;

// The balance fields that must be zero before a posting account may lose its role, in order.
const QStringList Summakentät{QStringLiteral("Alkusaldo_mk"),   QStringLiteral("Alkusaldo_euro"),
                              QStringLiteral("Vuosisaldo_mk"),  QStringLiteral("Vuosisaldo_euro"),
                              QStringLiteral("Edellinen_vuosi_mk"), QStringLiteral("Edellinen_vuosi_euro")};

// The balance fields of the current Tilit row that are not zero.
QStringList EiTyhjätSummakentät()
{
    // Reads whichever row Tilit stands on, so the caller must have found the account with TiliOnko
    // first. An empty result means all six balances are zero.
    QStringList ei;
    for (const QString& kenttä : Summakentät)
        if (KenttäLue(TilitNro, kenttä).toDouble() != 0)
            ei << kenttä;
    return ei;
}

void Tapahtumat()
{
    // Waiting clicks and keys are handled inside this call, so other handlers of the form can run
    // before it returns.
    ui::uiServices().processEvents();
}

}  // namespace

TiliForm::TiliForm() : Form(TiliFormNimi)
{
    WinParamNro = TiliFormIkkunapaikka;
}

ui::Control& TiliForm::c(const QString& nimi, int indeksi) const
{
    // Dereferences without a test: the name and index must belong to a control of this form, and
    // the form must be loaded.
    return *control(nimi, indeksi);
}

ui::Control& TiliForm::TietoKenttä(int indeksi) const
{
    return c(QStringLiteral("TietoKenttä"), indeksi);
}

grid::DataGrid& TiliForm::AutomaattiviennitGrid() const
{
    return *c(QStringLiteral("AutomaattiviennitGrid")).widgetAs<grid::DataGrid>();
}

ui::TabControl& TiliForm::SSTab1() const
{
    return *c(QStringLiteral("SSTab1")).widgetAs<ui::TabControl>();
}

bool TiliForm::muutettu() const
{
    // The load test comes first and cuts the expression short, so the button is not looked up on a
    // form whose controls do not exist yet.
    return isLoaded() && c(QStringLiteral("Talleta")).Enabled();
}

void TiliForm::FormAloitus()
{
    Odota();
    KäsiteltävätKentät = QStringLiteral("Tilinro/Tilin_nimi/Alv_autom_vastatilit");
    Load();
    // Counts line breaks, not names: a list "A\r\nB\r\n" gives 2 and shows the button, while
    // "A\r\n" gives 1 and hides it.
    c(QStringLiteral("TilienMassamuutos")).setVisible(YrityksetLista.count(QStringLiteral("\r\n")) > 1);
    Show();
    Odota();
    Tapahtumat();
    OdotaPois();
}

void TiliForm::onLoad()
{
    setCaption(QStringLiteral("Tilien ylläpito"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TiliFormIkkunapaikka);

    // Filling the lists and choosing their first rows can raise click events. While this is 1,
    // Kentänmuutos returns at once and the percentage list does not set default accounts, so
    // opening the form does not look like an edit.
    DialogiAuki = 1;
    ui::Control& koodit = c(QStringLiteral("AlvMääritysCombo"));
    koodit.Clear();
    for (const QString& rivi : AlvKoodiRivit())
        koodit.AddItem(rivi);
    koodit.setListIndex(0);
    AlvMäärityksetTeksti = KenttäLue(ParametritNro, QStringLiteral("Alv_määritykset")).toString();
    ui::Control& prosentit = c(QStringLiteral("AlvProsentitCombo"));
    prosentit.Clear();
    // Entries are separated by tabs, and the percentage is the part before an entry's first comma:
    // "10,a,b\t20,c" gives the choices 10 and 20. Empty entries are skipped.
    const QStringList merkinnät = AlvMäärityksetTeksti.split(u'\t', Qt::SkipEmptyParts);
    for (const QString& merkintä : merkinnät)
        prosentit.AddItem(merkintä.section(u',', 0, 0));
    if (!merkinnät.isEmpty())
        prosentit.setListIndex(0);
    DialogiAuki = 0;

    AutomaattiviennitMääritys();

    const QString memo = QStringLiteral("Parametrimemo");
    const bool näytä = ParametritMemoArvo(memo, QStringLiteral("Tilien_ylläpito"), QStringLiteral("Näytä_tilin_saldo")).toDouble() != 0;
    const bool muokattava =
        ParametritMemoArvo(memo, QStringLiteral("Tilien_ylläpito"), QStringLiteral("Tilin_saldo_voidaan_muuttaa")).toDouble() != 0;
    NäytetäänköTilinSaldokentät(näytä, muokattava);
    // Fields 14 and 17 are left out, because NäytetäänköTilinSaldokentät has just disabled them
    // whatever the setting says.
    for (int i : {13, 15, 16, 18})
        TietoKenttä(i).setEnabled(muokattava);

    c(QStringLiteral("Tilin_nimi_2_caption")).setVisible(ToinenKieliKäytössä != 0);
    TietoKenttä(20).setVisible(ToinenKieliKäytössä != 0);
    const int kartta = KenttäLue(ParametritNro, QStringLiteral("Tilikartan_tyyppi")).toInt();
    c(QStringLiteral("TiliCheckBox"), 8).setVisible(kartta == 1 || kartta == 2);

    // Any result but 0 ends the loading here, before the number field is linked to the table and
    // before an account is read into the window.
    if (TilejäAvattuTarkasta() != 0)
        return;
    // Mode 0 links the account number to the Tilit table; onUnload makes the matching call with
    // mode 1, so the link does not outlive the form.
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
    TilinTiedotRuutuun(false);
}

void TiliForm::onActivate()
{
    Form::onActivate();
    // Set only while this window is active; onDeactivate clears it, so no other window finds this
    // form's button as the target.
    LaskinKohde = control(QStringLiteral("Talleta"));
}

void TiliForm::onDeactivate()
{
    LaskinKohde = {};
}

void TiliForm::Kentänmuutos()
{
    if (DialogiAuki != 0)
        return;
    // Deletion is blocked while there are unsaved changes, so an account is not deleted from a
    // window that shows something other than the stored row.
    c(QStringLiteral("Talleta")).setEnabled(true);
    c(QStringLiteral("Poista")).setEnabled(false);
}

void TiliForm::NäytetäänköTilinSaldokentät(bool näytä, bool muokattava)
{
    for (int i = 13; i <= 18; ++i) {
        // Fields 13 to 15 follow MkKäytössä and 16 to 18 follow EuroKäytössä. With näytä true,
        // marks off and euros on, 13 to 15 are hidden and 16 to 18 shown; with näytä false all six
        // are hidden.
        const bool näkyy = näytä && (i <= 15 ? MkKäytössä != 0 : EuroKäytössä != 0);
        TietoKenttä(i).setVisible(näkyy);
        ui::Control& otsikko = c(QStringLiteral("SaldoLabel"), i);
        otsikko.setVisible(näkyy);
        otsikko.setEnabled(muokattava);
    }
    TietoKenttä(14).setEnabled(false);
    TietoKenttä(17).setEnabled(false);
}

void TiliForm::LueMuokattavaTiliMuistiin()
{
    const QString tilinro = TietoKenttä(0).Text().trimmed();
    // Moves the table back to the account shown in the window. A new account has no stored row to
    // seek, so it is passed over.
    if (UusiTili == 0 && !tilinro.isEmpty())
        TiliOnko(tilinro);
}

QString TiliForm::OnkoTililläSaldoaTaiTapahtumia(const QString& tilinro)
{
    Odota();
    QString syy;
    // The seek must be first, since the balances are read from the row it finds. Entries are
    // counted only when every balance is zero. An empty string means that nothing was found
    // against the change.
    if (TiliOnko(tilinro, 1) == 0) {
        syy = QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy");
    } else if (const QStringList ei = EiTyhjätSummakentät(); !ei.isEmpty()) {
        syy = QStringLiteral("Tilin ") + tilinro + QStringLiteral(" summakentät ei tyhjiä.\r\nSummia seuraavissa kentissä:\r\n")
              + ei.join(QStringLiteral(", "));
    } else if (TilinViennitLaske(tilinro).onVientejä) {
        syy = QStringLiteral("Tilillä ") + tilinro + QStringLiteral(" on vientejä.");
    }
    OdotaPois();
    return syy;
}

void TiliForm::Talleta_Click()
{
    // Saving lets waiting events run through Tapahtumat, so a second click on Talleta could start
    // another save inside the first; the flag makes it return.
    if (talletusKäynnissä_)
        return;
    talletusKäynnissä_ = true;
    // Commits the row being edited in the grid first, as the check of AutomaattiviennitTaulukko
    // further down would otherwise miss it.
    AutomaattiviennitGrid().Update();
    const QString tilinro = TietoKenttä(0).Text().trimmed();
    const int koodi = valittuAlvKoodi();
    bool kunnossa = true;

    // A posting account with balances or entries stays a posting account.
    if (UusiTili == 0 && TiliOnko(tilinro, 1) != 0 && KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toInt() == -1
        && c(QStringLiteral("Tyyppi"), 0).Value() == 0) {
        const QString syy = OnkoTililläSaldoaTaiTapahtumia(tilinro);
        if (!syy.isEmpty()) {
            ViestiruutuNäytä(syy + QStringLiteral("\r\nTILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI"), ui::MessageButtons::Ok,
                             ui::MessageIcon::Stop);
            // The choice is put back to a posting account, so the window again agrees with the
            // stored row, and the save is dropped.
            c(QStringLiteral("Tyyppi"), 0).setValue(-1);
            c(QStringLiteral("Tyyppi"), 0).SetFocus();
            kunnossa = false;
        }
    }
    if (kunnossa) {
        // Percentages shown earlier are passed only for an existing account; a new one passes an
        // empty string, as it has no earlier list to compare with.
        const TilinAlvMääritys määritys{koodi, c(QStringLiteral("AlvProsentitCombo")).Text(), TietoKenttä(2).Text(),
                                        TietoKenttä(11).Text(), TietoKenttä(12).Text(),
                                        UusiTili == 0 ? näytetytAlvProsentit_ : QString()};
        if (const std::optional<AlvMäärityksenEste> este = AlvMääritysTarkasta(määritys)) {
            ViestiruutuNäytä(este->viesti, ui::MessageButtons::Ok, ui::MessageIcon::Exclamation);
            // Focus goes to the field the check names, so the user lands on the value to be
            // corrected.
            switch (este->kenttä) {
            case AlvKenttä::Vastatilit: TietoKenttä(2).SetFocus(); break;
            case AlvKenttä::Prosentit: c(QStringLiteral("AlvProsentitCombo")).SetFocus(); break;
            case AlvKenttä::Velkatili: TietoKenttä(11).SetFocus(); break;
            case AlvKenttä::Saamistili: TietoKenttä(12).SetFocus(); break;
            }
            kunnossa = false;
        }
    }
    if (kunnossa) {
        // A row of the automatic entries is never dropped unseen.
        if (const QString puute = AutomaattiviennitPuute(AutomaattiviennitTaulukko); !puute.isEmpty()) {
            ViestiruutuNäytä(puute, ui::MessageButtons::Ok, ui::MessageIcon::Exclamation);
            c(QStringLiteral("AutomaattiviennitGrid")).SetFocus();
            kunnossa = false;
        }
    }
    if (kunnossa) {
        // Reached only when the type, the VAT definition and the automatic entries have all
        // passed, so nothing is written from a window that failed a check.
        TilinTiedotRuudustaTauluun();
        TietoKenttä(0).SetFocus();
        Tapahtumat();
    }
    // Failed checks clear kunnossa instead of returning, so every save that has begun ends here.
    // An early return above would leave the flag on and block all later saves.
    talletusKäynnissä_ = false;
    OdotaPois();
}

void TiliForm::Poista_Click()
{
    // The chain runs from the seek through balances and entries to the question, so the user is
    // asked only about an account that may be deleted.
    Odota();
    const QString tilinro = TietoKenttä(0).Text().trimmed();
    if (TiliOnko(tilinro, 1) == 0) {
        ViestiruutuNäytä(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy"), ui::MessageButtons::Ok,
                         ui::MessageIcon::Stop);
    } else if (const QStringList ei = EiTyhjätSummakentät(); !ei.isEmpty()) {
        ViestiruutuNäytä(QStringLiteral("Tilin summakentät ei tyhjiä, joten tiliä EI VOI POISTAA\r\nSummia seuraavissa kentissä:\r\n")
                             + ei.join(QStringLiteral(", ")),
                         ui::MessageButtons::Ok, ui::MessageIcon::None);
    } else if (TilinViennitLaske(tilinro).onVientejä) {
        ViestiruutuNäytä(QStringLiteral("Tilillä on vientejä, EI VOI POISTAA"), ui::MessageButtons::Ok, ui::MessageIcon::None);
    } else if (KysymysKylläEi(QStringLiteral("Poistetaanko ruudussa oleva tili ") + tilinro + u'?', 0) == -1) {
        Odota();
        // The seek of the question's answer may have been moved by other windows meanwhile.
        TiliOnko(tilinro, 1);
        Kirjaustapahtuma tapahtuma;
        // Confirmation is tried only if the row was deleted. The number field is emptied and
        // success reported only when both steps succeed; otherwise the error is shown and the
        // number stays.
        if (TauluPoista(TilitNro) && tapahtuma.vahvista()) {
            TietoKenttä(0).setText(QString());
            VIESTI(QStringLiteral("Tili ") + tilinro + QStringLiteral(" poistettu"));
        } else {
            ErrorShow(QString());
        }
    } else {
        VIESTI(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei poistettu"));
    }
    TietoKenttä(0).SetFocus();
    OdotaPois();
}

void TiliForm::Sulje_Click()
{
    Odota();
    // With changes the form goes through Unload, so that onQueryUnload can ask about them. Without
    // changes there is nothing to ask, and hiding is enough.
    if (muutettu()) {
        Unload(ui::UnloadMode::FromCode);
    } else {
        TietoKenttä(0).SetFocus();
        Hide();
    }
    Tapahtumat();
    OdotaPois();
}

void TiliForm::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    OhjeKohdeForm = nullptr;
    if (Visible() && muutettu()) {
        // Any answer but yes keeps the edit: cancel stops the unload, and clearing RuudutSuljettu
        // records that the windows were not all closed.
        if (KysymysKylläEi(QStringLiteral("Tilin ylläpitoruudussa olevaa tiliä on muutettu,\r\n"
                                          "hylätäänkö muutos (=poistutaan tallentamatta)?"),
                           0)
            != -1) {
            RuudutSuljettu = 0;
            cancel = -1;
            TietoKenttä(1).SetFocus();
            return;
        }
        UusiTili = 0;
        // Talleta is disabled before the account is fetched again, as its enabled state would
        // still mark the discarded edit as unsaved.
        c(QStringLiteral("Talleta")).setEnabled(false);
        TietoKenttä(0).SetFocus();
        TiliRuutuTilinhaku();
    } else {
        UusiTili = 0;
    }
    // When all windows are being closed, cancel is left untouched, so the unload goes through, and
    // the window place is stored while the form still exists.
    if (RuutujenSulkeminenKäynnissä != 0) {
        IkkunanPaikka(*this, IkkunanPaikkaTalleta, TiliFormIkkunapaikka);
        return;
    }
    TietoKenttä(0).SetFocus();
    // In ordinary use the unload is cancelled and the form only hidden, so it stays loaded for the
    // next showing.
    cancel = -1;
    Hide();
}

void TiliForm::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
}

void TiliForm::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    // Matches by the beginning, so any command starting with "Etsi" is handled as if F7 (key code
    // 118) had been pressed in the active control. Without an active control nothing happens.
    if (komento.startsWith(QStringLiteral("Etsi"))) {
        if (ui::Control* kohde = ActiveControl()) {
            int16_t f7 = 118;
            int16_t vaihto = 0;
            onKeyDown(*kohde, f7, vaihto);
        }
    } else if (komento == QStringLiteral("Tapahtumat")) {
        tapahtumatTulosta();
    } else if (komento == QStringLiteral("Muu tulostus")) {
        muuTulostus();
    } else if (komento == QStringLiteral("Poista automaattiviennit")) {
        automaattiviennitPoista();
    } else if (komento == QStringLiteral("Tilikartan massamuutos")) {
        IkkunaAvaa(QStringLiteral("TilikartanMassamuutos.Aloitus"));
    }
    // Cleared after every command, also one that matched no branch, so a choice is not left
    // standing.
    PopupValittu = 0;
}

void TiliForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Talleta")) {
        Talleta_Click();
    } else if (nimi == QStringLiteral("Poista")) {
        Poista_Click();
    } else if (nimi == QStringLiteral("Sulje")) {
        Sulje_Click();
    } else if (nimi == QStringLiteral("SelButton")) {
        SelButton_Click(kontrolli.Index());
    } else if (nimi == QStringLiteral("TilienMassamuutos")) {
        IkkunaAvaa(QStringLiteral("TilimuutosForm.Aloitus"));
    } else if (nimi == QStringLiteral("TilikartanMassamuutosNappi")) {
        IkkunaAvaa(QStringLiteral("TilikartanMassamuutos.Aloitus"));
    } else if (nimi == QStringLiteral("Selauslabel")) {
        // A click on the label does the same as a double click on the account number field.
        onDblClick(TietoKenttä(0));
    } else if (nimi == QStringLiteral("EtsintäLabel")) {
        etsintäLabelClick();
    } else if (nimi == QStringLiteral("AlvMääritysCombo")) {
        alvKoodiValittu();
    } else if (nimi == QStringLiteral("AlvProsentitCombo")) {
        // The guard keeps the choice made while onLoad fills the list from overwriting the default
        // counter accounts.
        if (DialogiAuki == 0) {
            AlvProsenttienOletusvastatilit();
            Kentänmuutos();
        }
    } else if (kontrolli.kind() == ui::ControlKind::OptionButton || kontrolli.kind() == ui::ControlKind::CheckBox) {
        // Option buttons and check boxes not named above have no action of their own; a click on
        // one only marks the account as changed.
        Kentänmuutos();
    }
}

TiliForm& TiliIkkuna()
{
    return ui::forms().instance<TiliForm>();
}

}  // namespace zelvo
