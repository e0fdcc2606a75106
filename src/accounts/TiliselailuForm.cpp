/*
 * Lets the user browse one account's entries, monthly changes or balance-ledger items in a grid.
 * Typing in the number field runs HaeTili, which looks the account up, writes its name and balance
 * into the labels and passes the number to TiedotTaulukkoon; that builds the query for the chosen
 * view and refreshes the grid through Data1. Mouse presses on the grid store the row and build the
 * popup command list, and PopupToimintoSuorita later runs the chosen command against that stored
 * row. The form must be visible before a query is run.
 */
#include "accounts/TiliselailuForm.h"

#include "accounts/paakirjaselaus.h"
#include "accounts/tiliselailu_kyselyt.h"
#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kyselyform.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

namespace {

using ui::ControlKind;

// One number serves as WinParamNro and as the key for both restoring the window position at load
// and storing it at unload, so all three uses must stay the same.
constexpr int16_t TiliselailuIkkunapaikka = 181;
constexpr int16_t Näppäin_Esc = 27;
constexpr int16_t Näppäin_F6 = 117;
constexpr int16_t Näppäin_F7 = 118;
constexpr int16_t Merkki_Enter = 13;
constexpr int16_t OikeaPainike = 2;

// These two texts are both the popup menu captions and the keys PopupToimintoSuorita compares
// with, so a command is recognised only while the list and the comparison share the constant. The
// list is joined with slashes, so keep that character out of them.
const QString MerkitseSuoritetuksi = QStringLiteral("Merkitse saldoreskontratapahtuma suoritetuksi");
const QString SyötäSuoritus = QStringLiteral("Syötä saldoreskontratapahtuman suoritus");
const QString Suoritettu = QStringLiteral("Kirjattu saldoreskontratapahtuma loppuunsuoritetuksi");

const QString TilienPikahaku = QStringLiteral("{Etsintä=[EiTalletaTarkastusta=\"-1\"][WhereEhto=\"Tyyppi=-1\"]}");

}  // namespace

TiliselailuForm::TiliselailuForm() : Form(TiliselailuFormNimi)
{
    WinParamNro = TiliselailuIkkunapaikka;
}

ui::Control& TiliselailuForm::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::FlexGrid& TiliselailuForm::FlexKontrolli() const
{
    return *c(QStringLiteral("FlexKontrolli")).widgetAs<grid::FlexGrid>();
}

int16_t TiliselailuForm::näkymä() const
{
    // The list position is the view number. A negative ListIndex, meaning no selection, becomes 0
    // and so the first view.
    return int16_t(qMax(0, c(QStringLiteral("TaulukkoonCombo")).ListIndex()));
}

