// The journal browser's start, its query and the grid's own events.

#include "journal/PaivakirjanSelaus.h"

#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kyselyform.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "journal/kaynnissa.h"
#include "journal/tositteentasmays.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "vouchers/paivakirjalista.h"

#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>

namespace zelvo {

namespace {

// Both key columns are found by name because their places follow the query's field order.
// tunnisteetPiiloon hides them, yet the code still reads the entry key from its column.
const QString Yksilöinti = QStringLiteral("Yksilöinti");
const QString TositteenYksilöintiSarake = QStringLiteral("Tositteen_yksilöinti");
const QColor Kirkkaanpunainen(255, 0, 0);

bool vientejäOn()
{
    // A missing database, a recordset that did not open and an empty table all count as no
    // entries. Top 1 keeps the check to a single row however large the journal is.
    if (!Tietokanta)
        return false;
    const auto rivi = Tietokanta->openRecordset(QStringLiteral("Select top 1 Yksilöinti from Vienti"));
    return rivi && rivi->hasCurrentRecord();
}

}  // namespace

PäiväkirjanSelaus::PäiväkirjanSelaus() : Form(PäiväkirjanSelausNimi)
{
    // Aloitus and onQueryUnload hand the same number to IkkunanPaikka, so the place kept at
    // closing is the one asked for at opening.
    WinParamNro = PäiväkirjanSelausPaikka;
    // The shared load hook runs once the first query has laid the window out; activation only
    // names the save button for Ctrl+Enter.
    hookUse.load = false;
    hookUse.activate = false;
    hookUse.deactivate = false;
}

ui::Control& PäiväkirjanSelaus::kontrolli(const char16_t* nimi, int indeksi) const
{
    // The lookup is dereferenced untested, so the name and index must be ones that build has made.
    // For an element that may not exist, call control and test the pointer, as Aloitus does with
    // the criteria check boxes.
    return *control(QString::fromUtf16(nimi), indeksi);
}

ui::Control& PäiväkirjanSelaus::Syöttökenttä(int i) const
{
    return kontrolli(u"Syöttökenttä", i);
}

bool PäiväkirjanSelaus::onSyöttökenttä(const ui::Control& control) const
{
    // The elements of the field array share one name, so the index plays no part here.
    return control.Name().compare(QStringLiteral("Syöttökenttä"), Qt::CaseInsensitive) == 0;
}

grid::FlexGrid& PäiväkirjanSelaus::vsFlexGrid1() const
{
    // The type asked for must be the one build gave to addWidgetControl under this name; the same
    // holds for the two scroll areas.
    return *kontrolli(u"vsFlexGrid1").widgetAs<grid::FlexGrid>();
}

QScrollArea& PäiväkirjanSelaus::VSViewPort1() const
{
    return *kontrolli(u"VSViewPort1").widgetAs<QScrollArea>();
}

QScrollArea& PäiväkirjanSelaus::VSViewPort2() const
{
    return *kontrolli(u"VSViewPort2").widgetAs<QScrollArea>();
}

// Load has to come before the first query: onLoad reads KreditSummatPunaisella, which the red pass
// in kysy looks at. The criteria rows come after the query, and the panel is filled before the
// window is shown.
void PäiväkirjanSelaus::Aloitus()
{
    if (!vientejäOn()) {
        ViestiStop(QStringLiteral("Yhtään tositetta ei ole tallennettu, päiväkirjaa ei voi selata"));
        return;
    }
    // A window already on the screen is only brought up again, so its query, criteria and panel
    // stay as they are.
    if (OnkoFormNäkyvissä(this) != 0) {
        FormNäytä(*this);
        return;
    }
    Odota();
    Load();
    Kysely = PäiväkirjakyselyMääritä(Kirjauskytkimet::Lue());
    Valintaehto.clear();
    VälisummaSarakkeet.clear();
    kontrolli(u"SuoritaValinta").setEnabled(false);
    // The criteria rows do not exist yet, so this query takes everything and Valintaehto stays
    // empty.
    kysy(KyselyKaikki);

    KaikkiRajauskentiksi = -1;
    RajausruutuRakenna(*this, &VSViewPort1(), Kysely.KenttäMääritykset, Kysely.KenttäJärjestys, true, true, QString());
    // The criteria elements count from 1, like the positions in KenttäJärjestys; a field without a
    // check box is passed over.
    for (int i = 1; i <= Kysely.KenttäJärjestys.size(); ++i)
        if (ui::Control* valinta = control(QStringLiteral("ValitaanMukaanCheck"), i))
            valinta->setValue(1);
    Odota();
    grid::FlexGrid& taulukko = vsFlexGrid1();
    FlexPerusasetukset(taulukko);
    tunnisteetPiiloon();
    // The first entry row when there is only one; the second otherwise.
    if (taulukko.Rows() > 1) {
        const Käynnissä käynnissä(kyselyKäynnissä_);
        // With Rows() at 2 the current row becomes 1, with 3 or more it becomes 2, and with 1
        // nothing is moved. riviVaihtui ignores the move while the guard is alive, so the panel is
        // filled separately below.
        taulukko.setCurrentCell(taulukko.Rows() > 2 ? 2 : 1, 1);
    }
    tekstimuotoilutPaikoilleen();
    // Opens the gate in onResize, which ignores every resize before this point.
    AsetteluTallennettu = -1;
    FormLoadYleinen(*this, FormTaulukko(*this));
    IkkunanPaikka(*this, 1, WinParamNro);
    VienninTiedotRuutuun();
    if (FormNäytäOnnistui(*this) == 0)
        return;
    ui::uiServices().processEvents();
    // Disabled after the pending events, so the button ends up off whatever they did to it.
    kontrolli(u"TalletaVienti").setEnabled(false);
    taulukko.setRedraw(true);
    // The columns are measured while the rows still hold their values; after rivitAvaimiksi only
    // the keys are kept.
    sarakkeetSovita();
    rivitAvaimiksi();
    OdotaPois();
}

// Refills the grid by the current fields, order and subtotals. The guard stays up throughout, so
// row changes during the refill do not reach the panel, and the caller has to fill the panel
// itself.
void PäiväkirjanSelaus::kysy(int16_t tila)
{
    const Käynnissä käynnissä(kyselyKäynnissä_);
    QString parametrit;
    RajausKyselyTee(*this, data_, vsFlexGrid1(), tila, Kysely.KenttäMääritykset, Kysely.KenttäJärjestys,
                    Kysely.KyselynTaulut, Kysely.KyselynJärjestys, SummaSarakkeet, VälisummaSarakkeet, MemoSarakkeita,
                    parametrit);
    // The condition used comes back inside parametrit. It is kept only after a query with
    // criteria; any other query leaves Valintaehto alone.
    if (tila == KyselyRajauksin)
        Valintaehto = ToimintopyyntöArvo(parametrit, QStringLiteral("Paluuarvo"), QStringLiteral("Rajausehto"));
    // The grid gives no notice of its refill: the red pass follows every query.
    punaisetRivit();
}

void PäiväkirjanSelaus::SuoritaValinta_Click()
{
    // A typed correction is settled first, since the query may put another entry in the panel.
    // When it could not be saved, nothing is queried.
    if (!MuutoksetKäsitelty())
        return;
    valintaKysy();
    rivitAvaimiksi();
}

void PäiväkirjanSelaus::valintaKysy()
{
    kontrolli(u"SuoritaValinta").setEnabled(false);
    kysy(KyselyRajauksin);
    {
        // The panel follows the grid: an entry no longer listed gives way to the first listed.
        const Käynnissä käynnissä(kyselyKäynnissä_);
        ensimmäinenVientiValituksi();
    }
    tunnisteetPiiloon();
    vsFlexGrid1().setRedraw(true);
    sarakkeetSovita();
    // Called outright because riviVaihtui ignored the row changes made under the guard.
    VienninTiedotRuutuun();
}

void PäiväkirjanSelaus::rivitAvaimiksi()
{
    // Callers run this last: the column widths, and any search for a row by its values, need the
    // rows in full.
    data_.RivitAvaimiksi(Yksilöinti);
}

// The key columns stay in the query and are only hidden, as the right-click commands and
// RivitAvaimiksi depend on the entry key. A column the grid does not have gives a negative index
// and is skipped.
void PäiväkirjanSelaus::tunnisteetPiiloon()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    for (const QString& nimi : {Yksilöinti, TositteenYksilöintiSarake}) {
        const int s = FlexSarakeNimellä(taulukko, nimi);
        if (s >= 0)
            taulukko.setColumnHidden(s, true);
    }
}

