// The edit panel's fields while the user corrects an entry: codes looked up with their names,
// marks and euros kept in step, the account and the balance-ledger kind checked, the key filters,
// the hidden look-up boxes, the criteria boxes and the buttons.

#include "journal/PaivakirjanSelaus.h"

#include "accounts/TilienValinta.h"
#include "accounts/alvprosenttilista.h"
#include "session/sovellustoiminto_taulut.h"
#include "session/tilihaut.h"
#include "bank/TITO.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/pvmkentat.h"
#include "core/raha.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/fonttivalinta.h"
#include "forms/formikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "journal/flexformi.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"
#include "vouchers/kenttamuunnokset.h"
#include "vouchers/vientikenttanappaily.h"

#include <QScrollArea>
#include <QTextEdit>

namespace zelvo {

namespace {

// Routes the form's control events by control name and array index to handlers for the numbered
// entry fields. A typed change goes through kenttäMuuttui, which refreshes the dependent controls
// and then asks whether the entry can be saved; leaving a field goes through
// kenttäMenettiFokuksen, which tidies what was typed. Search results join the same path, arriving
// as a change in a box named in Koodikentät. The handlers share KenttääKäsitellään, -1 while code
// rather than the user rewrites a field, and muutosKäsittelyssä_, which stops nested changes. Both
// must be put back before a handler ends, or later typing is not fully handled.
constexpr int16_t Enter = 13;
constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;
// Red sits in the lowest byte, so 0x0000FF is pure red and the 0xC0C0FF used for the VAT list is a
// light red.
constexpr ui::RgbColour Punainen = 0x0000FF;
constexpr ui::RgbColour Musta = 0x000000;
constexpr ui::RgbColour Valkoinen = 0xFFFFFF;

// A code field's table: slot, key field, name field and the hidden box a search result comes to.
struct Koodikenttä {
    // Index of the field in the Syöttökenttä control array, not a position in this table.
    int indeksi;
    // Held as an address, so the slot number is read when the field is used and not when this
    // table is built.
    int16_t* paikka;
    const char16_t* avain;
    const char16_t* nimi;
    const char16_t* paluu;
    bool selattava;  // a double-click opens the table's browse window
};

// A new row is enough for the keys and for the search result to find its field. Showing the name
// also needs a case in kenttäMuuttui and, for a field with its own label, one in NimiLabel.
const Koodikenttä Koodikentät[] = {
    {2, &TilitNro, u"Tilinro", u"Tilin_nimi", u"AutoTilinro", true},
    {5, &TositelajiNro, u"Tositelaji", u"Tositelajin_nimi", u"AutoTositelaji", true},
    {7, &KustannuspaikkaNro, u"Kustannuspaikka", u"Kustannuspaikan_nimi", u"AutoKustannuspaikka", true},
    {8, &LaskentakohdeNro, u"Laskentakohde", u"Laskentakohteen_nimi", u"AutoLaskentakohde", true},
    {9, &ProjektiNro, u"Projekti", u"Projektin_nimi", u"AutoProjekti", true},
    {10, &TyökohdeNro, u"Työkohde", u"Työkohteen_nimi", u"AutoTyökohde", false},
    {11, &TyölajiNro, u"Työlaji", u"Työlajin_nimi", u"AutoTyölaji", false},
    {12, &SaldoreskontraNro, u"Asnro", u"Yritys", u"AutoSaldoreskontra", true},
};

// Gives null for fields without a table, such as the date (1) and the amounts (3 and 14), so key
// and browse handlers must test the result. kenttäMuuttui uses it untested because its cases name
// only indexes found in Koodikentät.
const Koodikenttä* Koodi(int indeksi)
{
    for (const Koodikenttä& k : Koodikentät)
        if (k.indeksi == indeksi)
            return &k;
    return nullptr;
}

// The name label of a code field; the notice line for the work object and the work type.
const char16_t* NimiLabel(int indeksi)
{
    switch (indeksi) {
    case 5: return u"TositelajinNimiLabel";
    case 7: return u"KustannuspaikanNimiLabel";
    case 8: return u"LaskentakohteenNimiLabel";
    case 9: return u"ProjektinNimiLabel";
    case 12: return u"SaldoreskontraAsiakasLabel";
    default: return nullptr;
    }
}

// A typed amount as the user meant it; one that cannot be read counts as 0 until it is mended.
Currency Raha(const QString& teksti)
{
    return SummaSyötteestä(teksti).summa.value_or(Currency());
}

QString Rahana(Currency summa)
{
    return SummaTekstiksiMuodolla(summa.toDouble(), RahaMuoto).trimmed();
}

// The typed account through a number, as the accounts table keys it: "0100" seeks "100".
QString Tilinumerona(const QString& teksti)
{
    return LukuTekstinä(LukuTekstistä(teksti));
}

// Compares the control's name, not its class, and ignores case. Members of a control array share
// one name, so handlers tell them apart by Index.
bool onTyyppiä(ui::Control& c, const char16_t* nimi)
{
    return c.Name().compare(QString::fromUtf16(nimi), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Handles the hidden boxes first and returns, so a box whose name begins with Auto never reaches
// the branches for visible controls.
void PäiväkirjanSelaus::onChange(ui::Control& control)
{
    if (control.Name().startsWith(QStringLiteral("Auto"), Qt::CaseInsensitive)) {
        // Changes made by an automatic update, or while the form is not visible, are not search
        // results and must not overwrite the entry fields.
        if (AutomaattiPäivitysKäynnissä != 0 || !Visible())
            return;
        for (const Koodikenttä& k : Koodikentät) {
            if (!onTyyppiä(control, k.paluu))
                continue;
            Syöttökenttä(k.indeksi).setText(control.Text());
            // After a search the focus may never have been in the field, so the account goes
            // through the check made on leaving it, which ends in tiliTarkasta. The fields in the
            // other branch only need their names refreshed.
            if (k.indeksi == 2 || k.indeksi == 5)
                kenttäMenettiFokuksen(k.indeksi);
            else
                kenttäMuuttui(k.indeksi);
        }
        return;
    }
    if (onSyöttökenttä(control)) {
        kenttäMuuttui(control.Index());
    } else if (onTyyppiä(control, u"TietoKenttä")) {
        kontrolli(u"SuoritaValinta").setEnabled(true);
    } else if (onTyyppiä(control, u"TXTextControl")) {
        if (KenttääKäsitellään == 0)
            TarkastaVoidaankoTallentaa();
    }
}

// Brings everything that depends on one field up to date after its text changes. With
// KenttääKäsitellään at 0 the user is typing, and amounts are converted and saving is checked; at
// -1 a handler is only reformatting, and both are skipped. Names are looked up in either case.
void PäiväkirjanSelaus::kenttäMuuttui(int indeksi)
{
    if (VäriVaihtoKäynnissä == -1 || muutosKäsittelyssä_)
        return;
    // Writing euros from marks changes field 14, whose own handling would write the marks back
    // over what is being typed. While this is set, such a nested call returns at once. The cases
    // therefore leave by break, so that the flag is cleared at the end.
    muutosKäsittelyssä_ = true;
    bool tarkasta = KenttääKäsitellään == 0;
    switch (indeksi) {
    case 2:
        // An account that is not found ends the handling: nothing can be saved.
        if (!tiliMuuttui())
            tarkasta = false;
        break;
    case 3:
        if (KenttääKäsitellään == 0) {
            // Each amount is computed from the other, and only the field being typed in is left
            // alone. With a rate of 5.94573, typing 100 in field 14 puts about 594.57 marks in
            // field 3. Unreadable text counts as 0 here, so the other field follows it to zero
            // until the text is mended.
            Syöttökenttä(14).setText(Rahana(MarkatEuroiksi(Raha(Syöttökenttä(3).Text()), EuroKurssi)));
            // Mode 1 keeps the invoice already chosen and only renews its description, without
            // opening the allocation window. It does nothing when no invoice is chosen or the kind
            // is not a payment.
            Saldoreskontrakohdistus(1);
        }
        break;
    case 14:
        if (KenttääKäsitellään == 0) {
            Syöttökenttä(3).setText(Rahana(EurotMarkoiksi(Raha(Syöttökenttä(14).Text()), EuroKurssi)));
            Saldoreskontrakohdistus(1);
        }
        break;
    case 5:
    case 7:
    case 8:
    case 9:
    case 12: {
        QString kenttä = indeksi == 12 ? QStringLiteral("Yritys") : QString();
        kontrolli(NimiLabel(indeksi))
            .setCaption(TaulunPääkenttäArvo(*Koodi(indeksi)->paikka, Syöttökenttä(indeksi).Text().trimmed(), kenttä));
        if (indeksi == 12 && KenttääKäsitellään == 0)
            HuomautusNäytä(this, QStringLiteral("Jos muutat saldoreskontranumeroa, muuta myös kohdistettavaa vientiä"));
        break;
    }
    case 10:
    case 11: {
        const QString koodi = Syöttökenttä(indeksi).Text().trimmed();
        QString kenttä;
        const QString nimi = TaulunPääkenttäArvo(*Koodi(indeksi)->paikka, koodi, kenttä);
        // An unknown code gives an empty name and leaves the notice line as it was.
        if (!nimi.isEmpty())
            HuomautusNäytä(this, (indeksi == 10 ? QStringLiteral("Työkohde ") : QStringLiteral("Työlaji ")) + koodi + u'=' + nimi);
        break;
    }
    default:
        break;
    }
    if (tarkasta)
        TarkastaVoidaankoTallentaa();
    muutosKäsittelyssä_ = false;
}

// Refreshes what hangs on the account while its number is being typed: name, colour, VAT rates,
// ledger frame and linked fields. Returns false only when the account does not exist. An account
// of the wrong Tyyppi returns true but sets TiliKelpaa to 0 and shows its name in red.
bool PäiväkirjanSelaus::tiliMuuttui()
{
    ui::Control& nimi = kontrolli(u"TilinNimiLabel");
    QString tilinro = Tilinumerona(Syöttökenttä(2).Text());
    // The search comes before the KenttäLue calls, which name only the table and field and so
    // depend on the account found here.
    if (TiliOnko(tilinro, 1) == 0) {
        nimi.setCaption(QString());
        TiliKelpaa = 0;
        kontrolli(u"SaldoreskontraFrame").setEnabled(false);
        kontrolli(u"TalletaVienti").setEnabled(false);
        return false;
    }
    if (LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) == -1) {
        TiliKelpaa = -1;
        nimi.setForeColor(Musta);
    } else {
        TiliKelpaa = 0;
        kontrolli(u"TalletaVienti").setEnabled(false);
        nimi.setForeColor(Punainen);
    }
    nimi.setCaption(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    TilinAlvProsentitComboon();
    kontrolli(u"SaldoreskontraFrame")
        .setEnabled(LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Saldoreskontratili")).toString()) != 0);
    KytketytKentätPäivitä(this, QStringLiteral("Tilinimet"), QStringLiteral("Tilinro"), tilinro);
    return true;
}

// Colours an amount by its sign rule. SummaPunaisella may give no answer, and then colour and
// weight stay as they are; otherwise both are set, so an amount that stops being red also loses
// its bold.
void PäiväkirjanSelaus::MuutetaankoVäriPunaiseksi(int indeksi)
{
    if (indeksi != 3 && indeksi != 14)
        return;
    ui::Control& kenttä = Syöttökenttä(indeksi);
    const std::optional<bool> punainen = SummaPunaisella(KreditSummatPunaisella, LukuTekstistä(kenttä.Text()));
    if (!punainen)
        return;
    kenttä.setForeColor(*punainen ? Punainen : Musta);
    kenttä.setFontBold(*punainen);
}

// Fills the rate list from the account and selects the rate of the entry. With one rate or none
// there is nothing to choose: the list is disabled, and a single rate is selected at once. It
// reads the account's fields, so the account must have been found first.
void PäiväkirjanSelaus::TilinAlvProsentitComboon()
{
    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    ui::Control& otsikko = kontrolli(u"Label", 20);
    const QStringList prosentit = AlvProsentitLue(KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString()).prosentit;
    alv.Clear();
    for (const QString& p : std::as_const(prosentit))
        alv.AddItem(p);
    const bool valittava = prosentit.size() > 1;
    alv.setEnabled(valittava);
    otsikko.setEnabled(valittava);
    if (!valittava) {
        if (!prosentit.isEmpty())
            alv.setListIndex(0);
        return;
    }
    const double prosentti = LukuTekstistä(KenttäLue(VientiNro, QStringLiteral("Alv_prosentti")).toString());
    for (int i = 0; i < prosentit.size(); ++i) {
        // Rates are compared as numbers, not as text. If the account lists 24, 14 and 10 and the
        // entry has 14, index 1 is selected; an entry with 22 matches nothing and falls through to
        // the warning below.
        if (LukuTekstistä(prosentit[i]) == prosentti) {
            alv.setListIndex(i);
            return;
        }
    }
    // No rate is selected rather than a wrong one. The light red background stays until a click in
    // the list, where onClick turns it white again.
    alv.setListIndex(-1);
    alv.setBackColor(0xC0C0FF);
    HuomautusNäytä(this, QStringLiteral("Tilin määrityksissä ei ole alv-prosenttia ") + LukuTekstinä(prosentti));
    ui::uiServices().beep();
}

// The check itself is a replaceable function in PäiväkirjanVientikorjaus, and without one nothing
// happens. It is skipped while RuudunTäyttö is set, when the fields may hold only part of an
// entry.
void PäiväkirjanSelaus::TarkastaVoidaankoTallentaa()
{
    if (RuudunTäyttö != 0 || !PäiväkirjanVientikorjaus.tarkasta)
        return;
    PäiväkirjanVientikorjaus.tarkasta(*this);
}

void PäiväkirjanSelaus::onGotFocus(ui::Control& control)
{
    if (onSyöttökenttä(control)) {
        kenttäSaiFokuksen(control.Index());
        return;
    }
    if (onTyyppiä(control, u"TietoKenttä")) {
        ViewPortNäytäKontrolli(VSViewPort1(), control);
        const ui::Control* otsikko = this->control(QStringLiteral("TekstiLabel"), control.Index());
        HuomautusNäytä(this, QStringLiteral("Rajausvalinta kentälle '") + (otsikko ? otsikko->Caption() : QString()) + u'\'');
    }
    Form::onGotFocus(control);
}

// Prepares a field for editing. An amount is turned into its editable form under
// KenttääKäsitellään, so this rewriting does not recalculate the other currency or count as a
// correction by the user.
void PäiväkirjanSelaus::kenttäSaiFokuksen(int indeksi)
{
    if (VäriVaihtoKäynnissä == -1 || KenttääKäsitellään == -1)
        return;
    KenttääKäsitellään = -1;
    ui::Control& kenttä = Syöttökenttä(indeksi);
    if (indeksi == 1) {
        PvmKenttäGotFocus(*this, kenttä);
    } else {
        if (indeksi == 3 || indeksi == 14)
            kenttä.setText(SummaMuokattavaksi(kenttä.Text()));
        Form::onGotFocus(kenttä);
    }
    KenttääKäsitellään = 0;
}

void PäiväkirjanSelaus::onLostFocus(ui::Control& control)
{
    if (onSyöttökenttä(control))
        kenttäMenettiFokuksen(control.Index());
    else
        Form::onLostFocus(control);
}

// Checks and tidies a field when the user leaves it, or when a search result has filled it. Both
// flags stay at -1 while the text is rewritten, so a reformatted amount is not converted again.
// Every case ends in break, since a return would leave the flags set.
void PäiväkirjanSelaus::kenttäMenettiFokuksen(int indeksi)
{
    if (VäriVaihtoKäynnissä == -1)
        return;
    KenttääKäsitellään = -1;
    KenttääTäytetään = -1;
    ui::Control& kenttä = Syöttökenttä(indeksi);
    switch (indeksi) {
    case 1:
        PvmKenttäLostFocus(*this, kenttä);
        break;
    case 2:
        tiliTarkasta();
        break;
    case 3:
    case 14: {
        // An amount that cannot be read as typed stays as it is, with the reason on the notice
        // line; the save refuses it.
        const Summasyöte syöte = SummaSyötteestä(kenttä.Text());
        if (!syöte.summa) {
            HuomautusNäytä(this, syöte.virhe);
            break;
        }
        const double summa = syöte.summa->toDouble();
        // LukuMuotoile takes its format from LukuMuoto and leaves the text in KysymysTeksti, so
        // these lines must stay together in this order.
        LukuMuoto = RahaMuoto;
        LukuMuotoile(summa);
        kenttä.setText(KysymysTeksti.trimmed());
        // A zero is only reported here; the field keeps its formatted zero and the user may move
        // on.
        if (summa == 0)
            HuomautusNäytä(this, QStringLiteral("Vientisumma ei saa olla nolla euroa"));
        if (indeksi == 14)
            MuutetaankoVäriPunaiseksi(14);
        break;
    }
    default:
        break;
    }
    KenttääKäsitellään = 0;
    KenttääTäytetään = 0;
}

// The check made on leaving the account field. Unlike tiliMuuttui, which blanks the name while a
// number is still incomplete, it shows an error text for an unknown account. It leaves the VAT
// list and the ledger frame alone.
void PäiväkirjanSelaus::tiliTarkasta()
{
    ui::Control& nimi = kontrolli(u"TilinNimiLabel");
    QString tilinro = Tilinumerona(Syöttökenttä(2).Text());
    if (TiliOnko(tilinro, 1) == 0) {
        TiliKelpaa = 0;
        kontrolli(u"TalletaVienti").setEnabled(false);
        nimi.setCaption(QStringLiteral("VIRHEELLINEN TILINRO"));
        nimi.setForeColor(Punainen);
        return;
    }
    if (LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) == -1) {
        TiliKelpaa = -1;
        nimi.setForeColor(Musta);
    } else {
        TiliKelpaa = 0;
        kontrolli(u"TalletaVienti").setEnabled(false);
        nimi.setForeColor(Punainen);
    }
    nimi.setCaption(KenttäLueVirhein(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    KytketytKentätPäivitä(this, QStringLiteral("Tilinimet"), QStringLiteral("KpTilinro"), tilinro);
}

void PäiväkirjanSelaus::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    if (onSyöttökenttä(control)) {
        kenttäNäppäinAlas(control.Index(), keyCode, shift);
        return;
    }
    if (onTyyppiä(control, u"SaldoreskontratyyppiCombo") || onTyyppiä(control, u"TXTextControl")) {
        // A nonzero result means the arrow key has been used to move the focus, so neither the
        // font dialog nor the form's own handling sees it.
        if (NuoliTabiksi(*this, &control, keyCode) != 0)
            return;
    }
    // F6 in a description box opens the font dialog for its selection.
    if (onTyyppiä(control, u"TXTextControl") && keyCode == F6) {
        // Clearing the code marks the key as used before the dialog opens.
        keyCode = 0;
        if (auto* ruutu = control.widgetAs<QTextEdit>())
            ValinnanFonttiValitse(*ruutu);
        return;
    }
    Form::onKeyDown(control, keyCode, shift);
}

// Gives code fields their browse and search keys, then passes the key on to the form's common
// handling in every case. SelausNäppäin receives the key by reference before F7 is tested, so the
// test sees whatever value it leaves.
void PäiväkirjanSelaus::kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t vaihto)
{
    ui::Control& kenttä = Syöttökenttä(indeksi);
    if (const Koodikenttä* k = Koodi(indeksi)) {
        if (indeksi == 2)
            TiliValintaAlku = kenttä.Text();
        if (jet::Recordset* taulu = TaulupaikanTietue(*k->paikka))
            SelausNäppäin(näppäin, *taulu);
        if (näppäin == F7) {
            // Each ParametriKäsittele call adds a setting to this request, which TauluEtsi gets as
            // a whole at the end.
            QString pyyntö;
            QString arvo = QStringLiteral("-1");
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"), arvo, pyyntö,
                               QStringLiteral("{Aseta}"));
            if (indeksi == 2) {
                // Limits the search to accounts whose Tyyppi is -1, the same value tiliMuuttui
                // demands before it sets TiliKelpaa.
                arvo = QStringLiteral("Tyyppi=-1");
                ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("WhereEhto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
                // The typed text goes into the condition only as a quoted literal.
                arvo = QStringLiteral("Tilinro='") + QString(kenttä.Text()).replace(u'\'', QStringLiteral("''")) + u'\'';
                ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("AlkukohdanWhereEhto"), arvo, pyyntö,
                                   QStringLiteral("{Aseta}"));
            }
            int16_t paikka = *k->paikka;
            QString etsittävä;
            // The choice is not returned here. It comes to the hidden box named by paluu, whose
            // change onChange copies into the visible field.
            TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä, QString::fromUtf16(k->avain), kontrolli(k->paluu),
                      QString::fromUtf16(k->nimi), nullptr, pyyntö);
        }
    }
    Form::onKeyDown(kenttä, näppäin, vaihto);
}

void PäiväkirjanSelaus::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    if (onSyöttökenttä(control)) {
        kenttäNäppäin(control.Index(), keyAscii);
        return;
    }
    if (onTyyppiä(control, u"TietoKenttä"))
        KenttäPituus = 50;
    else if (onTyyppiä(control, u"TXTextControl"))
        KenttäPituus = 500;
    Form::onKeyPress(control, keyAscii);
}

void PäiväkirjanSelaus::kenttäNäppäin(int indeksi, int16_t& merkki)
{
    // Enter in the customer field opens the allocation window for a payment that has no invoice
    // yet. The key is cleared so it does nothing more. Once an invoice is chosen,
    // KohdistettavaVienti is no longer 0 and Enter works as in other fields.
    if (indeksi == 12 && merkki == Enter && KohdistettavaVienti == 0) {
        const int laji = kontrolli(u"SaldoreskontratyyppiCombo").ListIndex();
        if (OnSuoritus(laji)) {
            merkki = 0;
            Saldoreskontrakohdistus(0);
            return;
        }
    }
    VientikentänNäppäilyAseta(indeksi);
    Form::onKeyPress(Syöttökenttä(indeksi), merkki);
}

// Opens the browse window as if F6 had been pressed in the field. Fields without a table, those
// marked not browsable (10 and 11) and tables without a recordset do nothing.
void PäiväkirjanSelaus::selaa(int indeksi)
{
    const Koodikenttä* k = Koodi(indeksi);
    jet::Recordset* taulu = k && k->selattava ? TaulupaikanTietue(*k->paikka) : nullptr;
    if (!taulu)
        return;
    if (indeksi == 2)
        TiliValintaAlku = Syöttökenttä(2).Text();
    // SelausNäppäin takes the key by reference and may change it, so it gets a variable and not
    // the constant.
    int16_t f6 = F6;
    SelausNäppäin(f6, *taulu);
}

void PäiväkirjanSelaus::selauslabelClick(int indeksi)
{
    // Position is the label's index and the value its entry field: label 1 browses the account
    // (2), label 4 the customer (12). Label 6 has no field and opens the allocation instead.
    static const int Kentät[] = {5, 2, 7, 8, 12, 9};
    if (indeksi >= 0 && indeksi < 6)
        selaa(Kentät[indeksi]);
    else if (indeksi == 6)
        Saldoreskontrakohdistus(0);
}

void PäiväkirjanSelaus::onClick(ui::Control& control)
{
    if (onTyyppiä(control, u"SuoritaValinta")) {
        SuoritaValinta_Click();
    } else if (onTyyppiä(control, u"TalletaVienti")) {
        // Disabled before the save starts, so a second click cannot start it again.
        control.setEnabled(false);
        if (PäiväkirjanVientikorjaus.talleta)
            PäiväkirjanVientikorjaus.talleta(*this);
    } else if (onTyyppiä(control, u"Selauslabel")) {
        selauslabelClick(control.Index());
    } else if (onTyyppiä(control, u"AlvProsenttiCombo")) {
        control.setBackColor(Valkoinen);
        if (KenttääKäsitellään == 0)
            TarkastaVoidaankoTallentaa();
    } else if (onTyyppiä(control, u"KirjausruudunCheck")) {
        TarkastaVoidaankoTallentaa();
    } else if (onTyyppiä(control, u"SaldoreskontratyyppiCombo")) {
        saldoreskontratyyppiValittu();
    } else if (onTyyppiä(control, u"TitoTulosta")) {
        TitoIkkuna().KäsitteleTitoTiedosto(4, TitoMemo, TitonTiliöinnit);
    } else if (onTyyppiä(control, u"Command1")) {
        FlexFormiIkkuna().Aloitus(Data1());
    } else if (onTyyppiä(control, u"Command2")) {
        grid::FlexGrid& taulukko = vsFlexGrid1();
        // Old subtotals are removed before the columns are formatted and summed again, even when
        // there is no recordset to format from.
        taulukko.clearSubtotals();
        if (Data1().Recordset())
            FlexSarakeFormaatit(*Data1().Recordset(), taulukko, SummaSarakkeet, VälisummaSarakkeet);
    }
}

void PäiväkirjanSelaus::onDblClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("vsFlexGrid1"))
        taulukkoKaksoisnapsautus();
    else if (onSyöttökenttä(control))
        selaa(control.Index());
}

