/*
 * Changes one field on many accounts at a time. The ticked fields and their bounds become a query
 * whose rows are held as text in tilit_, with its columns described by valinta_; the grid is bound
 * to that array. Rows selected there get a new value by Enter in a field row, while a click on a
 * yes/no cell toggles it, or deletes the account when PoistotilaPäällä is on. In these changes the
 * database comes first, and tilit_ follows only when no obstacle is reported. Grid row numbers are
 * used directly as indexes to tilit_, so the two must stay in step.
 */
#include "accounts/TilikartanMassamuutos.h"

#include "accounts/alvmaaritys.h"
#include "accounts/rajausarvonappain.h"
#include "core/valitysmuuttujat.h"
#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "forms/popupvalikko.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollArea>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t MassamuutosIkkunapaikka = 184;
constexpr int16_t OikeaPainike = 2;
constexpr int16_t Enter = 13;
constexpr int RivinKorkeus = 300;
constexpr int RiviVäli = 100;
// This field row has a combo box instead of a UusiarvoTieto text box. Rows 0, 1 and 3 therefore
// have no UusiarvoTieto control, and c() must not be asked for one.
constexpr int AlvRivi = 3;
const QString Poistokomento = QStringLiteral("Poista klikkaamalla");
const QString Kyllä = QStringLiteral("Kyllä");
const QString Ei = QStringLiteral("Ei");

// Rows 0 and 1 (number and name) are always in the grid and take no new value.
bool saaUudenArvon(int rivi)
{
    return rivi >= 2;
}

}  // namespace

TilikartanMassamuutos::TilikartanMassamuutos() : Form(TilikartanMassamuutosNimi)
{
    WinParamNro = MassamuutosIkkunapaikka;
}

ui::Control& TilikartanMassamuutos::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::DataGrid& TilikartanMassamuutos::TiliselausGrid() const
{
    return *c(QStringLiteral("TiliselausGrid")).widgetAs<grid::DataGrid>();
}

void TilikartanMassamuutos::build()
{
    setWidth(15000);
    setHeight(9000);
    const auto label = [this](const QString& nimi, const QString& teksti, int vasen, int ylä, int leveys) {
        ui::Control& l = addControl(ControlKind::Label, nimi);
        l.setCaption(teksti);
        l.Move(vasen, ylä, leveys, RivinKorkeus);
    };
    label(QStringLiteral("Otsikko0"), QStringLiteral("Kenttä"), 120, 120, 2400);
    label(QStringLiteral("Otsikko1"), QStringLiteral("Rajausarvot (filtteri)"), 2600, 120, 1800);
    label(QStringLiteral("Otsikko2"), QStringLiteral("Kentän arvo"), 4500, 120, 1400);
    label(QStringLiteral("Otsikko3"), QStringLiteral("Uusi arvo"), 6000, 120, 1400);

    auto* näkymä = new QScrollArea;
    addWidgetControl(näkymä, QStringLiteral("VSViewPort1")).Move(120, 450, 7500, 7000);
    ui::Control& sisältö = addControl(ControlKind::PictureBox, QStringLiteral("Kenttärivit"));
    rivitRakenna(sisältö);
    // The scroll area takes ownership of the widget given to it.
    näkymä->setWidget(sisältö.widget());

    ui::Control& suorita = addControl(ControlKind::CommandButton, QStringLiteral("SuoritaRajausarvojenKäsittely"));
    suorita.setCaption(QStringLiteral("Suorita rajausarvojen käsittely"));
    suorita.Move(120, 7550, 3500, 360);
    ui::Control& ruudukko = addWidgetControl(new grid::DataGrid, QStringLiteral("TiliselausGrid"));
    ruudukko.Move(7800, 450, 7000, 7000);
    grid::DataGrid& taulukko = TiliselausGrid();
    // Whole rows must be selected, because valitutRivit uses selectedRows, which lists only rows
    // selected in all their columns.
    taulukko.setSelectionBehavior(QAbstractItemView::SelectRows);
    taulukko.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting is done by the query: the heading's column name gives the next sort order and the
    // accounts are read again. A section outside the columns gives an empty name.
    QObject::connect(taulukko.horizontalHeader(), &QHeaderView::sectionClicked, &taulukko, [this](int sarake) {
        Lajittelukenttä = SeuraavaLajittelu(Lajittelukenttä, valinta_.sarakkeet.value(sarake));
        SqlKyselyTeeValituistakentistä();
    });
    QObject::connect(&taulukko, &QAbstractItemView::clicked, &taulukko,
                     [this](const QModelIndex& kohta) { soluKlikattu(kohta.row(), kohta.column()); });

    addControl(ControlKind::Label, QStringLiteral("PunainenHuomautus")).Move(3800, 7550, 5000, RivinKorkeus);
    c(QStringLiteral("PunainenHuomautus")).setForeColor(0x0000FF);
    addControl(ControlKind::Label, QStringLiteral("PunainenHuomautus2")).Move(9000, 7550, 5800, RivinKorkeus);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 8100, 14700, RivinKorkeus);
}