void PäiväkirjanSelaus::sarakkeetSovita()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    for (int s = 0; s < taulukko.Cols(); ++s)
        taulukko.autoSizeColumn(s);
}

void PäiväkirjanSelaus::punaisetRivit()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    const int sarake = FlexSarakeNimellä(taulukko, QStringLiteral("Vienti_euro"));
    // Only -1 asks for red. With 0 or 2, or without the euro column, the grid is left as it is.
    if (KreditSummatPunaisella != -1 || sarake < 0)
        return;
    taulukko.setNegativeRowsForeColor(sarake, Kirkkaanpunainen);
}

// Follows the grid's currentCellChanged. The grid already stands on the new row here, while the
// panel still holds the entry of the previous one until VienninTiedotRuutuun runs.
void PäiväkirjanSelaus::riviVaihtui(int rivi, int edellinen)
{
    // Moving along the same row keeps the panel and what was typed into it.
    if (kyselyKäynnissä_ || rivi == edellinen || !isLoaded())
        return;
    if (!MuutoksetKäsitelty()) {
        // The correction was not saved: back to its row, with the work in the panel.
        const Käynnissä käynnissä(kyselyKäynnissä_);
        grid::FlexGrid& taulukko = vsFlexGrid1();
        const int sarake = taulukko.currentColumn();
        // The guard makes the nested call caused by this move return at once; without it the user
        // would be asked about the same correction again.
        taulukko.setCurrentCell(edellinen, sarake);
        // A click selects its row once this change is handled: the row is drawn selected again
        // after the click is done.
        QMetaObject::invokeMethod(
            &taulukko,
            [ruudukko = QPointer<grid::FlexGrid>(&taulukko), edellinen, sarake] {
                // The grid may be gone, or the user on another row, by the time the queued call
                // runs; in both cases it does nothing.
                if (ruudukko && ruudukko->currentRow() == edellinen)
                    ruudukko->setCurrentCell(edellinen, sarake,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            },
            Qt::QueuedConnection);
        return;
    }
    VienninTiedotRuutuun();
}

void PäiväkirjanSelaus::taulukkoKaksoisnapsautus()
{
    if (kyselyKäynnissä_)
        return;
    FlexJärjestäSarakkeella(vsFlexGrid1(), Kysely.KenttäMääritykset, Kysely.KenttäJärjestys, Kysely.KyselynJärjestys,
                            VälisummaSarakkeet);
    // Cleared before the query, so the newly ordered rows come without subtotals.
    VälisummaSarakkeet.clear();
    SuoritaValinta_Click();
}

int16_t PäiväkirjanSelaus::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    // Presses on the grid are handled entirely here; the base handles the others, for a panel
    // field after PopupPerustoiminnot has run.
    if (control.Name() == QStringLiteral("vsFlexGrid1"))
        return taulukkoPainettu(button, shift, x, y);
    if (onSyöttökenttä(control))
        PopupPerustoiminnot();
    return Form::onMouseDown(control, button, shift, x, y);
}

