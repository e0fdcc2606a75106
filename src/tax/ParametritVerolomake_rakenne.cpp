// The controls of the tax-form parameter window on its seven tabs, placed from the box table.

#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_luettelot.h"
#include "tax/saantoruudukot.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/TabControl.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace zelvo {

namespace {

using ui::ControlKind;

// Boxes stand 300 apart and are 285 high, which leaves a gap of 15 between rows.
constexpr int Rivi = 300;
constexpr int Korkeus = 285;
constexpr int Leveys = 15300;
// Most content starts at 120 and is SivunLeveys - 240 = 14760 wide, so a margin of 120 stays on
// both sides of the page.
constexpr int SivunLeveys = 15000;

}  // namespace

// Needs vuosi_ to be set beforehand, because the boxes, rule grids and form-73 rows are all taken
// from that year. The values come later: TiedotRuutuun looks the controls up by the names and
// indexes given here, so a change of either must be made in both places.
void ParametritVerolomake::build()
{
    setWidth(Leveys + 400);
    setHeight(11900);
    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    sstab.Move(120, 120, Leveys, 10300);
    const std::span<const char16_t* const> nimet = Parametrivälilehdet();
    for (int i = 0; i < int(nimet.size()); ++i) {
        ui::Control& sivu = addControl(ControlKind::PictureBox, QStringLiteral("SSTab1Sivu"), i, &sstab);
        välilehdet->adoptPage(sivu.widget(), QString::fromUtf16(nimet[size_t(i)]));
        // The position of a name in Parametrivälilehdet is also the case number in
        // välilehtiRakenna; moving a name without its case puts the content under the wrong tab.
        välilehtiRakenna(i, sivu);
    }
    const auto nappi = [this](const QString& nimi, const QString& teksti, int vasen) {
        ui::Control& b = addControl(ControlKind::CommandButton, nimi);
        b.setCaption(teksti);
        b.Move(vasen, 10550, 1300, 380);
    };
    nappi(QStringLiteral("Ok"), QStringLiteral("&Ok"), 120);
    nappi(QStringLiteral("Peruuta"), QStringLiteral("&Peruuta"), 1550);
    c(QStringLiteral("Ok")).setEnabled(false);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(3000, 10600, 12000, Korkeus);
    addControl(ControlKind::TextBox, QStringLiteral("AutoTilinro")).setVisible(false);
}

