/*
 * Lets the user define simple print lists of one table and keeps each in a list file. Choosing a
 * file reads it into luettu_ and splits the table's fields into those still available and those to
 * print; a click moves a field from one side to the other. The two string lists hold the truth and
 * the list boxes are redrawn from them. While ladataan_ is on, change and click events caused by
 * the code itself are ignored. An enabled Talleta button doubles as the mark of unsaved changes,
 * which is asked about before another list is chosen or the window closes.
 */
#include "lists/OmatListat.h"

#include "lists/listavirhe.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// The control names are shared by build() and the event handlers, which tell the controls apart by
// comparing these same strings.
const QString ListaCombo = QStringLiteral("ListaCombo");
const QString ListanNimi = QStringLiteral("ListanNimi");
const QString TauluCombo = QStringLiteral("TauluCombo");
const QString Otsikkotieto = QStringLiteral("Otsikkotieto");
const QString Järjestys = QStringLiteral("Tulostusjärjestys");
const QString TaulunKentät = QStringLiteral("TaulunKentät");
const QString Tulostettavat = QStringLiteral("TulostettavatKentät");
const QString Talleta = QStringLiteral("Talleta");
const QString Poista = QStringLiteral("Poista");
const QString Sulje = QStringLiteral("Sulje");
// The text of the last row in the list chooser. The row is recognised by its place, not by this
// text, so it must stay last.
const QString UusiLista = QStringLiteral("Uusi lista");
const QString Oletusjärjestys = QStringLiteral("Oletusjärjestys");

// Without an open database the result is empty. Names that begin with MS in upper or lower case
// are left out, which drops Jet's own system tables such as MSysObjects, but also a user's table
// with such a name.
QStringList tietokannanTaulut()
{
    QStringList taulut;
    if (Tietokanta) {
        for (const QString& nimi : Tietokanta->tableNames()) {
            if (!nimi.startsWith(QStringLiteral("MS"), Qt::CaseInsensitive))
                taulut << nimi;
        }
    }
    return taulut;
}

void lista(ui::Control& kontrolli, const QStringList& rivit)
{
    kontrolli.Clear();
    for (const QString& rivi : rivit)
        kontrolli.AddItem(rivi);
}

}  // namespace

OmatListat::OmatListat() : Form(OmatListatNimi) { WinParamNro = 69; }

// The tab order is given by number and differs from the order of creation: Sulje is made before
// Talleta and Poista but comes last with 9.
void OmatListat::build()
{
    window()->resize(ui::twipsToPixels(8385), ui::twipsToPixels(5535));
    auto osa = [this](ui::ControlKind laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen,
                      int32_t ylä, int32_t leveys, int32_t korkeus) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        return kontrolli;
    };
    using K = ui::ControlKind;
    constexpr int N = ui::NoIndex;
    osa(K::Label, QStringLiteral("TiedostoTeksti"), N, QStringLiteral("Listamallitiedosto:"), 120, 120, 5175, 495);
    osa(K::ComboBox, ListaCombo, N, QString(), 2040, 120, 3375, 315).setTabIndex(0);
    osa(K::Label, QStringLiteral("ListanNimiTeksti"), N, QStringLiteral("Tiedoston nimi:"), 120, 840, 1815, 375);
    osa(K::TextBox, ListanNimi, N, QString(), 2040, 840, 3375, 285).setTabIndex(1);
    osa(K::Label, QStringLiteral("TauluComboTeksti"), N, QStringLiteral("Taulu:"), 120, 1200, 4935, 375);
    osa(K::ComboBox, TauluCombo, N, QString(), 2040, 1200, 3375, 315).setTabIndex(2);
    osa(K::Label, QStringLiteral("LabelTeksti"), 2, QStringLiteral("Otsikko:"), 120, 1560, 1335, 375);
    osa(K::TextBox, Otsikkotieto, N, QString(), 2040, 1560, 3375, 285).setTabIndex(3);
    osa(K::Label, QStringLiteral("Tulostusjärjestysteksti"), N, QStringLiteral("Tulostusjärjestys:"), 120, 1920, 5175,
        375);
    osa(K::ComboBox, Järjestys, N, QString(), 2040, 1920, 3375, 315).setTabIndex(4);
    osa(K::Label, QStringLiteral("LabelTeksti"), 4, QStringLiteral("Taulun kentät"), 120, 2400, 3135, 375);
    osa(K::ListBox, TaulunKentät, N, QString(), 120, 2760, 3135, 2370).setTabIndex(5);
    ui::Control& nuoli = osa(K::Label, QStringLiteral("LabelTeksti"), 5, QStringLiteral("==>"), 3360, 3600, 735, 375);
    nuoli.setFontBold(true);
    nuoli.setFontSize(12);
    osa(K::Label, QStringLiteral("LabelTeksti"), 3, QStringLiteral("Tulostettavat kentät"), 4080, 2400, 4215, 375);
    osa(K::ListBox, Tulostettavat, N, QString(), 4080, 2760, 4215, 2370).setTabIndex(6);
    ui::Control& sulje = osa(K::CommandButton, Sulje, N, QStringLiteral("&Sulje"), 7440, 240, 900, 345);
    sulje.setTabIndex(9);
    sulje.Cancel = true;
    osa(K::CommandButton, Talleta, N, QStringLiteral("&Talleta"), 7440, 1200, 900, 330).setTabIndex(7);
    osa(K::CommandButton, Poista, N, QStringLiteral("P&oista"), 7440, 1680, 900, 345).setTabIndex(8);
    osa(K::Label, QStringLiteral("Huomautusteksti"), N, QString(), 0, 5160, 7215, 255);
}

