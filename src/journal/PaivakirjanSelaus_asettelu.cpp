// The journal browser's controls at their designed places and the edit panel laid out by the
// company's switches: what a switch leaves out is hidden, the rows below close up, and the panel
// and the window shrink to what is left. The red-amount setting is kept in the settings memo.

#include "journal/PaivakirjanSelaus.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "database/avaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "forms/kytketytkentat.h"
#include "forms/listat.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "vouchers/paivakirjalista.h"

#include <QScrollArea>

namespace zelvo {

namespace {

using K = ui::ControlKind;

// The designed measures, in twips. asetteleKytkimillä starts from them and makes the panel and the
// window lower when switches leave rows out.
constexpr int32_t Leveys = 11565;
constexpr int32_t Korkeus = 7560;
constexpr int32_t PaneelinYlä = 3720;
constexpr int32_t PaneelinKorkeus = 3372;

double MemoLuku(const QString& memo, const QString& osio, const QString& avain)
{
    return LukuTekstistä(ParametritMemoArvo(memo, osio, avain));
}

// A setting as the settings memo keeps it: a blank before a number that is not negative.
QString Asetusteksti(int16_t arvo)
{
    // So -1 becomes "-1", while 0 becomes " 0" and 2 becomes " 2".
    return arvo < 0 ? QString::number(arvo) : u' ' + QString::number(arvo);
}

// The right edge is counted within the control's own container, so it may be used only to place
// controls of the same container.
int32_t Oikea(const ui::Control& c)
{
    return c.Left() + c.Width();
}

}  // namespace

// Makes every control once at its designed place, whatever the switches say; hiding and closing up
// is left to asetteleKytkimillä. Each scroll area gets a picture box as its content, which is
// filled with controls before it is handed over.
void PäiväkirjanSelaus::build()
{
    setCaption(QStringLiteral("Päiväkirjan selaus"));
    setWidth(Leveys);
    setHeight(Korkeus);

    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("vsFlexGrid1")).Move(0, 0, Leveys, 2535);
    // Ties the grid to data_, through which the queries fill it and the rows are later reduced to
    // keys.
    data_.sido(taulukko);
    // The grid is also the connection's context object, so the connection ends with the grid. The
    // column arguments are dropped, as only a change of row matters to the panel.
    QObject::connect(taulukko, &grid::FlexGrid::currentCellChanged, taulukko,
                     [this](int rivi, int, int edellinen, int) { riviVaihtui(rivi, edellinen); });

    // The criteria panel: its rows are made from element 1 when the query fields are known.
    auto* rajaus = new QScrollArea;
    addWidgetControl(rajaus, QStringLiteral("VSViewPort1")).Move(0, 2640, Leveys, 640);
    ui::Control& rajausalue = addControl(K::PictureBox, QStringLiteral("VSViewPort1Alue"));
    rajausalue.Move(0, 0, Leveys - 300, 600);
    // Elements 0 and 1 lie at the same place and both start hidden; RajausruutuRakenna makes the
    // visible criteria rows when Aloitus calls it.
    for (int i : {0, 1}) {
        addControl(K::Label, QStringLiteral("TekstiLabel"), i, &rajausalue).Move(60, 45, 1300, 255);
        addControl(K::CheckBox, QStringLiteral("ValitaanMukaanCheck"), i, &rajausalue).Move(1380, 30, 255, 285);
        addControl(K::TextBox, QStringLiteral("TietoKenttä"), i, &rajausalue).Move(1660, 30, 1500, 285);
    }
    for (const char16_t* nimi : {u"TekstiLabel", u"ValitaanMukaanCheck", u"TietoKenttä"}) {
        kontrolli(nimi, 0).setVisible(false);
        kontrolli(nimi, 1).setVisible(false);
    }
    // The scroll area takes ownership of the widget here, so its children are made first.
    rajaus->setWidget(rajausalue.widget());

