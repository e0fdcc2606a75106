/*
 * Lets the user edit rows held in memory and writes the changed ones to the database. Aloitus
 * reads the rows into Alkusaldot, the array the grid shows. A cell edit recalculates its row and
 * puts the row's index in muutetutRivit_; leaving the row, closing the window or the
 * reconciliation writes it and takes the index out. The indexes fit only the array they were
 * collected from, so pending rows are written before the array is read again. Two flags keep grid
 * events raised by the program from being handled as the user's.
 */
#include "vouchers/AlkusaldojenSyotto.h"

#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "forms/sarakemuoto.h"
#include "parameters/otsikkorivit.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"
#include "vouchers/alkusaldot.h"

#include <vector>

namespace zelvo {

namespace {

// The window's place is restored on load and stored on unload under this one number.
constexpr int16_t Ikkunapaikka = 170;
constexpr int16_t Enter = 13;
// This text is both the menu entry and the command PopupToimintoSuorita compares with, so the two
// cannot drift apart.
const QString Täsmäytys = QStringLiteral("Täsmäytä summat");

}  // namespace

AlkusaldojenSyöttö::AlkusaldojenSyöttö() : Form(AlkusaldojenSyöttöNimi)
{
    WinParamNro = Ikkunapaikka;
}

grid::DataGrid& AlkusaldojenSyöttö::AlkusaldoGrid() const
{
    return *control(QStringLiteral("AlkusaldoGrid"))->widgetAs<grid::DataGrid>();
}

void AlkusaldojenSyöttö::build()
{
    setCaption(QStringLiteral("Alkusaldojen syöttö/muutos"));
    setWidth(12000);
    setHeight(7800);
    auto* ruudukko = new grid::DataGrid;
    addWidgetControl(ruudukko, QStringLiteral("AlkusaldoGrid")).Move(120, 120, 11700, 6900);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 7150, 11700, 300);

    // The grid is bound once, to the member itself. Later code assigns a new array to Alkusaldot
    // and calls ReBind to show it.
    ruudukko->bindArray(Alkusaldot, AsSarakkeita);
    ruudukko->setAllowUpdate(true);
    for (int i = 0; i < AsSarakkeita; ++i) {
        ruudukko->setColumnCaption(i, QString::fromUtf8(AlkusaldoOtsikko(i)));
        ruudukko->setColumnLocked(i, !AlkusaldoMuokattava(i));
    }
    ruudukko->setColumnWidthTwips(AsTilinro, 1000);
    ruudukko->setColumnWidthTwips(AsTilinNimi, 4000);
    // The type stays in the row though its column is hidden, because the cell style reads it.
    ruudukko->setColumnHidden(AsTyyppi, true);
    for (int i = 0; i < AsSarakkeita; ++i) {
        if (AlkusaldoMarkkasarake(i) || AlkusaldoEurosarake(i))
            ruudukko->setColumnDisplay(
                i, RahatekstiNäyttö(AlkusaldoMarkkasarake(i) ? QStringLiteral("#########0.00 mk") : QStringLiteral("#########0.00 euro")));
    }
    ruudukko->setCellStyle([this](int rivi, int sarake, grid::CellStyle& tyyli) {
        if (sarake >= AsAlkusaldoMk)
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (!AlkusaldoMuokattava(sarake))
            tyyli.backColor = AlkusaldoGrid().palette().window().color();
        // The row is looked up for its type, so a row index past the end of the array must not get
        // here.
        if (rivi < int(Alkusaldot.size()))
            TiliGridRivinTyyli(Alkusaldot[size_t(rivi)][AsTyyppi], QString::fromUtf8(AlkusaldoOtsikko(sarake)), tyyli);
    });
    // With the window as context object, Qt drops both connections when the window is destroyed.
    QObject::connect(ruudukko, &grid::DataGrid::afterColUpdate, window(),
                     [this](int sarake, int rivi, const QString& korvattu) { sarakePäivitetty(sarake, rivi, korvattu); });
    QObject::connect(ruudukko, &grid::DataGrid::rowColChange, window(), [this](int rivi, int sarake) { riviVaihtui(rivi, sarake); });
}

void AlkusaldojenSyöttö::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
}