void OmatListat::Aloitus()
{
    Load();
    Show();
}

// Fills the choosers with the events muted and then calls listaValittu() once by hand. If there
// are no list files, row 0 is already the row for a new list, and the window opens with an empty
// one.
void OmatListat::onLoad()
{
    setCaption(QStringLiteral("Omien listojen määritys (yhdestä taulusta)"));
    Form::onLoad();
    ladataan_ = true;
    lista(c(ListaCombo), OmatListatKansiossa() << UusiLista);
    lista(c(TauluCombo), tietokannanTaulut());
    c(ListaCombo).setListIndex(0);
    ladataan_ = false;
    listaValittu();
    // The focus starts in the list chooser, which leaves nothing to save.
    c(Talleta).setEnabled(false);
}

void OmatListat::onActivate()
{
    LaskinKohde = control(Talleta);
    Form::onActivate();
}

// Shows the list of the chosen row. With three files the chooser has four rows, and row 3 means a
// new list. The file name and the table open for editing only for a new list.
void OmatListat::listaValittu()
{
    ladataan_ = true;
    ui::Control& valinta = c(ListaCombo);
    // Remembered so that listaVaihdetaan() can put the chooser back if the user keeps the unsaved
    // changes.
    näytettyLista_ = valinta.ListIndex();
    const bool uusi = valinta.ListIndex() == valinta.ListCount() - 1;
    for (const QString& nimi : {TauluCombo, QStringLiteral("TauluComboTeksti"), ListanNimi, QStringLiteral("ListanNimiTeksti")})
        c(nimi).setEnabled(uusi);
    järjestysMuutettu_ = false;
    if (uusi) {
        uusiLista();
    } else {
        const QString tiedosto = valinta.List(valinta.ListIndex());
        c(ListanNimi).setText(tiedosto);
        if (!tiedosto.isEmpty())
            OmaListaLue(tiedosto);
        c(Poista).setEnabled(true);
    }
    ladataan_ = false;
}

// Starts from an empty OmaLista and an empty file name, so that nothing of the list read before
// gets into the new one when it is saved. The order chooser stays empty until a table is chosen.
// Callers keep ladataan_ on, as the texts set here would otherwise count as the user's edits.
void OmatListat::uusiLista()
{
    luettu_ = OmaLista();
    luettuTiedosto_.clear();
    c(TauluCombo).setListIndex(-1);
    c(Otsikkotieto).setText(QStringLiteral("Uusi raportti"));
    c(ListanNimi).setText(QStringLiteral("Uusi_raportti"));
    taulunKentät_.clear();
    valittavat_.clear();
    tulostettavat_.clear();
    kenttälistatNäytä();
    c(Järjestys).Clear();
    c(Poista).setEnabled(false);
}

