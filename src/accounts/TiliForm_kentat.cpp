// Field editing of the account window: focus, keys, changes and leaving of the fields, reaching an
// account by its number, browsing, lookups and the numbers that arrive from other windows.

#include "accounts/TiliForm.h"

#include "accounts/tilinsaldot.h"

#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/raha.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "forms/sidonta.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;
constexpr int16_t Esc = 27;

// The answer -1 drops the change; with another answer the user stays on the account.
const QString MuutettuKysymys = QStringLiteral("Ruudussa olevaa tiliä on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?");

// The fields that hold account numbers: the account's own number, the counter accounts and the two
// extra VAT accounts. Browsing keys work in these, and F7 searches them by name.
bool OnTilikenttä(int indeksi)
{
    return indeksi == 0 || indeksi == 2 || indeksi == 11 || indeksi == 12;
}

}  // namespace

QString TilienEtsintäpyyntö()
{
    return QStringLiteral("{Etsintä=[EiTalletaTarkastusta=\"-1\"][WhereEhto=\"Tyyppi=-1\"]}");
}

// Clears only fields 0 to 6 and the two dates. The VAT choice, options, check boxes, grid and
// balances keep their values, so tyhjäUusiTili sets those itself.
void TiliForm::RuutuTyhjenna()
{
    for (int i = 0; i <= 6; ++i)
        TietoKenttä(i).setText(QString());
    c(QStringLiteral("Luontipvm")).setCaption(QString());
    c(QStringLiteral("Muutospvm")).setCaption(QString());
}

void TiliForm::tyhjäUusiTili(const QString& tilinro)
{
    // While DialogiAuki is set, the change and leave handlers return at once, so filling the
    // screen starts no recalculation, default counter accounts or new lookup.
    DialogiAuki = 1;
    UusiTili = -1;
    RuutuTyhjenna();
    TietoKenttä(0).setText(tilinro);
    TietoKenttä(1).setText(QStringLiteral("Uusi tili"));
    c(QStringLiteral("Tyyppi"), 0).setValue(-1);
    // The code choice comes before the percentages and counter accounts are emptied, because
    // choosing a code also sets the state of those fields.
    alvKoodiNäytä(0);
    c(QStringLiteral("AlvProsentitCombo")).setText(QString());
    TietoKenttä(2).setText(QString());
    for (int i = 0; i <= 8; ++i)
        c(QStringLiteral("TiliCheckBox"), i).setValue(i == 0 ? 1 : 0);
    for (const char* optiot : {"Saldoreskontratili", "TaseErittelymääritys", "DebetHuomautusteksti", "KreditHuomautusteksti"})
        c(QString::fromUtf8(optiot), 0).setValue(-1);
    for (int i = 0; i <= 18; ++i)
        c(QStringLiteral("TunnuslukuCheck"), i).setValue(0);
    // One empty row of three cells, so that the grid starts with a line to type on.
    AutomaattiviennitTaulukko.assign(1, std::vector<QString>(3));
    AutomaattiviennitGrid().ReBind();
    for (int i = 13; i <= 18; ++i)
        TietoKenttä(i).setText(RahaTekstiksi(0));
    // The zeros just written are the new account's own balances, not left over from the account
    // shown before.
    saldotTältäTililtä_ = true;
    // An untouched new account is not a change: the user can still move on without a question, and
    // there is nothing to delete.
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(false);
    DialogiAuki = 0;
}

// Shows the account whose number is in field 0. A number found in Tilit is loaded; an unknown one
// opens an empty new account with that number. An empty field counts as account 1, after a
// message.
void TiliForm::TiliRuutuTilinhaku()
{
    Odota();
    QString tilinro = TietoKenttä(0).Text().trimmed();
    if (tilinro.isEmpty()) {
        VIESTI(QStringLiteral("Pienin tilinumero on 1"));
        tilinro = QStringLiteral("1");
    }
    // Only an account the user moved to is offered to the linked fields of other windows.
    const bool toinenTili = tilinro != näytettyTilinro_;
    if (TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), tilinro) == 0) {
        UusiTili = 0;
        TilinTiedotRuutuun(toinenTili);
    } else {
        tyhjäUusiTili(tilinro);
    }
    OdotaPois();
}