// Lays out one page from fixed tops, so a changed height means moving everything below it. On tab
// 1 the shareholder grid runs from 4100 to 5550 and the next heading is at 5600; the flats' grid
// runs from 5900 to 7050 and the next heading is at 7100. A box table's tab may be split into
// parts, which lets grids stand between its boxes.
void ParametritVerolomake::välilehtiRakenna(int välilehti, ui::Control& sivu)
{
    const auto otsikko = [&](const QString& teksti, int ylä, int korkeus = Korkeus) -> ui::Control& {
        // Headings of all tabs share one control array, so each takes the index after the highest
        // in use.
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Välilehtiotsikko"), UBound(QStringLiteral("Välilehtiotsikko")) + 1, &sivu);
        l.setCaption(teksti);
        l.Move(120, ylä, SivunLeveys - 240, korkeus);
        return l;
    };
    switch (välilehti) {
    case 0: kentätRakenna(0, 0, sivu, 120, 200, SivunLeveys - 240, 1, 9500); break;
    case 1: {
        // With a top of 150 and a height of 3700, a column holds twelve single rows, at 150 to
        // 3450. The last ends at 3735, clear of the heading at 3800.
        kentätRakenna(1, 0, sivu, 120, 150, SivunLeveys - 240, 2, 3700);
        otsikko(QStringLiteral("I Osakkeenomistajat sekä heille ja heidän omaisilleen kirjatut korot, vuokrat, luovutushinnat ym."), 3800);
        luetteloRakenna(Osakasluettelo(), OsakkeenomistajatTaulukko, sivu);
        otsikko(QStringLiteral("II Yhtiön omistamat huoneistot ja kiinteistöt, joita yrittäjäosakas tai hänen perheensä on verovuonna "
                               "käyttänyt asuntona"),
                5600);
        luetteloRakenna(Huoneistoluettelo(), HuoneistotTaulukko, sivu);
        otsikko(QStringLiteral("III Jaettavaksi päätetty osinko ja osakepääoman muutokset tilikauden päättymisen jälkeen"), 7100);
        kentätRakenna(1, 1, sivu, 120, 7400, SivunLeveys - 240, 2, 2400);
        break;
    }
    case 2:
        otsikko(QStringLiteral("IV) Tuloverolaskelman määritykset:"), 150);
        sääntöruudukkoRakenna(Sääntöruudukot(vuosi_.vuosi).tuloverolaskelma, TuloverolaskelmaTaulukko, sivu);
        // The rule grid above runs from 500 to 9100, so the boxes start at 9200.
        kentätRakenna(2, 1, sivu, 120, 9200, SivunLeveys - 240, 1, 600);
        break;
    case 3:
        otsikko(QStringLiteral("V) Varallisuuslaskelman määritykset:"), 150);
        sääntöruudukkoRakenna(Sääntöruudukot(vuosi_.vuosi).varallisuuslaskelma, VarallisuuslaskelmaTaulukko, sivu);
        kentätRakenna(3, 1, sivu, 120, 6200, SivunLeveys - 240, 1, 3500);
        break;
    case 4: {
        otsikko(QStringLiteral("Erittely varauksista ja kuluvan vuoden käyttöomaisuuden poistoista"), 150);
        sääntöruudukkoRakenna(Sääntöruudukot(vuosi_.vuosi).lomake62, Lomake62Taulukko, sivu);
        // The rule help; its text comes with the grid's load.
        ui::Control& ohje = addControl(ControlKind::Label, QStringLiteral("Label"), 82, &sivu);
        ohje.Move(120, 8400, SivunLeveys - 240, 1200);
        ohje.widgetAs<QLabel>()->setWordWrap(true);
        break;
    }
    case 5: {
        otsikko(vuosi_.lomake73Otsikko(), 150);
        kentätRakenna(5, 0, sivu, 120, 500, SivunLeveys - 240, 1, Rivi);
        lomake73Rakenna(sivu, 900);
        // The note stands 15 rows below the table's top, at 5400. Column headings take the first
        // two rows and the code label follows the last row, so up to eleven form-73 rows fit above
        // it: 1500 + 11 * 300 + 150 + 285 = 5235.
        otsikko(QStringLiteral("Tulostettaessa verolomake 6B (+73) ohjelma siirtää osingot yhteensä lomake 6B:n tuloverolaskelman kohtaan 337 "
                               "ja veronalaisen osuuden kohtaan 338."),
                900 + Rivi * 15, 600)
            .widgetAs<QLabel>()
            ->setWordWrap(true);
        break;
    }
    case 6:
        otsikko(QStringLiteral("Osakkeet, osuuskuntien osuudet, sijoitusrahasto-osuudet, merkintäoikeudet, optiotodistukset ja optio-oikeudet "
                               "yms. arvopaperit"),
                150);
        lomake8aRakenna(sivu, 500);
        break;
    default: break;
    }
}

