/*
 * Lets the user choose a comparison period and edit its sums per account in a grid. Aloitus fills
 * the list and selects an entry, and VertailukausiValittu then loads that period's key, name and
 * sums. The grid is bound to the array Vertailusummat, so typed amounts land there and
 * TalletaVertailukausi saves from it. While täyttö_ is set, the list and text handlers ignore
 * changes made by the program. The flag muutettu_ decides whether closing asks a question, and it
 * is cleared before a save or deletion closes the window.
 */
#include "parameters/VertailukaudetFormi.h"

#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "forms/sarakemuoto.h"
#include "parameters/vertailusummat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>

namespace zelvo {

namespace {

constexpr int16_t Ikkunapaikka = 176;
// Stands first in the list, so index 0 means a new period, and it also serves as the starting name
// of one.
const QString UusiKausi = QStringLiteral("Uusi vertailukausi");

}  // namespace

VertailukaudetFormi::VertailukaudetFormi() : Form(VertailukaudetFormiNimi)
{
    WinParamNro = Ikkunapaikka;
}

ui::Control& VertailukaudetFormi::c(const QString& nimi, int indeksi) const
{
    // The lookup result is dereferenced without a test, so the name and index must be those of a
    // control made in build.
    return *control(nimi, indeksi);
}

ui::Control& VertailukaudetFormi::Tietokenttä(int indeksi) const
{
    return c(QStringLiteral("Tietokenttä"), indeksi);
}

grid::DataGrid& VertailukaudetFormi::VertailusummatGrid() const
{
    return *c(QStringLiteral("VertailusummatGrid")).widgetAs<grid::DataGrid>();
}

void VertailukaudetFormi::build()
{
    setCaption(QStringLiteral("Vertailukausien summien määritys"));
    setWidth(9600);
    setHeight(7600);
    ui::Control& lista = addControl(ui::ControlKind::ComboBox, QStringLiteral("VertailukausiCombo"));
    lista.Move(120, 120, 5000, 315);
    // A period is chosen from the list (a new one by its first entry), never typed.
    lista.widgetAs<QComboBox>()->setEditable(false);
    const char* const otsikot[] = {"Vertailukausi:", "Nimitys:"};
    for (int i = 0; i < 2; ++i) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label"), i);
        otsikko.setCaption(QString::fromUtf8(otsikot[i]));
        otsikko.Move(120, 560 + i * 360, 1500, 300);
        addControl(ui::ControlKind::TextBox, QStringLiteral("Tietokenttä"), i).Move(1700, 540 + i * 360, i == 0 ? 900 : 5000, 315);
    }
    auto* ruudukko = new grid::DataGrid;
    addWidgetControl(ruudukko, QStringLiteral("VertailusummatGrid")).Move(120, 1350, 9300, 5200);
    const std::pair<const char*, const char*> napit[] = {{"Talleta", "&Talleta"}, {"Poista", "&Poista"}};
    for (int i = 0; i < 2; ++i) {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, QString::fromUtf8(napit[i].first));
        nappi.setCaption(QString::fromUtf8(napit[i].second));
        nappi.Move(120 + i * 1300, 6700, 1200, 360);
    }
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(2800, 6750, 6600, 300);

    // The grid works on the member array itself and not on a separate set of rows. When the array
    // is replaced as a whole, VertailukausiValittu has to call ReBind to bring the new rows into
    // view.
    ruudukko->bindArray(Vertailusummat, VsSarakkeita);
    ruudukko->setAllowUpdate(true);
    // A width of 0 means that none is set; the type column needs none because it is hidden below.
    const std::pair<const char*, int> sarakkeet[] = {{"Tyyppi", 0}, {"Tilinro", 1000}, {"Tilin_nimi", 4000}, {"mk", 1700}, {"euro", 1700}};
    for (int i = 0; i < VsSarakkeita; ++i) {
        ruudukko->setColumnCaption(i, QString::fromUtf8(sarakkeet[i].first));
        if (sarakkeet[i].second > 0)
            ruudukko->setColumnWidthTwips(i, sarakkeet[i].second);
    }
    // Only the two amount columns take typing; the account data in the array is there for showing
    // and styling the rows.
    for (int lukittu : {VsTyyppi, VsTilinro, VsTilinNimi})
        ruudukko->setColumnLocked(lukittu, true);
    ruudukko->setColumnHidden(VsTyyppi, true);
    ruudukko->setColumnDisplay(VsMk, RahatekstiNäyttö(QStringLiteral("#########0.00 mk")));
    ruudukko->setColumnDisplay(VsEuro, RahatekstiNäyttö(QStringLiteral("#########0.00 euro")));
    // The row is checked against the array before its type is read, since an index past the end
    // would be undefined behaviour. The amount columns need no such check because their alignment
    // does not depend on the row. The test with VsMk relies on the amount columns coming last.
    ruudukko->setCellStyle([this](int rivi, int sarake, grid::CellStyle& tyyli) {
        if (sarake >= VsMk)
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
        else if ((sarake == VsTilinro || sarake == VsTilinNimi) && rivi < int(Vertailusummat.size()))
            TiliGridRivinTyyli(Vertailusummat[size_t(rivi)][VsTyyppi],
                               sarake == VsTilinro ? QStringLiteral("Tilinro") : QStringLiteral("Tilin_nimi"), tyyli);
    });
    // The window is given as the context object, so Qt drops the connection when the window is
    // destroyed and the captured this is not used after that.
    QObject::connect(ruudukko, &grid::DataGrid::afterColUpdate, window(),
                     [this](int sarake, int rivi, const QString& korvattu) { sarakePäivitetty(sarake, rivi, korvattu); });
    QObject::connect(ruudukko, &grid::DataGrid::rowColChange, window(),
                     [this](int rivi, int sarake) { riviVaihtui(rivi, sarake); });
}