void OmatListat::OmaListaLue(const QString& tiedosto)
{
    OnkoTiedostoa(tiedosto);
    // The namespace is needed: without it the name would mean this method and not the function
    // that reads the file.
    if (VirheLippu != 0 || zelvo::OmaListaLue(tiedosto, luettu_) != OmaListaLuettu::Valmis) {
        MääritystiedostoPuuttuu(QStringLiteral("Zelvo-tulostusohjelmat"), tiedosto);
        return;
    }
    luettuTiedosto_ = tiedosto;
    c(Otsikkotieto).setText(luettu_.otsikko);
    // The fields are stored with a comma in front, as talleta() writes them: ",Nimi,Osoite"
    // becomes Nimi and Osoite. The empty case is handled apart because splitting an empty text
    // gives one empty field, not none.
    const QString kentät = luettu_.tulostuskentät.mid(1).trimmed();
    tulostettavat_ = kentät.isEmpty() ? QStringList() : kentät.split(u',');
    // Works on a copy, so luettu_ keeps the order as it was in the file. A descending order
    // becomes "Nimi DESC ", which does not match the plain field name Nimi; the chooser then shows
    // the default order and talleta() keeps the original.
    QString järjestys = luettu_.järjestys;
    TaulunKentätTäytä(luettu_.taulu, järjestys.replace(QStringLiteral("LaskevaJärjestys"), QStringLiteral(" DESC "),
                                                       Qt::CaseInsensitive));
}

// Selects the table and divides its fields by what tulostettavat_ holds, so that list must be set
// before the call. An empty order leaves the default row chosen. An unknown table gives a message
// and empties both field lists.
void OmatListat::TaulunKentätTäytä(const QString& taulu, const QString& järjestys)
{
    // The earlier state is put back at the end instead of false, because the method is also called
    // in the middle of a load that must stay muted.
    const bool edellinen = ladataan_;
    ladataan_ = true;
    ui::Control& taulut = c(TauluCombo);
    int löydetty = -1;
    for (int i = 0; i < taulut.ListCount() && löydetty < 0; ++i) {
        if (taulut.List(i).toLower() == taulu.toLower())
            löydetty = i;
    }
    if (löydetty >= 0)
        taulut.setListIndex(löydetty);
    ui::Control& järjestykset = c(Järjestys);
    järjestykset.Clear();
    järjestykset.AddItem(Oletusjärjestys);
    järjestykset.setListIndex(0);
    taulunKentät_.clear();
    valittavat_.clear();
    if (löydetty < 0) {
        VIESTI(QStringLiteral("Taulua ") + taulu + QStringLiteral(" ei ole määritelty"));
        tulostettavat_.clear();
    } else {
        taulunKentät_ = TaulunKenttänimet(taulut.List(löydetty));
        for (const QString& kenttä : std::as_const(taulunKentät_)) {
            // A field already chosen for printing is left out of the available ones, but each
            // field of the table still goes to the order chooser. Row 0 there is the default
            // order, so the first field is on row 1.
            if (!KenttäValittu(kenttä))
                valittavat_ << kenttä;
            järjestykset.AddItem(kenttä);
            if (kenttä.toUpper() == järjestys.toUpper())
                järjestykset.setListIndex(järjestykset.ListCount() - 1);
        }
    }
    kenttälistatNäytä();
    ladataan_ = edellinen;
}

// Ignores case, so a field written differently in the file than in the table is not offered a
// second time.
bool OmatListat::KenttäValittu(const QString& kenttä) const
{
    return std::any_of(tulostettavat_.cbegin(), tulostettavat_.cend(),
                       [&](const QString& valittu) { return valittu.compare(kenttä, Qt::CaseInsensitive) == 0; });
}

// Redraws both boxes from the string lists. The rows must match them one to one, since a clicked
// row number is used directly as an index to the string list.
void OmatListat::kenttälistatNäytä()
{
    const bool edellinen = ladataan_;
    ladataan_ = true;
    lista(c(TaulunKentät), valittavat_);
    lista(c(Tulostettavat), tulostettavat_);
    ladataan_ = edellinen;
}

// The field goes to the end, so the order of the clicks is the order of printing. The row must be
// a valid one; onClick() lets through only rows from 0 up.
void OmatListat::kenttäValittavaksi(int rivi)
{
    const QString kenttä = valittavat_.takeAt(rivi);
    tulostettavat_ << kenttä;
    kenttälistatNäytä();
    HuomautusNäytä(this, QStringLiteral("Kenttä: ") + kenttä);
    c(Talleta).setEnabled(true);
    c(Poista).setEnabled(false);
}