void TiliselailuForm::build()
{
    setWidth(11000);
    setHeight(7500);
    const auto label = [this](const QString& nimi, int indeksi, const QString& teksti, int vasen, int ylä, int leveys) -> ui::Control& {
        ui::Control& l = addControl(ControlKind::Label, nimi, indeksi);
        l.setCaption(teksti);
        l.Move(vasen, ylä, leveys, 300);
        return l;
    };
    label(QStringLiteral("Label1"), ui::NoIndex, QStringLiteral("Tilin nro ja nimi:"), 120, 120, 1600);
    label(QStringLiteral("Label"), 0, QStringLiteral("Tilinro"), 120, 480, 1000);
    addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), 0).Move(1200, 450, 1400, 300);
    label(QStringLiteral("Selauslabel"), 0, QStringLiteral("S"), 2650, 480, 200);
    label(QStringLiteral("EtsintäLabel"), 0, QStringLiteral("E"), 2900, 480, 200);
    // Hidden receiver for account numbers chosen elsewhere: the linked-field registration and the
    // F7 search are given this control, and onChange copies its text to TietoKenttä.
    addControl(ControlKind::TextBox, QStringLiteral("AutoTilinro")).setVisible(false);
    label(QStringLiteral("Tilin_nimiLabel"), ui::NoIndex, QString(), 1800, 120, 5000);
    label(QStringLiteral("SaldoLabel"), ui::NoIndex, QString(), 3300, 480, 4000);
    ui::Control& näkymät = addControl(ControlKind::ComboBox, QStringLiteral("TaulukkoonCombo"));
    näkymät.Move(7400, 450, 3400, 300);
    näkymät.setVisible(false);
    // Both check boxes occupy the same place on the form. They start hidden, and onClick shows
    // index 0 for the balance-ledger view and index 1 for the entries view, so they do not
    // overlap.
    ui::Control& avoimet = addControl(ControlKind::CheckBox, QStringLiteral("LisävalintaCheck"), 0);
    avoimet.setCaption(QStringLiteral("Vain avoimet tapahtumat"));
    avoimet.Move(120, 850, 5000, 300);
    avoimet.setVisible(false);
    ui::Control& alv = addControl(ControlKind::CheckBox, QStringLiteral("LisävalintaCheck"), 1);
    alv.setCaption(QStringLiteral("Viennit, joiden alv-tieto on tilin määrityksestä poikkeava"));
    alv.Move(120, 850, 6000, 300);
    alv.setVisible(false);
    auto* taulukko = new grid::FlexGrid;
    ui::Control& ruudukko = addWidgetControl(taulukko, QStringLiteral("FlexKontrolli"));
    ruudukko.Tag = QStringLiteral("/EiFontMuutos");
    ruudukko.Move(120, 1250, 10700, 5500);
    ruudukko.setVisible(false);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 6850, 10700, 300);
}

void TiliselailuForm::onLoad()
{
    setCaption(QStringLiteral("Tiliselailu"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TiliselailuIkkunapaikka);
    FlexPerusasetukset(FlexKontrolli());
    // The grid must be bound before the first query, since TiedotTaulukkoon judges the result by
    // the grid's row count after Data1.Refresh.
    Data1.sido(&FlexKontrolli());
    ui::Control& näkymät = c(QStringLiteral("TaulukkoonCombo"));
    näkymät.Clear();
    // The order matters: näkymä() returns the position in this list, and it is compared with the
    // view constants and passed to the query builder.
    for (const QString& nimi : QStringLiteral("Viennit,Kuukausimuutokset,Saldoreskontratapahtumat").split(u','))
        näkymät.AddItem(nimi);
    näkymät.setListIndex(0);
    // Registered here with 0 and again in onUnload with 1 and otherwise identical arguments;
    // change the two calls together.
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
}

void TiliselailuForm::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TiliselailuIkkunapaikka);
}

void TiliselailuForm::Aloitus()
{
    Load();
    FormNäytä(*this);
}

void TiliselailuForm::näkymäPiiloon()
{
    c(QStringLiteral("TaulukkoonCombo")).setVisible(false);
    c(QStringLiteral("FlexKontrolli")).setVisible(false);
}

