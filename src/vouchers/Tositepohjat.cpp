// The templates window: its controls, the opening in either mode, showing a template, taking it
// back into the list, saving the list and the closing.

#include "vouchers/Tositepohjat.h"

#include "session/ohjelmatila.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/runkoyhteydet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>

namespace zelvo {

namespace {

// The same slot number goes to the base form and to both IkkunanPaikka calls, at load and at
// unload, so all three must keep using this one constant.
constexpr int16_t Ikkunapaikka = 191;

struct Pohjasarake {
    const char16_t* otsikko;
    int leveys;
    const char16_t* kytkin;  // the switch of Parametrit whose 0 hides the column; none for nullptr
};

// A row's position here is its column number in the grid and in a Pohjarivi. The posting code
// picks its entry fields by the same numbers, so a new or moved row has to be carried through
// there too.
const Pohjasarake Pohjasarakkeet[PohjaSarakkeita] = {
    {u"Autom", 500, nullptr},
    {u"Tilinro", 1000, nullptr},
    {u"Tilin nimi", 4000, nullptr},
    {u"Summa", 2000, nullptr},
    {u"Kust.paikka", 2000, u"Kustannuspaikat_käytössä"},
    {u"Laskentakohde", 2000, u"Laskentakohteet_käytössä"},
    {u"Täsmäytys", 1000, u"Tositteiden_täsmäytysmerkintä_käytössä"},
    {u"Tarkastus", 1000, u"Vientien_tarkastusmerkki_käytössä"},
    {u"Määrä", 2000, u"Määräkäsittely_käytössä"},
    {u"Projekti", 2000, u"Projektit_käytössä"},
    {u"Kohde", 2000, u"Projektit_käytössä"},
    {u"Työlaji", 2000, u"Projektit_käytössä"},
};

}  // namespace

Tositepohjat::Tositepohjat() : Form(TositepohjatNimi)
{
    WinParamNro = Ikkunapaikka;
}

// The control is dereferenced without a check, so the name must be one that build() has created.
ui::Control& Tositepohjat::kontrolli(const char16_t* nimi) const
{
    return *control(QString::fromUtf16(nimi));
}

grid::FlexGrid& Tositepohjat::flex() const
{
    return *control(QStringLiteral("flex"))->widgetAs<grid::FlexGrid>();
}

void Tositepohjat::build()
{
    using K = ui::ControlKind;
    setCaption(QStringLiteral("Tositepohjat"));
    setWidth(12000);
    setHeight(6900);
    // Text boxes and the combo box come without a text, and their caption is then left alone.
    auto lisää = [this](K laji, const QString& nimi, int vasen, int ylä, int leveys, int korkeus,
                        const QString& teksti = QString()) -> ui::Control& {
        ui::Control& c = addControl(laji, nimi);
        c.Move(vasen, ylä, leveys, korkeus);
        if (!teksti.isEmpty())
            c.setCaption(teksti);
        return c;
    };
    lisää(K::Label, QStringLiteral("Label1"), 120, 150, 1700, 255, QStringLiteral("Tositepohjan nimi:"));
    lisää(K::TextBox, QStringLiteral("TositepohjanNimi"), 1850, 120, 3500, 300);
    lisää(K::ComboBox, QStringLiteral("TositepohjaCombo"), 5500, 120, 4000, 300);
    auto* ruudukko = new grid::FlexGrid;
    ui::Control& flex = addWidgetControl(ruudukko, QStringLiteral("flex"));
    flex.Tag = QStringLiteral("/EIFONTMUUTOS");
    flex.Move(120, 570, 11600, 4800);
    lisää(K::CommandButton, QStringLiteral("PäivitäTositepohja"), 120, 5500, 3800, 375,
          QStringLiteral("&Päivitä käsiteltävän tositepohjan tiedot"));
    lisää(K::CommandButton, QStringLiteral("TallennaTositepohjat"), 4050, 5500, 2600, 375, QStringLiteral("&Tallenna tositepohjat"));
    lisää(K::CommandButton, QStringLiteral("HyväksyKirjaus"), 6800, 5500, 2200, 375, QStringLiteral("&Hyväksy kirjaus"));
    // The grid's cells are not form controls, so the account lookups need this hidden box as their
    // target. onChange copies what arrives in it into the current cell.
    lisää(K::TextBox, QStringLiteral("AutoTilinro"), 0, 0, 100, 100).setVisible(false);
    lisää(K::Label, QStringLiteral("Huomautusteksti"), 120, 6000, 11600, 255);
    // Aloitus shows the buttons that belong to its mode; until then none of them is seen.
    for (const char16_t* nappi : {u"PäivitäTositepohja", u"TallennaTositepohjat", u"HyväksyKirjaus"})
        kontrolli(nappi).setVisible(false);
    // The enabled state of these two buttons is also the window's change mark. An enabled
    // "Päivitä" means edits not yet taken into the list, an enabled "Tallenna" means list changes
    // not yet written to the file.
    kontrolli(u"PäivitäTositepohja").setEnabled(false);
    kontrolli(u"TallennaTositepohjat").setEnabled(false);
    ruudukko->BeforeEdit = [this](int r, int s) { return ennenMuokkausta(r, s); };
    ruudukko->AfterEdit = [this](int r, int s) { muokattu(r, s); };
}

void Tositepohjat::onLoad()
{
    Form::onLoad();
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &kontrolli(u"AutoTilinro"));
    IkkunanPaikka(*this, 1, Ikkunapaikka);
}

