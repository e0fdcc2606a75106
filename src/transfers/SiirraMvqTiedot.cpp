/*
 * Moves account balances from an older bookkeeping program's folder into the open company's chart
 * of accounts. Opening the window first demands an empty company, then asks for the folder, fills
 * the left grid with the old accounts and their sums, and lists the chart in the right grid. A
 * target account gets into the left grid by typing, by dropping, or from the stored mapping file,
 * and all three ways end in the same check of the number. The transfer gathers the grid rows,
 * stores the mapping, hands the rows over and closes the window on success. The mapping file's
 * name, the folder and the chart's sort order are kept outside the window object, so they outlast
 * it.
 */
#include "transfers/SiirraMvqTiedot.h"

#include "transfers/mvqsiirto.h"
#include "transfers/mvqtilit.h"
#include "transfers/siirtomaaritys.h"

#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <QColor>
#include <cmath>
#include <QDrag>
#include <QPointer>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace zelvo {

namespace {

const QString Kartta = QStringLiteral("flex");
const QString Tilikartta = QStringLiteral("TDBGrid1");
const QString Otsikkotilit = QStringLiteral("MyösOtsikkotilitCheck");
const QString Talleta = QStringLiteral("TalletaMääritys");
const QString Siirto = QStringLiteral("TeeSiirto");
const QString Yritys = QStringLiteral("YritysnimiLabel");
// Blue marks a target cell that is still empty, green one whose number is not found in the chart.
// An accepted target gets the grid's ordinary base colour.
const QColor Sininen(0, 0, 255);
const QColor Vihreä(0, 255, 0);
// The one column the user may edit; reading, storing, checking and the transfer all find the
// target account here.
constexpr int KohdeSarake = 2;
// A private MIME type, so the chart grid accepts only drags that start in the mapping grid, not
// text or files from elsewhere.
const QString VetoTyyppi = QStringLiteral("application/x-zelvo-mvq-tili");

bool on(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

QString luku(double arvo)
{
    return LukuTekstinä(arvo).trimmed();
}

// Drags an old account from the mapping grid and takes the drop on the chart grid.
class VetoJaPudotus : public QObject {
public:
    // The filter is a child of the mapping grid's viewport and is destroyed with it. The grids are
    // held as QPointers, which turn null when the widgets go; the window itself is a plain
    // reference and is used only after both pointers have been tested.
    VetoJaPudotus(SiirräMvqTiedot& ikkuna)
        : QObject(ikkuna.flex().viewport()), ikkuna_(ikkuna), kartta_(&ikkuna.flex()), tilit_(&ikkuna.tilikartta())
    {
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // Events still queued for the viewports after the window closed find no grids.
        if (!kartta_ || !tilit_)
            return false;
        grid::FlexGrid& kartta = *kartta_;
        grid::DataGrid& tilit = *tilit_;
        // A press on the old number or name starts a drag at once, with no minimum distance. Row 0
        // holds the headings, and columns from 2 on are left to the grid, so the target can still
        // be clicked and typed into.
        if (kohde == kartta.viewport() && tapahtuma->type() == QEvent::MouseButtonPress) {
            const QPoint paikka = static_cast<QMouseEvent*>(tapahtuma)->position().toPoint();
            const int rivi = kartta.rowAt(paikka.y());
            const int sarake = kartta.columnAt(paikka.x());
            if (rivi >= 1 && (sarake == 0 || sarake == 1)) {
                // The drop reads its mapping row from the grid's current row, not from the dragged
                // data, so the pressed row must be made current before the drag starts. The press
                // is swallowed below, and the grid would not do it by itself.
                kartta.setCurrentCell(rivi, sarake);
                HuomautusNäytä(&ikkuna_, kartta.TextMatrix(rivi, sarake));
                auto* veto = new QDrag(kartta.viewport());
                auto* tieto = new QMimeData;
                tieto->setData(VetoTyyppi, kartta.TextMatrix(rivi, 0).toUtf8());
                veto->setMimeData(tieto);
                // exec returns only when the drag has ended, so the drop branch below runs while
                // this call is still waiting. The drag object takes ownership of the mime data.
                veto->exec(Qt::CopyAction);
                return true;
            }
        }
        if (kohde == tilit.viewport()
            && (tapahtuma->type() == QEvent::DragEnter || tapahtuma->type() == QEvent::DragMove)) {
            // Enter and move events both derive from QDropEvent, so one cast serves for both. A
            // foreign format is consumed without being accepted.
            auto* veto = static_cast<QDropEvent*>(tapahtuma);
            if (veto->mimeData()->hasFormat(VetoTyyppi))
                veto->acceptProposedAction();
            return true;
        }
        if (kohde == tilit.viewport() && tapahtuma->type() == QEvent::Drop) {
            auto* pudotus = static_cast<QDropEvent*>(tapahtuma);
            // rowAt gives -1 below the last row; TiliPudotettu ignores that.
            ikkuna_.TiliPudotettu(tilit.rowAt(pudotus->position().toPoint().y()));
            pudotus->acceptProposedAction();
            return true;
        }
        return false;
    }

private:
    SiirräMvqTiedot& ikkuna_;
    QPointer<grid::FlexGrid> kartta_;
    QPointer<grid::DataGrid> tilit_;
};

QString avausparametrit(const QString& kansio)
{
    QString parametrit;
    const std::pair<QString, QString> asetukset[] = {
        {QStringLiteral("Otsikko"), QStringLiteral("Siirrä kirjanpito-tiedot (qorta 2.3 tai mvq 1.8 -versiosta)")},
        {QStringLiteral("Hakemisto"), kansio},
        {QStringLiteral("Tiedostolaajennus"), QStringLiteral("kp")},
        {QStringLiteral("FileTitle"),
         QStringLiteral("Anna hakemisto, jossa on siirrettävän kirjanpidon tiedot (MVQ:n tiedot)")}};
    // Each round adds one name and value to the same string, which becomes the parameter text of
    // the file dialog.
    for (auto [avain, arvo] : asetukset)
        ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
    return parametrit;
}

// The company must have no entries and no sums in its chart; false after the message.
bool yritysTyhjä()
{
    auto viennit = Tietokanta->openRecordset(QStringLiteral("Select count(*) from Vienti"), jet::RecordsetType::Dynaset);
    if (viennit && viennit->hasCurrentRecord() && viennit->value(0).value_or(QVariant()).toLongLong() > 0) {
        ViestiStop(QStringLiteral("Tilikartassa on jo tietoja, ei voi siirtää"));
        return false;
    }
    auto summat = Tietokanta->openRecordset(
        QStringLiteral("Select sum(Alkusaldo_mk),sum(Vuosisaldo_mk),sum(Edellinen_vuosi_mk) from tilit"),
        jet::RecordsetType::Dynaset);
    // The three sums are tested one by one, so 500 in one column and -500 in another still stop
    // the transfer. The sum over an empty table is Null in SQL, hence the conversion before the
    // comparison.
    for (int i = 0; summat && summat->hasCurrentRecord() && i < 3; ++i) {
        if (LukuTekstistä(KenttäArvo(summat->value(i).value_or(QVariant())).toString()) != 0) {
            ViestiStop(QStringLiteral("Tilikarttassa on summia, ei voi siirtää"));
            return false;
        }
    }
    return true;
}

}  // namespace

SiirräMvqTiedot::SiirräMvqTiedot() : Form(SiirräMvqTiedotNimi) {}
SiirräMvqTiedot::~SiirräMvqTiedot() = default;

void SiirräMvqTiedot::build()
{
    window()->resize(ui::twipsToPixels(14000), ui::twipsToPixels(8000));
    auto* kartta = new grid::FlexGrid;
    kartta->setFixedRows(1);
    addWidgetControl(kartta, Kartta).Move(120, 600, 7800, 6600);
    auto* tilit = new grid::DataGrid;
    addWidgetControl(tilit, Tilikartta).Move(8040, 600, 5800, 6600);
    // Drag events arrive at the viewport, not at the grid around it, so both the drop permission
    // and the event filter are set there.
    tilit->viewport()->setAcceptDrops(true);
    // Create the filter only after both grids have been added: its constructor looks them up by
    // control name.
    auto* veto = new VetoJaPudotus(*this);
    kartta->viewport()->installEventFilter(veto);
    tilit->viewport()->installEventFilter(veto);
    // The column number is checked against the open recordset, since tilit_ is null after a failed
    // query.
    QObject::connect(tilit->horizontalHeader(), &QHeaderView::sectionClicked, tilit, [this](int sarake) {
        if (tilit_ && sarake >= 0 && sarake < tilit_->fieldCount())
            TilikarttaLajittele(tilit_->field(sarake).def.name);
    });
    // Checks a target typed by the user. Code that fills cells turns redraw off first, which
    // silences this handler; such code must call KohdeTarkista itself.
    QObject::connect(kartta, &grid::FlexGrid::cellChanged, kartta, [this](int rivi, int sarake) {
        if (sarake == KohdeSarake && rivi >= 1 && flex().updatesEnabled())
            KohdeTarkista(rivi);
    });
    ui::Control& valinta = addControl(ui::ControlKind::CheckBox, Otsikkotilit);
    valinta.setCaption(QStringLiteral("Myös otsikkotilit"));
    valinta.Move(8040, 120, 2400, 375);
    ui::Control& talleta = addControl(ui::ControlKind::CommandButton, Talleta);
    talleta.setCaption(QStringLiteral("Talleta määritys"));
    talleta.Move(10560, 120, 1600, 375);
    ui::Control& siirto = addControl(ui::ControlKind::CommandButton, Siirto);
    siirto.setCaption(QStringLiteral("Suorita siirto"));
    siirto.Move(12240, 120, 1600, 375);
    addControl(ui::ControlKind::Label, Yritys).Move(120, 120, 7800, 375);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 7320, 13700, 375);
}