int16_t PäiväkirjanSelaus::taulukkoPainettu(int16_t painike, int16_t vaihto, double x, double y)
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    // The press arrives in twips, while the grid looks up rows and columns in pixels.
    const QPoint kohta(ui::twipsToPixels(int32_t(x)), ui::twipsToPixels(int32_t(y)));
    HiiriRivi = int16_t(taulukko.rowAt(kohta.y()));
    HiiriSarake = int16_t(taulukko.columnAt(kohta.x()));
    PopupKomentolista = QStringLiteral("Päiväkirja/Pääkirja/Tuloslaskelma");
    // Reset at each press, so a press outside the rows does not leave an earlier row's entry for
    // the deletion commands.
    PopupVienti = 0;
    if (HiiriRivi >= 0) {
        YksilöintiSarake = int16_t(FlexSarakeNimellä(taulukko, Yksilöinti));
        PopupVienti = qint64(grid::gridNumber(taulukko.cellValue(HiiriRivi, YksilöintiSarake)));
        // A row without a positive key gets only the three report commands. For an entry of
        // voucher 125 the list goes on with "/Tulosta muistiotosite tositteesta 125/Poista vienti"
        // and the rest.
        if (PopupVienti > 0) {
            const int numero = FlexSarakeNimellä(taulukko, QStringLiteral("Tositenumero"));
            PopupKomentolista += QStringLiteral("/Tulosta muistiotosite tositteesta ")
                                 + QString::number(grid::gridNumber(taulukko.cellValue(HiiriRivi, numero)))
                                 + QStringLiteral("/Poista vienti/Poista tosite/Lisää vienti")
                                 + QStringLiteral("/Tallenna tositteet xml-tiedostoon/");
        }
    }
    // A result of 1 means the menu calls for a new query.
    if (FlexPopupValikko(*this, painike, vaihto, x, y, data_.Recordset(), taulukko, PopupSarake, VälisummaSarakkeet) == 1)
        SuoritaValinta_Click();
    // The right button's press ends in the menu; others go on to the grid, which moves its cell.
    constexpr int16_t Oikea = 2;
    return painike == Oikea ? -1 : 0;
}

