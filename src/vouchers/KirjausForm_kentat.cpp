// The entry fields while the user types and moves between them: codes completed and looked up,
// marks and euros kept in step, the voucher type's numbering proposal, the checks on leaving a
// field, and the function keys.

#include "vouchers/KirjausForm.h"

#include "accounts/TilienValinta.h"
#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_taulut.h"
#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/pvmkentat.h"
#include "core/raha.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/fonttivalinta.h"
#include "forms/formikoukut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/UiServices.h"
#include "forms/ruutunappain.h"
#include "vouchers/kenttamuunnokset.h"
#include "vouchers/vientikenttanappaily.h"

#include <QTableView>
#include <QTextEdit>

namespace zelvo {

namespace {

// Enter and Esc are compared as typed characters in the key press handling, the function keys as
// key codes in the key down handling.
constexpr int16_t Enter = 13;
constexpr int16_t Esc = 27;
constexpr int16_t F1 = 112;
constexpr int16_t F2 = 113;
constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;
constexpr int16_t F8 = 119;
// The red component is in the lowest byte of the colour value.
constexpr ui::RgbColour Punainen = 0x0000FF;
constexpr ui::RgbColour Musta = 0x000000;

// A code field's table: slot, key field, name field and the hidden box a search result goes to.
struct Koodikenttä {
    int indeksi;
    // A pointer, so the table's slot number is read when it is used and not when this list is
    // initialised.
    int16_t* paikka;
    const char16_t* avain;
    const char16_t* nimi;
    const char16_t* paluu;
    const char16_t* nimiLabel;
};

// The list is also the test for whether a field has a code table at all. The slots, key fields and
// labels here feed the change handling, the search and the browsing alike, so a new code field
// starts with a row here.
const Koodikenttä Koodikentät[] = {
    {2, &TilitNro, u"Tilinro", u"Tilin_nimi", u"AutoTilinro", u"TilinNimiLabel"},
    {5, &TositelajiNro, u"Tositelaji", u"Tositelajin_nimi", u"AutoTositelaji", u"TositelajinNimiLabel"},
    {7, &KustannuspaikkaNro, u"Kustannuspaikka", u"Kustannuspaikan_nimi", u"AutoKustannuspaikka", u"KustannuspaikanNimiLabel"},
    {8, &LaskentakohdeNro, u"Laskentakohde", u"Laskentakohteen_nimi", u"AutoLaskentakohde", u"LaskentakohteenNimiLabel"},
    {9, &ProjektiNro, u"Projekti", u"Projektin_nimi", u"AutoProjekti", u"ProjektinNimiLabel"},
    {12, &SaldoreskontraNro, u"Asnro", u"Yritys", u"AutoSaldoreskontra", u"SaldoreskontraAsiakasLabel"},
};

// Null means a field without a code table, such as an amount or a date, and callers use it as that
// test.
const Koodikenttä* Koodi(int indeksi)
{
    for (const Koodikenttä& k : Koodikentät)
        if (k.indeksi == indeksi)
            return &k;
    return nullptr;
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

// Reads a switch from the current parameter row; any number other than zero counts as on, -1
// included.
bool Kytkin(const char16_t* nimi)
{
    return LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf16(nimi)).toString()) != 0;
}

}  // namespace

// Changes arrive by two routes. A search result lands in a hidden Auto box and is copied to its
// entry field; typing in an entry field goes straight to kenttäMuuttui.
void KirjausForm::onChange(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi.startsWith(QStringLiteral("Auto"))) {
        // The boxes also change while linked fields are being refreshed or before the window is
        // shown, and neither is a choice by the user.
        if (AutomaattiPäivitysKäynnissä != 0 || !Visible())
            return;
        for (const Koodikenttä& k : Koodikentät) {
            if (nimi.compare(QString::fromUtf16(k.paluu), Qt::CaseInsensitive) != 0)
                continue;
            TietoKenttä(k.indeksi).setText(control.Text());
            // For the account and the voucher type only the text is set here. The other four are
            // handled at once, which brings the name of the chosen code to its label.
            if (k.indeksi != 2 && k.indeksi != 5)
                kenttäMuuttui(k.indeksi);
        }
        // Leaves even when no box matched, so a name starting with Auto is never taken for an
        // entry field.
        return;
    }
    if (onKenttä(control))
        kenttäMuuttui(control.Index());
}