// The boxes of one part of a tab, top to bottom in columns of the given height: a text box after
// its caption, a check box with its own caption, a box marked "beside" right of the one before.
void ParametritVerolomake::kentätRakenna(int välilehti, int osa, ui::Control& sivu, int vasen, int ylä, int leveys, int sarakkeita,
                                         int korkeus)
{
    const int sarakeleveys = leveys / sarakkeita;
    // Multiplied before dividing, as these are whole numbers. Two columns in 14760 are 7380 wide
    // each, with 4059 for the caption.
    const int otsikkoleveys = sarakeleveys * 11 / 20;
    int x = vasen;
    int y = ylä;
    int seuraavaX = x;
    // Starts the next column when the row would pass the foot of the area and another column still
    // fits. In the last column the rows simply go on downwards, so no box is dropped for lack of
    // room.
    const auto uusiRivi = [&] {
        if (y + Rivi > ylä + korkeus && x + sarakeleveys < vasen + leveys) {
            x += sarakeleveys;
            y = ylä;
        }
    };
    // The first box of a part stays at the given top. It also starts a row of its own even if
    // marked "beside", since there is nothing to stand next to.
    bool ensimmäinen = true;
    const std::span<const Parametrikenttä> kentät = vuosi_.kentät;
    for (size_t n = 0; n < kentät.size(); ++n) {
        const Parametrikenttä& k = kentät[n];
        if (k.välilehti != välilehti || k.osa != osa)
            continue;
        const QString otsikko = QString::fromUtf16(k.otsikko);
        // A text box with another beside it leaves it room.
        const bool vieressäToinen = n + 1 < kentät.size() && kentät[n + 1].sijoitus == Sijoitus::Vieressä
                                    && kentät[n + 1].laji == Parametrilaji::Teksti;
        int bx = x;
        // A box beside another keeps the row and starts where the last one ended; its question
        // text, if it has one, is not shown. The order of the box table therefore decides which
        // box it joins.
        if (k.sijoitus == Sijoitus::Vieressä && !ensimmäinen) {
            bx = seuraavaX;
        } else {
            if (!ensimmäinen)
                y += Rivi;
            uusiRivi();
            bx = x;
            if (k.kysymys) {
                ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Kysymys"), UBound(QStringLiteral("Kysymys")) + 1, &sivu);
                l.setCaption(QString::fromUtf16(k.kysymys));
                // A checking list has its question over the full column on two rows and the list
                // below it. Other boxes have the question on their own row and start to the right
                // of it.
                if (k.laji == Parametrilaji::Tarkastuslista) {
                    l.Move(x, y, sarakeleveys - 120, Rivi * 2);
                    l.widgetAs<QLabel>()->setWordWrap(true);
                    y += Rivi * 2;
                } else {
                    l.Move(x, y, otsikkoleveys, Korkeus);
                    bx = x + otsikkoleveys;
                }
            }
        }
        ensimmäinen = false;
        int bw = 0;
        switch (k.laji) {
        case Parametrilaji::Teksti:
        case Parametrilaji::Monirivinen: {
            const bool monirivinen = k.laji == Parametrilaji::Monirivinen;
            // Only a text box on a row of its own gets a caption label; one placed beside another
            // goes without.
            if (!otsikko.isEmpty() && k.sijoitus == Sijoitus::Rivi) {
                ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Kenttäotsikko"), k.indeksi, &sivu);
                l.setCaption(otsikko);
                l.Move(bx, y, otsikkoleveys, Korkeus);
                bx += otsikkoleveys;
            }
            // In a column 7380 wide at x = 120, a captioned box starts at 4179 and gets 7380 -
            // 4179 = 3201. With a neighbour it is cut to 1000, the neighbour starts at 5299 and
            // has 2081 left.
            if (vieressäToinen)
                bw = 1000;
            else
                bw = std::max(1000, x + sarakeleveys - 120 - bx);
            addControl(monirivinen ? ControlKind::MultiLineTextBox : ControlKind::TextBox, QStringLiteral("Syöttökenttä"), k.indeksi, &sivu)
                .Move(bx, y, bw, monirivinen ? Rivi * 2 : Korkeus);
            // A multi-line box is two rows high. One of them is added here, the other by the next
            // box that starts a row.
            if (monirivinen)
                y += Rivi;
            break;
        }
        case Parametrilaji::Valinta:
        // Built just like a plain check box; the difference lies in the load, where the stored
        // number 2 ticks box 8 and 3 ticks box 9.
        case Parametrilaji::Korotus: {
            ui::Control& v = addControl(ControlKind::CheckBox, QStringLiteral("ValintaCheck"), k.indeksi, &sivu);
            v.setCaption(otsikko);
            // Narrow when it follows a question or another box, so that several fit on one row;
            // otherwise the caption may use the column's width.
            bw = k.kysymys || k.sijoitus == Sijoitus::Vieressä ? 1800 : (k.indeksi == 11 ? otsikkoleveys : sarakeleveys - 120);
            v.Move(bx, y, bw, Korkeus);
            break;
        }
        case Parametrilaji::Tarkastuslista:
            bw = 3200;
            {
                // A checking list is one of the definitions offered, never a typed name.
                ui::Control& lista = addControl(ControlKind::ComboBox, QStringLiteral("ValintalistaCombo"), k.indeksi, &sivu);
                lista.Move(bx, y, bw, Korkeus + 30);
                lista.widgetAs<QComboBox>()->setEditable(false);
            }
            break;
        }
        seuraavaX = bx + bw + 120;
    }
}