// Browses the chart: 0 goes to the first account, 1 to the previous, 2 to the next and other
// values to the last. The browse keys of the number field come here too.
void TiliForm::SelButton_Click(int indeksi)
{
    c(QStringLiteral("Poista")).setEnabled(false);
    if (muutettu() && KysymysKylläEi(MuutettuKysymys, 0) != -1) {
        // The focus goes to the name and not to the number, because entering the number field with
        // a changed record would ask the same question again.
        TietoKenttä(1).SetFocus();
        return;
    }
    c(QStringLiteral("Talleta")).setEnabled(false);
    // Name lookups may have left the shared slot on another account; previous and next must start
    // from the one on the screen.
    LueMuokattavaTiliMuistiin();
    UusiTili = 0;
    HuomautusPoistaViiveellä(this, 1);
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    if (!tilit)
        return;
    // Accounts go in the order of their sort key; accounts of one key in the order of their number.
    const QString entinen = tilit->index();
    // The row is remembered over the index change and set again after it, so that the move starts
    // from the same account in the new order.
    const std::optional<qint64> paikka = tilit->hasCurrentRecord() ? tilit->bookmark() : std::nullopt;
    tilit->setIndex(QStringLiteral("Tilinrolajittelu"));
    if (paikka)
        tilit->setBookmark(*paikka);
    QString huomautus;
    switch (indeksi) {
    case 0:
        tilit->moveFirst();
        huomautus = QStringLiteral("Ensimmäinen tili");
        break;
    case 1:
        // Stepping back from the first account runs off the start, so the row is set to the first
        // again and the notice tells why nothing moved. Without a current row the browse also
        // starts from the first.
        if (!paikka || !tilit->movePrevious() || tilit->bof()) {
            tilit->moveFirst();
            huomautus = QStringLiteral("Ensimmäinen tili");
        }
        break;
    case 2:
        if (!paikka || !tilit->moveNext() || tilit->eof()) {
            tilit->moveLast();
            huomautus = QStringLiteral("Viimeinen tili");
        }
        break;
    default:
        tilit->moveLast();
        huomautus = QStringLiteral("Viimeinen tili");
        break;
    }
    // The slot is shared, so the former index is put back for its other users. The account reached
    // is carried over by its bookmark.
    const std::optional<qint64> uusi = tilit->hasCurrentRecord() ? tilit->bookmark() : std::nullopt;
    tilit->setIndex(entinen);
    if (uusi)
        tilit->setBookmark(*uusi);
    if (!huomautus.isEmpty())
        HuomautusNäytä(this, huomautus);
    // Called with its default, so an account reached by browsing is offered to the linked fields
    // of other windows.
    TilinTiedotRuutuun();
    FokusAseta(&TietoKenttä(0));
}

// Picks the name of fields 0 to 2 from the list separated by slashes; later fields get an empty
// name. The command list is rebuilt only for a stored, unchanged account, so during an edit the
// earlier list stays.
void TiliForm::KäsiteltäväKenttäNimi(int indeksi)
{
    KäsiteltäväKenttä = indeksi <= 2 ? KäsiteltävätKentät.section(u'/', indeksi, indeksi) : QString();
    if (UusiTili != 0 || muutettu())
        return;
    PopupKomentolista = QStringLiteral("Etsi ") + KäsiteltäväKenttä + QStringLiteral("/Tapahtumat/Muu tulostus")
                        + QStringLiteral("/Tilikartan massamuutos");
    // The recently handled accounts become a submenu with items separated by a bar. A slash
    // separates commands in the list, so one inside a name is turned into a comma: "A/B" is shown
    // as "A,B".
    QString viimeiset;
    for (int i = 0; i < 11; ++i)
        if (!ViimeisetTilit[i].isEmpty())
            viimeiset += ViimeisetTilit[i] + u' ' + ViimeisetTilitNimet[i] + u'|';
    if (!viimeiset.isEmpty())
        PopupKomentolista += QStringLiteral("/Alavalikko:Käsitellyt tilit:") + viimeiset.replace(u'/', u',');
}