void PäiväkirjanSelaus::onResize()
{
    if (AsetteluTallennettu != -1)
        return;
    FormResizeYleinen(*this, FormTaulukko(*this), 1);
    sarakkeetSovita();
}

void PäiväkirjanSelaus::onActivate()
{
    LaskinKohde = control(QStringLiteral("TalletaVienti"));
}

void PäiväkirjanSelaus::onDeactivate()
{
    LaskinKohde = {};
}

void PäiväkirjanSelaus::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    // Only the program's very end closes without a word on a typed correction.
    if (mode != ui::UnloadMode::AppQuit && !MuutoksetKäsitelty()) {
        cancel = -1;
        return;
    }
    // Checked after the typed correction, and also when the program quits. A voucher in balance
    // has an empty difference and passes silently; the first answer other than yes (-1) keeps the
    // window open.
    for (auto tosite = KorjatutTositteet.cbegin(); tosite != KorjatutTositteet.cend(); ++tosite) {
        const QString erotus = TositteenErotus(tosite.key());
        if (!erotus.isEmpty()
            && KysymysKylläEi(QStringLiteral("Tosite ") + tosite.value() + QStringLiteral(" ei täsmää: erotus ") + erotus
                                  + QStringLiteral(". Suljetaanko selaus silti?"),
                              0)
                   != -1) {
            cancel = -1;
            return;
        }
    }
    // Reached only when the closing goes ahead, so a cancelled one does not touch the kept place.
    IkkunanPaikka(*this, 2, WinParamNro);
}

void PäiväkirjanSelaus::onUnload(int16_t&)
{
    // The listed entries go before the setting is written.
    data_.Sulje();
    asetusTalleta();
    AsetteluTallennettu = 0;
    // LaskinKohde is shared between windows, so it is cleared only while it points to a control of
    // this one.
    if (LaskinKohde && &LaskinKohde->form() == this)
        LaskinKohde = {};
}

}  // namespace zelvo