void OmatListat::kenttäPois(int rivi)
{
    const QString kenttä = tulostettavat_.takeAt(rivi);
    // Back at its place in table order: after the nearest field before it that is in the list.
    const qsizetype oma = taulunKentät_.indexOf(kenttä);
    qsizetype paikka = 0;
    // With the table fields A, B, C, D and A, D available, returning C looks first for B, which is
    // missing, then finds A at 0 and puts C at 1: A, C, D. The table's first field skips the loop
    // and goes to the front.
    for (qsizetype j = oma >= 0 ? oma - 1 : 0; j >= 0; --j) {
        if (const qsizetype edellinen = valittavat_.indexOf(taulunKentät_.value(j)); edellinen >= 0) {
            paikka = edellinen + 1;
            break;
        }
    }
    valittavat_.insert(paikka, kenttä);
    kenttälistatNäytä();
    c(Poista).setEnabled(false);
    // A list without fields cannot be saved. The table can be changed again once the last field is
    // gone, also for a list read from a file.
    const bool tyhjä = tulostettavat_.isEmpty();
    c(Talleta).setEnabled(!tyhjä);
    c(TauluCombo).setEnabled(tyhjä);
    c(QStringLiteral("TauluComboTeksti")).setEnabled(tyhjä);
}

void OmatListat::listaVaihdetaan()
{
    // The question comes only when there is something to save, and -1 is the answer yes. Any other
    // answer returns the chooser to the row shown before, muted so that the return does not count
    // as a new choice.
    if (c(Talleta).Enabled()
        && KysymysKylläEi(QStringLiteral("Omien listojen ylläpitoruudussa olevaa listaa on muutettu,\r\n"
                                         "hylätäänkö muutos (=ei tallenneta)?"),
                          0)
               != -1) {
        ladataan_ = true;
        c(ListaCombo).setListIndex(näytettyLista_);
        ladataan_ = false;
        return;
    }
    // Cleared before the new list is shown, since its contents are as read.
    c(Talleta).setEnabled(false);
    listaValittu();
}

void OmatListat::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The limits are shared variables, so they are set anew at each key before the base handler
    // runs. Otherwise the ban on quotes in the title would still hold in the next control.
    KenttäTyyppi = 0;
    KenttäPituus = 1;
    KenttäKielletytMerkit.clear();
    if (kontrolli.Name() == ListanNimi) {
        // No ":" or "\": the name stays a bare file name of the program folder.
        KenttäPituus = 50;
        KenttäSallitutMerkit = KirjaimetNumerot + QStringLiteral("._- ()");
    } else if (kontrolli.Name() == Otsikkotieto) {
        // A double quote would end the title's value in the file.
        KenttäPituus = 50;
        KenttäKielletytMerkit = QStringLiteral("\"");
    }
    Form::onKeyPress(kontrolli, merkki);
}

void OmatListat::onChange(ui::Control& kontrolli)
{
    if (ladataan_)
        return;
    if (kontrolli.Name() == Otsikkotieto) {
        c(Poista).setEnabled(false);
        if (!tulostettavat_.isEmpty())
            c(Talleta).setEnabled(true);
    } else if (kontrolli.Name() == ListanNimi) {
        // poista() deletes the file named in this box, so after an edit the name may no longer be
        // that of the list shown.
        c(Poista).setEnabled(false);
    }
}

void OmatListat::onClick(ui::Control& kontrolli)
{
    if (ladataan_)
        return;
    const QString& nimi = kontrolli.Name();
    if (nimi == ListaCombo) {
        listaVaihdetaan();
    } else if (nimi == TauluCombo) {
        // The chosen fields belong to the old table and must go first; TaulunKentätTäytä() then
        // offers the whole new table. Marking the order as changed keeps the old table's order
        // from being saved with the new one.
        valittavat_.clear();
        tulostettavat_.clear();
        kenttälistatNäytä();
        c(Talleta).setEnabled(false);
        järjestysMuutettu_ = true;
        TaulunKentätTäytä(kontrolli.List(kontrolli.ListIndex()), QString());
    } else if (nimi == TaulunKentät && kontrolli.ListIndex() >= 0) {
        kenttäValittavaksi(kontrolli.ListIndex());
    } else if (nimi == Tulostettavat && kontrolli.ListIndex() >= 0) {
        kenttäPois(kontrolli.ListIndex());
    } else if (nimi == Järjestys) {
        // A new order alone is a change to save.
        järjestysMuutettu_ = true;
        c(Poista).setEnabled(false);
        if (!tulostettavat_.isEmpty())
            c(Talleta).setEnabled(true);
    } else if (nimi == Talleta) {
        talleta();
    } else if (nimi == Poista) {
        poista();
    } else if (nimi == Sulje) {
        sulje();
    }
}

