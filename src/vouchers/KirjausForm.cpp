/*
 * Joins the fields of the voucher window to the voucher state Tila; the checking and saving are
 * done by free functions, several with the same names as the methods here. Header fields travel by
 * otsikkoTilaan and otsikkoKenttiin, row fields as a Vientisyöttö by rivikentät and
 * rivikentätAseta. Accepting a row can save the whole voucher: the row check calls back into
 * TallennaTosite, which can start a new voucher before the check returns. Code after such a call
 * must therefore expect emptied fields and a changed Tila. Texts set through kenttäänOhjelmasta do
 * not count as typed.
 */
#include "vouchers/KirjausForm.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/Colours.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/jatkotosite.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/tilitettykausi.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositetallennus.h"

#include <QTableView>
#include <QTextEdit>

namespace zelvo {

namespace {

// These are the indexes of the TietoKenttä fields; the row check names the field to focus by the
// same numbers.
constexpr int Tositenumero = 0;
constexpr int Päivämäärä = 1;
constexpr int Tilinumero = 2;
constexpr int Markat = 3;
constexpr int Vientiselitys = 4;
constexpr int Tositelaji = 5;
constexpr int Tositeselitys = 6;
// The five dimensions are reached as 7 + 0 to 7 + 4, so fields 7 to 11 must stay together, just
// before the party field 12.
constexpr int EnsimmäinenDimensio = 7;
constexpr int Asiakasnumero = 12;
constexpr int Määrä = 13;
constexpr int Eurot = 14;

QString Summateksti(Currency summa)
{
    return SummaTekstiksi(summa.toDouble()).trimmed();
}

}  // namespace

KirjausForm::KirjausForm() : Form(KirjausFormNimi)
{
    WinParamNro = 155;
}

void KirjausForm::build()
{
    setCaption(QStringLiteral("Kirjaus päiväkirjaan"));
    rakennaRuudukot();
    rakennaKentät();
}

void KirjausForm::onLoad()
{
    asetteleKytkimillä();
}

// Focus moves left pending before the window was activated are dropped, -1 standing for none.
void KirjausForm::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("Ok"));
    FokusSiirtoKentästä = -1;
    FokusSiirtoKenttään = -1;
}

// The result is dereferenced at once, so the name and index must belong to a control that has been
// built.
ui::Control& KirjausForm::kontrolli(const char16_t* nimi, int indeksi) const
{
    return *control(QString::fromUtf16(nimi), indeksi);
}

ui::Control& KirjausForm::TietoKenttä(int i) const
{
    return kontrolli(u"TietoKenttä", i);
}

grid::DataGrid& KirjausForm::TositteenViennit() const
{
    return *control(QStringLiteral("TositteenViennit"))->widgetAs<grid::DataGrid>();
}

QTableView& KirjausForm::DbVientiselaus() const
{
    return *control(QStringLiteral("DbVientiselaus"))->widgetAs<QTableView>();
}

bool KirjausForm::onKenttä(const ui::Control& control) const
{
    return control.Name().compare(QStringLiteral("TietoKenttä"), Qt::CaseInsensitive) == 0 && control.Index() >= 0;
}

// Opens the window with a new voucher. If it is already visible it is only shown again, and the
// voucher being typed is left alone.
void KirjausForm::KirjausAloita()
{
    if (isLoaded() && window()->isVisible()) {
        Show(isModal());
        return;
    }
    FokusLukko = -1;
    FokusSiirtoKentästä = -1;
    FokusSiirtoKenttään = -1;
    // A nonzero result from Show ends the opening before any voucher is started.
    if (Show() != 0)
        return;
    ui::uiServices().processEvents();
    UusiTosite();
    // Without voucher types in use there is nothing to propose, and typing starts from the number.
    if (LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tositelajit_käytössä")).toString()) == 0) {
        fokusKenttään(Tositenumero);
        return;
    }
    // The voucher type of the year's latest entry is proposed; its change proposes the number.
    auto viimeisin = Tietokanta->openRecordset(
        QStringLiteral("Select Tositelaji from Vienti where Yksilöinti=(Select max(Yksilöinti) from vienti where Viennin_tyyppi=0)"),
        jet::RecordsetType::Dynaset);
    // The text is set directly, not through kenttäänOhjelmasta, because here the change handling
    // must run: it proposes the number. With no earlier entry the field stays as UusiTosite left
    // it.
    if (viimeisin && viimeisin->hasCurrentRecord())
        TietoKenttä(Tositelaji).setText(viimeisin->value(0).value_or(QVariant()).toString().trimmed());
    ui::uiServices().processEvents();
    fokusKenttään(Tositelaji);
}