void Tositepohjat::onActivate()
{
    Form::onActivate();
    if (TositepohjienToimintatapa != 0)
        LaskinKohde = &kontrolli(u"HyväksyKirjaus");
}

void Tositepohjat::Aloitus(int16_t ApuToimintatapa)
{
    if (isLoaded() && Visible()) {
        // Only zero against non-zero counts, so a window open in mode 1 also serves a request for
        // mode 2. It comes to the front with its edits intact.
        if ((TositepohjienToimintatapa != 0) == (ApuToimintatapa != 0)) {
            ZOrder();
            return;
        }
        // The other mode drops the unsaved changes without a question.
        kontrolli(u"TallennaTositepohjat").setEnabled(false);
        // onQueryUnload asks only while the save button is enabled, so disabling it above lets the
        // window close silently. It also reads the current mode, which is why the new mode is set
        // after the unload.
        Unload();
        ui::uiServices().processEvents();
    }
    TositepohjienToimintatapa = ApuToimintatapa;
    TositepohjanRivimäärä = 1;
    Load();
    ruudukkoAlusta();
    // The path outlives the closing of the window, so later openings skip the choice and stay with
    // the same file, including one switched to by the popup command.
    if (TositepohjatTiedosto.isEmpty()) {
        const Pohjatiedosto valinta = TositepohjatTiedostoValitse(Datahakemisto, Käynnistyshakemisto, YrityksiäLkm);
        TositepohjatTiedosto = valinta.polku;
        YhteisetTositepohjat = valinta.yhteinen;
    }
    // The list is read again from the file at each opening, so changes dropped in an earlier
    // session of the window do not come back.
    TositepohjienRivit = TositepohjatTekstistä(FileLueMerkkijonoksi(TositepohjatTiedosto));
    const bool ylläpito = TositepohjienToimintatapa == 0;
    // The empty entry at the end is where a new template is typed. Apply mode has no use for it
    // and shows just the stored ones.
    if (ylläpito)
        TositepohjienRivit << Tositepohja{UusiTositepohja, QString()};
    listaTäytä();
    kontrolli(u"HyväksyKirjaus").setVisible(!ylläpito);
    kontrolli(u"TositepohjanNimi").setEnabled(ylläpito);
    kontrolli(u"TallennaTositepohjat").setVisible(ylläpito);
    kontrolli(u"PäivitäTositepohja").setVisible(ylläpito);
    // The command that copies the templates to the company is offered only while the shared file
    // is in use.
    LisäPopupKomennot = YhteisetTositepohjat ? QStringLiteral("/Tositepohjat yrityskohtaisia") : QString();
    Show();
}