void TiliselailuForm::HaeTili()
{
    if (haussa_)
        return;
    // Changes to the number field call this method, and the lookup below is handed that same
    // field, so nested calls are dropped while one is running. Each return from here on must go
    // through valmis(), otherwise the flag stays set and later lookups do nothing.
    haussa_ = true;
    ui::Control& kenttä = c(QStringLiteral("TietoKenttä"), 0);
    ui::Control& nimi = c(QStringLiteral("Tilin_nimiLabel"));
    ui::Control& saldo = c(QStringLiteral("SaldoLabel"));
    QString tili = kenttä.Text().trimmed();
    const auto valmis = [this] { haussa_ = false; };
    // An empty number means all accounts, but only in the entries view. In the other views the
    // labels are emptied and the grid hidden, even when the form itself is not visible.
    if (tili.isEmpty() && näkymä() != NäkymäViennit) {
        nimi.setCaption(QString());
        saldo.setCaption(QString());
        näkymäPiiloon();
        return valmis();
    }
    if (OnkoFormNäkyvissä(this) == 0)
        return valmis();
    if (tili.isEmpty()) {
        saldo.setCaption(QStringLiteral("Kaikki tilit"));
        TiedotTaulukkoon(QString());
        c(QStringLiteral("TaulukkoonCombo")).setVisible(true);
        FokusAseta(&kenttä);
        return valmis();
    }
    // The lookup must come before the KenttäLue calls, which read the name, type and balances from
    // the account table's current record. A result of 0 clears the display.
    if (TiliHakukoodilla(tili, 1, &kenttä) == 0) {
        nimi.setCaption(QString());
        saldo.setCaption(QString());
        näkymäPiiloon();
        return valmis();
    }
    nimi.setCaption(tili + u' ' + KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    // Only type -1 gets a balance and a grid, the same condition that TilienPikahaku puts on the
    // search. Other types are labelled as heading accounts.
    if (KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toInt() != -1) {
        saldo.setCaption(QStringLiteral("Otsikkotili"));
        näkymäPiiloon();
        return valmis();
    }
    // Each currency in use adds its own part. With both switched on the label holds the mk
    // balance, a comma and the euro balance.
    QStringList osat;
    if (ParametriPäällä(QStringLiteral("Mk_käytössä")))
        osat << RahaTekstiksi(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_mk")).toDouble()) + QStringLiteral(" mk");
    if (ParametriPäällä(QStringLiteral("Euro_käytössä")))
        osat << RahaTekstiksi(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_euro")).toDouble()) + QStringLiteral(" euro");
    saldo.setCaption(QStringLiteral("Saldo ") + osat.join(QStringLiteral(", ")));
    TiedotTaulukkoon(tili);
    c(QStringLiteral("TaulukkoonCombo")).setVisible(true);
    FokusAseta(&kenttä);
    valmis();
}

void TiliselailuForm::TiedotTaulukkoon(const QString& tilinro)
{
    if (OnkoFormNäkyvissä(this) == 0)
        return;
    const TiliselailuKysely kysely = TiliselailuNäkymänKysely(näkymä(), tilinro,
                                                              c(QStringLiteral("LisävalintaCheck"), 1).Value() != 0,
                                                              c(QStringLiteral("LisävalintaCheck"), 0).Value() != 0);
    ViimeisinSqlKysely = kysely.sql;
    Data1.RecordSource = kysely.sql;
    Data1.Parameters = kysely.parametrit;
    grid::FlexGrid& taulukko = FlexKontrolli();
    ui::Control& ruudukko = c(QStringLiteral("FlexKontrolli"));
    // Row 0 is the header, so a count of 1 means no data and the grid is hidden; one entry gives 2
    // rows and is shown. The recordset is dereferenced only after this check.
    if (!Data1.Refresh() || taulukko.Rows() <= 1) {
        ruudukko.setVisible(false);
        return;
    }
    ruudukko.setVisible(true);
    jet::Recordset& rivit = *Data1.Recordset();
    // Subtotals come first and the column widths last, so that the widths are measured from the
    // finished rows and formatted values.
    FlexVälisummat(rivit, taulukko, QString(), QString());
    taulukko.setMergeCells(grid::FlexGrid::MergeFree);
    taulukko.setMergeCol(0, true);
    taulukko.setMergeCol(1, true);
    taulukko.applyMerge();
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(rivit, taulukko, muistio);
    for (int sarake = 1; sarake < taulukko.Cols(); ++sarake)
        taulukko.autoSizeColumn(sarake);
}

void TiliselailuForm::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TaulukkoonCombo")) {
        TiedotTaulukkoon(c(QStringLiteral("TietoKenttä"), 0).Text().trimmed());
        c(QStringLiteral("LisävalintaCheck"), 1).setVisible(näkymä() == NäkymäViennit);
        c(QStringLiteral("LisävalintaCheck"), 0).setVisible(näkymä() == NäkymäSaldoreskontra);
    } else if (nimi == QStringLiteral("LisävalintaCheck")) {
        TiedotTaulukkoon(c(QStringLiteral("TietoKenttä"), 0).Text().trimmed());
    } else if (nimi == QStringLiteral("Selauslabel")) {
        // onKeyDown takes its key arguments by reference, so they need variables. Clicking the
        // label thus follows the same path as pressing F6 in the field.
        int16_t f6 = Näppäin_F6;
        int16_t vaihto = 0;
        onKeyDown(c(QStringLiteral("TietoKenttä"), 0), f6, vaihto);
    } else if (nimi == QStringLiteral("EtsintäLabel")) {
        // Focus moves first because the F7 is sent as a keystroke and has to arrive at the number
        // field, where onKeyDown opens the search.
        FokusAseta(&c(QStringLiteral("TietoKenttä"), 0));
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    }
}

void TiliselailuForm::onDblClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("TietoKenttä"))
        onClick(c(QStringLiteral("Selauslabel"), 0));
}