    // Gives each of these controls the same height of 345 and returns it, so that a call can go
    // straight on to hide it.
    auto painike = [this](K laji, const QString& nimi, const QString& teksti, int32_t vasen, int32_t ylä, int32_t leveys) {
        ui::Control& c = addControl(laji, nimi);
        c.setCaption(teksti);
        c.Move(vasen, ylä, leveys, 345);
        return &c;
    };
    // The selection in the grouping grid, with its subtotals.
    painike(K::CommandButton, QStringLiteral("Command1"), QStringLiteral("Välisummat"), 360, 3300, 1200);
    painike(K::CommandButton, QStringLiteral("Command2"), QStringLiteral("Outline"), 3600, 3300, 1200)->setVisible(false);
    painike(K::CheckBox, QStringLiteral("MemoKenttienKorkeus"), QStringLiteral("Memo-kenttien korkeus"), 6600, 3330, 2400)
        ->setVisible(false);
    painike(K::CommandButton, QStringLiteral("SuoritaValinta"), QStringLiteral("&Suorita valinta"), 9840, 3330, 1600);
    painike(K::CommandButton, QStringLiteral("TitoTulosta"), QStringLiteral("Tito"), 5640, 3330, 800)->setVisible(false);

    auto* paneeli = new QScrollArea;
    addWidgetControl(paneeli, QStringLiteral("VSViewPort2")).Move(0, PaneelinYlä, Leveys, PaneelinKorkeus);
    ui::Control& alue = addControl(K::PictureBox, QStringLiteral("VSViewPort2Alue"));
    alue.Move(0, 0, Leveys - 300, PaneelinKorkeus);
    // The content has to be filled before setWidget and before onLoad, which reads the places of
    // these controls.
    rakennaPaneeli(alue);
    paneeli->setWidget(alue.widget());

    addControl(K::Label, QStringLiteral("Huomautusteksti")).Move(60, 7140, Leveys - 120, 255);
    // These boxes are never laid out: they lie hidden on top of each other and serve only as the
    // controls that asetteleKytkimillä registers as linked fields.
    for (const char16_t* nimi : {u"AutoTilinro", u"AutoTositelaji", u"AutoKustannuspaikka", u"AutoLaskentakohde",
                                 u"AutoProjekti", u"AutoTyökohde", u"AutoTyölaji", u"AutoSaldoreskontra"}) {
        ui::Control& c = addControl(K::TextBox, QString::fromUtf16(nimi));
        c.Move(0, 0, 300, 285);
        c.setVisible(false);
    }
}