void TiliForm::kenttäänTulo(int indeksi)
{
    // Brings forward the tab that holds the field, so that focus set by program is visible too.
    // Fields not listed here leave the tab as it is.
    if (indeksi >= 3 && indeksi <= 6)
        SSTab1().setTab(2);
    else if (indeksi >= 7 && indeksi <= 10)
        SSTab1().setTab(3);
    else if (indeksi == 2 || (indeksi >= 11 && indeksi <= 15))
        SSTab1().setTab(0);
    KäsiteltäväKenttäNimi(indeksi);
    // Entering the number field means moving to another account, so a changed record must be
    // settled first. If the user drops the change, Talleta is disabled and the leave handler is
    // called directly to load the stored account again; otherwise the focus goes to the name.
    if (indeksi == 0) {
        c(QStringLiteral("Poista")).setEnabled(false);
        if (muutettu()) {
            if (KysymysKylläEi(MuutettuKysymys, 0) == -1) {
                c(QStringLiteral("Talleta")).setEnabled(false);
                kentästäPoistuminen(0);
            } else {
                TietoKenttä(1).SetFocus();
            }
            return;
        }
        UusiTili = 0;
    }
    // A number arriving from a lookup goes to the field the user was in if that field takes
    // counter or VAT accounts; from the other fields it changes the account shown.
    HakuKohde = (indeksi == 2 || indeksi == 11 || indeksi == 12) ? indeksi : 0;
    if (indeksi >= 13 && indeksi <= 18) {
        // The balance is rewritten in a form suited to editing. That is no change by the user, so
        // the record is not marked and the other balances are not recalculated.
        KenttäMuutosEsto = -1;
        TietoKenttä(indeksi).setText(SummaMuokattavaksi(TietoKenttä(indeksi).Text()));
        KenttäMuutosEsto = 0;
    }
    KenttäänTulo();
}

// Describes the field in the shared key variables, which must be set before Form::onKeyPress
// handles the character. Esc is handled after that call.
void TiliForm::kenttäNäppäinPainettu(int indeksi, int16_t& merkki)
{
    KenttäTyyppi = 0;
    NäppäinKoodi = merkki;
    KenttäPituus = 0;
    switch (indeksi) {
    case 0:
    case 11:
    case 12:
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
        break;
    // The field takes several counter accounts separated by commas, so the comma is allowed
    // besides digits and minus.
    case 2:
        KenttäSallitutMerkit = NumerotMiinus + u',';
        KenttäPituus = 20;
        break;
    case 5:
        KenttäPituus = 9999;
        break;
    case 6:
        KenttäSallitutMerkit = NumerotMiinus + u',';
        KenttäPituus = 30;
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        KenttäPituus = 6;
        break;
    case 13:
    case 15:
    case 16:
    case 18:
        KenttäTyyppi = KenttäLuku;
        KenttäPituus = 15;
        break;
    case 19:
        KenttäPituus = 6;
        KenttäIsotKirjaimet = 1;
        break;
    case 14:
    case 17:
        break;
    default:
        KenttäPituus = 100;
        break;
    }
    Form::onKeyPress(TietoKenttä(indeksi), merkki);
    if (merkki != Esc)
        return;
    merkki = 0;
    // Esc in the number field closes the window; in the other fields it drops the edit and returns
    // to the number.
    if (indeksi == 0) {
        Sulje_Click();
        return;
    }
    if (muutettu()
        && KysymysKylläEi(QStringLiteral("Tilin tietoja on muutettu,\r\nhylätäänkö muutos (=poistutaan tallentamatta)?"), 0)
               != -1)
        return;
    // Talleta is disabled before the focus moves. Otherwise entering the number field would ask
    // about the same change a second time, and the leave handler would not load the stored
    // account.
    c(QStringLiteral("Talleta")).setEnabled(false);
    TietoKenttä(0).SetFocus();
    kentästäPoistuminen(0);
}

