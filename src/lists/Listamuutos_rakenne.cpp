// The list editor's controls as designed: the file and title, the tables beside the layout
// picture of field boxes, the field choice and the four pages of attributes.

#include "lists/Listamuutos.h"

#include "platform/ui/CanvasBox.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Twips.h"

#include <QScrollBar>

namespace zelvo {

namespace {

using K = ui::ControlKind;
// Stands for "no index". Controls that share one name, such as the two Laskettava buttons, are
// told apart by a real index counted from 0 or, for the spin bars, from 1.
constexpr int N = ui::NoIndex;

}  // namespace

// Builds from the outside in: a container must exist before the controls placed in it, and the tab
// pages before the four page methods that fill them. Places and sizes are in twips; only the
// window size is turned into pixels here, because it goes straight to the window.
void Listamuutos::build()
{
    window()->resize(ui::twipsToPixels(11600), ui::twipsToPixels(8500));
    // Adds one control, captions it and places it in a single call. The place is counted from the
    // corner of the container when one is given, so the table list at 0, 300 lies 300 twips below
    // the top of its picture.
    auto osa = [this](K laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen, int32_t ylä,
                      int32_t leveys, int32_t korkeus, ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi, säiliö);
        // Text boxes, lists and pictures pass an empty text and so keep whatever caption
        // addControl gave them.
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        return kontrolli;
    };
    osa(K::Label, QStringLiteral("TiedostoTeksti"), N, QStringLiteral("Listamallitiedosto:"), 120, 150, 1700, 285);
    osa(K::TextBox, QStringLiteral("Listamallitiedosto"), N, QString(), 1850, 120, 2200, 300);
    osa(K::Label, QStringLiteral("OtsikkoTeksti"), N, QStringLiteral("Raportin ylätunniste (otsikko):"), 4200, 150,
        2500, 285);
    osa(K::TextBox, QStringLiteral("RaportinOtsikko"), N, QString(), 6750, 120, 4700, 300);

    // The tables with their field lists, side by side on a picture wider than the window.
    ui::Control& taulualue = osa(K::PictureBox, QStringLiteral("TaulujenAlue"), N, QString(), 120, 540, 11330, 2220);
    // The inner picture is 30000 wide inside a view of 11330, so 18670 twips stay hidden at a
    // time. The range of HScroll2 further down repeats both numbers and must change with them.
    ui::Control& taulukuva =
        osa(K::PictureBox, QStringLiteral("TaulujenAluePicture"), N, QString(), 0, 0, 30000, 2220, &taulualue);
    taulukuva.Tag = QStringLiteral("/ToisenRuudunSisällä");
    osa(K::Label, QStringLiteral("TaulunNimi"), 0, QStringLiteral("Taulut"), 0, 0, 2200, 285, &taulukuva)
        .setFontBold(true);
    // Index 0 is the first table column. Its heading takes the top 285 twips and the list runs
    // from 300 to 2200, just inside the picture height of 2220.
    osa(K::ListBox, QStringLiteral("TaulunKentät"), 0, QString(), 0, 300, 2200, 1900, &taulukuva);
    auto* vieritys2 = new QScrollBar(Qt::Horizontal);
    addWidgetControl(vieritys2, QStringLiteral("HScroll2")).Move(120, 2770, 11330, 240);

    osa(K::Label, QStringLiteral("RivitiedotTeksti"), N, QStringLiteral("Rivitiedot (tulostettavat kentät):"), 120,
        3080, 4000, 285);
    // The same pair as with the tables: a fixed view and inside it a larger picture, here sized by
    // the Listakuva constants.
    ui::Control& kuva_alue = osa(K::PictureBox, QStringLiteral("TulostuskuvaAlue"), N, QString(), 120, 3380, 11330, 1060);
    ui::Control& kuva = osa(K::PictureBox, QStringLiteral("Tulostuskuva"), N, QString(), 0, 0, Listakuva::Leveys,
                            Listakuva::Korkeus, &kuva_alue);
    kuva.Tag = QStringLiteral("/EILEVEYSMUUTOSTA/EIKORKEUSMUUTOSTA");
    // Dividing the size in twips by the twips of one unit gives the picture's size in layout
    // units. Drawing can then use those units directly, while the boxes on the picture are still
    // placed in twips.
    kuva.widgetAs<ui::CanvasBox>()->setUserScale(Listakuva::Leveys / Listakuva::TwipsiäVaakayksikölle,
                                                 Listakuva::Korkeus / Listakuva::TwipsiäPystyyksikölle);
    // Element 0 of the field boxes, with a placeholder caption and size. It lies inside the
    // picture, so it moves along when the picture is scrolled.
    ui::Control& laatikko = osa(K::Label, QStringLiteral("Rivikenttä"), 0, QStringLiteral("Label"), 0, 0, 1000, 400, &kuva);
    laatikko.Tag = kuva.Tag;
    laatikko.setBackColor(0xFFFFFF);
    auto* vieritys1 = new QScrollBar(Qt::Horizontal);
    addWidgetControl(vieritys1, QStringLiteral("HScroll1")).Move(120, 4450, 11330, 240);
    // The maximum is the part of the picture that does not fit in the 11330 wide view, so the far
    // end of the bar corresponds to the picture's right edge. A page step of 5000 is less than
    // half the view, which keeps part of the previous sight visible.
    vieritys1->setRange(0, Listakuva::Leveys - 11330);
    vieritys1->setSingleStep(200);
    vieritys1->setPageStep(5000);
    // 30000 - 11330 = 18670, the hidden width of the table picture.
    vieritys2->setRange(0, 30000 - 11330);
    vieritys2->setSingleStep(200);
    vieritys2->setPageStep(5000);