void Tositepohjat::ruudukkoAlusta()
{
    grid::FlexGrid& g = flex();
    g.setAllowUpdate(true);
    g.setCols(PohjaSarakkeita);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(2);
    QFont lihava = g.font();
    lihava.setBold(true);
    // A hidden column still takes part in loading and in "Päivitä", so its stored values survive a
    // save made while its switch is off.
    for (int s = 0; s < PohjaSarakkeita; ++s) {
        const Pohjasarake& sarake = Pohjasarakkeet[s];
        g.setTextMatrix(0, s, QString::fromUtf16(sarake.otsikko));
        g.setCellFont(0, s, lihava);
        g.setColWidth(s, sarake.leveys);
        const bool piilossa = s == 0
                              || (sarake.kytkin && LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf16(sarake.kytkin)).toString()) == 0);
        g.setColumnHidden(s, piilossa);
    }
}

void Tositepohjat::listaTäytä()
{
    ui::Control& lista = kontrolli(u"TositepohjaCombo");
    // Filling the list and choosing its first entry can raise clicks that onClick would take for
    // the user's choice. The flag holds them off, and the template is then shown once, by the
    // direct call below.
    ruutuunSiirto_ = true;
    lista.Clear();
    for (const Tositepohja& pohja : TositepohjienRivit)
        lista.AddItem(pohja.nimi);
    ruutuunSiirto_ = false;
    // With no templates, which can happen in apply mode, the grid keeps the heading and the one
    // blank row from ruudukkoAlusta.
    if (lista.ListCount() > 0) {
        ruutuunSiirto_ = true;
        lista.setListIndex(0);
        ruutuunSiirto_ = false;
        TositepohjanTiedotRuutuun();
    }
}

void Tositepohjat::TositepohjanTiedotRuutuun()
{
    ui::Control& päivitä = kontrolli(u"PäivitäTositepohja");
    // Read before anything is replaced: an enabled button means that the template shown until now
    // has edits the list never received.
    const bool hylätään = päivitä.Enabled();
    const int indeksi = kontrolli(u"TositepohjaCombo").ListIndex();
    if (indeksi < 0 || indeksi >= TositepohjienRivit.size())
        return;
    ruutuunSiirto_ = true;
    kontrolli(u"TositepohjanNimi").setText(kontrolli(u"TositepohjaCombo").List(indeksi));
    ruutuunSiirto_ = false;
    const QList<Pohjarivi> rivit = PohjarivitTekstistä(TositepohjienRivit[indeksi].rivit);
    grid::FlexGrid& g = flex();
    // Cutting the grid down to its heading drops the previous template's rows before the new ones
    // are made.
    g.setRows(1);
    const int n = int(rivit.size());
    TositepohjanRivimäärä = int16_t(n + 1);
    // One heading, n stored rows and one blank row for adding. Three stored rows give five grid
    // rows, 0 to 4, with row 4 blank and TositepohjanRivimäärä at 4.
    g.setRows(n + 2);
    for (int r = 1; r <= n + 1; ++r) {
        for (int s = 0; s < PohjaSarakkeita; ++s) {
            if (s == PohjaTilinNimi)
                continue;
            const Pohjasolu solu = r <= n ? rivit[r - 1][size_t(s)] : Pohjasolu();
            g.setTextMatrix(r, s, solu.teksti);
            setKysytään(r, s, solu.kysytään);
        }
        // The account name is not part of the stored template but looked up anew. The cell is
        // emptied first because tilinNimi writes only when it finds the account.
        g.setTextMatrix(r, PohjaTilinNimi, QString());
        tilinNimi(r);
    }
    sarakkeetSovita();
    // The user is told only after the new template has replaced the old one; the edits are already
    // gone by then.
    if (hylätään) {
        ui::uiServices().beep();
        HuomautusNäytä(this, QStringLiteral("Edellisen tositepohjan muutoksia ei päivitetty (ne hylättiin)"));
    }
    päivitä.setEnabled(false);
}