// Starts an empty voucher. The checkbox and the voucher type are read from the window first
// because UusiTositeTila builds the new header in Tila from them; the date is checked last, since
// the check reads the field that otsikkoKenttiin has just filled.
void KirjausForm::UusiTosite()
{
    otsikkoLukitse(false);
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
    Tila.tositelaji = TietoKenttä(Tositelaji).Text();
    UusiTositeTila(Tila, EhdotaEdellistäTositeselitystä != 0);
    otsikkoKenttiin();
    TyhjennäVientirivitaulukko();
    VientiriviTyhjennä();
    KirjausPvmTarkasta();
}

// Empties the rows in Tila and then the fields that show them, and leaves the focus in the date
// field; a caller wanting it elsewhere moves it afterwards.
void KirjausForm::TyhjennäVientirivitaulukko()
{
    // The qualifier is needed: the method of the same name hides the free function.
    zelvo::TyhjennäVientirivitaulukko(Tila);
    summatNäytä();
    kenttäänOhjelmasta(Markat, QStringLiteral("0,00"));
    // A new voucher starts from no amount in either currency: the last row's euros of the voucher
    // before would otherwise stand proposed for the first row.
    kenttäänOhjelmasta(Eurot, QStringLiteral("0,00"));
    kenttäänOhjelmasta(Tilinumero, QString());
    kenttäänOhjelmasta(Vientiselitys, QString());
    rivitNäytä();
    kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    fokusKenttään(Päivämäärä);
}

// The fields are read, cleared as a whole by the free function and written back, so whatever that
// function leaves in the input stays in the window.
void KirjausForm::VientiriviTyhjennä()
{
    Vientisyöttö syöttö = rivikentät();
    zelvo::VientiriviTyhjennä(Tila, syöttö);
    rivikentätAseta(syöttö);
    // The emptied account field names no account: its name goes with it, as its change would clear it.
    kontrolli(u"TilinNimiLabel").setCaption(QString());
    kontrolli(u"SaldoreskontravastavientiLabel").setCaption(QString());
    kontrolli(u"TilinSaldoCaption").setCaption(QString());
}

// Runs the row check for the action chosen and brings the window up to date with its outcome. The
// header goes into Tila first because the check works on the state, not on the fields.
int16_t KirjausForm::VientiriviTalleta(Vientitoiminta toiminta)
{
    otsikkoTilaan();
    // The visible label is itself the mark that a saved voucher is being corrected; the window
    // keeps no separate flag.
    Tila.korjataan = kontrolli(u"KorjataanTositettaLabel").Visible();
    Vientisyöttö syöttö = rivikentät();
    const Vientitulos tulos = zelvo::VientiriviTalleta(Tila, syöttö, toiminta, vientiyhteys());
    // The number the row check moved off a number taken meanwhile, or the next voucher's.
    kenttäänOhjelmasta(Tositenumero, Tila.tositenumero);
    // The input, as the check left it, goes back to the fields only if no save took place. After a
    // save the fields already belong to the next voucher, and the old row would overwrite them.
    if (!tulos.tallennettu) {
        rivikentätAseta(syöttö);
        // After an accepted row or a recount the euro field proposes the balancing amount; the
        // mark field follows it as it follows typed euros, so Ok takes the proposal as it stands.
        if (tulos.tulos != 0 || toiminta == Vientitoiminta::Uudelleenlaske)
            kenttäänOhjelmasta(Markat, markatEuroista());
    }
    summatNäytä();
    rivitNäytä();
    const bool tallennusYritetty = toiminta != Vientitoiminta::Pohjarivi && toiminta != Vientitoiminta::Uudelleenlaske;
    // The notice is for a voucher that balances but was not saved by an action that should have
    // saved it. Template rows and recounts do not save, so they give none.
    if (tallennusYritetty && !tulos.tallennettu && TositeTäsmää(Tila))
        HuomautusNäytä(this, QStringLiteral("Tositetta ei tallennettu ==> tallenna uudelleen painamalla Ok tyhjällä rivillä"));
    // An accepted row ends the correction mode.
    if (tulos.tulos != 0)
        kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    // A negative field number leaves the focus where it is.
    if (tulos.fokus >= 0)
        fokusKenttään(tulos.fokus);
    return tulos.tulos;
}

