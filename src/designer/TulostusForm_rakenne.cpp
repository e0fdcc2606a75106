// The designer window's controls and their layout when the window is resized.

#include "designer/TulostusForm.h"

#include "forms/asettelu.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QScrollBar>

#include <array>

namespace zelvo {

namespace {

using ui::ControlKind;

// Measures are in twips, 1440 to an inch: the height of one row of controls, and the smallest
// window that onResize lays out.
constexpr int32_t Rivi = 285;
constexpr int32_t PieninLeveys = 8000;
constexpr int32_t PieninKorkeus = 7500;

// A group of option buttons. nimi names the buttons, and with Frame added also the frame round
// them; otsikko is the frame's caption. The null places have to come last, since build() stops at
// the first one.
struct Valintaryhmä {
    const char16_t* nimi;
    const char16_t* otsikko;
    std::array<const char16_t*, 3> vaihtoehdot;  // unused places are null
};

// The invoice settings, each group a frame of its own option buttons.
constexpr std::array<Valintaryhmä, 4> Laskuvalinnat{{
    {u"TulYhtSummarivi", u"Yhteissummarivi", {u"Perustapa", u"Ei", u"Alv lisätään"}},
    {u"TulAlvErittely", u"Alv-erittelyrivi", {u"Oletus", u"Ei", u"Määriteltävä:"}},
    {u"TulValuutalla", u"Tulostus", {u"Euro", u"Valuutta", nullptr}},
    {u"TulLaskunAlvErittelyMkEuro", u"Alv-erittely", {u"Mk", u"Mk + euro", u"Euro"}},
}};

}  // namespace

TulostusForm::TulostusForm() : Form(TulostusFormNimi) { WinParamNro = TulostusFormIkkunapaikka; }

// The result is dereferenced without a check, so this may be called only after build() has added
// the tabs.
ui::TabControl& TulostusForm::SSTab1() const { return *c(QStringLiteral("SSTab1")).widgetAs<ui::TabControl>(); }

// Creates the controls and gives fixed places to those inside frames and tabs. The controls of the
// right-hand column get their places in onResize. A frame or page has to be created before the
// controls that name it as their parent, and the rest of the class finds controls by the names and
// indexes given here.
void TulostusForm::build()
{
    setCaption(QStringLiteral("Tulostuslomakkeen määritys"));
    window()->resize(ui::twipsToPixels(13000), ui::twipsToPixels(9000));

    arkki_ = new Lomakearkki;
    addWidgetControl(arkki_, QStringLiteral("Tulostuskuva")).Move(60, 60, 7000, 8000);
    // The sheet reports back through these three functions: an item was chosen, the shown item is
    // to be forgotten, or the sheet was pressed with some button and shift state. They hold this,
    // so the sheet must not call them once the form is gone.
    arkki_->valitse = [this](int kohde) { KenttäValitse(kohde); };
    arkki_->valintaUnohda = [this] { näytettyKohde_ = EiKohdetta; };
    arkki_->arkkiPainettu = [this](QPointF piste, int16_t painike, int16_t vaihto) {
        arkkiPainettu(piste, painike, vaihto);
    };
    addControl(ControlKind::VScrollBar, QStringLiteral("VScroll1")).Move(7080, 60, 240, 8000);
    addWidgetControl(new QScrollBar(Qt::Horizontal), QStringLiteral("HScroll1")).Move(60, 8080, 7000, 240);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(60, 8700, 7000, Rivi);

    // The right-hand column; its left follows the window's width (onResize).
    addControl(ControlKind::Label, QStringLiteral("Label5")).setCaption(QStringLiteral("Kenttä:"));
    ui::Control& lista = addControl(ControlKind::ComboBox, QStringLiteral("KenttaCombo"));
    // Not editable, so the current text is one of the rows, whose index is the field's number.
    lista.widgetAs<QComboBox>()->setEditable(false);
    // Hidden, but in constant use: it holds the number of the selected field as text, and
    // valittuKenttä() reads it from here.
    addControl(ControlKind::TextBox, QStringLiteral("Kentännro")).setVisible(false);
    addControl(ControlKind::Label, QStringLiteral("KentänArvoTeksti"));
    addControl(ControlKind::TextBox, QStringLiteral("KentänArvo"));
    addControl(ControlKind::CommandButton, QStringLiteral("KentanPoisto")).setCaption(QStringLiteral("&Kentän poisto"));
    addControl(ControlKind::Label, QStringLiteral("Label6")).setCaption(QStringLiteral("Lomake:"));
    addControl(ControlKind::TextBox, QStringLiteral("LomakkeenNimi"));
    addControl(ControlKind::CommandButton, QStringLiteral("Ok")).setCaption(QStringLiteral("&Ok"));
    addControl(ControlKind::CommandButton, QStringLiteral("Peruutus")).setCaption(QStringLiteral("&Peruuta"));
    c(QStringLiteral("Peruutus")).Cancel = true;
    addControl(ControlKind::CommandButton, QStringLiteral("UusiKentta")).setCaption(QStringLiteral("&Uusi kenttä"));
    addControl(ControlKind::Label, QStringLiteral("LomakeZoomTeksti")).setCaption(QStringLiteral("Lomakkeen zoomaus:"));
    addControl(ControlKind::ComboBox, QStringLiteral("LomakeZoomCombo")).widgetAs<QComboBox>()->setEditable(false);

    // Option buttons that exclude one another share a frame; this pair tells whether fields are
    // chosen automatically or by clicking.
    ui::Control& valinta = addControl(ControlKind::Frame, QStringLiteral("Frame1"));
    valinta.setCaption(QStringLiteral("Kentän valinta"));
    addControl(ControlKind::OptionButton, QStringLiteral("OptionButton"), 0, &valinta)
        .setCaption(QStringLiteral("Automaattisesti"));
    addControl(ControlKind::OptionButton, QStringLiteral("OptionButton"), 1, &valinta)
        .setCaption(QStringLiteral("Klikkaamalla"));
    c(QStringLiteral("OptionButton"), 0).Move(120, 240, 1500, Rivi);
    c(QStringLiteral("OptionButton"), 1).Move(1700, 240, 1500, Rivi);
    // -1 is the value of a chosen button, so automatic choice is the setting at the start.
    c(QStringLiteral("OptionButton"), 0).setValue(-1);

    ui::Control& rajat = addControl(ControlKind::Frame, QStringLiteral("NäytäKentänReunat"));
    rajat.setCaption(QStringLiteral("Näytä kenttien rajat ruudussa"));
    addControl(ControlKind::OptionButton, QStringLiteral("NäytäKenttienRajatNappi"), 0, &rajat)
        .setCaption(QStringLiteral("Kyllä"));
    addControl(ControlKind::OptionButton, QStringLiteral("NäytäKenttienRajatNappi"), 1, &rajat)
        .setCaption(QStringLiteral("Ei"));
    c(QStringLiteral("NäytäKenttienRajatNappi"), 0).Move(120, 240, 1000, Rivi);
    c(QStringLiteral("NäytäKenttienRajatNappi"), 1).Move(1200, 240, 1000, Rivi);
    c(QStringLiteral("NäytäKenttienRajatNappi"), 0).setValue(-1);

    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    const std::array<const char16_t*, 4> otsikot{u"Lomake", u"Koord", u"Fontti", u"Kenttä"};
    std::array<ui::Control*, 4> sivut{};
    // The loop's order is the order of the tabs, and the code below fills sivut by the same
    // indexes. A change of order must also be taken to the tab numbers in use elsewhere, such as
    // VälilehtiFontti in the popup commands.
    for (int i = 0; i < 4; ++i) {
        sivut[size_t(i)] = &addControl(ControlKind::PictureBox, QStringLiteral("TabRaami"), i, &sstab);
        välilehdet->adoptPage(sivut[size_t(i)]->widget(), QString::fromUtf16(otsikot[size_t(i)]));
    }

    // Tab 0: the form's own settings, and the sheet's top coordinate.
    ui::Control& lomake = *sivut[0];
    ui::Control& paperi = addControl(ControlKind::Frame, QStringLiteral("LomakeFrame"), ui::NoIndex, &lomake);
    paperi.setCaption(QStringLiteral("Paperi"));
    paperi.Move(120, 120, 4500, 600);
    const std::array<const char16_t*, 3> paperit{u"Määriteltävä", u"A4", u"A3"};
    // The buttons start at 120, 1570 and 3020, and the last one ends at 4420, just within the
    // frame's 4500.
    for (int i = 0; i < 3; ++i) {
        ui::Control& nappi = addControl(ControlKind::OptionButton, QStringLiteral("LomakePaperi"), i, &paperi);
        nappi.setCaption(QString::fromUtf16(paperit[size_t(i)]));
        nappi.Move(120 + i * 1450, 240, 1400, Rivi);
    }
    ui::Control& vaaka = addControl(ControlKind::CheckBox, QStringLiteral("Tulostusvaakatasossa"), ui::NoIndex, &lomake);
    vaaka.setCaption(QStringLiteral("Tulostus vaakatasossa"));
    vaaka.Move(120, 800, 3000, Rivi);
    // Adds a label and a text box on one line of a page. The label's name is the box's name with
    // Teksti added, so LomakeKorkeus gets LomakeKorkeusTeksti. The box is returned so that the
    // caller can widen it from 1000.
    const auto rivi = [&](ui::Control& sivu, const QString& nimi, const QString& otsikko, int32_t ylä) {
        ui::Control& nimike = addControl(ControlKind::Label, nimi + QStringLiteral("Teksti"), ui::NoIndex, &sivu);
        nimike.setCaption(otsikko);
        nimike.Move(120, ylä, 1900, Rivi);
        ui::Control& ruutu = addControl(ControlKind::TextBox, nimi, ui::NoIndex, &sivu);
        ruutu.Move(2100, ylä, 1000, Rivi);
        return &ruutu;
    };
    rivi(lomake, QStringLiteral("LomakeKorkeus"), QStringLiteral("Lomakkeen korkeus:"), 1200);
    rivi(lomake, QStringLiteral("LomakeLeveys"), QStringLiteral("Lomakkeen leveys:"), 1560);
    rivi(lomake, QStringLiteral("Taustalomake"), QStringLiteral("Taustalomake:"), 1920)->setWidth(2400);
    addControl(ControlKind::Label, QStringLiteral("LomakkeenOletuskirjoitin"), ui::NoIndex, &lomake)
        .Move(120, 2280, 4400, Rivi);
    addControl(ControlKind::Label, QStringLiteral("TekstimuunnoksetTeksti"), ui::NoIndex, &lomake)
        .setCaption(QStringLiteral("Tekstimuunnokset:"));
    c(QStringLiteral("TekstimuunnoksetTeksti")).Move(120, 2640, 2000, Rivi);
    addControl(ControlKind::MultiLineTextBox, QStringLiteral("Tekstimuunnokset"), ui::NoIndex, &lomake)
        .Move(120, 2940, 4400, 1000);
    // Index 0 stands beside the default printer at 2280 and index 1 beside the background form at
    // 1920, so the order on the page is the reverse of the indexes.
    for (int i = 0; i < 2; ++i) {
        ui::Control& selaus = addControl(ControlKind::Label, QStringLiteral("Selauslabel"), i, &lomake);
        selaus.setCaption(QStringLiteral("S"));
        selaus.Move(4560, i == 0 ? 2280 : 1920, 240, Rivi);
    }
    rivi(lomake, QStringLiteral("RuudunScaleTop"), QStringLiteral("Yläreunan kohta ruudussa:"), 4080);
    // Indexes 5 and 6 continue the numbering of the scroll bars on the coordinate tab, which use 1
    // to 4. The two tabs share one control name, so the indexes must not overlap.
    for (int i = 5; i <= 6; ++i) {
        ui::Control& rulla = addControl(ControlKind::VScrollBar, QStringLiteral("ScrollausBar"), i, &lomake);
        rulla.Move(3100, i == 5 ? 1200 : 1560, 200, Rivi);
    }

    // Tab 1: place, size, print format, column title and total.
    ui::Control& koord = *sivut[1];
    const std::array<const char16_t*, 4> paikat{u"Ykoord", u"Xkoord", u"Korkeus", u"Leveys"};
    const std::array<const char16_t*, 4> nimikkeet{u"Y-koordinaatti:", u"X-koordinaatti:", u"Korkeus:", u"Leveys:"};
    // The rows fall at 120, 480, 840 and 1200. Bar 1 belongs to the y coordinate, 2 to the x
    // coordinate, 3 to the height and 4 to the width, each starting at 3100 where its text box
    // ends.
    for (int i = 0; i < 4; ++i) {
        const int32_t ylä = 120 + i * 360;
        rivi(koord, QString::fromUtf16(paikat[size_t(i)]), QString::fromUtf16(nimikkeet[size_t(i)]), ylä);
        addControl(ControlKind::VScrollBar, QStringLiteral("ScrollausBar"), i + 1, &koord).Move(3100, ylä, 200, Rivi);
    }
    rivi(koord, QStringLiteral("Tulostusmuoto"), QStringLiteral("Tulostusmuoto:"), 1680)->setWidth(2400);
    rivi(koord, QStringLiteral("KentänOtsikko"), QStringLiteral("Kentän otsikko:"), 2040)->setWidth(2400);
    ui::Control& summa = addControl(ControlKind::Frame, QStringLiteral("RivienYhtSumma"), ui::NoIndex, &koord);
    summa.Move(120, 2400, 4400, 600);
    addControl(ControlKind::Label, QStringLiteral("SarakeYhteensäteksti"), ui::NoIndex, &summa)
        .setCaption(QStringLiteral("Sarake yhteensä"));
    c(QStringLiteral("SarakeYhteensäteksti")).Move(120, 240, 1600, Rivi);
    // The index carries the meaning: SarakeYhteensä_Click takes 0 as yes and stores the total for
    // it.
    addControl(ControlKind::OptionButton, QStringLiteral("SarakeYhteensä"), 0, &summa).setCaption(QStringLiteral("Kyllä"));
    addControl(ControlKind::OptionButton, QStringLiteral("SarakeYhteensä"), 1, &summa).setCaption(QStringLiteral("Ei"));
    c(QStringLiteral("SarakeYhteensä"), 0).Move(1800, 240, 1000, Rivi);
    c(QStringLiteral("SarakeYhteensä"), 1).Move(2900, 240, 1000, Rivi);

    // Tab 2: font, emphasis, colours and their preview.
    ui::Control& fontti = *sivut[2];
    addControl(ControlKind::ComboBox, QStringLiteral("FontinNimi"), ui::NoIndex, &fontti).Move(120, 120, 3000, Rivi);
    addControl(ControlKind::ComboBox, QStringLiteral("FontinKoko"), ui::NoIndex, &fontti).Move(3200, 120, 900, Rivi);
    // The font handlers read the choice by its list index, so free typing is turned off in both
    // boxes.
    c(QStringLiteral("FontinNimi")).widgetAs<QComboBox>()->setEditable(false);
    c(QStringLiteral("FontinKoko")).widgetAs<QComboBox>()->setEditable(false);
    // The indexes are those that TekstinKorostukset_Click switches on, with no box for 2. They are
    // written out here because a running count would give underline and border the wrong numbers.
    const std::array<std::pair<int, const char16_t*>, 4> korostukset{
        {{0, u"&Lihava (bold)"}, {1, u"&Kursiivi"}, {3, u"&Alleviivattu"}, {4, u"&Reunus"}}};
    int32_t ylä = 480;
    // The boxes fall at 480, 810, 1140 and 1470, so the last one ends at 1755, above the preview
    // that starts at 1900.
    for (const auto& [i, otsikko] : korostukset) {
        ui::Control& ruutu = addControl(ControlKind::CheckBox, QStringLiteral("TekstinKorostukset"), i, &fontti);
        ruutu.setCaption(QString::fromUtf16(otsikko));
        ruutu.Move(120, ylä, 2000, Rivi);
        ylä += 330;
    }
    const std::array<const char16_t*, 2> värit{u"Fontin väri:", u"Taustan väri:"};
    // Index 0 is the text colour and 1 the background, as Väriruutu_Click tells them apart. The
    // coloured squares are plain labels whose background shows the colour.
    for (int i = 0; i < 2; ++i) {
        ui::Control& nimike = addControl(ControlKind::Label, QStringLiteral("VäriTeksti"), i, &fontti);
        nimike.setCaption(QString::fromUtf16(värit[size_t(i)]));
        nimike.Move(2300, 480 + i * 360, 1200, Rivi);
        addControl(ControlKind::Label, QStringLiteral("Väriruutu"), i, &fontti).Move(3600, 480 + i * 360, 400, Rivi);
    }
    // The preview text is a label inside a frame of its own; a new background colour is set on
    // both.
    ui::Control& esikatselu = addControl(ControlKind::Frame, QStringLiteral("EsikatseluFrame"), ui::NoIndex, &fontti);
    esikatselu.Move(120, 1900, 4400, 1200);
    addControl(ControlKind::Label, QStringLiteral("Esikatselu"), ui::NoIndex, &esikatselu)
        .setCaption(QStringLiteral("Esikatselu"));
    c(QStringLiteral("Esikatselu")).Move(120, 240, 4100, 800);

    // Tab 3: the table choice and the grid of the chosen table's fields.
    ui::Control& kenttä = *sivut[3];
    addControl(ControlKind::Label, QStringLiteral("KentanTauluValintaTeksti"), ui::NoIndex, &kenttä)
        .setCaption(QStringLiteral("Taulu:"));
    c(QStringLiteral("KentanTauluValintaTeksti")).Move(120, 120, 700, Rivi);
    // Two columns of three: button 3 lands in the second column and second row, at 2700 and 420.
    // They are created hidden and without captions.
    for (int i = 0; i < 6; ++i) {
        ui::Control& nappi = addControl(ControlKind::OptionButton, QStringLiteral("Tauluvalinta"), i, &kenttä);
        nappi.Move(900 + (i % 2) * 1800, 120 + (i / 2) * 300, 1750, Rivi);
        nappi.setVisible(false);
    }
    // Stands at the same place as the first table buttons, so the two ways of choosing a table are
    // not meant to be visible together; both start hidden.
    addControl(ControlKind::ComboBox, QStringLiteral("TauluvalintaCombo"), ui::NoIndex, &kenttä).Move(900, 120, 3500, Rivi);
    c(QStringLiteral("TauluvalintaCombo")).widgetAs<QComboBox>()->setEditable(false);
    c(QStringLiteral("TauluvalintaCombo")).setVisible(false);
    auto* taulukko = new grid::DataGrid;
    addWidgetControl(taulukko, QStringLiteral("SelTaulu"), ui::NoIndex, &kenttä).Move(120, 1080, 4300, 3300);
    // The grid is also the connection's context object, so the connection ends when the grid is
    // destroyed.
    QObject::connect(taulukko, &QAbstractItemView::clicked, taulukko, [this] { SelTaulu_Click(); });

    // The invoice settings, shown in place of the tabs for an invoice form's row area.
    ui::Control& lasku = addControl(ControlKind::Frame, QStringLiteral("LomakkeenMäärityksiä"));
    lasku.setCaption(QStringLiteral("Lomakkeen määrityksiä"));
    // The group frames start at 240, 940, 1640 and 2340. The last one ends at 2960, which leaves
    // the line at 3100 free for the VAT row text; a fifth group would need that line moved.
    for (int ryhmä = 0; ryhmä < int(Laskuvalinnat.size()); ++ryhmä) {
        const Valintaryhmä& r = Laskuvalinnat[size_t(ryhmä)];
        ui::Control& kehys = addControl(ControlKind::Frame, QString::fromUtf16(r.nimi) + QStringLiteral("Frame"),
                                        ui::NoIndex, &lasku);
        kehys.setCaption(QString::fromUtf16(r.otsikko));
        kehys.Move(120, 240 + ryhmä * 700, 4400, 620);
        // Stops at the first null, so TulValuutalla gets two buttons and the other groups three. A
        // button's index is its place in the group.
        for (int i = 0; i < 3 && r.vaihtoehdot[size_t(i)]; ++i) {
            ui::Control& nappi = addControl(ControlKind::OptionButton, QString::fromUtf16(r.nimi), i, &kehys);
            nappi.setCaption(QString::fromUtf16(r.vaihtoehdot[size_t(i)]));
            nappi.Move(120 + i * 1400, 240, 1350, Rivi);
        }
    }
    addControl(ControlKind::Label, QStringLiteral("Alvriviteksti"), ui::NoIndex, &lasku)
        .setCaption(QStringLiteral("Alv-rivin teksti:"));
    c(QStringLiteral("Alvriviteksti")).Move(120, 3100, 1600, Rivi);
    addControl(ControlKind::TextBox, QStringLiteral("AlvTekstimääritys"), ui::NoIndex, &lasku).Move(1800, 3100, 2700, Rivi);
    // Hidden at first, because it takes the same area as the tabs.
    lasku.setVisible(false);
}

// Places the controls that depend on the window's size. The sheet takes the width and height left
// over, while the right-hand column keeps its width and follows the right edge.
void TulostusForm::onResize()
{
    // A nonzero result means that the layout must not go on with the present size, so the method
    // leaves everything where it was.
    if (FormVähimmäiskoko(*this, PieninLeveys, PieninKorkeus) != 0)
        return;
    const int32_t w = ScaleWidth();
    const int32_t h = ScaleHeight();
    // The left edge of the right-hand column. In a window 13000 wide this is 7675, the sheet ends
    // at 7150 and the vertical scroll bar runs from 7375 to 7615 between them.
    const int32_t sarake = w - 5325;
    // With a height of 9000 the sheet ends at 8205, the horizontal scroll bar runs from 8400 to
    // 8640 and the note line starts at 8700. These offsets belong together, so a change to one
    // moves the room of the others.
    c(QStringLiteral("Tulostuskuva")).Move(60, 60, w - 5910, h - 855);
    c(QStringLiteral("Huomautusteksti")).setTop(h - 300);
    c(QStringLiteral("HScroll1")).Move(60, h - 660 + 60, w - 5910, 240);
    c(QStringLiteral("VScroll1")).Move(w - 5685 + 60, 60, 240, h - 855);
    c(QStringLiteral("Label6")).Move(sarake, 60, 700, Rivi);
    // The window's width cancels out, which leaves a constant width of 3445 and a margin of 200 at
    // the right.
    c(QStringLiteral("LomakkeenNimi")).Move(w - 3645, 60, w - (w - 3645) - 200, Rivi);
    c(QStringLiteral("LomakeZoomTeksti")).Move(sarake, 420, 1800, Rivi);
    c(QStringLiteral("LomakeZoomCombo")).Move(w - 2565, 420, 1200, Rivi);
    c(QStringLiteral("Label5")).Move(sarake, 780, 700, Rivi);
    // Starts 4000 from the right edge and is 3800 wide, so it too leaves the margin of 200; the
    // value box below uses the same measures.
    c(QStringLiteral("KenttaCombo")).Move(w - 4000, 780, 3800, Rivi);
    c(QStringLiteral("KentänArvoTeksti")).Move(sarake, 1140, 1300, Rivi);
    c(QStringLiteral("KentänArvo")).Move(w - 4000, 1140, 3800, Rivi);
    c(QStringLiteral("KentanPoisto")).Move(w - 3645, 1500, 1600, 360);
    c(QStringLiteral("UusiKentta")).Move(sarake, 1500, 1600, 360);
    c(QStringLiteral("Ok")).Move(w - 1185, 360, 1000, 360);
    c(QStringLiteral("Peruutus")).Move(w - 1185, 840, 1000, 360);
    c(QStringLiteral("Frame1")).Move(sarake, 1920, 3500, 600);
    c(QStringLiteral("NäytäKentänReunat")).Move(sarake, 2580, 3500, 600);
    // The tabs and the invoice settings share this top edge, as one is shown in place of the
    // other. The settings are 300 narrower and start 150 further in, which centres them on the
    // tabs' area.
    c(QStringLiteral("SSTab1")).Move(sarake, 3240, 5000, 4800);
    c(QStringLiteral("LomakkeenMäärityksiä")).Move(sarake + 150, 3240, 4700, 3500);
    // Comes last, since the scroll bars have to be set for the sheet's new size.
    vierityspalkitAseta();
}

}  // namespace zelvo