// Adds one line of controls per field, all indexed by the field's position in TilikenttäRivit,
// which is how the other methods find them. Lines are 400 apart, so the combo box of row 3 stands
// at 1200.
void TilikartanMassamuutos::rivitRakenna(ui::Control& sisältö)
{
    const QList<TilikenttäRivi>& rivit = TilikenttäRivit();
    int ylä = 0;
    for (int k = 0; k < MassamuutosKenttiä; ++k) {
        ui::Control& valinta = addControl(ControlKind::CheckBox, QStringLiteral("ValitutKentätCheck"), k, &sisältö);
        valinta.setCaption(rivit[k].otsikko);
        valinta.Move(0, ylä, 2400, RivinKorkeus);
        addControl(ControlKind::TextBox, QStringLiteral("Rajausarvot"), k, &sisältö).Move(2450, ylä, 1800, RivinKorkeus);
        addControl(ControlKind::TextBox, QStringLiteral("KentänArvo"), k, &sisältö).Move(4300, ylä, 1500, RivinKorkeus);
        if (k == AlvRivi) {
            ui::Control& alv = addControl(ControlKind::ComboBox, QStringLiteral("AlvMääritysCombo"), ui::NoIndex, &sisältö);
            alv.Move(5850, ylä, 1500, RivinKorkeus);
            for (const QString& kohta : AlvKoodiRivit())
                alv.AddItem(kohta);
            alv.setListIndex(0);
        } else if (saaUudenArvon(k)) {
            addControl(ControlKind::TextBox, QStringLiteral("UusiarvoTieto"), k, &sisältö).Move(5850, ylä, 1500, RivinKorkeus);
        }
        ylä += RivinKorkeus + RiviVäli;
    }
    sisältö.Move(0, 0, 7400, ylä + 500);
    for (int k = 0; k < MassamuutosKenttiä; ++k) {
        // Number and name are ticked and locked, so they are part of each selection. Updating and
        // deleting take the account number from the first column of a row.
        c(QStringLiteral("ValitutKentätCheck"), k).setValue(k < 2 ? 1 : 0);
        c(QStringLiteral("ValitutKentätCheck"), k).setEnabled(k >= 2);
        riviNäytä(k);
    }
}

void TilikartanMassamuutos::riviNäytä(int k)
{
    const bool näkyy = c(QStringLiteral("ValitutKentätCheck"), k).Value() != 0;
    c(QStringLiteral("Rajausarvot"), k).setVisible(näkyy);
    c(QStringLiteral("KentänArvo"), k).setVisible(näkyy);
    if (k == AlvRivi)
        c(QStringLiteral("AlvMääritysCombo")).setVisible(näkyy);
    else if (saaUudenArvon(k))
        c(QStringLiteral("UusiarvoTieto"), k).setVisible(näkyy);
}

// A window already in view is only brought up again, with its rows and bounds untouched, but
// deletion by clicking is switched off in either case.
void TilikartanMassamuutos::Aloitus()
{
    PoistotilaPäällä = false;
    if (isLoaded() && Visible()) {
        FormNäytä(*this);
        return;
    }
    // Stays false over the first filling and until the waiting events are handled, so that
    // arvotNäytä does not react to selection changes caused by the opening itself.
    aloitusValmis_ = false;
    Load();
    setCaption(QStringLiteral("Tilikartan massamuutos"));
    c(QStringLiteral("PunainenHuomautus")).setCaption(QString());
    Form::onLoad();
    LaskinKohde = control(QStringLiteral("SuoritaRajausarvojenKäsittely"));
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, MassamuutosIkkunapaikka);
    SqlKyselyTeeValituistakentistä();
    FormNäytä(*this);
    ui::uiServices().processEvents();
    aloitusValmis_ = true;
}