// An unreadable euro text counts as 0 and gives zero marks.
QString KirjausForm::markatEuroista() const
{
    return Rahana(EuroistaMarkat(Tila, Raha(TietoKenttä(14).Text())));
}

// Handles a change made by the user. Changes made by code are shut out in two ways:
// KenttääKäsitellään while a field is reformatted on entry or exit, and muutosKäsittelyssä_ while
// this method runs. Without the second, marks would set euros, euros would set marks, and rounding
// could alter what was typed.
void KirjausForm::kenttäMuuttui(int indeksi)
{
    if (KenttääKäsitellään || muutosKäsittelyssä_)
        return;
    muutosKäsittelyssä_ = true;
    switch (indeksi) {
    case 2:
        tiliMuuttui();
        break;
    case 3: {
        // Typing marks rewrites euros and leaves the marks as typed; case 14 does the reverse.
        // While the text cannot be read, the other currency shows zero.
        const Currency euro = MarkoistaEurot(Tila, Raha(TietoKenttä(3).Text()));
        TietoKenttä(14).setText(Rahana(euro));
        Saldoreskontrakohdistus(1);
        NäytäKäsiteltävänTilinSaldo();
        MuutetaankoVäriPunaiseksi(3);
        break;
    }
    case 14: {
        // A percentage typed into the euro field is replaced by the share it stands for before
        // anything is computed from it. The loop ends when the text no longer yields a share.
        while (const std::optional<Currency> osuus = EuroProsentista(Tila, TietoKenttä(14).Text()))
            TietoKenttä(14).setText(Rahana(*osuus));
        TietoKenttä(3).setText(markatEuroista());
        Saldoreskontrakohdistus(1);
        NäytäKäsiteltävänTilinSaldo();
        MuutetaankoVäriPunaiseksi(14);
        break;
    }
    case 5:
        tositelajiMuuttui();
        break;
    case 7:
    case 8:
    case 9:
    case 12: {
        // Dereferenced without a test because the four indexes of this case all have a row in
        // Koodikentät. Removing such a row means removing its case label too.
        const Koodikenttä& k = *Koodi(indeksi);
        QString kenttä = indeksi == 12 ? QStringLiteral("Yritys") : QString();
        kontrolli(k.nimiLabel).setCaption(TaulunPääkenttäArvo(*k.paikka, TietoKenttä(indeksi).Text().trimmed(), kenttä));
        break;
    }
    default:
        MuutetaankoVäriPunaiseksi(indeksi);
        break;
    }
    // Reached from every case, which is why they leave with break. A return inside the switch
    // would keep the flag up and silence later changes.
    muutosKäsittelyssä_ = false;
}

// Follows the account while it is being typed. The lookup gets the field itself, so that it can
// complete the number there; the caller's flag keeps such a write from starting a new round.
void KirjausForm::tiliMuuttui()
{
    ui::Control& nimi = kontrolli(u"TilinNimiLabel");
    QString tilinro = TietoKenttä(2).Text().trimmed();
    if (TiliHakukoodilla(tilinro, 1, &TietoKenttä(2)) == 0) {
        nimi.setCaption(QString());
        TilinSaldoreskontralaji = 0;
        // An unknown account takes its ledger kind with it, so that the previous account's ledger
        // frame does not stay on show.
        saldoreskontraKehys(QString(), 0);
        return;
    }
    nimi.setCaption(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    // The fields are read without a key, from the row the lookup has just found, so nothing may
    // move the account table in between. Type -1 is an account that can be posted to; others show
    // their name in red and ask for nothing more.
    if (LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) != -1) {
        nimi.setForeColor(Punainen);
        return;
    }
    nimi.setForeColor(Musta);
    MitäKäsiteltävästäTilistäKysytäänVientirivillä();
    KytketytKentätPäivitä(this, QStringLiteral("Tilinimet"), QStringLiteral("Tilinro"), tilinro);
}