// Opens the window only when the chart has accounts. Rows still pending from an earlier showing
// are written before SqlKyselyTee, which forgets them; if that write is refused, the method
// returns with the typed amounts still in memory.
void AlkusaldojenSyöttö::Aloitus()
{
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    if (!tilit || tilit->recordCount() == 0) {
        OdotaPois();
        ViestiStop(QStringLiteral("Yhtään tiliä ei ole avattu, joten alkusaldoja ei voi syöttää"));
        return;
    }
    Load();
    if (!MuutoksetTalleta())
        return;
    SqlKyselyTee();
    FormNäytä(*this);
}

// Replaces the array and drops every change mark, so callers save first. The mark and euro columns
// are shown or hidden by the company's parameters on each read, so a changed setting takes effect
// here.
void AlkusaldojenSyöttö::SqlKyselyTee()
{
    Alkusaldot = AlkusaldotLue();
    muutetutRivit_.clear();
    grid::DataGrid& ruudukko = AlkusaldoGrid();
    const bool mk = KenttäLue(ParametritNro, QStringLiteral("Mk_käytössä")).toDouble() != 0;
    const bool euro = KenttäLue(ParametritNro, QStringLiteral("Euro_käytössä")).toDouble() != 0;
    for (int i = 0; i < AsSarakkeita; ++i) {
        if (AlkusaldoMarkkasarake(i))
            ruudukko.setColumnHidden(i, !mk);
        else if (AlkusaldoEurosarake(i))
            ruudukko.setColumnHidden(i, !euro);
    }
    ruudukko.ReBind();
}

// With nothing pending this succeeds without a database call. After a refused write the marks
// stay, so the next call tries the same rows again.
bool AlkusaldojenSyöttö::MuutoksetTalleta()
{
    if (muutetutRivit_.empty())
        return true;
    if (!AlkusaldotTalleta(Alkusaldot, std::vector<int>(muutetutRivit_.begin(), muutetutRivit_.end())))
        return false;
    muutetutRivit_.clear();
    return true;
}

// Handles one edited cell: the entry sums are refreshed, the row is recalculated from the changed
// column, and the row is marked or the old text put back.
void AlkusaldojenSyöttö::sarakePäivitetty(int sarake, int rivi, const QString& korvattu)
{
    // An edit ended by moving away tells its own row; the current row is already another.
    if (rivi < 0)
        rivi = AlkusaldoGrid().row();
    // Edits reported during the reconciliation, or while another edit is being handled, are
    // ignored.
    if (täsmäytysKäynnissä_ || sarakemuutosKäsittelyssä_ || rivi < 0 || rivi >= int(Alkusaldot.size()))
        return;
    sarakemuutosKäsittelyssä_ = true;
    std::vector<QString>& saldot = Alkusaldot[size_t(rivi)];
    // Entries saved elsewhere since the rows were read count in the year balance shown.
    AlkusaldonViennitPäivitä(saldot);
    if (const QString virhe = AlkusaldoMuutettu(saldot, sarake); !virhe.isEmpty()) {
        // A balance that is no amount is never kept to be written as some other amount.
        saldot[size_t(sarake)] = korvattu;
        HuomautusNäytä(this, virhe);
    } else {
        // The marks are a set, so a row edited in several columns is written once.
        muutetutRivit_.insert(rivi);
    }
    // The flag is still up here, so a column update raised by the rebinding would not start this
    // handling again.
    AlkusaldoGrid().ReBind();
    sarakemuutosKäsittelyssä_ = false;
}

// Runs on each cursor move. It writes the row left if it was changed, then moves the cursor on
// from a heading row to the next row that takes amounts.
void AlkusaldojenSyöttö::riviVaihtui(int edellinenRivi, int edellinenSarake)
{
    if (täsmäytysKäynnissä_)
        return;
    grid::DataGrid& ruudukko = AlkusaldoGrid();
    const int rivi = ruudukko.row();
    // The row left goes to Tilit as one update.
    if (edellinenRivi != rivi && muutetutRivit_.count(edellinenRivi) != 0) {
        // A refused row keeps its mark and is tried again at the next save, at the latest when the
        // window closes.
        if (AlkusaldotTalleta(Alkusaldot, {edellinenRivi}))
            muutetutRivit_.erase(edellinenRivi);
    }
    const int viimeinen = int(Alkusaldot.size()) - 1;
    // A posting account, an invalid row or a previous column of -1 ends the skipping and starts
    // the count afresh.
    if (edellinenSarake == -1 || rivi < 0 || rivi > viimeinen || AlkusaldoTilirivi(Alkusaldot[size_t(rivi)])) {
        ohituksia_ = 0;
        return;
    }
    // A chart of headings only would pass the cursor back and forth for ever.
    if (++ohituksia_ > viimeinen + 1) {
        ohituksia_ = 0;
        return;
    }
    if (const int kohde = OtsikkoriviltäSeuraava(edellinenRivi, rivi, viimeinen); kohde >= 0)
        ruudukko.setBookmarkRow(kohde);
}