    osa(K::Label, QStringLiteral("KenttaTeksti"), N, QStringLiteral("Kenttä:"), 120, 4810, 700, 285);
    osa(K::ComboBox, QStringLiteral("KenttaCombo"), N, QString(), 850, 4780, 2600, 315);
    osa(K::Label, QStringLiteral("ArvoTeksti"), N, QStringLiteral("Kentän arvo:"), 3600, 4810, 1100, 285);
    osa(K::TextBox, QStringLiteral("KentänArvo"), N, QString(), 4700, 4780, 3300, 300);
    // The two choices sit in a frame of their own, which makes them one group. Their places are
    // counted from the frame: the first covers 60 to 760 and the second 760 to 1460 of its 1500.
    ui::Control& laskettava = osa(K::Frame, QStringLiteral("LaskettavaKehys"), N, QString(), 8100, 4700, 1500, 480);
    osa(K::OptionButton, QStringLiteral("Laskettava"), 0, QStringLiteral("Kaava"), 60, 150, 700, 285, &laskettava);
    osa(K::OptionButton, QStringLiteral("Laskettava"), 1, QStringLiteral("Kenttä"), 760, 150, 700, 285, &laskettava);
    // The three buttons go down in steps of 420. They stand beside the tab control, whose right
    // edge is at 120 + 9650 = 9770, so their left edge must stay beyond that.
    osa(K::CommandButton, QStringLiteral("UusiKenttä"), N, QStringLiteral("Uusi kenttä"), 9900, 4780, 1550, 345);
    osa(K::CommandButton, QStringLiteral("PoistaKenttä"), N, QStringLiteral("Poista kenttä"), 9900, 5200, 1550, 345);
    osa(K::CommandButton, QStringLiteral("Talleta"), N, QStringLiteral("&Talleta"), 9900, 5620, 1550, 345);

    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    sstab.Move(120, 5240, 9650, 2820);
    const QStringList sivut{QStringLiteral("Lomake"), QStringLiteral("Koord"), QStringLiteral("Fontti"),
                            QStringLiteral("Muut")};
    // The order of the titles gives each page its index. The page is first made as an ordinary
    // indexed control, so that c() finds it by name and index, and its widget is then handed to
    // the tab control under its title.
    for (int i = 0; i < int(sivut.size()); ++i) {
        ui::Control& sivu = addControl(K::PictureBox, QStringLiteral("TabRaami"), i, &sstab);
        välilehdet->adoptPage(sivu.widget(), sivut[i]);
    }
    // The indexes here must follow the order of the titles above; a title moved in that list would
    // otherwise head another page's controls.
    rakennaLomakesivu(c(QStringLiteral("TabRaami"), 0));
    rakennaKoordinaattisivu(c(QStringLiteral("TabRaami"), 1));
    rakennaFonttisivu(c(QStringLiteral("TabRaami"), 2));
    rakennaMuutsivu(c(QStringLiteral("TabRaami"), 3));
    osa(K::Label, QStringLiteral("Huomautusteksti"), N, QString(), 120, 8120, 11330, 285);
}