// Choosing a voucher type fills in the number and date proposed for it. These writes happen inside
// the caller's change handling and so do not count as typing.
void KirjausForm::tositelajiMuuttui()
{
    const QString laji = TietoKenttä(5).Text();
    QString kenttä;
    kontrolli(u"TositelajinNimiLabel").setCaption(TaulunPääkenttäArvo(TositelajiNro, laji, kenttä));
    // The checkbox decides whether the proposal is for the next fiscal year, so it has to be read
    // first.
    const bool seuraava = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
    if (const std::optional<Tositelajiehdotus> ehdotus = TositelajinEhdotus(laji, seuraava)) {
        TietoKenttä(0).setText(ehdotus->tositenumero);
        Tila.ehdotettuTositenumero = ehdotus->tositenumero;
        TietoKenttä(1).setText(ehdotus->pvm);
        // The proposal also points to a voucher in the journal list. It is selected only if the
        // list has it among the rows already read; a negative row means it does not.
        const int rivi = lista_.rivi(ehdotus->yksilöinti);
        if (rivi >= 0)
            DbVientiselaus().setCurrentIndex(lista_.index(rivi, 0));
    } else {
        // Without a proposal the number is emptied, while the date stays as it was.
        TietoKenttä(0).setText(QString());
    }
    MuutetaankoVäriPunaiseksi(5);
}

// Applies the colour rule to the two amount fields and leaves any other field alone. The rule may
// also give no answer, and then the present colour stays; otherwise red and bold go on and off
// together.
void KirjausForm::MuutetaankoVäriPunaiseksi(int indeksi)
{
    if (indeksi != 3 && indeksi != 14)
        return;
    ui::Control& kenttä = TietoKenttä(indeksi);
    const std::optional<bool> punainen = SummaPunaisella(KreditSummatPunaisella, LukuTekstistä(kenttä.Text()));
    if (!punainen)
        return;
    kenttä.setForeColor(*punainen ? Punainen : Musta);
    kenttä.setFontBold(*punainen);
}

void KirjausForm::KäsiteltäväKenttäNimi(int indeksi)
{
    static const char16_t* const Nimet[] = {u"Tositenro", u"Päivämäärä", u"Tilinro", u"Mk", u"Vientiselitys"};
    // The names cover indexes 0 to 4. From 5 upwards the name of the earlier field stays in force.
    if (indeksi >= 0 && indeksi <= 4)
        KäsiteltäväKenttä = QString::fromUtf16(Nimet[indeksi]);
}

// Focus can be sent back by a check. FokusLukko names the one field whose focus events count, or
// -1 when none is awaited. FokusSiirtoKentästä and FokusSiirtoKenttään say that focus arriving at
// the first is to go to the second. Ok takes part in this under the number 10.
void KirjausForm::onGotFocus(ui::Control& control)
{
    if (onKenttä(control)) {
        kenttäSaiFokuksen(control.Index());
    } else if (control.Name() == QStringLiteral("Ok")) {
        AktiivinenKenttä = -1;
        if (FokusLukko != -1 && FokusLukko != 10)
            return;
        // The awaited control has been reached, so the lock and any pending transfer end together.
        if (FokusLukko == 10)
            FokusLukko = FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
        if (FokusSiirtoKentästä == 10) {
            FokusLukko = FokusSiirtoKenttään;
            FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
            fokusKenttään(FokusLukko);
            return;
        }
        // The call takes its argument by reference and needs a variable.
        int16_t ok = 10;
        GotFocus(ok);
    } else if (control.Name() == QStringLiteral("TXTextControl")) {
        // The editor's own handling decides whether the base class hears of the focus.
        if (kuvausEditoriFokus(control.Index()))
            Form::onGotFocus(control);
    } else {
        Form::onGotFocus(control);
    }
}