void TiliForm::kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t& vaihto)
{
    if (OnTilikenttä(indeksi)) {
        if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
            SelausNäppäin(näppäin, *tilit);
        if (indeksi == 0) {
            // A negative direction means the key does not browse; the others are passed on as
            // button indexes. A browse key ends here and does not reach Form::onKeyDown.
            const int16_t suunta = SelausSuunta(0, näppäin, vaihto);
            if (suunta >= 0) {
                SelButton_Click(suunta);
                KenttäänTulo();
                return;
            }
        }
    }
    if (näppäin == F7) {
        int16_t paikka = TilitNro;
        ui::Control& paluu = c(QStringLiteral("AutoTilinro"));
        // During an edit only the counter and VAT account fields can search, since the pick just
        // fills the field. Elsewhere it would replace the account being edited.
        if (muutettu()) {
            if (indeksi == 2 || indeksi == 11 || indeksi == 12) {
                QString tyhjä;
                TauluEtsi(*this, näppäin, vaihto, paikka, tyhjä, QStringLiteral("Tilinro"), paluu,
                          QStringLiteral("Tilin_nimi"), nullptr, TilienEtsintäpyyntö());
            }
        } else {
            KäsiteltäväKenttäNimi(indeksi);
            QString kenttä = KäsiteltäväKenttä;
            // Account number fields and fields without a name of their own are searched by account
            // name.
            if (kenttä.isEmpty() || kenttä.compare(QStringLiteral("tilinro"), Qt::CaseInsensitive) == 0 || OnTilikenttä(indeksi))
                kenttä = QStringLiteral("Tilin_nimi");
            // This search gets the text kept in edellinenHaku_, while the counter account searches
            // start from an empty one. After a successful search from the number field the account
            // is loaded at once, without waiting for the focus to leave.
            if (TauluEtsi(*this, näppäin, vaihto, paikka, edellinenHaku_, QStringLiteral("Tilinro"), paluu, kenttä, nullptr,
                          TilienEtsintäpyyntö())
                    != 0
                && indeksi == 0)
                kentästäPoistuminen(0);
        }
    }
    Form::onKeyDown(TietoKenttä(indeksi), näppäin, vaihto);
}

// The flag stops nested runs: a typed balance rewrites three other balance fields, and their
// change events would otherwise calculate back over what the user is typing.
void TiliForm::kenttäMuuttui(int indeksi)
{
    if (muutosKäsittelyssä_ || DialogiAuki != 0)
        return;
    muutosKäsittelyssä_ = true;
    MerkkimääräNäytä(*this, TietoKenttä(indeksi));
    // A new number is a move to another account and not an edit of this one, so field 0 does not
    // mark the record changed.
    if (KenttäMuutosEsto == 0 && indeksi != 0)
        Kentänmuutos();
    // The account names follow program changes too, but the balances are recalculated only from
    // what the user types.
    if (indeksi == 2)
        Alv_vastatilien_nimet();
    else if (indeksi == 11 || indeksi == 12)
        Alv_yhteisöhankintatilienNimet(indeksi);
    else if (KenttäMuutosEsto == 0 && (indeksi == 13 || indeksi == 15 || indeksi == 16 || indeksi == 18))
        saldokenttäMuuttui(indeksi);
    muutosKäsittelyssä_ = false;
}

// Keeps the opening and year balances in step in both currencies. Fields 13 to 15 are marks and 16
// to 18 euros, each as opening, entries and year. Typing in 16 rewrites 13, 15 and 18; the entries
// in 14 and 17 are only read.
void TiliForm::saldokenttäMuuttui(int indeksi)
{
    Tilinsaldot s;
    // A typed balance as the user meant it; one that cannot be read counts as 0 until it is mended.
    const auto luku = [this](int i) { return SummaSyötteestä(TietoKenttä(i).Text()).summa.value_or(Currency()).toDouble(); };
    s.alkuMk = luku(13);
    s.viennitMk = luku(14);
    s.vuosiMk = luku(15);
    s.alkuEuro = luku(16);
    s.viennitEuro = luku(17);
    s.vuosiEuro = luku(18);
    const bool markat = indeksi <= 15;
    if (indeksi == 13 || indeksi == 16)
        AlkusaldoMuutettu(s, markat, markat ? s.alkuMk : s.alkuEuro, EuroKurssi);
    else
        VuosisaldoMuutettu(s, markat, markat ? s.vuosiMk : s.vuosiEuro, EuroKurssi);
    const std::pair<int, double> muut[] = {{13, s.alkuMk}, {15, s.vuosiMk}, {16, s.alkuEuro}, {18, s.vuosiEuro}};
    // The field being typed in is skipped, so that its text is not reformatted under the user.
    for (const auto& [i, arvo] : muut)
        if (i != indeksi)
            TietoKenttä(i).setText(SummaTekstiksiTarkkuudella(arvo, 0));
}