void VertailukaudetFormi::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
}

void VertailukaudetFormi::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    // The question is asked only for a visible window with changes. Once the user agrees to drop
    // them the flag is cleared, so another unload attempt does not ask again.
    if (muutettu_ && Visible() && MuutosHylätäänköKysy(*this, cancel))
        muutettu_ = false;
}

void VertailukaudetFormi::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
}

void VertailukaudetFormi::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("Talleta"));
}

void VertailukaudetFormi::onDeactivate()
{
    // Cleared so that the target does not go on pointing at this window's button while another
    // window is active.
    LaskinKohde = {};
}

void VertailukaudetFormi::Aloitus()
{
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    // The grid has one row per account, so without accounts there would be nothing to enter sums
    // for. A missing recordset is treated like an empty one.
    if (!tilit || tilit->recordCount() == 0) {
        ViestiHuutomerkki(QStringLiteral("Yhtään tiliä ei ole avattu, vertailusummia ei voi syöttää"));
        return;
    }
    // A window already open is only brought forward. Its list is not refilled, and the chosen
    // period and unsaved edits stay.
    if (isLoaded()) {
        FormNäytä(*this);
        return;
    }
    Odota();
    Load();
    // Keeps the selection made below from loading a period through the click handler. The explicit
    // call at the end does the loading once, after the flag is cleared.
    täyttö_ = true;
    ui::Control& lista = c(QStringLiteral("VertailukausiCombo"));
    lista.Clear();
    lista.AddItem(UusiKausi);
    for (const QString& kausi : VertailukaudetLuettelo())
        lista.AddItem(kausi);
    // Any value other than zero counts as in use, and the column of a currency not in use is
    // hidden.
    const bool mk = KenttäLue(ParametritNro, QStringLiteral("Mk_käytössä")).toDouble() != 0;
    const bool euro = KenttäLue(ParametritNro, QStringLiteral("Euro_käytössä")).toDouble() != 0;
    VertailusummatGrid().setColumnHidden(VsMk, !mk);
    VertailusummatGrid().setColumnHidden(VsEuro, !euro);
    FormNäytä(*this);
    // A count of 1 means that only the new-period entry exists, so it is selected. With three
    // stored periods the count is 4, and index 1 selects the first of them.
    lista.setListIndex(lista.ListCount() == 1 ? 0 : 1);
    täyttö_ = false;
    VertailukausiValittu();
}