// Runs the transfer rules first and then prepares the field for editing. Events of other fields
// are dropped while one is awaited; they are side effects of moving the focus.
void KirjausForm::kenttäSaiFokuksen(int indeksi)
{
    if (FokusLukko != -1 && FokusLukko != indeksi)
        return;
    if (FokusLukko == indeksi)
        FokusLukko = FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
    if (FokusSiirtoKentästä == indeksi) {
        // The target is copied and the transfer cleared before the focus moves, because moving it
        // can call this method again. That inner call must find only the lock, which it clears on
        // arrival.
        const int16_t kohde = FokusSiirtoKenttään;
        FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
        FokusLukko = kohde;
        fokusKenttään(kohde);
        ui::uiServices().processEvents();
        return;
    }
    // Turning the amount into its editing form below changes the text, and without this flag that
    // would recompute the other currency.
    KenttääKäsitellään = true;
    int16_t i = int16_t(indeksi);
    GotFocus(i);
    ui::Control& kenttä = TietoKenttä(indeksi);
    if (indeksi == 1)
        PvmKenttäGotFocus(*this, kenttä);
    if (indeksi == 3 || indeksi == 14) {
        // The amount comes up for editing as a plain number; a field entered with its whole text
        // selected stays so, and typing replaces the amount.
        const bool kaikkiValittu = !kenttä.Text().isEmpty() && kenttä.SelLength() == kenttä.Text().size();
        kenttä.setText(SummaMuokattavaksi(kenttä.Text()));
        if (kaikkiValittu) {
            kenttä.setSelStart(0);
            kenttä.setSelLength(int32_t(kenttä.Text().size()));
        }
    }
    KäsiteltäväKenttäNimi(indeksi);
    Form::onGotFocus(kenttä);
    KenttääKäsitellään = false;
}

void KirjausForm::onLostFocus(ui::Control& control)
{
    if (onKenttä(control)) {
        kenttäMenettiFokuksen(control.Index());
        return;
    }
    // Ok's exit counts when no field is awaited or when Ok itself is.
    if (control.Name() == QStringLiteral("Ok") && (FokusLukko == -1 || FokusLukko == 10)) {
        int16_t ok = 10;
        LostFocus(ok);
    }
    Form::onLostFocus(control);
}

// Checks and formats a field as the user leaves it. The work flags are lowered at the end, so
// every case has to leave the switch with break.
void KirjausForm::kenttäMenettiFokuksen(int indeksi)
{
    if (FokusLukko != -1 && FokusLukko != indeksi)
        return;
    KenttääKäsitellään = true;
    KenttääTäytetään = -1;
    int16_t i = int16_t(indeksi);
    LostFocus(i);
    ui::Control& kenttä = TietoKenttä(indeksi);
    switch (indeksi) {
    case 0:
        // The previous voucher's number together with its type means that the user wants to
        // continue that voucher. A previous number of 0 means there is none to continue.
        if (EdellinenTositenumero != 0 && LukuTekstistä(kenttä.Text()) == EdellinenTositenumero
            && TietoKenttä(5).Text().trimmed() == Tila.EdellinenTositelaji)
            JatkotositeAloita();
        break;
    case 1:
        PvmKenttäLostFocus(*this, kenttä);
        KirjausPvmTarkasta();
        break;
    case 2:
        tiliTarkasta();
        break;
    case 3:
    case 14: {
        // An amount that cannot be read as typed stays as it is, with the reason on the notice
        // line; the row check refuses it.
        const Summasyöte syöte = SummaSyötteestä(kenttä.Text());
        if (!syöte.summa) {
            HuomautusNäytä(this, syöte.virhe);
            break;
        }
        const double summa = syöte.summa->toDouble();
        // The readable amount gets its display form here. Zero is written too and only draws a
        // notice; the focus moves on.
        kenttä.setText(Rahana(*syöte.summa));
        if (summa == 0)
            HuomautusNäytä(this, indeksi == 3 ? QStringLiteral("Vienti mk ei saa olla nolla mk")
                                              : QStringLiteral("Vienti summa ei saa olla nolla euroa"));
        else if (indeksi == 14)
            tilinHuomautusNäytä();
        break;
    }
    default:
        break;
    }
    KenttääKäsitellään = false;
    KenttääTäytetään = 0;
}