void TiliselailuForm::onChange(ui::Control& control)
{
    if (control.Name() == QStringLiteral("TietoKenttä"))
        HaeTili();
    else if (control.Name() == QStringLiteral("AutoTilinro"))
        c(QStringLiteral("TietoKenttä"), 0).setText(control.Text());
}

void TiliselailuForm::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    if (control.Name() != QStringLiteral("TietoKenttä"))
        return Form::onKeyDown(control, keyCode, shift);
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
        SelausNäppäin(keyCode, *tilit);
    if (keyCode == Näppäin_F7) {
        int16_t paikka = TilitNro;
        QString haku;
        TauluEtsi(*this, keyCode, shift, paikka, haku, QStringLiteral("Tilinro"), c(QStringLiteral("AutoTilinro")),
                  QStringLiteral("Tilinro,Tilin_nimi"), nullptr, TilienPikahaku);
    } else if (keyCode == Näppäin_Esc) {
        // Only hides the window, so the form stays loaded with its contents.
        Hide();
    }
}

void TiliselailuForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    if (control.Name() == QStringLiteral("TietoKenttä")) {
        if (keyAscii == Merkki_Enter) {
            // Zeroing the code consumes Enter, and the base class handler is skipped as well.
            keyAscii = 0;
            HaeTili();
            return;
        }
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
    }
    Form::onKeyPress(control, keyAscii);
}

int16_t TiliselailuForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() == QStringLiteral("TietoKenttä")) {
        const QString tili = control.Text().trimmed();
        // This command carries the account number in its own text. It matches neither constant, so
        // PopupToimintoSuorita passes it whole to PääkirjaselausTilistä.
        if (button == OikeaPainike && !tili.isEmpty())
            PopupKomentolista += QStringLiteral("/Pääkirjaselaus tilistä ") + tili;
        return Form::onMouseDown(control, button, shift, x, y);
    }
    if (control.Name() != QStringLiteral("FlexKontrolli"))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& taulukko = FlexKontrolli();
    // Stored in members because the popup command runs later, when the mouse may be elsewhere;
    // hiirenVienti reads the row from here.
    HiirenSarake = taulukko.MouseCol();
    HiirenRivi = taulukko.MouseRow();
    if (HiirenRivi > 0)
        taulukko.setCurrentCell(HiirenRivi, qMax(1, taulukko.currentColumn()));
    PopupKomentolista.clear();
    const int tila = FlexSarakeNimellä(taulukko, QStringLiteral("Saldoreskontratila"));
    // Ledger commands are offered only on a real data row of the balance-ledger view: not on the
    // header, not on a subtotal, and not if the state column is absent.
    if (näkymä() == NäkymäSaldoreskontra && tila > 0 && HiirenRivi > 0 && !taulukko.isSubtotalRow(HiirenRivi)) {
        const int lajiSarake = FlexSarakeNimellä(taulukko, QStringLiteral("Saldoreskontratyyppi"));
        const int laji = lajiSarake > 0 ? taulukko.cellValue(HiirenRivi, lajiSarake).toInt() : 0;
        const int arvo = taulukko.cellValue(HiirenRivi, tila).toInt();
        // For type 1 or 2, state 1 offers both commands and state 2 only the payment. Other states
        // or types add nothing.
        if (laji == 1 || laji == 2) {
            if (arvo == 1)
                PopupKomentolista += u'/' + MerkitseSuoritetuksi;
            if (arvo == 1 || arvo == 2)
                PopupKomentolista += u'/' + SyötäSuoritus;
        }
    }
    // Every command was added with a slash in front, so "/A/B" becomes "A/B".
    if (PopupKomentolista.startsWith(u'/'))
        PopupKomentolista.remove(0, 1);
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, Data1.Recordset(), taulukko, HiirenSarake);
}