// Builds the form-73 table: a row caption on the left and up to five boxes beside it. The widths
// add up to 120 + 6400 + 5 * 1650 = 14770, within the page's 15000.
void ParametritVerolomake::lomake73Rakenna(ui::Control& sivu, int ylä)
{
    constexpr int Otsikkoleveys = 6400;
    constexpr int Sarakeleveys = 1650;
    const std::span<const char16_t* const> otsikot = Lomake73Sarakeotsikot();
    for (int s = 0; s < int(otsikot.size()); ++s) {
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Lomake73Otsikko"), s, &sivu);
        l.setCaption(QString::fromUtf16(otsikot[size_t(s)]));
        l.Move(120 + Otsikkoleveys + s * Sarakeleveys, ylä, Sarakeleveys - 60, Rivi * 2);
        l.widgetAs<QLabel>()->setWordWrap(true);
    }
    int y = ylä + Rivi * 2;
    int rivi = 0;
    for (const Lomake73Rivi& r : vuosi_.lomake73Rivit) {
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Lomake73Rivi"), rivi++, &sivu);
        l.setCaption(QString::fromUtf16(r.otsikko));
        l.Move(120, y, Otsikkoleveys - 60, Korkeus);
        for (int s = 0; s < 5; ++s) {
            const Lomake73Ruutu& ruutu = r.ruudut[s];
            // Index 0 marks a cell without a box; the column stays empty and the later ones keep
            // their places.
            if (ruutu.indeksi == 0)
                continue;
            // The load splits check boxes from text boxes at the same 200, so both tests have to
            // change together. The boxes share their control arrays with those of the box table,
            // and an index must not be used in both.
            const bool valinta = ruutu.indeksi < 200;
            ui::Control& k = addControl(valinta ? ControlKind::CheckBox : ControlKind::TextBox,
                                        valinta ? QStringLiteral("ValintaCheck") : QStringLiteral("Syöttökenttä"), ruutu.indeksi, &sivu);
            // The load reads the value under this Tag as its key, so it has to be set before the
            // load runs. A check box also shows the code as its caption; a text box has none.
            k.Tag = QString::fromUtf16(ruutu.koodi);
            k.setCaption(valinta ? k.Tag : QString());
            k.Move(120 + Otsikkoleveys + s * Sarakeleveys, y, Sarakeleveys - 120, Korkeus);
        }
        y += Rivi;
    }
    // The filing code of the box that has the focus; "..." until a box has had it.
    ui::Control& koodi = addControl(ControlKind::Label, QStringLiteral("Label"), 38, &sivu);
    koodi.setCaption(QStringLiteral("..."));
    koodi.Move(120, y + Rivi / 2, Otsikkoleveys, Korkeus);
}