// The final check on leaving the account field, stricter than the one made during typing. The
// lookup is not given the field this time, so the number it returns is written back here, and only
// when the account was found.
void KirjausForm::tiliTarkasta()
{
    ui::Control& nimi = kontrolli(u"TilinNimiLabel");
    nimi.setForeColor(Musta);
    QString tilinro = TietoKenttä(2).Text().trimmed();
    const bool löytyi = TiliHakukoodilla(tilinro, 1) != 0;
    if (löytyi)
        TietoKenttä(2).setText(tilinro);
    if (löytyi && LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) == -1) {
        nimi.setCaption(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
        KytketytKentätPäivitä(this, QStringLiteral("Tilinimet"), QStringLiteral("KpTilinro"), tilinro);
        return;
    }
    nimi.setCaption(löytyi ? QStringLiteral("Otsikkotilille ei voi kirjata") : QStringLiteral("VIRHEELLINEN TILINRO"));
    nimi.setForeColor(Punainen);
    // Nothing moves yet. When the focus arrives at the marks field, index 3, kenttäSaiFokuksen
    // turns it back to the account, index 2.
    FokusSiirtoKentästä = 3;
    FokusSiirtoKenttään = 2;
}

void KirjausForm::tilinHuomautusNäytä()
{
    // Asking for the account also makes its row current, and the notice text is then read from
    // that row.
    if (!Kytkin(u"Varoitustekstit_käytössä") || TiliOnko(TietoKenttä(2).Text().trimmed(), 1) == 0)
        return;
    const Tilihuomautus huomautus = TilinHuomautus(KenttäLue(TilitNro, QStringLiteral("Huomautusteksti")).toString(),
                                                   Raha(TietoKenttä(14).Text()));
    switch (huomautus.valinta) {
    // Pending events run first, so the notice comes after whatever they would show.
    case 1:
        ui::uiServices().processEvents();
        HuomautusNäytä(this, huomautus.teksti, 3);
        break;
    case 2:
        HuomautusNäytä(this, huomautus.teksti, 3);
        break;
    case 3:
        // A refusal returns the user to the euro amount, but only if this window is still the
        // active one after the question; otherwise the focus would be pulled away from another
        // window.
        if (KysymysKylläEi(huomautus.teksti + QStringLiteral("\r\nHyväksytäänkö summa"), 0) == 0 && OnkoAktiivinenForm(*this) != 0)
            fokusKenttään(14);
        break;
    default:
        break;
    }
}

namespace {

// The help texts of the window: the window's own, then one for each entry field by its index.
constexpr int16_t KirjausruudunOhje = 1550;
// Follows directly after the fields: the highest entry field, 14, has 1550 + 1 + 14 = 1565.
constexpr int16_t AlvProsentinOhje = 1566;

}  // namespace

int16_t KirjausForm::IkkunanOhjenumero() const { return KirjausruudunOhje; }

// A field's help number is the window's number plus one plus the index, so field 0 has 1551.
// Renumbering fields would therefore show the wrong help texts. Zero means that the control has no
// help of its own.
int16_t KirjausForm::KentänOhjenumero(const ui::Control* kontrolli) const
{
    if (!kontrolli)
        return 0;
    // A description editor stands in for its entry field.
    if (onKenttä(*kontrolli) || kontrolli->Name() == QStringLiteral("TXTextControl"))
        return int16_t(KirjausruudunOhje + 1 + kontrolli->Index());
    if (kontrolli->Name() == QStringLiteral("AlvProsenttiCombo"))
        return AlvProsentinOhje;
    return 0;
}