// Fills the first page: the print kind, the paper direction and three long text boxes for sorting,
// groups and the print condition.
void Listamuutos::rakennaLomakesivu(ui::Control& sivu)
{
    ui::Control& lajiTeksti = addControl(K::Label, QStringLiteral("TulostuslajiTeksti"), N, &sivu);
    lajiTeksti.setCaption(QStringLiteral("Tulostuslaji:"));
    lajiTeksti.Move(120, 150, 1300, 285);
    const QStringList lajit{QStringLiteral("Lista"), QStringLiteral("Graafinen")};
    // The print kinds are check boxes, so both can be on at once, unlike the direction buttons
    // below. Index 0 is Lista at 1450 and index 1 Graafinen at 2850.
    for (int i = 0; i < 2; ++i) {
        ui::Control& laji = addControl(K::CheckBox, QStringLiteral("Tulostuslaji"), i, &sivu);
        laji.setCaption(lajit[i]);
        laji.Move(1450 + i * 1400, 120, 1300, 300);
    }
    ui::Control& suunta = addControl(K::Frame, QStringLiteral("SuuntaKehys"), N, &sivu);
    suunta.setCaption(QStringLiteral("Suunta"));
    suunta.Move(4400, 60, 2600, 480);
    const QStringList suunnat{QStringLiteral("&Pysty"), QStringLiteral("&Vaaka")};
    // Index 0 is upright and 1 sideways. The buttons are children of the frame, not of the page,
    // which keeps them a group of their own.
    for (int i = 0; i < 2; ++i) {
        ui::Control& tapa = addControl(K::OptionButton, QStringLiteral("Tulostustapa"), i, &suunta);
        tapa.setCaption(suunnat[i]);
        tapa.Move(120 + i * 1200, 170, 1100, 285);
    }
    ui::Control& tiedot = addControl(K::Frame, QStringLiteral("LomakeKehys"), N, &sivu);
    tiedot.setCaption(QStringLiteral("Lomakkeen/arkin tietoja:"));
    tiedot.Move(120, 620, 9300, 1700);
    const QStringList otsikot{QStringLiteral("Lajittelu:"), QStringLiteral("Ryhmät:"),
                              QStringLiteral("Tulostusehto (relaatiot):")};
    // Runs parallel to the headings: the same position in both lists makes one row. Rows are 440
    // apart and the last box ends at 270 + 880 + 300 = 1450, within the frame height of 1700.
    const QStringList nimet{QStringLiteral("Lajittelukentät"), QStringLiteral("Ryhmät"), QStringLiteral("Tulostusehto")};
    for (int i = 0; i < 3; ++i) {
        ui::Control& teksti = addControl(K::Label, QStringLiteral("LomakeTeksti"), i, &tiedot);
        teksti.setCaption(otsikot[i]);
        teksti.Move(120, 300 + i * 440, 2300, 285);
        ui::Control& kenttä = addControl(K::TextBox, nimet[i], N, &tiedot);
        kenttä.Move(2500, 270 + i * 440, 6650, 300);
        kenttä.Tag = QStringLiteral("/EILEVEYSMUUTOSTA");
    }
}