void AlkusaldojenSyöttö::VuosisummatTäsmäytä()
{
    // The open cell is committed before the flag goes up, since sarakePäivitetty ignores edits
    // while it is up and the typed amount would stay unmarked.
    AlkusaldoGrid().Update();
    täsmäytysKäynnissä_ = true;
    Odota();
    OdotusTeksti = QStringLiteral("Täsmäytän vuosisaldot");
    OdotaRuutuNäytä(0);
    // The typed rows first; then the chart, the balances and the entries as they stand now, so
    // that nothing saved elsewhere while the window was open is written over.
    bool talletettu = MuutoksetTalleta();
    if (talletettu) {
        Alkusaldot = AlkusaldotLue();
        VuosisaldotTäsmäytä(Alkusaldot);
        // The list names every row, 0 to size - 1, so recomputed balances are written for rows
        // nobody edited too.
        std::vector<int> kaikki(Alkusaldot.size());
        for (size_t i = 0; i < kaikki.size(); ++i)
            kaikki[i] = int(i);
        talletettu = AlkusaldotTalleta(Alkusaldot, kaikki, true);
    }
    AlkusaldoGrid().ReBind();
    OdotaRuutuNäytä(-1);
    OdotaPois();
    if (talletettu)
        HuomautusNäytä(this, QStringLiteral("Vuosisummat täsmäytetty"));
    // The flag comes down before the cursor goes to the first row, so that riviVaihtui can move it
    // on if that row is a heading.
    täsmäytysKäynnissä_ = false;
    AlkusaldoGrid().setBookmarkRow(0);
}

void AlkusaldojenSyöttö::PopupToimintoSuorita()
{
    if (PopupKomento == Täsmäytys)
        VuosisummatTäsmäytä();
    PopupValittu = 0;
}

void AlkusaldojenSyöttö::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    // The row being edited is written as on leaving it; a refused write keeps the window open.
    AlkusaldoGrid().Update();
    if (!MuutoksetTalleta())
        cancel = -1;
}

void AlkusaldojenSyöttö::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
}

// Enter in the grid commits the cell and goes one row down, staying put on the last row. The key
// is zeroed and the base handling left out; enterKäsitelty_ tells onKeyPress to swallow the
// character that belongs to the same key press.
void AlkusaldojenSyöttö::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == QStringLiteral("AlkusaldoGrid")) {
        if (näppäin != Enter) {
            // Another key lowers the flag, in case no character followed the last Enter.
            enterKäsitelty_ = false;
        } else {
            grid::DataGrid& ruudukko = AlkusaldoGrid();
            ruudukko.Update();
            if (ruudukko.row() < int(Alkusaldot.size()) - 1)
                ruudukko.setBookmarkRow(ruudukko.row() + 1);
            näppäin = 0;
            enterKäsitelty_ = true;
            return;
        }
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void AlkusaldojenSyöttö::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == QStringLiteral("AlkusaldoGrid")) {
        if (merkki == Enter || enterKäsitelty_) {
            enterKäsitelty_ = false;
            merkki = 0;
            return;
        }
        const int rivi = AlkusaldoGrid().row();
        // Headings take no typing: the character is dropped with a beep.
        if (rivi < 0 || rivi >= int(Alkusaldot.size()) || !AlkusaldoTilirivi(Alkusaldot[size_t(rivi)])) {
            ui::uiServices().beep();
            merkki = 0;
            return;
        }
        // These shared values describe the cell as a number of length 16, and must be set before
        // the base handler gets the character.
        KenttäTyyppi = KenttäLuku;
        NäppäinKoodi = merkki;
        KenttäPituus = 16;
    }
    Form::onKeyPress(kontrolli, merkki);
}

int16_t AlkusaldojenSyöttö::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The command list is filled before the base handler gets the mouse press.
    if (kontrolli.Name() == QStringLiteral("AlkusaldoGrid"))
        PopupKomentolista = QStringLiteral("/") + Täsmäytys;
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