void Tositepohjat::PäivitäTositepohja_Click()
{
    kontrolli(u"PäivitäTositepohja").setEnabled(false);
    ui::Control& lista = kontrolli(u"TositepohjaCombo");
    const int indeksi = lista.ListIndex();
    if (indeksi < 0 || indeksi >= TositepohjienRivit.size())
        return;
    const grid::FlexGrid& g = flex();
    QList<Pohjarivi> rivit;
    // The grid's last row is the blank one for adding and stays out. With five grid rows, rows 1
    // to 3 are taken.
    for (int r = 1; r <= g.Rows() - 2; ++r) {
        Pohjarivi rivi;
        for (int s = 0; s < PohjaSarakkeita; ++s) {
            if (s != PohjaTilinNimi)
                rivi[size_t(s)] = Pohjasolu{g.TextMatrix(r, s), Kysytään(r, s)};
        }
        rivit << rivi;
    }
    const QString nimi = kontrolli(u"TositepohjanNimi").Text();
    TositepohjienRivit[indeksi] = Tositepohja{nimi, PohjarivitTekstiksi(rivit)};
    ruutuunSiirto_ = true;
    // The text is changed in place, so the entry keeps its index and the combo box stays parallel
    // to TositepohjienRivit.
    if (auto* laatikko = lista.widgetAs<QComboBox>())
        laatikko->setItemText(indeksi, nimi);
    // When the entry just filled was the empty one, a new empty one follows it. If index 4 was the
    // last, it now holds the template and index 5 is the empty entry. Saving relies on this, as it
    // leaves out the last entry unseen.
    if (TositepohjienToimintatapa == 0 && indeksi == TositepohjienRivit.size() - 1) {
        TositepohjienRivit << Tositepohja{UusiTositepohja, QString()};
        lista.AddItem(UusiTositepohja);
    }
    ruutuunSiirto_ = false;
    kontrolli(u"TallennaTositepohjat").setEnabled(true);
    // The copy command works on the file and would not include the changes that now exist only in
    // the list, so it is withdrawn.
    LisäPopupKomennot.clear();
}

void Tositepohjat::TallennaTositepohjat_Click()
{
    ui::Control& tallenna = kontrolli(u"TallennaTositepohjat");
    // Disabled before the closing below, since onQueryUnload would otherwise ask about changes
    // that have just been saved.
    tallenna.setEnabled(false);
    // The last entry, "Uusi tositepohja", is never written.
    const QString teksti = TositepohjatTekstiksi(TositepohjienRivit.mid(0, TositepohjienRivit.size() - 1));
    if (FileTalletaMerkkijonoTiedostoon(teksti, TositepohjatTiedosto) != 0) {
        // The changes stay in the window for another try.
        tallenna.setEnabled(true);
        return;
    }
    // The notice is given to the main window because this one is about to close.
    HuomautusNäytä(Pääikkuna, QStringLiteral("Tositepohjat tallennettu"));
    FormSulje(*this);
}

void Tositepohjat::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    // Returning with cancel untouched lets the window close. Only list changes in maintain mode
    // lead to the question; edits still waiting for "Päivitä" do not.
    if (TositepohjienToimintatapa != 0 || !kontrolli(u"TallennaTositepohjat").Enabled())
        return;
    if (KysymysKylläEi(QStringLiteral("Tositepohjien muutoksia ei ole tallennettu, poistutaanko tallentamatta"), 0) != 0) {
        HuomautusNäytä(Pääikkuna, QStringLiteral("Tositepohjien muutoksia ei tallennettu"));
        return;
    }
    // A non-zero cancel keeps the window open. If all windows are being closed, the flag below is
    // also cleared, so that the closing as a whole does not count as done.
    cancel = -1;
    if (RuutujenSulkeminenKäynnissä != 0)
        RuudutSuljettu = 0;
}

void Tositepohjat::onUnload(int16_t&)
{
    IkkunanPaikka(*this, 2, Ikkunapaikka);
}

void Tositepohjat::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TositepohjaCombo")) {
        if (!ruutuunSiirto_)
            TositepohjanTiedotRuutuun();
    } else if (nimi == QStringLiteral("PäivitäTositepohja")) {
        PäivitäTositepohja_Click();
    } else if (nimi == QStringLiteral("TallennaTositepohjat")) {
        TallennaTositepohjat_Click();
    } else if (nimi == QStringLiteral("HyväksyKirjaus")) {
        HyväksyKirjaus_Click();
    }
}

// Called for each change that belongs to the shown template. The list itself stays as it was until
// "Päivitä" is pressed.
void Tositepohjat::muutettu()
{
    kontrolli(u"PäivitäTositepohja").setEnabled(true);
}

}  // namespace zelvo
