/*
 * Shows database tables side by side as columns of field names and collects new fields to be added
 * to them in one run. TietokannanMuokkausAloita reads the table names from the request, has the
 * columns filled and shows the window modally. Choosing a field copies its definition into the
 * edit boxes; a new field goes the other way, from the boxes into a text row of the added list.
 * TeeTietokantaanMuutokset hands those rows to the database opening and ends the program.
 * SarakkeenTaulunro ties a column to its table slot, and KäsiteltäväSarake names the column that a
 * new field belongs to.
 */
#include "maintenance/TietokannanMuokkaus.h"

#include "session/tietoja.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/lopetus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/ruutunappain.h"
#include "maintenance/kentanlisays.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QScrollBar>

#include <algorithm>

namespace zelvo {

namespace {

const QString Alue = QStringLiteral("TaulujenAlue");
const QString Nauha = QStringLiteral("TaulujenAluePicture");
const QString Nimi = QStringLiteral("TaulunNimi");
const QString Kentät = QStringLiteral("TaulunKentät");
const QString Vieritys = QStringLiteral("HScroll1");
const QString Käsiteltävä = QStringLiteral("KäsiteltävänTaulunNimi");
const QString Lisätyt = QStringLiteral("LisätytKentät");
const QString Uusi = QStringLiteral("UusiKenttä");
const QString Lisää = QStringLiteral("LisääKenttä");
const QString KentänNimi = QStringLiteral("KentänNimi");
const QString KentänTyyppi = QStringLiteral("KentänTyyppi");
const QString PituusOtsikko = QStringLiteral("KentänPituusLabel");
const QString Pituus = QStringLiteral("KentänPituus");
const QString Suorita = QStringLiteral("SuoritaTietokannanMuutos");
const QString Peruutus = QStringLiteral("Peruutus");
const QString KäsiteltäväAlku = QStringLiteral("Käsiteltävä taulu: ");

bool On(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

// The key filter's field descriptions of the editor's controls.
void KenttäkuvausAseta(int kuvaus)
{
    KenttäSallitutMerkit.clear();
    KenttäMinimi = 0;
    KenttäMaksimi = 0;
    switch (kuvaus) {
    case 2:
        KenttäTyyppi = 0;
        KenttäPituus = 40;
        KenttäSallitutMerkit = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäöABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789_");
        break;
    case 3:
        KenttäTyyppi = 2;
        KenttäPituus = 4;
        KenttäMinimi = 1;
        KenttäMaksimi = 9999;
        break;
    default:
        KenttäTyyppi = 0;
        KenttäPituus = 1;
        break;
    }
}

// Null when the window is not loaded, is hidden or is of another class, so the caller has to test
// the result before writing to it.
InfoForm* NäkyväInfo()
{
    auto* info = dynamic_cast<InfoForm*>(ui::forms().loadedForm(QStringLiteral("InfoForm")));
    return info && info->Visible() ? info : nullptr;
}

}  // namespace

TietokannanMuokkaus::TietokannanMuokkaus() : Form(TietokannanMuokkausNimi)
{
    hookUse = ui::FormHookUse{false, false, false, false};
}

// Lays the window out in twips, while the window size itself is given in pixels and is therefore
// converted. Just element 0 of the table name and field list is created here;
// TaulunKentätSelausruutuihin loads the further columns from it.
void TietokannanMuokkaus::build()
{
    window()->resize(ui::twipsToPixels(8595), ui::twipsToPixels(6975));
    setCaption(QStringLiteral("Tietokannan muokkaus"));
    const auto paikka = [this](ui::ControlKind laji, const QString& nimi, int32_t vasen, int32_t ylä, int32_t leveys,
                               int32_t korkeus, const QString& teksti = QString(), ui::Control* säiliö = nullptr,
                               int indeksi = ui::NoIndex) -> ui::Control& {
        ui::Control& k = addControl(laji, nimi, indeksi, säiliö);
        k.Move(vasen, ylä, leveys, korkeus);
        if (!teksti.isEmpty())
            k.setCaption(teksti);
        return k;
    };
    ui::Control& alue = paikka(ui::ControlKind::PictureBox, Alue, 240, 120, 8295, 3375);
    // The strip is a child of the area, which clips it. Scrolling moves the strip and the columns
    // on it follow.
    ui::Control& nauha = paikka(ui::ControlKind::PictureBox, Nauha, 120, 120, 8055, 3045, QString(), &alue);
    paikka(ui::ControlKind::Label, Nimi, 120, 120, 2535, 255, QStringLiteral("Taulut"), &nauha, 0);
    paikka(ui::ControlKind::ListBox, Kentät, 120, 480, 2535, 2175, QString(), &nauha, 0);
    ui::Control& vieritys = paikka(ui::ControlKind::VScrollBar, Vieritys, 240, 3600, 8175, 255);
    // The control kind is a vertical bar, so the Qt widget is turned to lie under the table area.
    // It stays hidden until more than three columns are shown.
    vieritys.widgetAs<QScrollBar>()->setOrientation(Qt::Horizontal);
    vieritys.setVisible(false);
    paikka(ui::ControlKind::Label, Käsiteltävä, 3480, 3960, 4695, 255, KäsiteltäväAlku);
    paikka(ui::ControlKind::Label, QStringLiteral("Label3"), 120, 4080, 1455, 255, QStringLiteral("Lisätyt kentät:"));
    paikka(ui::ControlKind::ListBox, Lisätyt, 120, 4440, 2895, 1620);
    paikka(ui::ControlKind::CommandButton, Uusi, 3360, 4440, 1215, 495, QStringLiteral("Uusi kenttä"));
    paikka(ui::ControlKind::CommandButton, Lisää, 3360, 5040, 1215, 495, QStringLiteral("Lisää kenttä")).setEnabled(false);
    paikka(ui::ControlKind::Label, QStringLiteral("Label1"), 4800, 4440, 1335, 255, QStringLiteral("Kenttä:"));
    paikka(ui::ControlKind::TextBox, KentänNimi, 6240, 4320, 1935, 375);
    paikka(ui::ControlKind::Label, QStringLiteral("Label2"), 4800, 4800, 1335, 255, QStringLiteral("Kentän tyyppi:"));
    paikka(ui::ControlKind::ComboBox, KentänTyyppi, 6240, 4800, 1935, 315).widgetAs<QComboBox>()->setEditable(false);
    paikka(ui::ControlKind::Label, PituusOtsikko, 4800, 5280, 1335, 255, QStringLiteral("Pituus:"));
    paikka(ui::ControlKind::TextBox, Pituus, 6240, 5280, 1335, 375);
    paikka(ui::ControlKind::CommandButton, Suorita, 3960, 6000, 2895, 375, QStringLiteral("&Suorita tietokannan muutos"))
        .setEnabled(false);
    paikka(ui::ControlKind::CommandButton, Peruutus, 7200, 6000, 1215, 375, QStringLiteral("&Peruutus"));
    paikka(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"), 120, 6480, 8295, 375);
}

// The request supplies the comma-separated table names and optionally a help number. The window
// opens once all other windows have closed; otherwise the user is told to close them and the
// editor is not loaded.
void TietokannanMuokkaus::TietokannanMuokkausAloita(QString& pyyntö)
{
    Taulunimet.clear();
    ParametriKäsittele(QStringLiteral("Tietokanta"), QStringLiteral("Taulut"), Taulunimet, pyyntö, QStringLiteral("{Arvo}"));
    QString ohje;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("HelpNro"), ohje, pyyntö, QStringLiteral("{Arvo}"));
    MuutRuudutSulje();
    if (RuudutSuljettu != -1) {
        ViestiHuutomerkki(QStringLiteral("Sulje kaikki muut ikkunat (paitsi pääruutu) ennen tietokannan muokkausta"));
        return;
    }
    Load();
    // Without a help number in the request the form keeps the help context it already has.
    if (!ohje.trimmed().isEmpty())
        HelpContextID = int32_t(LukuTekstistä(ohje));
    ui::Control& tyyppi = c(KentänTyyppi);
    tyyppi.Clear();
    // The position in this list doubles as the field type number: KenttäValittu selects by the
    // type's number and LisääKenttä_Click stores the index as the type. The headings must
    // therefore stay in the order of the type numbers.
    for (const QString& otsikko : KenttätyyppiOtsikot())
        tyyppi.AddItem(otsikko);
    TaulunKentätSelausruutuihin();
    // Opened before the modal call, which does not return until the editor has closed.
    // KenttäValittu writes the field's properties there.
    ui::forms().instance<InfoForm>().InfoFormAloita();
    FormNäytäModaalisena(*this);
}

// Takes names off the front of Taulunimet until it is empty. From "Tilit, Vienti" the first round
// takes "Tilit" and leaves " Vienti", whose space is trimmed in the next round. A name with no
// open table is passed over without using up a column, so the columns stay contiguous from 0.
void TietokannanMuokkaus::TaulunKentätSelausruutuihin()
{
    int n = 0;
    while (!Taulunimet.isEmpty()) {
        const int pilkku = Taulunimet.indexOf(u',');
        const QString taulu = (pilkku < 0 ? Taulunimet : Taulunimet.left(pilkku)).trimmed();
        Taulunimet = pilkku < 0 ? QString() : Taulunimet.mid(pilkku + 1);
        // Parametrit lies in slot 0, which the search by name passes over.
        const int16_t paikka = jet::sameName(TaulunNimi(0), taulu) ? int16_t(0) : TaulunroNimelläKaikista(taulu);
        jet::Recordset* tietue = paikka >= 0 ? Taulupaikat[size_t(paikka)].tietue() : nullptr;
        // The second test keeps the column inside SarakkeenTaulunro, which has 101 places. Further
        // names are still consumed, so the loop ends.
        if (!tietue || n >= int(SarakkeenTaulunro.size()))
            continue;
        if (n > 0) {
            for (const QString& nimi : {Nimi, Kentät}) {
                ui::Control& edellinen = c(nimi, n - 1);
                // Column 0 exists from build; a later one is loaded as a new element and placed
                // 100 twips to the right of its neighbour. By the sizes given in build, column 1
                // starts at 120 + 2535 + 100 = 2755.
                ui::Control& uusi = *LoadElement(nimi, n);
                uusi.setLeft(edellinen.Left() + edellinen.Width() + 100);
                uusi.setVisible(true);
            }
        }
        c(Nimi, n).setCaption(taulu);
        ui::Control& lista = c(Kentät, n);
        lista.Clear();
        // Remembers the slot rather than the name, so that the recordset can be reached directly
        // and an added field can be stored with its table's slot.
        SarakkeenTaulunro[size_t(n)] = paikka;
        for (int i = 0; i < tietue->fieldCount(); ++i)
            lista.AddItem(tietue->field(i).def.name);
        ++n;
    }
    sarakkeita_ = std::max(n, sarakkeita_);
    if (n > 3) {
        ui::Control& viimeinen = c(Kentät, n - 1);
        ui::Control& nauha = c(Nauha);
        nauha.setWidth(viimeinen.Left() + viimeinen.Width() + 100);
        ui::Control& vieritys = c(Vieritys);
        vieritys.setVisible(true);
        // Two column widths of the strip remain at the far end of the scroll. With four columns
        // the last one starts at 8025, the strip becomes 8025 + 2535 + 100 = 10660 wide and the
        // range ends at 10660 - 5070 = 5590.
        const int32_t suurin = nauha.Width() - 2 * viimeinen.Width();
        if (suurin < 32000)
            vieritys.setRange(0, suurin);
        auto* palkki = vieritys.widgetAs<QScrollBar>();
        palkki->setSingleStep(200);
        palkki->setPageStep(5000);
    }
    // Column 0 exists even when no table was found, so its caption can be read in that case too.
    KäsiteltäväSarake = 0;
    c(Käsiteltävä).setCaption(KäsiteltäväAlku + c(Nimi, 0).Caption());
}

// The heading label is where the column's table name is kept. A column that does not exist gives
// an empty string.
QString TietokannanMuokkaus::SarakkeenTaulu(int sarake) const
{
    ui::Control* nimi = control(Nimi, sarake);
    return nimi ? nimi->Caption() : QString();
}

// Chooses the first field when the window comes up. This cannot be done while the columns are
// filled, because KenttäValittu does nothing before the window is visible. A choice already made
// is kept when the window is activated again.
void TietokannanMuokkaus::onActivate()
{
    ui::Control& ensimmäinen = c(Kentät, 0);
    if (ensimmäinen.ListCount() > 0 && ensimmäinen.ListIndex() < 0) {
        ensimmäinen.setListIndex(0);
        KenttäValittu(0);
    }
    OdotaPois();
}

// The info window belongs to the editor and would otherwise stay open after it.
void TietokannanMuokkaus::onQueryUnload(int16_t&, ui::UnloadMode)
{
    if (ui::Form* info = ui::forms().loadedForm(QStringLiteral("InfoForm")))
        info->Unload();
}

// Ends the state that UusiKenttä_Click starts. The two buttons are enabled in turn, so a field can
// be added after a new one has been begun, and choosing any existing or added field abandons an
// unfinished one.
void TietokannanMuokkaus::LopetaKentänLisäys()
{
    c(Uusi).setEnabled(true);
    c(Lisää).setEnabled(false);
}

// Makes the column current and shows the chosen field's definition and properties. The column
// changes even when no field is selected, so a table with nothing chosen can still receive a new
// field.
void TietokannanMuokkaus::KenttäValittu(int sarake)
{
    if (!Visible())
        return;
    LopetaKentänLisäys();
    KäsiteltäväSarake = int16_t(sarake);
    c(Käsiteltävä).setCaption(KäsiteltäväAlku + SarakkeenTaulu(sarake));
    ui::Control& lista = c(Kentät, sarake);
    jet::Recordset* tietue = Taulupaikat[size_t(SarakkeenTaulunro[size_t(sarake)])].tietue();
    // Looked up by name in the recordset; -1 stands for a closed table, no selection or a name
    // that the recordset does not have.
    const int kenttä = tietue && lista.ListIndex() >= 0 ? tietue->fieldIndex(lista.List(lista.ListIndex())) : -1;
    if (kenttä < 0)
        return;
    const jet::FieldDef& määritys = tietue->field(kenttä).def;
    const int tyyppi = int(määritys.type);
    // A type the list has no entry for shows no type.
    c(KentänTyyppi).setListIndex(tyyppi < KenttätyyppiOtsikot().size() ? tyyppi : -1);
    TyyppiValittu();
    c(KentänNimi).setText(määritys.name);
    if (tyyppi == TekstiTyyppi) {
        c(Pituus).setText(QString::number(määritys.effectiveSize()));
        c(PituusOtsikko).setEnabled(true);
    } else {
        c(Pituus).setText(QString());
        c(PituusOtsikko).setEnabled(false);
    }
    QStringList rivit;
    const QString taulu = tietue->name();
    // A property that has no value or just blanks is left out. The rows are gathered first and
    // shown if the info window is still open, as the user may have closed it.
    for (const QString& ominaisuus : Tietokanta->propertyNames(taulu, määritys.name)) {
        const std::optional<QVariant> arvo = Tietokanta->property(taulu, määritys.name, ominaisuus);
        if (!arvo)
            continue;
        const QString teksti = KenttäArvo(*arvo).toString().trimmed();
        if (!teksti.isEmpty())
            rivit << ominaisuus + u'=' + teksti;
    }
    if (InfoForm* info = NäkyväInfo()) {
        info->InfoFormAloita();
        for (const QString& rivi : rivit)
            info->InfoFormTulostarivi(rivi);
    }
}

void TietokannanMuokkaus::UusiKenttä_Click()
{
    c(KentänNimi).setText(QStringLiteral("Uusi_kenttä"));
    c(KentänTyyppi).setListIndex(0);
    TyyppiValittu();
    // Written after TyyppiValittu, which empties the length box when the chosen type is not text.
    c(Pituus).setText(QStringLiteral("0"));
    c(Lisää).setEnabled(true);
    c(Uusi).setEnabled(false);
}

// Keeps the length controls in step with the type, since a length applies to text fields alone.
// The methods that set the type from code call this themselves right after setting it.
void TietokannanMuokkaus::TyyppiValittu()
{
    const bool teksti = c(KentänTyyppi).ListIndex() == TekstiTyyppi;
    c(PituusOtsikko).setEnabled(teksti);
    c(Pituus).setEnabled(teksti);
    if (!teksti)
        c(Pituus).setText(QString());
}

// Moves the field in the edit boxes into the added list; the database is not touched yet. The
// check returns an error text, empty when the field is acceptable, and gives the length through
// its last argument. After an error the button stays enabled, so the user can correct the boxes
// and try again.
void TietokannanMuokkaus::LisääKenttä_Click()
{
    QString nimi = c(KentänNimi).Text();
    const int tyyppi = c(KentänTyyppi).ListIndex();
    int pituus = 0;
    const QString virhe = UusiKenttäTarkista(nimi, tyyppi, c(Pituus).Text(), pituus);
    if (!virhe.isEmpty()) {
        ViestiHuutomerkki(virhe);
        return;
    }
    // The row carries the table slot, not the column number, because TeeTietokantaanMuutokset
    // finds the table name by slot. The row text is the sole record of the added field, so
    // whatever is needed later must be in it.
    c(Lisätyt).AddItem(LisättyKenttäRivi({nimi, tyyppi, SarakkeenTaulunro[size_t(KäsiteltäväSarake)], pituus}));
    LopetaKentänLisäys();
    c(Suorita).setEnabled(true);
}

void TietokannanMuokkaus::LisättyValittu()
{
    LopetaKentänLisäys();
    ui::Control& lista = c(Lisätyt);
    if (lista.ListIndex() < 0)
        return;
    // The row is parsed back into its parts, so LisättyKenttäLue has to understand exactly what
    // LisättyKenttäRivi writes.
    const LisättyKenttä kenttä = LisättyKenttäLue(lista.List(lista.ListIndex()));
    c(KentänTyyppi).setListIndex(kenttä.tyyppi);
    TyyppiValittu();
    c(KentänNimi).setText(kenttä.nimi);
    c(Pituus).setText(kenttä.tyyppi == TekstiTyyppi ? QString::number(kenttä.pituus) : QString());
}

// Turns the added rows into two texts for the database opening: the rows themselves as commands,
// and a property line for each field. Two added fields give two lines in both texts, in list
// order. The program ends afterwards, because the new fields come into use at the next start.
void TietokannanMuokkaus::TeeTietokantaanMuutokset()
{
    ui::Control& lista = c(Lisätyt);
    if (lista.ListCount() == 0) {
        VIESTI(QStringLiteral("Yhtään kenttää ei ole lisätty"));
        return;
    }
    VIESTI(QStringLiteral("Nyt tehdään muutokset tietokantaan, muutosten jälkeen ohjelman suoritus lopetetaan ja se on "
                          "käynnistettävä uudestaan"));
    Odota();
    QString komennot;
    QString ominaisuudet;
    for (int i = 0; i < lista.ListCount(); ++i) {
        const QString rivi = lista.List(i);
        // The list row goes in unchanged, so a change to the row format also changes what
        // TietokantaAvaa receives.
        komennot += rivi + QStringLiteral("\r\n");
        const LisättyKenttä kenttä = LisättyKenttäLue(rivi);
        ominaisuudet += OmaKenttäOminaisuusrivi(TaulunNimi(int16_t(kenttä.taulupaikka)), kenttä.nimi) + QStringLiteral("\r\n");
    }
    TietokantaAvaa(1, komennot, ominaisuudet);
    OdotaPois();
    VIESTI(QStringLiteral("Kentät on nyt lisätty ja ohjelman suoritus lopetetaan. Käynnistä ohjelma uudestaan, jolloin "
                          "uudet kentät ovat käytössä"));
    Odota();
    OhjelmaLopeta();
}

void TietokannanMuokkaus::onClick(ui::Control& kontrolli)
{
    if (On(kontrolli, Kentät))
        KenttäValittu(kontrolli.Index());
    else if (On(kontrolli, Lisätyt))
        LisättyValittu();
    else if (On(kontrolli, Uusi))
        UusiKenttä_Click();
    else if (On(kontrolli, Lisää))
        LisääKenttä_Click();
    else if (On(kontrolli, KentänTyyppi))
        TyyppiValittu();
    else if (On(kontrolli, Suorita))
        TeeTietokantaanMuutokset();
    else if (On(kontrolli, Peruutus))
        Unload();
}

void TietokannanMuokkaus::onChange(ui::Control& kontrolli)
{
    if (On(kontrolli, Vieritys))
        c(Nauha).setLeft(-kontrolli.Value());
}

void TietokannanMuokkaus::onGotFocus(ui::Control& kontrolli)
{
    if (On(kontrolli, KentänNimi) || On(kontrolli, Pituus))
        KenttäänTulo();
    else
        Form::onGotFocus(kontrolli);
}

// The Kenttä variables are shared with other input, such as the popup's question box, so they are
// set again at every key press. This has to happen before the base handler, which works with the
// description of the control that has the focus.
void TietokannanMuokkaus::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (On(kontrolli, KentänNimi))
        KenttäkuvausAseta(2);
    else if (On(kontrolli, Pituus))
        KenttäkuvausAseta(3);
    else if (On(kontrolli, Kentät) || On(kontrolli, Uusi) || On(kontrolli, Lisää) || On(kontrolli, KentänTyyppi)
             || On(kontrolli, Peruutus))
        KenttäkuvausAseta(1);
    Form::onKeyPress(kontrolli, merkki);
}

// Prepares the popup before the base handler runs: the column, table and field that the commands
// will act on, and the slash-separated command list. The user field command is offered when a
// field is chosen. The texts must match those compared in PopupToimintoSuorita.
int16_t TietokannanMuokkaus::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (On(kontrolli, Kentät)) {
        KäsiteltäväSarake = int16_t(kontrolli.Index());
        PopupTaulu = SarakkeenTaulu(kontrolli.Index());
        PopupKenttä = kontrolli.ListIndex() >= 0 ? kontrolli.List(kontrolli.ListIndex()) : QString();
        PopupKomentolista = QStringLiteral("Muotomääritys/Tulosta kentät esikatseluun")
            + (PopupKenttä.isEmpty() ? QString() : QStringLiteral("/Määritä itsemääritellyksi kentäksi"))
            + QStringLiteral("/Järjestä taulu uudestaan");
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