// Accepts or takes back a newly chosen ledger kind. Here k is the choice and a the kind the entry
// had. Choosing none or the original kind is always allowed; an entry that already had a kind
// cannot get another, and one without a kind gets only what its account permits.
void PäiväkirjanSelaus::saldoreskontratyyppiValittu()
{
    ui::Control& laji = kontrolli(u"SaldoreskontratyyppiCombo");
    ui::Control& selaa = kontrolli(u"Selauslabel", 6);
    const int k = laji.ListIndex();
    const int a = AlkuperäinenSaldoreskontratyyppi;
    TarkastaVoidaankoTallentaa();
    // Allocation is off until the choice has passed every check, so the early returns below leave
    // it off.
    selaa.setEnabled(false);
    if (k != 0 && k != a) {
        if (a != 0) {
            QString viesti = QStringLiteral("Saldoreskontraviennin tyyppiä ei saa vaihtaa.");
            if (OnSuoritus(a))
                viesti += QStringLiteral(" Sen voi poistaa ja sitten kohdistaa uudestaan.");
            ViestiHuutomerkki(viesti);
            if (OnkoAktiivinenForm(*this) != 0)
                FokusAseta(&laji);
            laji.setListIndex(a);
            return;
        }
        const QString tilinro = Syöttökenttä(2).Text();
        QString viesti;
        if (TiliOnko(tilinro) == 0) {
            viesti = QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei ole, ei voi muuttaa saldoreskontramääritystä");
        } else {
            const int tili = int(LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Saldoreskontratili")).toString()));
            if (tili == 0)
                viesti = QStringLiteral("Ei ole saldoreskontratili, ei voi muuttaa saldoreskontramääritystä");
            else if (tili == 1 && k != 2 && k != 4)
                viesti = QStringLiteral("Ostoreskontratili => voidaan kirjata vain ostoreskontratapahtumia");
            else if (tili == 2 && k != 1 && k != 3)
                viesti = QStringLiteral("Myyntisaamistili => voidaan kirjata vain myyntisaamistapahtumia");
        }
        if (!viesti.isEmpty()) {
            ViestiHuutomerkki(viesti);
            laji.setListIndex(0);
            return;
        }
    }
    if (k == 0)
        Syöttökenttä(12).setText(QString());
    // Only a payment kind newly given to an entry that had none can be allocated here.
    selaa.setEnabled(a == 0 && OnSuoritus(k));
}

}  // namespace zelvo