// Keys are offered to the most specific handler first and reach the base class last. A handled key
// is zeroed or ends in a return, so that it does not act twice.
void KirjausForm::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    if (keyCode == F1 && shift == 0) {
        keyCode = 0;
        KentänOhjeNäytä(*this, &control);
        return;
    }
    if (onKenttä(control)) {
        kenttäNäppäinAlas(control.Index(), keyCode, shift);
        return;
    }
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("Ok")) {
        RuutuNäppäin(keyCode, shift);
        return;
    }
    if (nimi == QStringLiteral("SaldoreskontratyyppiCombo") || nimi == QStringLiteral("AlvProsenttiCombo")) {
        // A nonzero answer means that the arrow was used to move between controls.
        if (NuoliTabiksi(*this, &control, keyCode) != 0)
            return;
    }
    if (nimi == QStringLiteral("TXTextControl")) {
        if (NuoliTabiksi(*this, &control, keyCode) != 0)
            return;
        if (keyCode == F6) {
            keyCode = 0;
            // The editor's widget may be of another type, and the font choice is then skipped. In
            // the code fields the same key is for browsing.
            if (auto* editori = control.widgetAs<QTextEdit>())
                ValinnanFonttiValitse(*editori);
            return;
        }
    }
    Form::onKeyDown(control, keyCode, shift);
}

// The key goes by reference, so a step that uses it up can clear it before the base class sees it
// at the end.
void KirjausForm::kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t vaihto)
{
    if (FokusLukko != -1 && FokusLukko != indeksi)
        return;
    if (näppäin == F2 && (indeksi == 0 || indeksi == 1 || indeksi == 5)) {
        IkkunaAvaa(QStringLiteral("Tositepohjat.Aloitus"), {QStringLiteral("1")});
        return;
    }
    if (const Koodikenttä* k = Koodi(indeksi)) {
        ui::Control& kenttä = TietoKenttä(indeksi);
        // Null when the table is not open, and the browsing keys then do nothing.
        if (jet::Recordset* taulu = TaulupaikanTietue(*k->paikka))
            SelausNäppäin(näppäin, *taulu);
        if (indeksi == 2)
            TiliValintaAlku = kenttä.Text();
        // Collects the search options one by one into a single request text, which the search on
        // F7 takes with it.
        QString pyyntö;
        QString arvo = QStringLiteral("-1");
        ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"), arvo, pyyntö, QStringLiteral("{Aseta}"));
        if (indeksi == 2) {
            // The search offers only accounts that can be posted to, the same type -1 that the
            // checks on the field demand.
            arvo = QStringLiteral("Tyyppi=-1");
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("WhereEhto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
            // The typed text goes into the condition only as a quoted literal.
            arvo = QStringLiteral("Tilinro='") + kenttä.Text().trimmed().replace(u'\'', QStringLiteral("''")) + u'\'';
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("AlkukohdanWhereEhto"), arvo, pyyntö,
                               QStringLiteral("{Aseta}"));
        }
        if (näppäin == F7) {
            int16_t paikka = *k->paikka;
            QString etsittävä;
            // The chosen key goes to the hidden box, not to the field. The box's change then
            // carries it on through onChange.
            TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä, QString::fromUtf16(k->avain), kontrolli(k->paluu),
                      QString::fromUtf16(k->nimi), nullptr, pyyntö);
        }
        if (näppäin == F8 && indeksi == 12) {
            QString ylläpito;
            QString taulu = QStringLiteral("Saldoreskontra");
            ParametriKäsittele(QStringLiteral("RyhmänimienYlläpito"), QStringLiteral("Taulu"), taulu, ylläpito,
                               QStringLiteral("{Aseta}"));
            QString ohje = QStringLiteral("8");
            ParametriKäsittele(QStringLiteral("RyhmäForm"), QStringLiteral("HelpNro"), ohje, ylläpito, QStringLiteral("{Aseta}"));
            ApuPaluuarvo = SovellusToiminto(ylläpito);
        }
    }
    Form::onKeyDown(TietoKenttä(indeksi), näppäin, vaihto);
}