void TilikartanMassamuutos::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, MassamuutosIkkunapaikka);
    PoistotilaPäällä = false;
}

QList<int> TilikartanMassamuutos::valitutKentät() const
{
    QList<int> kentät;
    for (int k = 0; k < MassamuutosKenttiä; ++k)
        if (c(QStringLiteral("ValitutKentätCheck"), k).Value() != 0)
            kentät << k;
    return kentät;
}

// Reads the accounts into tilit_ and binds the grid to it. valinta_ is replaced only after the
// query has given a record, so on the "Virheellinen rajausarvo" path the old rows and their column
// description still belong together.
void TilikartanMassamuutos::SqlKyselyTeeValituistakentistä()
{
    QStringList rajaukset;
    // Bounds are taken from all field rows, also hidden ones, so that a text's position in the
    // list equals its field's number.
    for (int k = 0; k < MassamuutosKenttiä; ++k)
        rajaukset << c(QStringLiteral("Rajausarvot"), k).Text();
    const std::optional<Tilivalinta> valinta = TilivalintaRakenna(*Tietokanta, valitutKentät(), rajaukset, Lajittelukenttä);
    if (!valinta) {
        // A bound the field cannot take (reported): no account is left to be changed.
        tilit_.clear();
        // valinta_ is still the previous selection here, so the emptied grid keeps that column
        // count.
        TiliselausGrid().bindArray(tilit_, int(valinta_.sarakkeet.size()));
        return;
    }
    std::unique_ptr<jet::Recordset> rs = Tietokanta->openRecordset(valinta->sql);
    if (!rs || !rs->hasCurrentRecord()) {
        ViestiHuutomerkki(QStringLiteral("Virheellinen rajausarvo"));
        return;
    }
    valinta_ = *valinta;
    const QStringList& sarakkeet = valinta_.sarakkeet;
    tilit_.clear();
    // The first record is already current, so the step to the next one comes at the end of each
    // round.
    for (bool on = true; on; on = rs->moveNext() && rs->hasCurrentRecord()) {
        std::vector<QString> rivi;
        for (int i = 0; i < sarakkeet.size(); ++i) {
            // A value that cannot be read becomes an empty text, or Ei in a yes/no field.
            const QVariant arvo = rs->value(i).value_or(QVariant());
            rivi.push_back(valinta_.kylläEiKentät.contains(sarakkeet[i]) ? (arvo.toBool() ? Kyllä : Ei) : arvo.toString());
        }
        tilit_.push_back(std::move(rivi));
    }
    grid::DataGrid& taulukko = TiliselausGrid();
    taulukko.bindArray(tilit_, int(sarakkeet.size()));
    // Every binding brings a new selection model.
    QObject::connect(taulukko.selectionModel(), &QItemSelectionModel::selectionChanged, &taulukko, [this] { arvotNäytä(); });
    const int tyyppiSarake = int(sarakkeet.indexOf(QStringLiteral("Tyyppi")));
    for (int i = 0; i < sarakkeet.size(); ++i) {
        taulukko.setColumnCaption(i, sarakkeet[i]);
        taulukko.setColumnLocked(i, true);
        // Tyyppi is needed for the row style even when the user has not ticked it. In that case it
        // has been added to the query and is kept out of sight.
        taulukko.setColumnHidden(i, valinta_.tyyppiLisätty && i == tyyppiSarake);
    }
    taulukko.setColumnWidthTwips(0, 800);
    if (sarakkeet.size() > 1)
        taulukko.setColumnWidthTwips(1, 2800);
    // Set again on each filling, since the position of Tyyppi depends on the ticked fields and is
    // captured by value. The columns must include Tyyppi: an index of -1 would make at() throw.
    taulukko.setCellStyle([this, tyyppiSarake](int rivi, int sarake, grid::CellStyle& tyyli) {
        // The grid may ask for the style of a row that tilit_ no longer has, for instance between
        // a deletion and the rebinding.
        if (rivi < 0 || rivi >= int(tilit_.size()))
            return;
        SoluTyyli solu;
        const QString kenttä = valinta_.sarakkeet.value(sarake);
        TiliGridRivinTyyli(1, {tilit_[size_t(rivi)].at(size_t(tyyppiSarake)), kenttä, kenttä}, solu);
        tyyli.foreColor = ui::toQColor(solu.etuväri);
        tyyli.backColor = ui::toQColor(solu.taustaväri);
        tyyli.bold = solu.lihavoitu;
    });
    // The bounds shown are now in use; onChange enables the button again when one of them is
    // edited.
    c(QStringLiteral("SuoritaRajausarvojenKäsittely")).setEnabled(false);
}