// Also called directly with 0 to load the account in the number field, so that field is handled
// even when the window is not active. The others are skipped then, and HakuKohde keeps its value 2
// while another window is active.
void TiliForm::kentästäPoistuminen(int indeksi)
{
    if (DialogiAuki != 0 || (indeksi != 0 && OnkoAktiivinenForm(*this) == 0))
        return;
    // Texts rewritten below, including those of a loaded account, must not mark the record
    // changed.
    KenttäMuutosEsto = -1;
    if (indeksi == 0) {
        // With an unsaved change the typed number is not looked up, so the edit on the screen is
        // not overwritten.
        if (!muutettu() && OnkoPeruutusKontrolli() == 0)
            TiliRuutuTilinhaku();
    } else if (indeksi == 2) {
        HakuKohde = 0;
    } else if (indeksi >= 13 && indeksi <= 18) {
        // A balance that cannot be read as typed stays as it is, with the reason on the notice line.
        const Summasyöte syöte = SummaSyötteestä(TietoKenttä(indeksi).Text());
        if (syöte.summa)
            TietoKenttä(indeksi).setText(RahaTekstiksi(syöte.summa->toDouble()));
        else
            HuomautusNäytä(this, syöte.virhe);
    }
    KenttäMuutosEsto = 0;
}

// Receives an account number put in AutoTilinro by a lookup and passes it on according to
// HakuKohde. Numbers are ignored while the window is hidden, being filled or already handling one.
void TiliForm::autoTilinroMuuttui()
{
    if (DialogiAuki != 0 || AutomaattiPäivitysKäynnissä != 0 || !Visible() || autoTilinroKäsittelyssä_)
        return;
    autoTilinroKäsittelyssä_ = true;
    const QString tilinro = c(QStringLiteral("AutoTilinro")).Text();
    // TiliOnko must run first: it leaves the found account current, and the type is read from that
    // row. Only posting accounts can be used as counter, VAT or entry accounts, but an account of
    // another type may be shown.
    if (TiliOnko(tilinro, 1) != 0 && (KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toInt() == -1 || HakuKohde == 0)) {
        switch (HakuKohde) {
        case 0:
            // No question is asked here: with a change pending the arriving number is refused with
            // a notice.
            if (muutettu()) {
                HuomautusNäytä(this, QStringLiteral("Tilin muutos kesken, tilinroa ei voi vaihtaa"));
            } else {
                TietoKenttä(0).setText(tilinro);
                // Setting the text alone loads nothing, so the leave handler is run to fetch the
                // account.
                kentästäPoistuminen(0);
            }
            break;
        case 2:
        case 11:
        case 12:
            TietoKenttä(HakuKohde).setText(tilinro);
            break;
        case 99: {
            grid::DataGrid& ruudukko = AutomaattiviennitGrid();
            const int rivi = ruudukko.row();
            // The number is taken only in the account column. A row index equal to the table size
            // is the empty last line: with two rows stored, index 2 adds a third.
            if (ruudukko.col() == 0 && rivi >= 0 && rivi <= int(AutomaattiviennitTaulukko.size())) {
                if (rivi == int(AutomaattiviennitTaulukko.size()))
                    AutomaattiviennitTaulukko.emplace_back();  // into the add-new row
                AutomaattiviennitTaulukko[rivi].resize(3);
                AutomaattiviennitTaulukko[rivi][0] = tilinro;
                AutomaattiviennitTaulukko[rivi][1] =
                    TilinNimiSoluun(QStringLiteral("TilinNimi"), {tilinro}).toString();
                ruudukko.ReBind();
                Kentänmuutos();
            }
            break;
        }
        default:
            break;
        }
    }
    autoTilinroKäsittelyssä_ = false;
}

void TiliForm::etsintäLabelClick()
{
    if (muutettu()) {
        ui::uiServices().beep();
        return;
    }
    // The focus goes first, because the sent F7 is handled by the control that has it when the key
    // arrives.
    TietoKenttä(0).SetFocus();
    NäppäimetLähetä(QStringLiteral("{F7}"), 0);
}

// The text fields have their own handler, which makes the common KenttäänTulo call itself. The
// grid brings its tab forward and directs arriving account numbers to itself.
void TiliForm::onGotFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        kenttäänTulo(kontrolli.Index());
        return;
    }
    if (nimi == QStringLiteral("AutomaattiviennitGrid")) {
        SSTab1().setTab(1);
        HakuKohde = 99;
    }
    Form::onGotFocus(kontrolli);
}

void TiliForm::onLostFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("TietoKenttä"))
        kentästäPoistuminen(kontrolli.Index());
    Form::onLostFocus(kontrolli);
}