// The places given here are those with every switch on. asetteleKytkimillä reads many of them back
// to move other controls, so a changed position or width here also shifts what is aligned to it.
void PäiväkirjanSelaus::rakennaPaneeli(ui::Control& paneeli)
{
    auto lisää = [this](K laji, const QString& nimi, int indeksi, int32_t vasen, int32_t ylä, int32_t leveys,
                        int32_t korkeus, const QString& teksti, ui::Control& säiliö) -> ui::Control& {
        // Places are counted from the container's corner. Field 9 at 180 inside the project frame,
        // which stands at 1880, is thus at about 2060 in the panel.
        ui::Control& c = addControl(laji, nimi, indeksi, &säiliö);
        c.Move(vasen, ylä, leveys, korkeus);
        // An empty text leaves the caption untouched, which suits text boxes and the name labels
        // filled later.
        if (!teksti.isEmpty())
            c.setCaption(teksti);
        return c;
    };
    auto label = [&](int i, int32_t vasen, int32_t ylä, int32_t leveys, const QString& teksti, ui::Control& säiliö) {
        return &lisää(K::Label, QStringLiteral("Label"), i, vasen, ylä, leveys, 255, teksti, säiliö);
    };
    // The index is the panel field's identity in the whole class, not its order on the screen:
    // field 14 stands next to 3, and 13 among the dimensions. Moving a field must not renumber it.
    auto kenttä = [&](int i, int32_t vasen, int32_t ylä, int32_t leveys, ui::Control& säiliö) {
        return &lisää(K::TextBox, QStringLiteral("Syöttökenttä"), i, vasen, ylä, leveys, 285, QString(), säiliö);
    };
    auto nimi = [&](const QString& n, int32_t vasen, int32_t ylä, int32_t leveys, ui::Control& säiliö) {
        return &lisää(K::Label, n, ui::NoIndex, vasen, ylä, leveys, 255, QString(), säiliö);
    };
    auto selaus = [&](int i, int32_t vasen, int32_t ylä, const QString& teksti, ui::Control& säiliö) {
        // A caption longer than one letter gets 500 in width and a single letter 200, so "Selaa"
        // fits and "S" stays narrow beside its field.
        ui::Control& c = lisää(K::Label, QStringLiteral("Selauslabel"), i, vasen, ylä, teksti.size() > 1 ? 500 : 200, 255,
                               teksti, säiliö);
        c.setFontUnderline(true);
    };
    ui::Control& p = paneeli;

    label(9, 60, 50, 900, QStringLiteral("Tositelaji:"), p);
    kenttä(5, 960, 20, 600, p);
    selaus(0, 1580, 50, QStringLiteral("S"), p);
    nimi(QStringLiteral("TositelajinNimiLabel"), 1800, 50, 1800, p);
    label(0, 3700, 50, 1100, QStringLiteral("Tositenumero:"), p);
    kenttä(0, 4800, 20, 1000, p);
    label(1, 6000, 50, 1000, QStringLiteral("Päivämäärä:"), p);
    kenttä(1, 7000, 20, 1000, p);

    label(10, 60, 405, 1500, QStringLiteral("Tositeselitys:"), p);
    kenttä(6, 1680, 375, 7575, p);
    // The rich text twin lies over field 6 and carries the same index; the one for field 4 is made
    // the same way. tekstimuotoilutPaikoilleen relies on the matching index when it swaps them.
    lisää(K::RichTextBox, QStringLiteral("TXTextControl"), 6, 1680, 375, 7575, 300, QString(), p).setVisible(false);
    // Starts disabled, as there is no change to save before an entry has been shown and edited.
    lisää(K::CommandButton, QStringLiteral("TalletaVienti"), ui::NoIndex, 9840, 480, 1600, 375,
          QStringLiteral("&Talleta vienti"), p)
        .setEnabled(false);

    label(2, 60, 780, 900, QStringLiteral("Tilinumero"), p);
    kenttä(2, 60, 960, 900, p);
    selaus(1, 980, 990, QStringLiteral("S"), p);
    label(5, 1200, 780, 1200, QStringLiteral("Tilin nimi"), p);
    nimi(QStringLiteral("TilinNimiLabel"), 1200, 990, 2700, p);
    label(3, 3960, 780, 1300, QStringLiteral("Mk"), p);
    kenttä(3, 3960, 960, 1300, p);
    label(18, 5400, 780, 1300, QStringLiteral("Euro"), p);
    kenttä(14, 5400, 960, 1300, p);
    label(20, 6840, 780, 800, QStringLiteral("Alv-pros"), p);
    lisää(K::ComboBox, QStringLiteral("AlvProsenttiCombo"), ui::NoIndex, 6840, 960, 800, 300, QString(), p);
    label(4, 7920, 780, 1500, QStringLiteral("Vientiselitys"), p);
    // The width comes to 3435, the same as that of the rich text twin below.
    kenttä(4, 7920, 960, 3735 - 300, p);
    lisää(K::RichTextBox, QStringLiteral("TXTextControl"), 4, 7920, 960, 3435, 300, QString(), p).setVisible(false);

    label(11, 60, 1335, 1500, QStringLiteral("Kustannuspaikka"), p);
    kenttä(7, 60, 1560, 700, p);
    selaus(2, 780, 1590, QStringLiteral("S"), p);
    nimi(QStringLiteral("KustannuspaikanNimiLabel"), 1000, 1590, 2800, p);
    label(12, 3960, 1335, 1500, QStringLiteral("Laskentakohde"), p);
    kenttä(8, 3960, 1560, 900, p);
    selaus(3, 4880, 1590, QStringLiteral("S"), p);
    nimi(QStringLiteral("LaskentakohteenNimiLabel"), 5100, 1590, 2800, p);
    label(17, 8040, 1335, 1200, QStringLiteral("Määrä"), p);
    kenttä(13, 8040, 1560, 1200, p);
    lisää(K::CheckBox, QStringLiteral("KirjausruudunCheck"), 0, 9360, 1400, 1800, 165, QStringLiteral("Täsmäytetty"), p);
    lisää(K::CheckBox, QStringLiteral("KirjausruudunCheck"), 1, 9360, 1560, 1800, 165, QStringLiteral("Tarkastettava"), p);
    // Starts hidden and disabled; asetteleKytkimillä shows it when its setting is on, but does not
    // enable it.
    ui::Control& seuraava = lisää(K::CheckBox, QStringLiteral("SeuraavanTilikaudenTosite"), ui::NoIndex, 9360, 1720, 1800,
                                  165, QStringLiteral("Seur. vuoden tosite"), p);
    seuraava.setEnabled(false);
    seuraava.setVisible(false);

    // The project fields are children of the frame, so hiding or moving the frame takes them along
    // and the switches need to handle only the frame.
    ui::Control& projekti = lisää(K::Frame, QStringLiteral("ProjektiFrame"), ui::NoIndex, 60, 1880, 11000, 520,
                                  QStringLiteral("Projektin tiedot"), p);
    label(13, 100, 210, 800, QStringLiteral("Projekti:"), projekti);
    kenttä(9, 900, 180, 600, projekti);
    selaus(5, 1520, 210, QStringLiteral("S"), projekti);
    nimi(QStringLiteral("ProjektinNimiLabel"), 1740, 210, 2500, projekti);
    label(14, 4400, 210, 600, QStringLiteral("Kohde:"), projekti);
    kenttä(10, 5000, 180, 900, projekti);
    label(15, 6100, 210, 700, QStringLiteral("Työlaji:"), projekti);
    kenttä(11, 6800, 180, 600, projekti);

    // Built like the project frame: its fields follow it when it is moved up or hidden.
    ui::Control& reskontra = lisää(K::Frame, QStringLiteral("SaldoreskontraFrame"), ui::NoIndex, 60, 2400, 11000, 900,
                                   QStringLiteral("Saldoreskontratiedot"), p);
    lisää(K::ComboBox, QStringLiteral("SaldoreskontratyyppiCombo"), ui::NoIndex, 100, 200, 1800, 300, QString(), reskontra);
    label(16, 2000, 230, 600, QStringLiteral("Asnro:"), reskontra);
    kenttä(12, 2600, 200, 700, reskontra);
    selaus(4, 3320, 230, QStringLiteral("S"), reskontra);
    nimi(QStringLiteral("SaldoreskontraAsiakasLabel"), 3540, 230, 3000, reskontra);
    label(19, 100, 540, 2900, QStringLiteral("Vienti, johon suoritus kohdistetaan:"), reskontra);
    selaus(6, 3050, 540, QStringLiteral("Selaa"), reskontra);
    lisää(K::Label, QStringLiteral("TyhjennäLabel"), ui::NoIndex, 3600, 540, 200, 255, QStringLiteral("T"), reskontra);
    lisää(K::Label, QStringLiteral("SaldoreskontravastavientiLabel"), ui::NoIndex, 3850, 520, 7000, 360, QString(), reskontra);
}