QList<int> TilikartanMassamuutos::valitutRivit() const
{
    QList<int> rivit;
    for (const QModelIndex& kohta : TiliselausGrid().selectionModel()->selectedRows())
        rivit << kohta.row();
    return rivit;
}

// For each ticked field, gathers the values of the selected rows and shows the text ErillisetArvot
// makes of them in KentänArvo. With no rows selected the earlier texts stay.
void TilikartanMassamuutos::arvotNäytä()
{
    const QList<int> rivit = valitutRivit();
    if (!aloitusValmis_ || !Visible() || tilit_.empty() || rivit.isEmpty())
        return;
    Odota();
    for (int k : valitutKentät()) {
        const int sarake = int(valinta_.sarakkeet.indexOf(TilikenttäRivit()[k].kenttä));
        QStringList arvot;
        for (int rivi : rivit)
            arvot << tilit_[size_t(rivi)].at(size_t(sarake));
        c(QStringLiteral("KentänArvo"), k).setText(ErillisetArvot(arvot));
    }
    OdotaPois();
}

// Writes the new value of field row k to all selected accounts and then repeats the change in
// tilit_, which saves a new query and keeps the rows where they are. If an obstacle is reported,
// the grid is left as it was.
void TilikartanMassamuutos::PäivitäUusiArvoTileille(int k)
{
    const QList<int> rivit = valitutRivit();
    if (rivit.isEmpty()) {
        ui::uiServices().beep();
        HuomautusNäytä(this, QStringLiteral("Ei yhtään riviä valittu, ei muuteta. Valitse ensin taulukosta tilit."));
        return;
    }
    Odota();
    const QString kenttä = TilikenttäRivit()[k].kenttä;
    const QString arvo = k == AlvRivi ? AlvKoodiKohdasta(c(QStringLiteral("AlvMääritysCombo")).Text())
                                      : c(QStringLiteral("UusiarvoTieto"), k).Text();
    // Numbers are collected before the update, as the first column holds the account's key.
    QStringList tilinrot;
    for (int rivi : rivit)
        tilinrot << tilit_[size_t(rivi)].front();
    const QString este = UusiArvoTileille(tilinrot, kenttä, arvo);
    OdotaPois();
    if (!este.isEmpty()) {
        ViestiStop(este);
        return;
    }
    const int sarake = int(valinta_.sarakkeet.indexOf(kenttä));
    // A field that was not in the last query has no column, and then there is nothing to change in
    // the grid.
    if (sarake >= 0) {
        const bool kylläEi = valinta_.kylläEiKentät.contains(kenttä);
        // Yes/no columns hold words, not numbers: "-1" and "1" become Kyllä, while "0", an empty
        // text and other text that is not a number become Ei.
        for (int rivi : rivit)
            tilit_[size_t(rivi)][size_t(sarake)] = kylläEi ? (arvo.toInt() != 0 ? Kyllä : Ei) : arvo;
        TiliselausGrid().ReBind();
    }
    HuomautusNäytä(this, MuutosIlmoitus(int(rivit.size()), kenttä, arvo));
}

void TilikartanMassamuutos::soluKlikattu(int rivi, int sarake)
{
    if (rivi < 0 || rivi >= int(tilit_.size()))
        return;
    // In deletion mode a click on any column means the row's account, so this comes before the
    // yes/no toggling.
    if (PoistotilaPäällä) {
        PoistaTili(rivi);
        return;
    }
    const QString kenttä = valinta_.sarakkeet.value(sarake);
    if (!valinta_.kylläEiKentät.contains(kenttä))
        return;
    QString& solu = tilit_[size_t(rivi)][size_t(sarake)];
    // Anything other than Kyllä counts as off, so a click turns it on and writes -1, the Jet value
    // for true.
    const bool päälle = solu != Kyllä;
    const QString este = UusiArvoTileille({tilit_[size_t(rivi)].front()}, kenttä, päälle ? QStringLiteral("-1") : QStringLiteral("0"));
    if (!este.isEmpty()) {
        ViestiStop(este);
        return;
    }
    solu = päälle ? Kyllä : Ei;
    TiliselausGrid().ReBind();
}