// The text field handler calls Form::onKeyPress itself, so it must not be called again here. The
// grid handler only prepares the key, and a zeroed character means that it is already used.
void TiliForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        kenttäNäppäinPainettu(kontrolli.Index(), merkki);
        return;
    }
    if (nimi == QStringLiteral("AutomaattiviennitGrid")) {
        gridNäppäinPainettu(merkki);
        if (merkki == 0)
            return;
    } else if (nimi == QStringLiteral("AlvProsentitCombo")) {
        // "." passes as well, so that a rate such as 25.5 can be typed; "," separates the rates.
        KenttäSallitutMerkit = NumerotMiinus + QStringLiteral(",.");
        KenttäPituus = 20;
    } else if (nimi == QStringLiteral("SelButton")) {
        KenttäTyyppi = 0;
        NäppäinKoodi = merkki;
        KenttäPituus = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

namespace {

// The help texts of the window: its own, the number and name fields, the VAT definition.
constexpr int16_t TiliruudunOhje = 1020;
constexpr int16_t TilinumeronOhje = 1021;
constexpr int16_t TilinNimenOhje = 1022;
constexpr int16_t AlvVastatilienOhje = 1023;
constexpr int16_t AlvMäärityksenOhje = 1024;
constexpr int16_t AlvProsenttienOhje = 1025;

}  // namespace

int16_t TiliForm::IkkunanOhjenumero() const { return TiliruudunOhje; }

// Returns 0 for a null control and for controls without a help text of their own.
int16_t TiliForm::KentänOhjenumero(const ui::Control* kontrolli) const
{
    if (!kontrolli)
        return 0;
    const QString& nimi = kontrolli->Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        switch (kontrolli->Index()) {
        case 0: return TilinumeronOhje;
        case 1: return TilinNimenOhje;
        case 2: return AlvVastatilienOhje;
        default: return 0;
        }
    }
    if (nimi == QStringLiteral("AlvMääritysCombo"))
        return AlvMäärityksenOhje;
    if (nimi == QStringLiteral("AlvProsentitCombo"))
        return AlvProsenttienOhje;
    return 0;
}

void TiliForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    // Plain F1 is taken before the field and grid handlers and zeroed, so that it works the same
    // everywhere and is not handled twice.
    if (näppäin == 112 && vaihto == 0) {  // F1
        näppäin = 0;
        KentänOhjeNäytä(*this, &kontrolli);
        return;
    }
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        kenttäNäppäinAlas(kontrolli.Index(), näppäin, vaihto);
        return;
    }
    if (nimi == QStringLiteral("AutomaattiviennitGrid")) {
        gridNäppäinAlas(näppäin, vaihto);
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void TiliForm::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        kenttäMuuttui(kontrolli.Index());
    } else if (nimi == QStringLiteral("AutoTilinro")) {
        // Ignored while the screen is filled: otherwise the default counter accounts would replace
        // those stored for the account.
        autoTilinroMuuttui();
    } else if (nimi == QStringLiteral("AlvProsentitCombo") && DialogiAuki == 0) {
        AlvProsenttienOletusvastatilit();
        Kentänmuutos();
    }
}

void TiliForm::onDblClick(ui::Control& kontrolli)
{
    const bool tilikenttä = kontrolli.Name() == QStringLiteral("TietoKenttä") && (kontrolli.Index() == 0 || kontrolli.Index() == 2);
    if (!tilikenttä && kontrolli.Name() != QStringLiteral("AutomaattiviennitGrid"))
        return;
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro)) {
        // A double click on an account field or the grid acts as F6.
        int16_t näppäin = F6;
        SelausNäppäin(näppäin, *tilit);
    }
}

// The command list is set before the form handles the click, so that a menu opened by it has the
// commands of the control under the mouse.
int16_t TiliForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() == QStringLiteral("TietoKenttä")) {
        KäsiteltäväKenttäNimi(kontrolli.Index());
    } else if (kontrolli.Name() == QStringLiteral("AutomaattiviennitGrid")) {
        FokusAseta(&kontrolli);
        // The focus change is carried through before the list is set, so that handlers run by it
        // cannot replace the grid's command.
        ui::uiServices().processEvents();
        PopupKomentolista = QStringLiteral("Poista automaattiviennit");
    } else if (kontrolli.Name() == QStringLiteral("SSTab1")) {
        KäsiteltäväKenttäNimi(0);
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