void OmatListat::talleta()
{
    if (tulostettavat_.isEmpty()) {
        VIESTI(QStringLiteral("Yhtään kenttää ei ole valittu tulostukseen ==> ei voi tallettaa"));
        c(Talleta).setEnabled(false);
        c(Otsikkotieto).SetFocus();
        return;
    }
    const QString nimi = c(ListanNimi).Text();
    const std::optional<QString> tiedosto = OmanListanTiedosto(nimi);
    if (!tiedosto) {
        ViestiStop(QStringLiteral("Virheellinen tiedoston nimi tai levyasemassa virhe: '") + nimi + u'\'');
        return;
    }
    // Starts from the list as it was read, so whatever this window does not show is carried over
    // unchanged.
    OmaLista lista = luettu_;
    const ui::Control& taulut = c(TauluCombo);
    lista.taulu = taulut.List(taulut.ListIndex());
    lista.otsikko = c(Otsikkotieto).Text();
    // An order that the list cannot show stays as it was read until another one is chosen.
    const ui::Control& järjestykset = c(Järjestys);
    // Three cases: a field row is saved by its name, the default row chosen by the user is saved
    // as empty, and an untouched default row leaves the order that was read.
    if (järjestysMuutettu_ || järjestykset.ListIndex() > 0)
        lista.järjestys = järjestykset.ListIndex() > 0 ? järjestykset.List(järjestykset.ListIndex()) : QString();
    lista.tulostuskentät = u',' + tulostettavat_.join(u',');
    // If saving fails, the window stays open with Talleta enabled, so the changes can be tried
    // again under another name.
    if (!OmaListaTalleta(lista, *tiedosto, luettuTiedosto_))
        return;
    // Must come before sulje(), or closing would ask about changes that were just saved.
    c(Talleta).setEnabled(false);
    sulje();
}

// Poista is disabled whenever an edit enables Talleta, so closing after the deletion raises no
// question about changes.
void OmatListat::poista()
{
    const QString nimi = c(ListanNimi).Text();
    if (KysymysKylläEi(QStringLiteral("Poistetaanko listamallitiedosto '") + nimi + u'\'', 0) != -1) {
        c(ListaCombo).SetFocus();
        return;
    }
    const std::optional<QString> tiedosto = OmanListanTiedosto(nimi);
    // A name that gives no file path is turned into an error code, so it is reported the same way
    // as a failed deletion.
    const int virhe = tiedosto ? FilePoista(*tiedosto) : VirhePolkuTaiTiedosto;
    if (virhe != 0) {
        VirheAseta(virhe, TiedostoVirheTeksti(virhe));
        ErrorShow(QStringLiteral("Virhe tiedoston poistossa, tiedosto='") + nimi + u'\'');
        return;
    }
    sulje();
    // The notice goes to the main window, because this one has just been closed.
    HuomautusNäytä(ui::forms().peek(PääikkunaNimi),
                   QStringLiteral("Poistettu listamääritystiedosto: '") + nimi + u'\'');
}

// The menu of own lists is refreshed after the unload, so a list saved or deleted a moment ago is
// taken into account. Odota and OdotaPois must stay a pair around the work.
void OmatListat::sulje()
{
    Odota();
    Unload();
    OmatListatValikkoonPäivitys();
    ui::uiServices().processEvents();
    OdotaPois();
}

// Asks before unsaved changes are lost; a hidden window or one without changes closes at once.
// Setting peruuta to -1 stops the closing.
void OmatListat::onQueryUnload(int16_t& peruuta, ui::UnloadMode)
{
    if (!Visible() || !c(Talleta).Enabled())
        return;
    if (KysymysKylläEi(QStringLiteral("Omien listojen ylläpitoruudussa olevaa listaa on muutettu,\r\n"
                                      "hylätäänkö muutos (=poistutaan tallentamatta)?"),
                       0) != -1) {
        RuudutSuljettu = 0;
        peruuta = -1;
        return;
    }
    // The changes are now given up, so a second query during the same closing does not ask again.
    c(Talleta).setEnabled(false);
}

// Registers the form on the first call, so callers need no setup of their own. The cast holds
// because the maker registered under this name creates an OmatListat.
OmatListat& OmatListatIkkuna()
{
    if (!ui::forms().isRegistered(OmatListatNimi))
        ui::forms().registerForm(OmatListatNimi, [] { return std::make_unique<OmatListat>(); });
    return static_cast<OmatListat&>(*ui::forms().instance(OmatListatNimi));
}

}  // namespace zelvo