// Builds a list grid whose rows the user may add and delete. The list is recognised by its
// address, so the reference must be the one returned by Osakasluettelo or Huoneistoluettelo, not a
// copy. The cell style handler also keeps that reference and needs the list to live as long as the
// grid.
grid::DataGrid& ParametritVerolomake::luetteloRakenna(const Luettelo& luettelo, grid::GridArray& taulukko, ui::Control& sivu)
{
    auto* g = new grid::DataGrid;
    const bool osakkaat = &luettelo == &Osakasluettelo();
    addWidgetControl(g, QString::fromUtf16(luettelo.ruudukko), ui::NoIndex, &sivu)
        .Move(120, osakkaat ? 4100 : 5900, SivunLeveys - 240, osakkaat ? 1450 : 1150);
    const int sarakkeita = int(luettelo.sarakkeet.size());
    // The load later puts new rows in this same array and only calls ReBind, so the binding must
    // be to the member that the load fills.
    g->bindArray(taulukko, sarakkeita);
    g->setAllowUpdate(true);
    g->setAllowAddNew(true);
    g->setAllowDelete(true);
    for (int s = 0; s < sarakkeita; ++s) {
        const Luettelosarake& sarake = luettelo.sarakkeet[size_t(s)];
        g->setColumnCaption(s, QString::fromUtf16(sarake.otsikko));
        g->setColumnWidthTwips(s, sarake.yksiköitä * Sarakeyksikkö);
        // A hidden column keeps its number, so the grid's columns stay in step with the cells of
        // the array.
        g->setColumnHidden(s, !sarake.näkyy);
    }
    g->setCellStyle([&luettelo](int, int sarake, grid::CellStyle& tyyli) {
        if (sarake >= 0 && sarake < int(luettelo.sarakkeet.size()) && luettelo.sarakkeet[size_t(sarake)].oikealle)
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
    });
    // The shareholders' payment columns hold rules; the flats' columns none.
    const int sääntöAlku = osakkaat ? 4 : 1;
    const int sääntöLoppu = osakkaat ? 9 : 0;
    // The signal gives column then row, but soluPäivitetty takes row then column; both are plain
    // integers, so a mix-up would compile.
    QObject::connect(g, &grid::DataGrid::afterColUpdate, window(),
                     [this, g, sääntöAlku, sääntöLoppu](int sarake, int rivi) { soluPäivitetty(*g, rivi, sarake, sääntöAlku, sääntöLoppu); });
    // Deleting a row updates no cell, so the change is marked here separately.
    QObject::connect(g, &grid::DataGrid::afterDelete, window(), [this](int) { KentänArvoMuutettu(); });
    return *g;
}

