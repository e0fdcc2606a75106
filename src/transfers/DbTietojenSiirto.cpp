/*
 * A window that copies rows from an outside database into one of the program's own tables. Grid 1
 * shows the outside table, grid 2 the target table and grid 3 the rows to be moved, which come
 * from a query built from column pairs. A pair is made by dragging a column from grid 1 to grid 2,
 * and every change of the pairs goes through Data3Määritys, which rebuilds the preview and shows
 * or hides the transfer button. The transfer then reads the preview row by row inside one
 * transaction.
 */
#include "transfers/DbTietojenSiirto.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace zelvo {

namespace {

const QString Avaa = QStringLiteral("AvaaUlkopuolinenTietokanta");
const QString TauluCombo = QStringLiteral("TauluCombo");
const QString SiirräTiedot = QStringLiteral("SiirräTiedot");
const QString Peruuta = QStringLiteral("Peruuta");
const QString Lajittele = QStringLiteral("Lajittele");
// The menu texts are also the commands: the handler compares the chosen text with them. They may
// not contain a slash, which separates the entries of the menu list.
const QString NäytäMemo = QStringLiteral("Näytä memo-kentän arvo");
const QString PoistaSarake = QStringLiteral("Poista sarake siirrettävistä");
// A private type, so drags that carry anything else are not accepted.
const QString VetoTyyppi = QStringLiteral("application/x-zelvo-sarake");
// The same number is used for restoring and for storing the window's place.
constexpr int16_t Ikkunapaikka = 159;

bool on(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

// Drags a column of the outside grid and takes the drop on the company grid.
class SarakeVeto : public QObject {
public:
    // The filter is a child of the source viewport and is deleted with it. The grids are held as
    // QPointers, which turn null if a grid is destroyed first.
    SarakeVeto(DbTietojenSiirto& ikkuna, grid::DataGrid& lähde, grid::DataGrid& kohde)
        : QObject(lähde.viewport()), ikkuna_(ikkuna), lähde_(&lähde), kohde_(&kohde)
    {
    }

protected:
    // One filter serves both viewports: the press is taken from the source, and the drag and drop
    // events from the target.
    bool eventFilter(QObject* olio, QEvent* tapahtuma) override
    {
        if (!lähde_ || !kohde_)
            return false;
        if (olio == lähde_->viewport() && tapahtuma->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(tapahtuma)->button() == Qt::LeftButton) {
            const QPoint paikka = static_cast<QMouseEvent*>(tapahtuma)->position().toPoint();
            const QModelIndex solu = lähde_->indexAt(paikka);
            // A press outside the cells goes on to the grid as usual.
            if (!solu.isValid())
                return false;
            // The press is consumed below, so the grid would not move its current cell by itself.
            lähde_->setCurrentIndex(solu);
            auto* veto = new QDrag(lähde_->viewport());
            auto* tieto = new QMimeData;
            // The drag carries the column's index as text, for example "2" for the third column.
            tieto->setData(VetoTyyppi, QByteArray::number(solu.column()));
            veto->setMimeData(tieto);
            // The call returns only when the drag has ended.
            veto->exec(Qt::CopyAction);
            return true;
        }
        if (olio != kohde_->viewport())
            return false;
        if (tapahtuma->type() == QEvent::DragEnter || tapahtuma->type() == QEvent::DragMove) {
            // Enter and move events are derived from QDropEvent in Qt, so one cast covers both.
            auto* veto = static_cast<QDropEvent*>(tapahtuma);
            if (!veto->mimeData()->hasFormat(VetoTyyppi))
                return false;
            const QModelIndex solu = kohde_->indexAt(veto->position().toPoint());
            if (solu.isValid())
                kohde_->setCurrentIndex(solu);
            // The column under the pointer is marked as the selection; -1 clears the mark when
            // there is no cell below.
            kohde_->split(0).selStartCol = kohde_->split(0).selEndCol = solu.isValid() ? solu.column() : -1;
            veto->acceptProposedAction();
            return true;
        }
        if (tapahtuma->type() == QEvent::Drop) {
            auto* pudotus = static_cast<QDropEvent*>(tapahtuma);
            const int lähdesarake = pudotus->mimeData()->data(VetoTyyppi).toInt();
            // The target is found from the x position alone, so a drop also works below the last
            // row or in a table without rows.
            ikkuna_.Pudota(lähdesarake, kohde_->columnAt(pudotus->position().toPoint().x()));
            pudotus->acceptProposedAction();
            return true;
        }
        return false;
    }

private:
    DbTietojenSiirto& ikkuna_;
    QPointer<grid::DataGrid> lähde_;
    QPointer<grid::DataGrid> kohde_;
};

}  // namespace

DbTietojenSiirto::DbTietojenSiirto() : Form(DbTietojenSiirtoNimi) {}

DbTietojenSiirto::~DbTietojenSiirto() = default;

void DbTietojenSiirto::Aloitus() { ui::forms().instance<DbTietojenSiirto>().Show(); }

// Grids are numbered from 1 and their recordsets in data_ from 0, so grid i shows data_[i - 1].
grid::DataGrid& DbTietojenSiirto::TDBGrid(int i) const
{
    return *control(QStringLiteral("TDBGrid") + QString::number(i))->widgetAs<grid::DataGrid>();
}

void DbTietojenSiirto::build()
{
    window()->resize(ui::twipsToPixels(13600), ui::twipsToPixels(9600));
    ui::Control& avaa = addControl(ui::ControlKind::CommandButton, Avaa);
    avaa.setCaption(QStringLiteral("Avaa ulkopuolinen tietokanta"));
    avaa.Move(120, 120, 3000, 375);
    // The grids share one left edge and width, start hidden and cannot be edited. They are shown
    // once there is something to bind.
    auto ruudukko = [this](int i, int y, int korkeus) {
        auto* g = new grid::DataGrid;
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setVisible(false);
        addWidgetControl(g, QStringLiteral("TDBGrid") + QString::number(i)).Move(120, y, 13200, korkeus);
        return g;
    };
    ruudukko(1, 600, 2400);
    ui::Control& otsikko1 = addControl(ui::ControlKind::Label, QStringLiteral("Label1"));
    otsikko1.setCaption(QStringLiteral("Käsiteltävä Zelvo-ohjelman taulu:"));
    otsikko1.Move(120, 3100, 3000, 300);
    // A drop-down list of the database's tables.
    ui::Control& taulut = addControl(ui::ControlKind::ComboBox, TauluCombo);
    taulut.Move(3200, 3060, 3000, 330);
    taulut.widgetAs<QComboBox>()->setEditable(false);
    ui::Control& otsikko2 = addControl(ui::ControlKind::Label, QStringLiteral("Label2"));
    otsikko2.setCaption(QStringLiteral("Zelvo-taulussa nyt olevat tiedot:"));
    otsikko2.Move(120, 3500, 6000, 300);
    grid::DataGrid* kohde = ruudukko(2, 3800, 2200);
    // Drops arrive at the viewport, not at the grid widget around it.
    kohde->viewport()->setAcceptDrops(true);
    ui::Control& otsikko3 = addControl(ui::ControlKind::Label, QStringLiteral("Label3"));
    otsikko3.setCaption(QStringLiteral("Tiedot, jotka siirretään Zelvo-tauluun ulkopuolisesta tietokannasta:"));
    otsikko3.Move(120, 6100, 9000, 300);
    ruudukko(3, 6400, 2200);
    ui::Control& siirrä = addControl(ui::ControlKind::CommandButton, SiirräTiedot);
    siirrä.setCaption(QStringLiteral("Siirrä tiedot"));
    siirrä.Move(120, 8700, 2000, 375);
    // Data3Määritys shows the button when the preview has rows.
    siirrä.setVisible(false);
    ui::Control& peruuta = addControl(ui::ControlKind::CommandButton, Peruuta);
    peruuta.setCaption(QStringLiteral("Peruuta"));
    peruuta.Move(2300, 8700, 2000, 375);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(4500, 8750, 8800, 300);
    // Both grids have to exist before the filter is made.
    auto* veto = new SarakeVeto(*this, TDBGrid(1), *kohde);
    TDBGrid(1).viewport()->installEventFilter(veto);
    kohde->viewport()->installEventFilter(veto);
}

void DbTietojenSiirto::onLoad()
{
    setCaption(QStringLiteral("Tietojen siirto muista ohjelmista"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
    ui::Control& taulut = *control(TauluCombo);
    // The table names come as one text separated by slashes.
    for (const QString& nimi : TaulujenNimet.split(u'/', Qt::SkipEmptyParts))
        taulut.AddItem(nimi);
}

void DbTietojenSiirto::onActivate()
{
    Form::onActivate();
    OdotaPois();
}

// The order matters: the grids hold plain pointers to the recordsets, so they are unbound first.
// The recordsets are then released before the outside database they were opened from, and the
// database before its työkansio.
void DbTietojenSiirto::onUnload(int16_t& cancel)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
    for (int i = 1; i <= 3; ++i)
        TDBGrid(i).bind(nullptr);
    for (auto& tulos : data_)
        tulos.reset();
    lähde_.kanta.reset();
    lähde_.työkansio.reset();
    parit_.vapautaKaikki();
    tietokantaAvattu_ = 0;
    Form::onUnload(cancel);
}

// A combo box without a selection has the index -1 and is passed over.
void DbTietojenSiirto::onClick(ui::Control& kontrolli)
{
    if (on(kontrolli, Avaa))
        AvaaUlkopuolinenTietokanta_Click();
    else if (on(kontrolli, TauluCombo) && kontrolli.ListIndex() >= 0)
        TauluValitse(kontrolli.List(kontrolli.ListIndex()));
    else if (on(kontrolli, SiirräTiedot))
        SiirräTiedot_Click();
    else if (on(kontrolli, Peruuta))
        Unload();
}

QString DbTietojenSiirto::valitse(const QString& otsikko, const QStringList& vaihtoehdot)
{
    // The wait state is ended before the user is asked for something.
    OdotaPois();
    int32_t valinta = 1;
    const int32_t rivi = ValintalistaKysyAnnetustaListasta(valinta, otsikko, vaihtoehdot.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                          QStringLiteral("[EiLajitella=-1]"));
    // The chosen row counts from 1, so row 2 is vaihtoehdot[1]. Zero or less means that nothing
    // was chosen and gives an empty text.
    return rivi > 0 ? vaihtoehdot.value(rivi - 1) : QString();
}

void DbTietojenSiirto::AvaaUlkopuolinenTietokanta_Click()
{
    ui::FileDialogRequest pyyntö;
    pyyntö.filter = QStringLiteral("Database Files | *.mdb; *.dbf; *.ddf; *.db | Access (*.mdb) | *.mdb | dBASE (*.dbf) | "
                                   "*.dbf | Paradox (*.db) | *.db | Btireve (*.ddf) | *.ddf");
    const std::optional<ui::FileDialogResult> valittu = ui::uiServices().chooseFile(pyyntö);
    // A cancelled dialog leaves the present source open.
    if (!valittu || valittu->fileName.isEmpty())
        return;
    OpenFile(valittu->fileName, valittu->readOnly);
}

// Opens a table or query for grid i and gives the grid its new rows. On failure it returns false
// before touching anything, so the grid keeps what it showed.
bool DbTietojenSiirto::näytä(int i, const QString& lähde, jet::Database& kanta)
{
    auto tulos = kanta.openRecordset(lähde, jet::RecordsetType::Dynaset);
    if (!tulos)
        return false;
    // The assignment below destroys the old recordset, so the grid must let go of it first.
    TDBGrid(i).bind(nullptr);
    data_[i - 1] = std::move(tulos);
    // The cursor is run to the end and back, leaving the first record current; an empty set has no
    // record to move to.
    if (data_[i - 1]->hasCurrentRecord()) {
        data_[i - 1]->moveLast();
        data_[i - 1]->moveFirst();
    }
    TDBGrid(i).bind(data_[i - 1].get());
    return true;
}

void DbTietojenSiirto::lähdeRuudukkoNäytä(bool näkyy)
{
    TDBGrid(1).setVisible(näkyy);
    OdotaPois();
}

bool DbTietojenSiirto::OpenFile(const QString& tiedosto, bool vainLuku)
{
    // The window's controls must exist before the grids are used, also when the file is opened
    // from outside the window.
    Load();
    tietokantaAvattu_ = -1;
    Odota();
    // The old rows are released before the opener gets lähde_ to fill anew.
    TDBGrid(1).bind(nullptr);
    data_[0].reset();
    QString virhe;
    // The opener asks the user through valitse when it has something to choose from.
    const UlkoinenAvaus avaus = UlkoinenTietokantaAvaa(
        tiedosto, [this](const QString& otsikko, const QStringList& lista) { return valitse(otsikko, lista); }, lähde_, virhe, vainLuku);
    // A source that opened can still have a table that does not; that error is put into the same
    // text, which then decides the outcome.
    if (avaus == UlkoinenAvaus::Avattu && !näytä(1, QStringLiteral("Select * From ") + HakasulkuNimi(lähde_.taulu), *lähde_.kanta)) {
        virhe = QStringLiteral("Virhe tiedoston avauksessa:  ") + QString::number(jet::lastError().number) + QStringLiteral(" : ")
            + jet::lastError().description;
    }
    const bool avattu = avaus == UlkoinenAvaus::Avattu && virhe.isEmpty();
    tietokantaAvattu_ = avattu ? -1 : 0;
    lähdeRuudukkoNäytä(avattu);
    // An attempt that ended without an error text closes quietly, with the grid hidden.
    if (!avattu && !virhe.isEmpty())
        ViestiHuutomerkki(virhe);
    return avattu;
}

// Gives the field names of grid i's recordset, or an empty list when it has none.
QStringList DbTietojenSiirto::sarakkeet(int i) const
{
    QStringList nimet;
    if (jet::Recordset* tulos = data_[i - 1].get()) {
        for (int k = 0; k < tulos->fieldCount(); ++k)
            nimet << tulos->field(k).def.name;
    }
    return nimet;
}

void DbTietojenSiirto::TauluValitse(const QString& taulu)
{
    kohdetaulu_ = taulu;
    TDBGrid(2).setVisible(true);
    // The table is looked up first, so an unknown name never becomes a query.
    if (!Tietokanta->table(taulu) || !näytä(2, QStringLiteral("Select * from ") + HakasulkuNimi(taulu), *Tietokanta)) {
        ErrorShow(QStringLiteral("Virheellinen määritys"));
        return;
    }
    if (!data_[1]->hasCurrentRecord())
        VIESTI(QStringLiteral("Taulussa ") + taulu + QStringLiteral(" ei ole tällä hetkellä yhtään tietoa tallennettu"));
    // The pairs name fields of the previous target table, so they are dropped together with the
    // preview built from them.
    parit_.vapautaKaikki();
    TDBGrid(3).bind(nullptr);
    data_[2].reset();
    if (Data3Määritys() != 0)
        ViestiHuutomerkki(QStringLiteral("Virhe määrityksen valinnassa"));
}

// Rebuilds the preview from the present pairs and returns 0 on success and -1 on an error. The
// query has three outcomes: no value means pairs that cannot be used, an empty text means there is
// nothing to show, and anything else is run against the outside database.
int16_t DbTietojenSiirto::Data3Määritys()
{
    ui::Control& siirrä = *control(SiirräTiedot);
    grid::DataGrid& esikatselu = TDBGrid(3);
    const std::optional<QString> kysely =
        lähde_.kanta ? KenttäparitKysely(parit_, lähde_.taulu, sarakkeet(1), sarakkeet(2)) : std::optional<QString>(QString());
    // Nothing to show is not an error; it also covers the time before a source has been opened.
    if (kysely && kysely->isEmpty()) {
        siirrä.setVisible(false);
        esikatselu.setVisible(false);
        return 0;
    }
    // The test for a missing query comes first, since it may not be dereferenced.
    if (!kysely || !näytä(3, *kysely, *lähde_.kanta)) {
        // Unusable pairs never reached the database, so they get a text of their own; otherwise
        // the database's last error is shown.
        if (!kysely)
            VirheAseta(jet::ItemNotFound, QStringLiteral("Sarakkeiden määritys ei kelpaa (sama kohdekenttä kahdesti tai "
                                                         "tuntematon nimi)."));
        else
            VirheAseta(jet::lastError().number, jet::lastError().description);
        ErrorShow(QStringLiteral("Virheellinen määritys"));
        return -1;
    }
    esikatselu.setVisible(true);
    // A query that returns no rows is shown but cannot be transferred.
    siirrä.setVisible(data_[2]->hasCurrentRecord());
    return 0;
}

// Adds a pair for the dropped column and keeps it only if the preview still works with it.
void DbTietojenSiirto::Pudota(int lähdesarake, int kohdesarake)
{
    grid::DataGrid& lähde = TDBGrid(1);
    grid::DataGrid& kohde = TDBGrid(2);
    // The column is -1 when the drop was beside the columns.
    if (kohdesarake < 0 || kohdesarake >= kohde.ColumnsCount() || lähdesarake < 0 || lähdesarake >= lähde.ColumnsCount())
        return;
    const QString lähdenimi = lähde.columnCaption(lähdesarake);
    const QString kohdenimi = kohde.columnCaption(kohdesarake);
    // The result is the pair's number, needed for taking it back; 0 means that no pair was added.
    const int pari = parit_.lisää(lähdenimi, kohdenimi);
    if (pari == 0)
        return;
    if (Data3Määritys() != 0) {
        // The failed pair is taken out and the preview rebuilt from the others, so the earlier
        // selection stays usable.
        parit_.vapauta(pari);
        ViestiHuutomerkki(QStringLiteral("Ei voi siirtää seuraavasti: ") + lähdenimi + QStringLiteral(" ==> ") + kohdenimi);
        Data3Määritys();
    }
}

// Remembers the clicked grid and column for PopupToimintoSuorita and sets the menu's entries. A
// memo column can get two entries, joined as "Lajittele/Näytä memo-kentän arvo", and the preview
// gets only the removal.
void DbTietojenSiirto::popupKohta(int ruudukko, int sarake)
{
    popupRuudukko_ = ruudukko;
    popupSarake_ = sarake;
    PopupKomentolista.clear();
    jet::Recordset* tulos = data_[ruudukko - 1].get();
    if (ruudukko == 1) {
        PopupKomentolista = Lajittele;
        if (sarake > 1 && tulos && sarake < tulos->fieldCount() && tulos->field(sarake).def.type == jet::DataType::Memo)
            PopupKomentolista += u'/' + NäytäMemo;
    } else if (ruudukko == 3) {
        PopupKomentolista = PoistaSarake;
    }
}

int16_t DbTietojenSiirto::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // Only the source and the preview have a menu; a click elsewhere goes straight to the base
    // form.
    for (int i : {1, 3}) {
        if (!on(kontrolli, QStringLiteral("TDBGrid") + QString::number(i)))
            continue;
        grid::DataGrid& g = TDBGrid(i);
        // The click comes in twips from the control's edge, while columnAt counts pixels from the
        // viewport, so the row header's width is taken off.
        const int sarake = g.columnAt(ui::twipsToPixels(x) - g.verticalHeader()->width());
        // A click beside the columns ends here, and the remembered column stays as it was.
        if (sarake < 0)
            return -1;
        popupKohta(i, sarake);
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

// Carries out the menu entry chosen for the column that popupKohta remembered.
void DbTietojenSiirto::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    bool virhe = false;
    if (komento == Lajittele && lähde_.kanta) {
        Odota();
        const QStringList nimet = sarakkeet(1);
        // The remembered index is checked against the recordset's present fields before it picks a
        // name. If the sorted query fails, the grid keeps its earlier order.
        virhe = popupSarake_ < 0 || popupSarake_ >= nimet.size()
            || !näytä(1, QStringLiteral("Select * From ") + HakasulkuNimi(lähde_.taulu) + QStringLiteral(" order by ")
                             + HakasulkuNimi(nimet[popupSarake_].toLower()),
                      *lähde_.kanta);
        OdotaPois();
    } else if (komento == NäytäMemo && data_[0] && data_[0]->hasCurrentRecord()) {
        // The value is read from the recordset's current record; the click supplied only the
        // column.
        VIESTI(QStringLiteral("Kenttä '") + TDBGrid(1).columnCaption(popupSarake_) + QStringLiteral("' :\r\n")
               + KenttäArvo(data_[0]->value(popupSarake_).value_or(QVariant())).toString());
    } else if (komento == PoistaSarake) {
        // The preview's columns carry the target fields' names, so the pair is looked up by its
        // target.
        const int pari = parit_.kohteella(TDBGrid(3).columnCaption(popupSarake_));
        if (pari != 0) {
            parit_.vapauta(pari);
            if (Data3Määritys() != 0)
                ViestiHuutomerkki(QStringLiteral("Virhe määrityksen poistossa"));
        }
    }
    // Only sorting sets this flag; a failed removal has already shown its message above.
    if (virhe) {
        VirheAseta(jet::lastError().number, jet::lastError().description);
        ErrorShow(QStringLiteral("Virhe popup-toiminnon suorituksessa"));
    }
    // Cleared whichever entry was chosen, also when none matched.
    PopupValittu = 0;
}

// Moves the preview's rows into the target table inside one transaction, which is confirmed only
// if no row failed. The window closes at the end in either case.
void DbTietojenSiirto::SiirräTiedot_Click()
{
    jet::Recordset* esikatselu = data_[2].get();
    // With nothing to move, the button only closes the window.
    if (!esikatselu || !esikatselu->hasCurrentRecord()) {
        OdotaRuutuNäytä(-1);
        Unload();
        return;
    }
    // The table's number, used below as its place; zero or less means that it was not found, and
    // then no row is tried.
    const int16_t paikka = int16_t(TaulunTieto(0, QStringLiteral("TAULUNRO:") + kohdetaulu_).toInt());
    // The count is taken with the cursor at the last record, after which it returns to the first
    // for the loop. It is both the loop's limit and the base of the percentage.
    esikatselu->moveLast();
    const qint64 n = esikatselu->recordCount();
    esikatselu->moveFirst();
    OdotusTeksti = QStringLiteral("Siirretään tiedot");
    OdotaRuutuNäytä(0);
    bool kunnossa = paikka > 0;
    {
        Kirjaustapahtuma tapahtuma;
        // Rows are handled one at a time: a new record, its fields, the application hook and the
        // update. A failure in adding or updating ends the loop.
        for (qint64 i = 1; kunnossa && i <= n; ++i) {
            if (!tapahtuma.tarkista(TauluLisää(paikka))) {
                kunnossa = false;
                break;
            }
            for (int p = 1; p <= Kenttäparit::Pareja; ++p) {
                const Kenttäpari& pari = parit_.pari(p);
                // Unused places among the pairs have an empty source name.
                if (pari.lähde.isEmpty())
                    continue;
                // The preview's fields are named after the target, so the same name reads the
                // value and stores it. A missing value goes on as an empty variant.
                const QVariant arvo = esikatselu->value(pari.kohde).value_or(QVariant());
                // A field that cannot be stored is reported with its pair, and the loop goes on to
                // the next pair.
                if (!KenttäTalleta(paikka, pari.kohde, arvo)) {
                    const bool liianPieni = NykyinenVirhe().numero == jet::FieldTooSmall;
                    ErrorShow((liianPieni ? QStringLiteral("Siirrettävä tieto ei mahdu uuteen kenttään: ")
                                          : QStringLiteral("Virhe kentän tiedon siirrossa. Siirto: "))
                              + pari.lähde + QStringLiteral(" ==> ") + pari.kohde);
                }
            }
            // The application is told of a new record in this table by a request of the usual
            // form. It is sent after the fields are filled and before the update, so the hook runs
            // while the record is still unsaved.
            QString pyyntö;
            QString arvo = QStringLiteral("Uusitietue");
            ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
            arvo = kohdetaulu_;
            ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Taulu"), arvo, pyyntö, QStringLiteral("{Aseta}"));
            // The hook is optional, and the row is saved without it too.
            if (SovellusToimintoKoukku)
                SovellusToimintoKoukku(pyyntö);
            jet::Recordset* tietue = TaulupaikanTietue(paikka);
            if (!tapahtuma.tarkista(tietue && tietue->update())) {
                // The row's own error, not a guess at it.
                if (jet::lastError().number == jet::DuplicateKey)
                    ViestiStop(QStringLiteral("Siirrettävä avainkenttä oli jo Zelvo-tietokannassa"));
                else {
                    VirheAseta(jet::lastError().number, jet::lastError().description);
                    ErrorShow(QStringLiteral("Virhe tietojen siirrossa, rivi ") + QString::number(i)
                              + QStringLiteral(", virhekohta= 50"));
                }
                kunnossa = false;
                break;
            }
            esikatselu->moveNext();
            // Row 5 of 20 gives 25 per cent. n is at least 1 here, since a preview without a
            // current record returned earlier.
            OdotaRuutuNäytä(double(i) * 100 / double(n));
        }
        // Confirming can fail as well, even when the rows went through.
        if (kunnossa && !tapahtuma.vahvista()) {
            kunnossa = false;
            VirheAseta(jet::lastError().number, jet::lastError().description);
            ErrorShow(QStringLiteral("Virhe tietojen siirrossa, virhekohta= 60"));
        }
    }
    OdotaRuutuNäytä(-1);
    if (!kunnossa) {
        // An unknown table has shown nothing so far, so it gets its message here; the database
        // errors of the loop and the confirmation go through the lines before.
        if (paikka <= 0)
            ErrorShow(QStringLiteral("Virhe tietojen siirrossa, virhekohta= 20"));
        ViestiStop(QStringLiteral("Tietojen siirto lopetetaan kesken"));
    }
    // Closing also drops the pairs and the outside source, so another transfer starts from opening
    // the file.
    Unload();
}

}  // namespace zelvo