void VertailukaudetFormi::VertailukausiValittu()
{
    if (täyttö_)
        return;
    Odota();
    täyttö_ = true;
    const int valinta = c(QStringLiteral("VertailukausiCombo")).ListIndex();
    QString kausi;
    bool löytyi = false;
    // Covers both the new-period entry at 0 and no selection at -1. The variable kausi stays
    // empty, and the sums are read with that empty key.
    if (valinta <= 0) {
        Tietokenttä(0).setText(QString());
        Tietokenttä(1).setText(UusiKausi);
    } else {
        kausi = VertailukausiEntrystä(c(QStringLiteral("VertailukausiCombo")).List(valinta));
        if (TauluHae(VertailukausiNro, QStringLiteral("Vertailukausi"), QStringLiteral("="), kausi) == 0) {
            Tietokenttä(0).setText(KenttäLue(VertailukausiNro, QStringLiteral("Vertailukausi")).toString());
            Tietokenttä(1).setText(KenttäLue(VertailukausiNro, QStringLiteral("Nimitys")).toString());
            löytyi = true;
        } else {
            ViestiStop(QStringLiteral("Vertailukautta ei löydy"));
            // The fields name no period, so that a save cannot put the empty sums over another one.
            Tietokenttä(0).setText(QString());
            Tietokenttä(1).setText(QString());
        }
    }
    OdotusTeksti = QStringLiteral("Luen vertailukauden summat");
    OdotaRuutuNäytä(0);
    // Runs for a new period too, so the rows of the period shown before are always replaced.
    Vertailusummat = VertailusummatLue(kausi);
    OdotaRuutuNäytä(90);
    VertailusummatGrid().ReBind();
    OdotaRuutuNäytä(-1);
    c(QStringLiteral("Poista")).setEnabled(löytyi);
    // Cleared only after the fields are filled. Otherwise onChange would take the program's own
    // writes for edits, disable Poista and mark the period as changed.
    täyttö_ = false;
    muutettu_ = false;
    if (löytyi)
        FokusAseta(&Tietokenttä(0));
    OdotaPois();
}

void VertailukaudetFormi::TalletaVertailukausi()
{
    // Spaces around the key are cut off first, so a key of spaces only is refused as empty.
    const QString kausi = Tietokenttä(0).Text().trimmed();
    if (kausi.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Vertailukauden nimeä ei ole määritelty"));
        FokusAseta(&Tietokenttä(0));
        return;
    }
    grid::DataGrid& ruudukko = VertailusummatGrid();
    // Brings a cell still being edited into the array. It must precede the check and the save, or
    // both would work with the cell's former value.
    ruudukko.Update();
    // A sum that is no amount is not saved as some other amount: the save waits on that cell.
    if (const std::optional<LukematonVertailusumma> lukematon = VertailusummaLukematon(Vertailusummat)) {
        ViestiHuutomerkki(lukematon->virhe);
        ruudukko.setCurrentCell(lukematon->rivi, lukematon->sarake);
        ruudukko.setFocus();
        return;
    }
    Odota();
    const bool talletettu = VertailukausiTalleta(kausi, Tietokenttä(1).Text().trimmed(), Vertailusummat);
    OdotaPois();
    // A refused write keeps the window and its edits; the operation has told the reason.
    if (talletettu) {
        // Cleared before Unload, because onQueryUnload would otherwise ask about dropping edits
        // that have just been saved.
        muutettu_ = false;
        Unload(ui::UnloadMode::FromCode);
    }
}

void VertailukaudetFormi::PoistaVertailukausi()
{
    const QString kausi = Tietokenttä(0).Text().trimmed();
    // Put together before the deletion, since the same text is used in the question and in the
    // closing message.
    const QString teksti = kausi + u' ' + Tietokenttä(1).Text();
    // Only -1 means yes; any other answer leaves the period in place and the window open.
    if (KysymysKylläEi(QStringLiteral("Poistetaanko vertailukausi ") + teksti, 0) != -1) {
        HuomautusNäytä(this, QStringLiteral("Ei poistettu"));
        return;
    }
    Odota();
    const bool poistettu = VertailukausiPoista(kausi);
    OdotaPois();
    // After a failed deletion the window stays open with its fields and muutettu_ unchanged.
    if (!poistettu) {
        ErrorShow(QString());
        return;
    }
    ViestiHuutomerkki(QStringLiteral("Poistettu vertailukausi ") + teksti);
    muutettu_ = false;
    Unload(ui::UnloadMode::FromCode);
}

void VertailukaudetFormi::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Talleta"))
        TalletaVertailukausi();
    else if (nimi == QStringLiteral("Poista"))
        PoistaVertailukausi();
    else if (nimi == QStringLiteral("VertailukausiCombo"))
        VertailukausiValittu();
}

void VertailukaudetFormi::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("Tietokenttä") && !täyttö_) {
        // PoistaVertailukausi takes its key from the text field, so after an edit it could aim at
        // a period other than the one loaded. The button stays off until a period is chosen from
        // the list again.
        c(QStringLiteral("Poista")).setEnabled(false);
        muutettu_ = true;
    }
}

}  // namespace zelvo