// The allowed length and characters are shared settings, so they have to be set for the control at
// hand before the base class handles the character.
void KirjausForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    if (onKenttä(control)) {
        kenttäNäppäin(control.Index(), keyAscii);
        return;
    }
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("Ok"))
        KenttäPituus = 1;
    if (nimi == QStringLiteral("TXTextControl"))
        KenttäPituus = 500;
    if (nimi == QStringLiteral("AlvProsenttiCombo")) {
        // A percentage typed over the account's choices, with a decimal comma or point.
        KenttäSallitutMerkit = Numerot + QStringLiteral(",.");
        KenttäPituus = 6;
    }
    Form::onKeyPress(control, keyAscii);
}

// Special keys are dealt with first, then the field's typing rules are set and the character is
// passed on. Setting merkki to 0 swallows it.
void KirjausForm::kenttäNäppäin(int indeksi, int16_t& merkki)
{
    if (FokusLukko != -1 && FokusLukko != indeksi)
        return;
    ui::Control& kenttä = TietoKenttä(indeksi);
    // Esc in the voucher header closes the window while both sums are zero, that is, before any
    // amount has been entered. The method returns straight after Unload and touches nothing more.
    if (merkki == Esc && (indeksi == 0 || indeksi == 1 || indeksi == 5) && Tila.DebetSummaMk == Currency()
        && Tila.KreditSummaMk == Currency()) {
        merkki = 0;
        Unload();
        return;
    }
    // J in the date field continues the previous voucher instead of being typed. If that succeeds,
    // the start time of the earlier voucher is carried over; without a previous voucher there is a
    // beep.
    if ((merkki == u'J' || merkki == u'j') && indeksi == 1) {
        merkki = 0;
        if (Tila.EdellisenTositteenYksilöinti == 0) {
            ui::uiServices().beep();
        } else if (JatkotositeAloita()) {
            Tila.TositeAloitettu = Tila.EdellinenTositeAloitettu;
        }
        return;
    }
    // A payment needs the entry it settles. As long as none is chosen, Enter in the party field
    // opens the allocation instead of moving on.
    if (merkki == Enter && indeksi == 12 && Tila.KohdistettavaVienti == 0) {
        const int laji = kontrolli(u"SaldoreskontratyyppiCombo").ListIndex();
        if (OnSuoritus(laji)) {
            merkki = 0;
            Saldoreskontrakohdistus(0);
            return;
        }
    }
    VientikentänNäppäilyAseta(indeksi);
    // Replaces the characters the general rules just allowed, so it must follow them. The percent
    // sign is for the share that the change handling turns into euros.
    if (indeksi == 14)
        KenttäSallitutMerkit = Numerot + QStringLiteral("-%,");
    if (merkki == Esc && indeksi == 5) {
        merkki = 0;
        Unload();
        return;
    }
    Form::onKeyPress(kenttä, merkki);
}

void KirjausForm::onDblClick(ui::Control& control)
{
    if (onKenttä(control) && Koodi(control.Index()))
        selaa(control.Index());
}

// Opens the same browsing as F6 in the field, for the mouse. The typed account text is stored
// first, so the choice can start from it.
void KirjausForm::selaa(int indeksi)
{
    const Koodikenttä* k = Koodi(indeksi);
    if (!k)
        return;
    jet::Recordset* taulu = TaulupaikanTietue(*k->paikka);
    if (!taulu)
        return;
    if (indeksi == 2)
        TiliValintaAlku = TietoKenttä(2).Text();
    int16_t f6 = F6;
    SelausNäppäin(f6, *taulu);
}

}  // namespace zelvo