void PäiväkirjanSelaus::onLoad()
{
    // Runs here because the controls must exist before their places can be read and changed.
    asetteleKytkimillä();
}

// Works from the designed places and does not show again what it has hidden, so a changed switch
// takes effect only on newly built controls. The order of the blocks matters, since later ones
// read places that earlier ones have moved.
void PäiväkirjanSelaus::asetteleKytkimillä()
{
    alvNäytetään_ = int16_t(MemoLuku(QStringLiteral("Parametrimemo"), QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa")));
    // punaisetRivit goes by this value, and asetusTalleta writes it back to the same section and
    // key when the window unloads.
    KreditSummatPunaisella =
        int16_t(MemoLuku(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella")));
    const Kirjauskytkimet k = Kirjauskytkimet::Lue();
    auto L = [this](int i) -> ui::Control& { return kontrolli(u"Label", i); };
    auto piilota = [](std::initializer_list<ui::Control*> kontrollit) {
        for (ui::Control* c : kontrollit)
            c->setVisible(false);
    };
    ui::Control& projekti = kontrolli(u"ProjektiFrame");
    ui::Control& reskontra = kontrolli(u"SaldoreskontraFrame");
    // Holds the top of the next free row. It starts at the dimension row, 1335, and moves to the
    // project frame's top, 1880, as soon as anything in that row is shown; the frames are then
    // stacked from it.
    int32_t ylä = L(11).Top();
    // The height of the title bar and borders, measured before anything is resized. It is added
    // back when the window's outer height is worked out from inner places.
    const int32_t kehys = Height() - ScaleHeight();

    if (!k.tositelajit) {
        piilota({&L(9), &Syöttökenttä(5), &kontrolli(u"TositelajinNimiLabel"), &kontrolli(u"Selauslabel", 0)});
        // The voucher number takes the place of the voucher type. The date label moves to the left
        // edge of field 3, 3960, and its field follows at 3960 + 1000 + 100 = 5060.
        L(0).setLeft(L(9).Left());
        Syöttökenttä(0).setLeft(Syöttökenttä(5).Left());
        L(1).setLeft(Syöttökenttä(3).Left());
        Syöttökenttä(1).setLeft(Oikea(L(1)) + 100);
    }
    // Must come before the description is widened below: with the euros moved here, field 3's
    // place stands for whichever amount field is left, as both are 1300 wide.
    if (!k.mk) {
        piilota({&L(3), &Syöttökenttä(3)});
        L(18).setLeft(L(3).Left());
        Syöttökenttä(14).setLeft(Syöttökenttä(3).Left());
    }
    if (!k.euro)
        piilota({&L(18), &Syöttökenttä(14)});

    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    if (alvNäytetään_ == 0)
        piilota({&alv, &L(20)});
    // With one currency hidden, the space it frees goes to the entry description. The amount ends
    // at 5260, so the VAT box starts at 5360 and ends at 6160, and the description starts at 6260;
    // without the VAT box it starts at 5360.
    if (!k.mk || !k.euro) {
        ui::Control& summa = Syöttökenttä(3);
        int32_t selitysVasen = Oikea(summa) + 100;
        if (alvNäytetään_ != 0) {
            alv.setLeft(Oikea(summa) + 100);
            L(20).setLeft(alv.Left());
            selitysVasen = Oikea(alv) + 100;
        }
        ui::Control& selitys = Syöttökenttä(4);
        // The description is only ever widened to the left, never pushed to the right. Its right
        // edge stays: from 7920 to 6260 the width grows from 3435 to 5095. The width is set first
        // because it is worked out from the old left edge.
        if (selitys.Left() > selitysVasen) {
            selitys.setWidth(selitys.Width() + selitys.Left() - selitysVasen);
            selitys.setLeft(selitysVasen);
            L(4).setLeft(selitysVasen);
        }
    }

    // From here on each switch either hides its controls or keeps the dimension row by setting the
    // next row to the project frame's top. One visible control in the row is enough to keep it.
    if (!k.kustannuspaikat)
        piilota({&L(11), &Syöttökenttä(7), &kontrolli(u"KustannuspaikanNimiLabel"), &kontrolli(u"Selauslabel", 2)});
    else
        ylä = projekti.Top();
    if (!k.laskentakohteet) {
        piilota({&L(12), &Syöttökenttä(8), &kontrolli(u"LaskentakohteenNimiLabel"), &kontrolli(u"Selauslabel", 3)});
    } else {
        ylä = projekti.Top();
        if (!k.kustannuspaikat) {
            L(12).setLeft(L(11).Left());
            Syöttökenttä(8).setLeft(Syöttökenttä(7).Left());
            kontrolli(u"Selauslabel", 3).setLeft(kontrolli(u"Selauslabel", 2).Left());
            kontrolli(u"LaskentakohteenNimiLabel").setLeft(Oikea(Syöttökenttä(8)) + 50);
        }
    }
    if (!k.täsmäytys)
        kontrolli(u"KirjausruudunCheck", 0).setVisible(false);
    else
        ylä = projekti.Top();
    if (!k.tarkastus)
        kontrolli(u"KirjausruudunCheck", 1).setVisible(false);
    else
        ylä = projekti.Top();
    if (MemoLuku(QStringLiteral("ParametriMemo"), QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")) != 0) {
        kontrolli(u"SeuraavanTilikaudenTosite").setVisible(true);
        ylä = projekti.Top();
    }
    if (!k.määrä)
        piilota({&L(17), &Syöttökenttä(13)});
    else
        ylä = projekti.Top();
    if (!k.projektit) {
        projekti.setVisible(false);
    } else {
        // With the whole dimension row hidden the frame rises to 1335 and the ledger frame starts
        // at 1335 + 520 = 1855; otherwise they keep 1880 and 2400.
        projekti.setTop(ylä);
        ylä = projekti.Top() + projekti.Height();
    }
    if (!k.saldoreskontra) {
        // A hidden frame leaves ylä as it was, so it takes no room in the panel's height.
        reskontra.setVisible(false);
    } else {
        reskontra.setTop(ylä);
        ylä = reskontra.Top() + reskontra.Height();
    }

    // The panel scrolls over what is left; a panel designed taller shrinks, and the window with it.
    ylä += 50;
    // The content gets its height first, and the viewport is then measured against it.
    kontrolli(u"VSViewPort2Alue").setHeight(ylä);
    ui::Control& paneeli = kontrolli(u"VSViewPort2");
    if (paneeli.Height() > ylä) {
        // With the dimension row and both frames hidden, the content is 1335 + 50 = 1385 high and
        // the panel 1485. The note below then goes to 3720 + 1485 + 50 = 5255, and the window ends
        // at the note's lower edge plus its border.
        paneeli.setHeight(ylä + 100);
        ui::Control& huomautus = kontrolli(u"Huomautusteksti");
        huomautus.setTop(paneeli.Top() + paneeli.Height() + 50);
        setHeight(huomautus.Top() + huomautus.Height() + kehys);
    }

    ui::Control& laji = kontrolli(u"SaldoreskontratyyppiCombo");
    int32_t valittu = 0;
    ComboTäytä(laji, QStringLiteral("0=ei,1=Myyntilasku,2=Ostolasku,3=Myyntisuoritus,4=Ostosuoritus"), valittu);
    // The first item, "0=ei", is chosen so that the box has a valid choice before any entry is
    // shown.
    laji.setListIndex(0);

    // Each row gives a hidden box made in build and the two names it is registered with. A new
    // linked field needs both a box there and a row here.
    const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> kytketyt[] = {
        {u"AutoTilinro", {u"Tilit", u"Tilinro"}},
        {u"AutoTositelaji", {u"Tositelaji", u"Tositelaji"}},
        {u"AutoKustannuspaikka", {u"Kustannuspaikka", u"Kustannuspaikka"}},
        {u"AutoLaskentakohde", {u"Laskentakohde", u"Laskentakohde"}},
        {u"AutoProjekti", {u"Projekti", u"Projekti"}},
        {u"AutoTyökohde", {u"Työkohde", u"Työkohde"}},
        {u"AutoTyölaji", {u"Työlaji", u"Työlaji"}},
        {u"AutoSaldoreskontra", {u"Saldoreskontra", u"Asnro"}},
    };
    for (const auto& [nimi, avain] : kytketyt)
        KytketytKentätRekisteröi(this, 0, QString::fromUtf16(avain.first), QString::fromUtf16(avain.second),
                                 control(QString::fromUtf16(nimi)));
}

// Swaps the two description fields for their rich text twins when text formatting is in use. It
// must run after asetteleKytkimillä, as Aloitus does by calling it after Load, because that may
// have moved and widened field 4.
void PäiväkirjanSelaus::tekstimuotoilutPaikoilleen()
{
    if (TekstimuotoilutKäytössä == 0)
        return;
    for (int i : {6, 4}) {
        ui::Control& kenttä = Syöttökenttä(i);
        ui::Control& editori = kontrolli(u"TXTextControl", i);
        kenttä.setVisible(false);
        // Takes the plain field's present place and width but keeps the editor's own height. The
        // hidden field still knows its place, so it can be read after hiding.
        editori.Move(kenttä.Left(), kenttä.Top(), kenttä.Width(), editori.Height());
        editori.setVisible(true);
    }
}

void PäiväkirjanSelaus::asetusTalleta()
{
    // The memo holds other settings too, so the whole text is read, one value in it is changed and
    // the whole is written back.
    QString memo = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
    QString arvo = Asetusteksti(KreditSummatPunaisella);
    ParametriKäsittele(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), arvo, memo,
                       QStringLiteral("{Aseta}"));
    // The edit, the field and the save belong to one transaction, which is confirmed only after
    // the record has been saved.
    Kirjaustapahtuma tapahtuma;
    TauluEditoi(ParametritNro);
    KenttäTalleta(ParametritNro, QStringLiteral("ParametriMemo"), memo);
    TauluTalleta(ParametritNro);
    tapahtuma.vahvista();
}

}  // namespace zelvo