void SiirräMvqTiedot::onLoad()
{
    setCaption(QStringLiteral("Kirjanpidon tietojen siirto Zelvo-mvq => ZelvoKp"));
    Form::onLoad();
}

// Usable only once build has added the grid, because the control found is dereferenced without a
// test; the same holds for tilikartta.
grid::FlexGrid& SiirräMvqTiedot::flex() const
{
    return *control(Kartta)->widgetAs<grid::FlexGrid>();
}

grid::DataGrid& SiirräMvqTiedot::tilikartta() const
{
    return *control(Tilikartta)->widgetAs<grid::DataGrid>();
}

void SiirräMvqTiedot::Aloitus()
{
    SiirräMvqTiedot& ikkuna = ui::forms().instance<SiirräMvqTiedot>();
    // The mapping file is chosen by the company's chart type. The name must be set before
    // MvqTilitTaulukkoon, which reads that file, and the later save writes to the same name.
    MääritystiedostonNimi = zelvo::MääritystiedostonNimi(int(LukuTekstistä(
            KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Tilikartan_tyyppi"))).toString())));
    if (!yritysTyhjä())
        return;
    OdotaPois();
    if (MvqHakemisto.isEmpty())
        MvqHakemisto = QStringLiteral("C:\\mvq");
    QString valittu = QStringLiteral("Paramet.kp");
    if (!FileAvausruutu(valittu, QStringLiteral("Qorta/Mvq-tiedostot (Paramet.kp)|Paramet.kp"), avausparametrit(MvqHakemisto)))
        return;
    QString sana;
    QString loput;
    int paikka = -1;
    // Keeps the part of the chosen path before the file name, so the next opening of the dialog
    // starts from this folder.
    MvqHakemisto = PalautaAlkuosaSanoilla(valittu, QStringLiteral("Paramet.kp"), sana, loput, paikka);
    OhjelmahakemistoonSiirry();
    ikkuna.Load();
    // True means there is nothing to show: the window has been loaded, because the grids are
    // needed for filling, but it is unloaded again before it becomes visible.
    if (ikkuna.MvqTilitTaulukkoon()) {
        ikkuna.Unload();
        return;
    }
    ikkuna.TeeSqlKysely();
    ikkuna.Show();
    OdotaPois();
}

// Reads the old settings and accounts into the mapping grid. Returns true when the window should
// close: no settings found, a different chart type, or no accounts to move. The progress box is
// taken down with -1 on each way out after it has been shown.
bool SiirräMvqTiedot::MvqTilitTaulukkoon()
{
    asetukset_ = VanhatAsetuksetLue(VanhaTiedostoLue(VanhaTiedosto(MvqHakemisto, QStringLiteral("Paramet.Kp"))));
    if (!asetukset_) {
        ViestiStop(QStringLiteral("Siirrettäviä kirjanpidon tietoja ei löydy"));
        return true;
    }
    control(Yritys)->setCaption(QStringLiteral("Luettava yritys=") + VanhaYritysnimi(MvqHakemisto, *asetukset_)
                                + QStringLiteral(", hakemisto=") + MvqHakemisto);
    OdotusTeksti = QStringLiteral("Luetaan Mvq:n tilit");
    OdotaRuutuNäytä(0);
    const int nykyinen = int(LukuTekstistä(KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Tilikartan_tyyppi"))).toString()));
    const int vanha = MvqTilikartanTyyppi(asetukset_->tilikartanTyyppi);
    // Both types are brought to the same numbering before the comparison; the mapping file is
    // chosen by chart type, so its pairs suit only a matching chart.
    if (vanha != nykyinen) {
        ViestiStop(QStringLiteral("Luettavan ja käsiteltävän tilikartan tyyppi on eri, ei voi siirtää.\r\n"
                                  "Käsiteltävän ZelvoKp:n tilikarttamuoto: ")
                   + TilikartanTyypinNimi(nykyinen) + QStringLiteral("\r\nKäsiteltävän MVQ:n tilikarttamuoto: ")
                   + TilikartanTyypinNimi(vanha) + QStringLiteral("\r\n"));
        OdotaRuutuNäytä(-1);
        return true;
    }
    OdotaRuutuNäytä(20);
    const MvqTilitLuettu luettu = MvqTilitLue(MvqHakemisto, *asetukset_);
    if (luettu.liikaa) {
        OdotaRuutuNäytä(-1);
        VirheAseta(9, QStringLiteral("Tilejä on yli %1").arg(MvqTilejäEnintään));
        ErrorShow(QStringLiteral("Virhe mvq-tietojen luvussa, virhekohta=10"));
        return false;
    }
    grid::FlexGrid& kartta = flex();
    // Redraw stays off through the whole fill, which also keeps the cellChanged handler from
    // checking half-filled rows.
    kartta.setRedraw(false);
    kartta.clearContents();
    // One extra row for the headings: with 3 accounts the grid has 4 rows, and account i stands on
    // row i + 1.
    kartta.setRows(int(luettu.tilit.size()) + 1);
    kartta.setCols(5);
    const QString valuutta = asetukset_->euroina ? QStringLiteral("euro") : QStringLiteral("mk");
    const QStringList otsikot{QStringLiteral("mvq-tnro"), QStringLiteral("Tilin nimi"), QStringLiteral("Mihin siirretään"),
                              QStringLiteral("Vuosisaldo ") + valuutta, QStringLiteral("Ed. vuosisaldo ") + valuutta};
    for (int s = 0; s < otsikot.size(); ++s)
        kartta.setTextMatrix(0, s, otsikot[s]);
    kartta.setColEditMask(KohdeSarake, QStringLiteral("999999"));
    kartta.setColFormat(3, RahaMuoto);
    kartta.setColFormat(4, RahaMuoto);
    for (int i = 0; i < luettu.tilit.size(); ++i) {
        const MvqTili& t = luettu.tilit[i];
        kartta.setTextMatrix(i + 1, 0, luku(t.tilinro));
        kartta.setTextMatrix(i + 1, 1, t.nimi);
        kartta.setCellBackColor(i + 1, KohdeSarake, Sininen);
        kartta.setCellAlignment(i + 1, KohdeSarake, Qt::AlignLeft | Qt::AlignVCenter);
        kartta.setTextMatrix(i + 1, 3, luku(t.vuosisaldo));
        kartta.setTextMatrix(i + 1, 4, luku(t.edellinenVuosi));
    }
    OdotaRuutuNäytä(85);
    // Stored pairs are matched by the numeric value of the old account number. If the file has two
    // pairs for one number, the later one overwrites the earlier. Pairs whose account is not in
    // the grid are passed over.
    for (const Tilipari& pari : SiirtomääritysJäsennä(FileLueMerkkijonoksi(MääritystiedostonNimi))) {
        for (int r = 1; r < kartta.Rows(); ++r) {
            if (LukuTekstistä(kartta.TextMatrix(r, 0)) == pari.first) {
                kartta.setTextMatrix(r, KohdeSarake, luku(pari.second));
                // Called directly, since the handler is silent while redraw is off; a stored
                // target may have left the chart or become a heading account.
                KohdeTarkista(r);
            }
        }
    }
    // Only the target is typed.
    kartta.setAllowUpdate(true);
    for (int s : {0, 1, 3, 4})
        kartta.setColEditable(s, false);
    for (int s = 0; s < 5; ++s)
        kartta.autoSizeColumn(s);
    kartta.setRedraw(true);
    OdotaRuutuNäytä(-1);
    if (luettu.tilit.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Yhtään saldollista tiliä ei ole => ei tarvitse siirtää"));
        return true;
    }
    HuomautusNäytä(this, QString::number(luettu.tilit.size()) + QStringLiteral(":n tilin summat siirrettävä"));
    return false;
}

// Runs again for each change of sort order or of the check box. Without the tick only rows with
// Tyyppi -1, the accounts that can receive sums, are listed.
void SiirräMvqTiedot::TeeSqlKysely()
{
    if (TilikartanLajittelu.isEmpty())
        TilikartanLajittelu = QStringLiteral("Tilinro");
    QString kysely = QStringLiteral("Select Tilinro,Tilin_nimi,Tyyppi,Tilinrolajittelu from Tilit ");
    if (control(Otsikkotilit)->Value() == 0)
        kysely += QStringLiteral(" where Tyyppi=-1 ");
    // Sorting by number goes through the separate sort field: "Tilinro desc " becomes
    // "Tilinrolajittelu desc ", while "Tilin_nimi" passes unchanged.
    kysely += QStringLiteral(" order by ")
        + KorvaaKaikki(TilikartanLajittelu, QStringLiteral("Tilinro"), QStringLiteral("Tilinrolajittelu"));
    // The grid gets only a raw pointer, so tilit_ must keep the recordset alive as long as the
    // grid shows it.
    tilit_ = Tietokanta->openRecordset(kysely, jet::RecordsetType::Dynaset);
    grid::DataGrid& tilit = tilikartta();
    tilit.bind(tilit_.get());
    if (!tilit_) {
        ErrorShow(QStringLiteral("Virhe tietojen siirto-ohjelmassa SQL-kyselyn teossa, virhekohta=2006"));
        return;
    }
    tilit.setColumnWidthTwips(0, 1000);
    tilit.setColumnWidthTwips(1, 3000);
    // Hidden but still needed: TiliPudotettu reads the account type from column 2, so the order of
    // the fields in the query must stay.
    tilit.setColumnHidden(2, true);
    tilit.setColumnHidden(3, true);
}

void SiirräMvqTiedot::TilikarttaLajittele(const QString& kenttä)
{
    // A second click on the same heading turns the order round, a third restores it: "Tilinro",
    // then "Tilinro desc ", which no longer equals the field name, then "Tilinro" again.
    TilikartanLajittelu = kenttä == TilikartanLajittelu ? TilikartanLajittelu + QStringLiteral(" desc ") : kenttä;
    TeeSqlKysely();
}

// Colours the target cell by its number. An empty cell is allowed, an unknown number is kept but
// marked and told, and a heading account is refused and the cell emptied.
void SiirräMvqTiedot::KohdeTarkista(int rivi)
{
    grid::FlexGrid& kartta = flex();
    // The earlier drawing state is put back at the end, so a call from the middle of the grid fill
    // does not switch drawing on too soon. With redraw off, emptying the cell below does not bring
    // the handler back here.
    const bool piirto = kartta.updatesEnabled();
    kartta.setRedraw(false);
    const QString numero = kartta.TextMatrix(rivi, KohdeSarake).trimmed();
    if (numero.isEmpty()) {
        kartta.setCellBackColor(rivi, KohdeSarake, Sininen);
    } else if (TiliOnko(numero, 1) == 0) {
        kartta.setCellBackColor(rivi, KohdeSarake, Vihreä);
        HuomautusNäytä(this, QStringLiteral("Tiliä ") + numero + QStringLiteral(" ei ole tilikartassa"));
    } else if (LukuTekstistä(KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Tyyppi"))).toString()) == -1) {
        // The type is read after TiliOnko has looked up the same number; keep that order.
        kartta.setCellBackColor(rivi, KohdeSarake, kartta.palette().color(QPalette::Base));
    } else {
        ViestiHuutomerkki(QStringLiteral("Otsikkotilille ") + numero + QStringLiteral(" ei voi siirtää"));
        kartta.setTextMatrix(rivi, KohdeSarake, QString());
        kartta.setCellBackColor(rivi, KohdeSarake, Sininen);
    }
    kartta.setRedraw(piirto);
}

void SiirräMvqTiedot::TiliPudotettu(int tilikartanRivi)
{
    grid::DataGrid& tilit = tilikartta();
    const int rivi = flex().currentRow();
    // Nothing happens without an open chart, when the drop missed the rows, or when the current
    // mapping row is the heading.
    if (!tilit_ || tilikartanRivi < 0 || rivi < 1)
        return;
    // Heading accounts are listed when the box is ticked, but dropping on one is ignored without a
    // message.
    if (LukuTekstistä(tilit.cellText(tilikartanRivi, 2)) != -1)
        return;
    flex().setTextMatrix(rivi, KohdeSarake, tilit.cellText(tilikartanRivi, 0));
    KohdeTarkista(rivi);
}

void SiirräMvqTiedot::TalletaMääritys_Click()
{
    OdotusTeksti = QStringLiteral("Talletan määrityksen");
    OdotaRuutuNäytä(1);
    QList<Tilipari> ruudukosta;
    const grid::FlexGrid& kartta = flex();
    for (int r = 1; r < kartta.Rows(); ++r)
        ruudukosta << Tilipari{std::trunc(LukuTekstistä(kartta.TextMatrix(r, 0))), LukuTekstistä(kartta.TextMatrix(r, KohdeSarake))};
    // The file is read anew and its pairs are passed along with the grid's, because the grid holds
    // only the accounts of the company now being read, while the file may hold others.
    const QString teksti =
        SiirtomääritysTeksti(SiirtomääritysJäsennä(FileLueMerkkijonoksi(MääritystiedostonNimi)), ruudukosta);
    OdotaRuutuNäytä(90);
    if (FileTalletaMerkkijonoTiedostoon(teksti, MääritystiedostonNimi) != 0)
        ViestiStop(QStringLiteral("Tallennus ei onnistunut, tiedosto=") + MääritystiedostonNimi);
    else
        HuomautusNäytä(this, QStringLiteral("Talletettu määritys, tiedosto=") + MääritystiedostonNimi);
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

// Moves the sums when the targets pass the check. A failed check leaves the mapping file
// untouched; after it the mapping is stored first, so the user's work is kept even if the transfer
// then fails. The window closes only on success and otherwise stays open with its rows.
void SiirräMvqTiedot::TeeSiirto_Click()
{
    QList<MvqSiirtorivi> rivit;
    const grid::FlexGrid& kartta = flex();
    for (int r = 1; r < kartta.Rows(); ++r)
        rivit << MvqSiirtorivi{int16_t(LukuTekstistä(kartta.TextMatrix(r, 0))), kartta.TextMatrix(r, 1),
                               LukuTekstistä(kartta.TextMatrix(r, KohdeSarake)), kartta.TextMatrix(r, 3),
                               kartta.TextMatrix(r, 4)};
    if (!MvqKohteetMääritelty(rivit))
        return;
    TalletaMääritys_Click();
    if (asetukset_ && MvqSummatSiirrä(rivit, *asetukset_, MvqHakemisto))
        Unload();
}

void SiirräMvqTiedot::onClick(ui::Control& kontrolli)
{
    if (on(kontrolli, Talleta))
        TalletaMääritys_Click();
    else if (on(kontrolli, Siirto))
        TeeSiirto_Click();
    else if (on(kontrolli, Otsikkotilit))
        TeeSqlKysely();
}

int16_t SiirräMvqTiedot::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (!on(kontrolli, Kartta))
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    grid::FlexGrid& kartta = flex();
    // Makes the cell under the pointer current before the menu opens, so the menu and the
    // selection agree. A negative row or column means the pointer is outside the cells, and the
    // selection is left alone.
    if (kartta.MouseRow() >= 0 && kartta.MouseCol() >= 0)
        kartta.setCurrentCell(kartta.MouseRow(), kartta.MouseCol());
    return FlexPopupValikkoRaportti(*this, painike, vaihto, x, y, nullptr, kartta, hiirenSarake_);
}

}  // namespace zelvo