// Saves the voucher in a fixed order: header into Tila, number checked, rows brought into line
// with the header, then the save itself. A number that is missing or not free stops it before the
// rows are touched, and the voucher stays in the window.
void KirjausForm::TallennaTosite()
{
    otsikkoTilaan();
    if (!TositenumeroKelpaa(Tila.tositenumero)) {
        ViestiStop(TositenumeroPuuttuu);
        return;
    }
    if (!TositenumeroVapaa(Tila))
        return;
    // The number is shown again from Tila after the check, so that the field and the saved voucher
    // agree if the check changed it.
    kenttäänOhjelmasta(Tositenumero, Tila.tositenumero);
    RivitOtsikonMukaan(Tila);
    Tallennusyhteys yhteys;
    yhteys.huomautus = [this](const QString& teksti) { HuomautusNäytä(this, teksti); };
    yhteys.päiväkirjaSelausruutuun = [this] { PäiväkirjaSelausruutuun(); };
    // The argument is not needed, as the state passed to the save is this window's own Tila.
    yhteys.uusiTosite = [this](Tositetila&) { UusiTosite(); };
    zelvo::TallennaTosite(Tila, yhteys);
}

bool KirjausForm::JatkotositeAloita()
{
    if (!zelvo::JatkotositeAloita(Tila)) {
        // Deleted since it was saved (in the journal browser): the window goes on with a new voucher.
        ViestiStop(QStringLiteral("Tositteen tietoja ei löydy jatkotositetta varten"));
        UusiTosite();
        return false;
    }
    otsikkoKenttiin();
    // The rows typed next join a voucher already saved, so its header must not change; UusiTosite
    // opens the lock again.
    otsikkoLukitse(true);
    return true;
}

bool KirjausForm::KirjausPvmTarkasta()
{
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
    const KirjauspvmTulos tulos = zelvo::KirjausPvmTarkasta(TietoKenttä(Päivämäärä).Text(), Tila.SeuraavanTilikaudenTosite);
    // Colours are in blue-green-red order, so 0x0000FF is red.
    TietoKenttä(Päivämäärä).setBackColor(tulos.rajoissa ? ui::QBColor(15) : 0x0000FF);
    if (!tulos.rajoissa) {
        HuomautusNäytä(this, tulos.viesti);
    } else {
        // A date in a month whose VAT is settled is taken, with a word that the return stands.
        const QString tilitetty = TilitetynKaudenVaroitus(PvmTekstistä(TietoKenttä(Päivämäärä).Text().trimmed()));
        // The same warning is not repeated for date after date in one month. A date without a
        // warning stores an empty text, so coming back to the settled month warns again.
        if (!tilitetty.isEmpty() && tilitetty != tilitettyVaroitettu_)
            HuomautusNäytä(this, tilitetty);
        tilitettyVaroitettu_ = tilitetty;
    }
    return tulos.rajoissa;
}