// Removes the account only if TiliPoistaJosKäyttämätön returns no obstacle. The number and name
// are copied first, as the closing text needs them after the row has been erased.
void TilikartanMassamuutos::PoistaTili(int taulukonRivi)
{
    Odota();
    const QString tilinro = tilit_[size_t(taulukonRivi)].front();
    const QString nimi = tilit_[size_t(taulukonRivi)].size() > 1 ? tilit_[size_t(taulukonRivi)][1] : QString();
    const QString este = TiliPoistaJosKäyttämätön(tilinro);
    OdotaPois();
    if (!este.isEmpty()) {
        // The message type depends on the wording of the returned text, so that ending and this
        // test must be changed together.
        if (este.endsWith(QStringLiteral(" ei löydy")))
            ViestiStop(este);
        else
            VIESTI(este);
        return;
    }
    // Later rows move up by one, so row numbers taken before this point are no longer valid; the
    // grid is rebound at once.
    tilit_.erase(tilit_.begin() + taulukonRivi);
    TiliselausGrid().ReBind();
    c(QStringLiteral("PunainenHuomautus2")).setCaption(QStringLiteral("Tili poistettu: ") + tilinro + u' ' + nimi);
}

void TilikartanMassamuutos::PopupToimintoSuorita()
{
    // Deletion by clicking starts only after a yes (-1) to the question. It then lasts until
    // Aloitus is called again or the window is unloaded.
    if (PopupKomento == Poistokomento
        && KysymysKylläEi(QStringLiteral("Poistetaanko tilejä selausruudusta klikkaamalla"), 0) == -1) {
        c(QStringLiteral("PunainenHuomautus")).setCaption(QStringLiteral("Poistetaan tilit, joita klikataan hiirellä"));
        PoistotilaPäällä = true;
    }
    PopupValittu = 0;
}

void TilikartanMassamuutos::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("ValitutKentätCheck")) {
        // Ticks set while the window is not in view, such as the initial ones in rivitRakenna,
        // must not start a query.
        if (!Visible())
            return;
        riviNäytä(control.Index());
        SqlKyselyTeeValituistakentistä();
    } else if (nimi == QStringLiteral("SuoritaRajausarvojenKäsittely")) {
        SqlKyselyTeeValituistakentistä();
    }
}

void TilikartanMassamuutos::onChange(ui::Control& control)
{
    if (control.Name() == QStringLiteral("Rajausarvot"))
        c(QStringLiteral("SuoritaRajausarvojenKäsittely")).setEnabled(true);
}

void TilikartanMassamuutos::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("SuoritaRajausarvojenKäsittely"));
}

void TilikartanMassamuutos::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("Rajausarvot")) {
        // RajausarvoNäppäin gets the key first, with the grid and its rows; the base handler sees
        // only keys it did not take.
        if (!RajausarvoNäppäin(keyAscii, control.Index(), control.Text(), TiliselausGrid(), tilit_, valinta_.sarakkeet))
            Form::onKeyPress(control, keyAscii);
    } else if (keyAscii == Enter && nimi == QStringLiteral("UusiarvoTieto")) {
        keyAscii = 0;
        PäivitäUusiArvoTileille(control.Index());
    } else if (keyAscii == Enter && nimi == QStringLiteral("AlvMääritysCombo")) {
        keyAscii = 0;
        // The combo box has no index of its own, so its row number is given as a constant.
        PäivitäUusiArvoTileille(AlvRivi);
    } else if (keyAscii == Enter && nimi == QStringLiteral("KentänArvo")) {
        // Enter does nothing in this field, as it only shows the values of the selected rows.
        keyAscii = 0;
    } else {
        if (nimi == QStringLiteral("UusiarvoTieto"))
            KenttäPituus = 50;
        Form::onKeyPress(control, keyAscii);
    }
}

int16_t TilikartanMassamuutos::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    // The deletion command is offered only while the mode is off. It is added before the base
    // handler gets the click, with a slash to part it from commands already in the list.
    if (control.Name() == QStringLiteral("TiliselausGrid") && button == OikeaPainike && !PoistotilaPäällä)
        PopupKomentolista += u'/' + Poistokomento;
    return Form::onMouseDown(control, button, shift, x, y);
}

TilikartanMassamuutos& TilikartanMassamuutosIkkuna()
{
    return ui::forms().instance<TilikartanMassamuutos>();
}

}  // namespace zelvo