// Fills the second page: heading and print format on the left, place and size with their spin bars
// on the right. A label takes the name of its box with "Teksti" added, so the two can be found
// from each other.
void Listamuutos::rakennaKoordinaattisivu(ui::Control& sivu)
{
    const QStringList otsikot{QStringLiteral("Kentän otsikko:"), QStringLiteral("Tulostusmuoto:")};
    const QStringList nimet{QStringLiteral("KentänOtsikko"), QStringLiteral("Tulostusmuoto")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, nimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(otsikot[i]);
        teksti.Move(120, 180 + i * 440, 1500, 285);
        addControl(K::TextBox, nimet[i], N, &sivu).Move(1650, 150 + i * 440, 3000, 300);
    }
    // The spin bars 1 to 4 beside the place and size boxes, in this order.
    const QStringList koordOtsikot{QStringLiteral("Y-koordinaatti:"), QStringLiteral("X-koordinaatti:"),
                                   QStringLiteral("Korkeus:"), QStringLiteral("Leveys:")};
    const QStringList koordNimet{QStringLiteral("Ykoord"), QStringLiteral("Xkoord"), QStringLiteral("Korkeus"),
                                 QStringLiteral("Leveys")};
    // Fills two columns from top to bottom: i % 2 is the row and i / 2 the column. Y lands at
    // 4900, 150, X at 4900, 590, the height at 7200, 150 and the width at 7200, 590.
    for (int i = 0; i < 4; ++i) {
        const int32_t ylä = 150 + (i % 2) * 440;
        const int32_t vasen = 4900 + (i / 2) * 2300;
        ui::Control& teksti = addControl(K::Label, koordNimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(koordOtsikot[i]);
        teksti.Move(vasen, ylä + 30, 1300, 285);
        addControl(K::TextBox, koordNimet[i], N, &sivu).Move(vasen + 1300, ylä, 600, 300);
        // The bars are numbered from 1, so bar i + 1 belongs to the box at position i; bar 3, for
        // example, stands beside Korkeus. Reordering the names changes which box a bar number
        // means.
        ui::Control& palkki = addControl(K::VScrollBar, QStringLiteral("ScrollausBar"), i + 1, &sivu);
        palkki.Move(vasen + 1900, ylä, 240, 300);
        // The bar rests in the middle of its range, which leaves ten steps in both directions.
        palkki.setRange(0, 20);
        palkki.setValue(10);
    }
}

// Fills the third page: the preview in its frame, the emphasis check boxes, the font and its size,
// and the two colours.
void Listamuutos::rakennaFonttisivu(ui::Control& sivu)
{
    ui::Control& kehys = addControl(K::Frame, QStringLiteral("EsikatseluFrame"), N, &sivu);
    kehys.Move(120, 100, 3400, 1000);
    ui::Control& esikatselu = addControl(K::Label, QStringLiteral("Esikatselu"), N, &kehys);
    esikatselu.setCaption(QStringLiteral("Esikatselu"));
    esikatselu.Move(120, 250, 3100, 600);
    // The empty text holds the place of index 2, which has no check box. Code that goes through
    // the emphases must skip that index, as the loop below does.
    const QStringList korostukset{QStringLiteral("&Lihava (bold)"), QStringLiteral("&Kursiivi"), QString(),
                                  QStringLiteral("&Alleviivattu"), QStringLiteral("&Reunus")};
    for (int i : {0, 1, 3, 4}) {
        ui::Control& korostus = addControl(K::CheckBox, QStringLiteral("TekstinKorostukset"), i, &sivu);
        korostus.setCaption(korostukset[i]);
        // Three places to a row, counted from the index itself: 0 and 1 come to the first row at
        // 120 and 1820, 3 and 4 to the second row at the same places.
        korostus.Move(120 + (i % 3) * 1700, 1200 + (i / 3) * 380, 1650, 300);
    }
    const QStringList otsikot{QStringLiteral("Fontti:"), QStringLiteral("Fontin koko:")};
    const QStringList nimet{QStringLiteral("FontinNimi"), QStringLiteral("FontinKoko")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, nimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(otsikot[i]);
        teksti.Move(3700, 150 + i * 440, 1200, 285);
        addControl(K::ComboBox, nimet[i], N, &sivu).Move(4900, 120 + i * 440, 2400, 315);
    }
    // The sizes can be added only after the loop above has made the combo. The font name combo
    // gets no rows here.
    for (const int koko : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        c(QStringLiteral("FontinKoko")).AddItem(QString::number(koko));
    const QStringList väriOtsikot{QStringLiteral("Fontin väri:"), QStringLiteral("Taustan väri:")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, QStringLiteral("VäriTeksti"), i, &sivu);
        teksti.setCaption(väriOtsikot[i]);
        teksti.Move(3700, 1040 + i * 440, 1200, 285);
        // The colour squares are labels without a caption. Index 0 goes with the font colour and 1
        // with the background, as in the headings.
        addControl(K::Label, QStringLiteral("Väriruutu"), i, &sivu).Move(4900, 1020 + i * 440, 600, 300);
    }
}

// Fills the last page with three yes or no choices, each pair in a frame of its own so that an
// answer in one does not clear another.
void Listamuutos::rakennaMuutsivu(ui::Control& sivu)
{
    const QStringList otsikot{QStringLiteral("Pois samat"), QStringLiteral("Graf.ryhmä"), QStringLiteral("Yhteensä:")};
    const QStringList nimet{QStringLiteral("EiSama"), QStringLiteral("GrafRyhmä"), QStringLiteral("SarakeYhteensä")};
    for (int i = 0; i < 3; ++i) {
        ui::Control& kehys = addControl(K::Frame, nimet[i] + QStringLiteral("Kehys"), N, &sivu);
        kehys.setCaption(otsikot[i]);
        kehys.Move(120 + i * 2500, 120, 2300, 520);
        for (int j = 0; j < 2; ++j) {
            // Both buttons carry the name of the choice; index 0 means yes and 1 means no.
            ui::Control& vaihtoehto = addControl(K::OptionButton, nimet[i], j, &kehys);
            vaihtoehto.setCaption(j == 0 ? QStringLiteral("Kyllä") : QStringLiteral("Ei"));
            vaihtoehto.Move(120 + j * 1000, 200, 950, 285);
        }
    }
}

}  // namespace zelvo