// Builds the callbacks through which the row check reaches the window. They hold this window's
// pointer, so they must not outlive it.
Vientiyhteys KirjausForm::vientiyhteys()
{
    Vientiyhteys yhteys;
    yhteys.saldoreskontrakohdistus = SaldoreskontrakohdistusKoukku;
    // An empty hook is replaced by the allocation window, opened to choose an invoice.
    if (!yhteys.saldoreskontrakohdistus)
        yhteys.saldoreskontrakohdistus = [this](Tositetila&, const Vientisyöttö&) { Saldoreskontrakohdistus(0); };
    yhteys.tallenna = [this](Tositetila&) {
        // The save reads the header again: it shows the number the row check may have moved.
        kenttäänOhjelmasta(Tositenumero, Tila.tositenumero);
        TallennaTosite();
        // Success is read from the rows: a completed save starts a new voucher and empties them,
        // while a refused one leaves them in place.
        return Tila.rivit.isEmpty();
    };
    // A notice from the row check also turns the date field red, which the next date check sets
    // anew.
    yhteys.huomautus = [this](const QString& teksti) {
        TietoKenttä(Päivämäärä).setBackColor(0x0000FF);
        HuomautusNäytä(this, teksti);
    };
    return yhteys;
}

// Collects the row as typed without changing any field, so it can be called at any point of the
// handling.
Vientisyöttö KirjausForm::rivikentät() const
{
    Vientisyöttö s;
    s.tilinro = TietoKenttä(Tilinumero).Text();
    s.mk = TietoKenttä(Markat).Text();
    s.euro = TietoKenttä(Eurot).Text();
    s.selitys = TietoKenttä(Vientiselitys).Text();
    const ui::Control& editori = kontrolli(u"TXTextControl", Vientiselitys);
    // The formatted editor replaces the plain field only when formatting is on and the editor is
    // visible. The description is then taken twice, as plain text and as RTF.
    if (TekstimuotoilutKäytössä != 0 && editori.Visible()) {
        if (const auto* teksti = editori.widgetAs<QTextEdit>()) {
            s.selitys = teksti->toPlainText();
            s.selitysRtf = rtf::toRtf(*teksti->document());
        }
    }
    for (int i = 0; i < 5; ++i) {
        const ui::Control& kenttä = TietoKenttä(EnsimmäinenDimensio + i);
        // A disabled dimension counts as empty, so text left from an earlier account does not get
        // into the entry.
        s.dimensiot[size_t(i)] = kenttä.Enabled() ? kenttä.Text() : QString();
    }
    // A list with nothing chosen gives -1, which is taken as type 0.
    s.saldoreskontratyyppi = int16_t(std::max(0, kontrolli(u"SaldoreskontratyyppiCombo").ListIndex()));
    s.saldoreskontraAsnro = TietoKenttä(Asiakasnumero).Text();
    s.täsmäytetty = kontrolli(u"KirjausruudunCheck", 0).Value() != 0;
    s.tarkastettava = kontrolli(u"KirjausruudunCheck", 1).Value() != 0;
    s.määrä = TietoKenttä(Määrä).Text();
    // The percentage is kept as the account's list writes it, with a decimal point.
    s.alvProsentti = kontrolli(u"AlvProsenttiCombo").Text().trimmed().replace(u',', u'.');
    s.alvValinta = kontrolli(u"AlvProsenttiCombo").ListIndex();
    return s;
}

// Writes back only part of what rivikentät reads: the dimensions, both checkboxes and the VAT
// choice keep what the window shows.
void KirjausForm::rivikentätAseta(const Vientisyöttö& s)
{
    kenttäänOhjelmasta(Tilinumero, s.tilinro);
    kenttäänOhjelmasta(Markat, s.mk);
    kenttäänOhjelmasta(Eurot, s.euro);
    kenttäänOhjelmasta(Vientiselitys, s.selitys);
    kenttäänOhjelmasta(Asiakasnumero, s.saldoreskontraAsnro);
    kenttäänOhjelmasta(Määrä, s.määrä);
    // Without RTF the editor gets the plain description, so it never keeps the text of the row
    // before.
    if (auto* editori = kontrolli(u"TXTextControl", Vientiselitys).widgetAs<QTextEdit>())
        rtf::setRichText(*editori->document(), s.selitysRtf.isEmpty() ? s.selitys : s.selitysRtf);
    kontrolli(u"SaldoreskontratyyppiCombo").setListIndex(s.saldoreskontratyyppi);
}