// Returns the entry id on the row last pressed, or 0 if there is none. The upper bound matters
// because the grid may have been refilled with fewer rows since the press.
qint64 TiliselailuForm::hiirenVienti() const
{
    const grid::FlexGrid& taulukko = FlexKontrolli();
    const int sarake = FlexSarakeNimellä(taulukko, QStringLiteral("Yksilöinti"));
    if (sarake <= 0 || HiirenRivi <= 0 || HiirenRivi >= taulukko.Rows())
        return 0;
    return taulukko.cellValue(HiirenRivi, sarake).toLongLong();
}

void TiliselailuForm::merkitseSuoritetuksi()
{
    if (SaldoreskontraMerkitseSuoritetuksi(hiirenVienti())) {
        HuomautusNäytä(this, Suoritettu);
        Data1.Refresh();
    }
}

void TiliselailuForm::syötäSuoritus()
{
    const qint64 vienti = hiirenVienti();
    const std::optional<SaldoreskontraLasku> lasku = SaldoreskontraLaskuLue(vienti);
    if (!lasku)
        return;
    // The entry's own currency decides which amount is used and which unit the question names.
    const Currency määrä = lasku->euroina ? lasku->vientiEuro : lasku->vientiMk;
    KysymysTeksti = QStringLiteral("Kuinka paljon tapahtumasta on suoritettu (")
                    + (lasku->euroina ? QStringLiteral("euro") : QStringLiteral("mk")) + QStringLiteral("-summa):");
    // The suggested payment is the entry amount with its sign reversed: an entry of -250 suggests
    // 250. These shared question variables must be set before KysymysruutuNäytä, which leaves its
    // result in KysymysPeruttu and KysymysVastaus.
    KysymysOletus = SummaTekstiPerusmuotoon(LukuTekstinä(-määrä));
    KenttäTyyppi = 1;
    KenttäPituus = 15;
    KysymysruutuNäytä();
    if (KysymysPeruttu != 0)
        return;
    // An answer that cannot be converted to Currency counts as zero and is still passed on for
    // booking.
    const Currency suoritettu = Currency::fromDouble(LukuTekstistä(KysymysVastaus)).value_or(Currency());
    // No value means nothing more is done. State -1 also shows the fully paid notice, while any
    // other state just refreshes the grid.
    const std::optional<int16_t> tila = SaldoreskontraSuoritusKirjaa(vienti, suoritettu);
    if (!tila)
        return;
    if (*tila == -1)
        HuomautusNäytä(this, Suoritettu);
    Data1.Refresh();
}

void TiliselailuForm::PopupToimintoSuorita()
{
    Odota();
    // The command is copied and the shared variable cleared before anything runs, so a question or
    // notice opened by the action does not find the old command still there.
    const QString komento = PopupKomento;
    PopupKomento.clear();
    if (komento == MerkitseSuoritetuksi)
        merkitseSuoritetuksi();
    else if (komento == SyötäSuoritus)
        syötäSuoritus();
    else
        PääkirjaselausTilistä(komento);
    PopupValittu = 0;
    OdotaPois();
}

TiliselailuForm& TiliselailuIkkuna()
{
    return ui::forms().instance<TiliselailuForm>();
}

}  // namespace zelvo