// Builds a rule grid with a fixed set of rows: unlike in the list grids, adding and deleting are
// not switched on, because row numbers are matched to those of the rule table. The reference r is
// kept by the cell style handler and must outlive the grid.
grid::DataGrid& ParametritVerolomake::sääntöruudukkoRakenna(const Sääntöruudukko& r, grid::GridArray& taulukko, ui::Control& sivu)
{
    auto* g = new grid::DataGrid;
    const Vuodensääntöruudukot& ruudukot = Sääntöruudukot(vuosi_.vuosi);
    // The height is picked by comparing addresses with this year's grids, so r has to come from
    // Sääntöruudukot of the same year. The grids end at 8300, 6100 and 9100, just above what
    // follows them on their tabs.
    addWidgetControl(g, QString::fromUtf16(r.ruudukko), ui::NoIndex, &sivu)
        .Move(120, 500, SivunLeveys - 240, &r == &ruudukot.lomake62 ? 7800 : &r == &ruudukot.varallisuuslaskelma ? 5600 : 8600);
    g->bindArray(taulukko, SääntöSarakkeita);
    g->setAllowUpdate(true);
    const std::span<const Ruudukkosarake> sarakkeet = SääntöruudukonSarakkeet();
    for (int s = 0; s < SääntöSarakkeita; ++s) {
        // The code column is titled by each grid itself; the other titles are common to all rule
        // grids.
        g->setColumnCaption(s, s == SääntöKoodisarake ? QString::fromUtf16(r.koodisarake) : QString::fromUtf16(sarakkeet[size_t(s)].otsikko));
        g->setColumnWidthTwips(s, sarakkeet[size_t(s)].yksiköitä * Sarakeyksikkö);
    }
    // Caption and code are shown, never typed; they and the heading rows take the window's colour.
    g->setColumnLocked(SääntöOtsikkosarake, true);
    g->setColumnLocked(SääntöKoodisarake, true);
    // Taken once and copied into the handler, so a later change of the window's colour does not
    // reach the grid.
    const QColor tausta = ui::toQColor(BackColor());
    g->setCellStyle([&r, tausta](int rivi, int sarake, grid::CellStyle& tyyli) {
        // Here the rule table says which rows are headings, while otsikkoriviOhita looks for an
        // empty code cell in the array. The two must agree, or the cursor would stop on a bold row
        // or skip an ordinary one.
        const bool otsikkorivi = r.otsikkorivi(rivi);
        tyyli.bold = otsikkorivi;
        if (sarake != SääntöSarake || otsikkorivi)
            tyyli.backColor = tausta;
    });
    QObject::connect(g, &grid::DataGrid::afterColUpdate, window(),
                     [this, g](int sarake, int rivi) { soluPäivitetty(*g, rivi, sarake, SääntöSarake, SääntöSarake); });
    // The row left behind is passed on because it tells the direction of the move. The array is
    // held by reference, so the handler sees the rows of the latest load.
    if (r.otsikotOhitetaan)
        QObject::connect(g, &grid::DataGrid::rowColChange, window(),
                         [this, g, &taulukko](int edellinen, int) { otsikkoriviOhita(*g, taulukko, edellinen); });
    return *g;
}

// Stacks the form-8A grids, each under its own title and as high as its row count needs. The index
// i ties together the table, its array and the grid's control index, and the load relies on the
// same numbering.
void ParametritVerolomake::lomake8aRakenna(ui::Control& sivu, int ylä)
{
    const std::span<const Lomake8aTaulu> taulut = Lomake8aTaulut();
    const std::span<const Ruudukkosarake> sarakkeet = Lomake8aSarakkeet();
    int y = ylä;
    for (int i = 0; i < int(taulut.size()); ++i) {
        const Lomake8aTaulu& t = taulut[size_t(i)];
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Lomake8aOtsikko"), i, &sivu);
        l.setCaption(QString::fromUtf16(t.nimi));
        l.Move(120, y, SivunLeveys - 240, Korkeus);
        y += Rivi;
        auto* g = new grid::DataGrid;
        // With four rows the height is 600 + 4 * 255 = 1620. A title at 500 then has its grid from
        // 800 to 2420, and the next title comes at 2570.
        const int korkeus = 600 + t.rivejä * 255;
        addWidgetControl(g, QStringLiteral("Lomake8aGrid"), i, &sivu).Move(120, y, SivunLeveys - 240, korkeus);
        y += korkeus + 150;
        g->bindArray(Lomake8aTaulukot[size_t(i)], Lomake8aSarakkeita);
        g->setAllowUpdate(true);
        for (int s = 0; s < Lomake8aSarakkeita; ++s) {
            g->setColumnCaption(s, QString::fromUtf16(sarakkeet[size_t(s)].otsikko));
            g->setColumnWidthTwips(s, sarakkeet[size_t(s)].yksiköitä * Sarakeyksikkö);
        }
        // Columns 1 to 4 are passed as the rule range; column 0 lies outside it.
        QObject::connect(g, &grid::DataGrid::afterColUpdate, window(), [this, g](int sarake, int rivi) { soluPäivitetty(*g, rivi, sarake, 1, 4); });
    }
}

}  // namespace zelvo