// Must run before any check or save that uses Tila, since typed header texts live only in the
// fields until then.
void KirjausForm::otsikkoTilaan()
{
    Tila.tositenumero = TietoKenttä(Tositenumero).Text();
    Tila.pvm = TietoKenttä(Päivämäärä).Text();
    Tila.tositelaji = TietoKenttä(Tositelaji).Text();
    Tila.tositeselitys = TietoKenttä(Tositeselitys).Text();
    const ui::Control& editori = kontrolli(u"TXTextControl", Tositeselitys);
    if (TekstimuotoilutKäytössä != 0 && editori.Visible()) {
        if (const auto* teksti = editori.widgetAs<QTextEdit>()) {
            Tila.tositeselitys = teksti->toPlainText();
            Tila.tositeselitysRtf = rtf::toRtf(*teksti->document());
        }
    }
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
}

// The voucher type is set here without its change handling, which would otherwise propose another
// number over the one just written.
void KirjausForm::otsikkoKenttiin()
{
    kenttäänOhjelmasta(Tositenumero, Tila.tositenumero);
    kenttäänOhjelmasta(Päivämäärä, Tila.pvm);
    kenttäänOhjelmasta(Tositelaji, Tila.tositelaji);
    kenttäänOhjelmasta(Tositeselitys, Tila.tositeselitys);
    if (auto* editori = kontrolli(u"TXTextControl", Tositeselitys).widgetAs<QTextEdit>())
        rtf::setRichText(*editori->document(), Tila.tositeselitysRtf.isEmpty() ? Tila.tositeselitys : Tila.tositeselitysRtf);
}

// The JatkotositeEnabled control is visible exactly while the header is locked, so the two are
// switched together here.
void KirjausForm::otsikkoLukitse(bool lukossa)
{
    kontrolli(u"JatkotositeEnabled").setVisible(lukossa);
    for (int kenttä : {Tositenumero, Päivämäärä, Tositeselitys})
        TietoKenttä(kenttä).setEnabled(!lukossa);
    for (int otsikko : {0, 1, 6, 9})
        kontrolli(u"Label", otsikko).setEnabled(!lukossa);
    kontrolli(u"Selauslabel", 0).setEnabled(!lukossa);
    kontrolli(u"TXTextControl", Tositeselitys).setEnabled(!lukossa);
}

void KirjausForm::summatNäytä()
{
    // The sums are kept in both currencies; the voucher's handling currency chooses the pair
    // shown, any nonzero value meaning euros.
    const bool euroina = Tila.TositteenKäsittelyvaluutta != 0;
    const Currency debet = euroina ? Tila.DebetSummaEuro : Tila.DebetSummaMk;
    const Currency kredit = euroina ? Tila.KreditSummaEuro : Tila.KreditSummaMk;
    kontrolli(u"SummaLabel", 0).setCaption(Summateksti(debet));
    kontrolli(u"SummaLabel", 1).setCaption(Summateksti(kredit));
    kontrolli(u"SummaLabel", 2).setCaption(Summateksti(debet + kredit));
}

void KirjausForm::fokusKenttään(int kenttä)
{
    FokusAseta(&TietoKenttä(kenttä));
}

void KirjausForm::kenttäänOhjelmasta(int indeksi, const QString& teksti)
{
    // A text set by the program is not a change the user typed: the change handling rests.
    const bool oli = KenttääKäsitellään;
    KenttääKäsitellään = true;
    TietoKenttä(indeksi).setText(teksti);
    KenttääKäsitellään = oli;
}

}  // namespace zelvo
