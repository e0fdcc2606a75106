// The controls of the account window and their places, in twips.

#include "accounts/TiliForm.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QComboBox>

namespace zelvo {

namespace {

using ui::ControlKind;

// Controls are Rivi - 30 = 300 high, which leaves 30 twips between rows. Labels sit 30 lower than
// the field beside them, so their text lines up: 150 against 120 on the first row.
constexpr int Rivi = 330;  // the height of one row of fields

// The position is the option's index in the Tyyppi array, and the stored type code is that index
// minus 1, so the order here can't change without changing what saved accounts mean.
const char* const Tyyppiotsikot[] = {"Tili", "&Katenimitys", "Otsikkotaso &1 (pääryhmä)", "Otsikkotaso &2",
                                     "Otsikkotaso &3", "Otsikkotaso &4 (alin taso)"};
// Shared by the debet and kredit option groups. The position is the number saved under Valinta, so
// a new choice belongs at the end.
const char* const Huomautusvalinnat[] = {"Ei käytössä", "Huomautus", "Huomautus2", "Varmistuskysymys"};
// The position, 0 to 18, is the group number saved in Tunnuslukumääritys and the index of the
// TunnuslukuCheck box. The order is therefore part of the stored data, even where the screen shows
// the groups in another order.
const char* const Tunnusluvut[] = {"Käyttöomaisuus", "Vaihto-omaisuus", "Myyntisaamiset", "Rahoitusomaisuus",
                                   "Oma pääoma", "Vieras pääoma", "Lyhytaikainen vieras pääoma", "Ostovelat",
                                   "Valmistevaraston lisäys", "Valmistus omaan käyttöön", "Muuttuvat kulut", "Ostot",
                                   "Vuokrat", "Leasing-vuokrat", "Poistot", "Suunnitelman mukaiset poistot",
                                   "Vapaaehtoisten varausten muutos", "Saadut ennakot", "Maksetut ennakot"};

}  // namespace

// The transfer methods find controls purely by name and index, so both are a contract with them,
// while places and captions can be altered freely. The window's own controls come first, then the
// tab pages, and the page builders run once their containers exist.
void TiliForm::build()
{
    setWidth(9900);
    setHeight(8100);
    // The name is fixed to Label, so the index has to be unused by the labels of the tab pages as
    // well; they draw on the same series.
    const auto otsikko = [this](int indeksi, const QString& teksti, int vasen, int ylä, int leveys, ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& label = addControl(ControlKind::Label, QStringLiteral("Label"), indeksi, säiliö);
        label.setCaption(teksti);
        label.Move(vasen, ylä, leveys, Rivi - 30);
        return label;
    };
    // TietoKenttä indices 0 to 20 are each used once across the window and its pages: 0, 1 and 20
    // here, the rest in the page builders. Each index stands for a particular field of the Tilit
    // row when the account is loaded or saved.
    const auto kenttä = [this](int indeksi, int vasen, int ylä, int leveys, ui::Control* säiliö = nullptr,
                               ControlKind laji = ControlKind::TextBox, int korkeus = Rivi - 30) -> ui::Control& {
        ui::Control& k = addControl(laji, QStringLiteral("TietoKenttä"), indeksi, säiliö);
        k.Move(vasen, ylä, leveys, korkeus);
        return k;
    };
    // Returns the button so that a caller can chain one more setting onto it, as the hidden
    // TilienMassamuutos does.
    const auto nappi = [this](const QString& nimi, int indeksi, const QString& teksti, int vasen, int ylä, int leveys) -> ui::Control& {
        ui::Control& b = addControl(ControlKind::CommandButton, nimi, indeksi);
        b.setCaption(teksti);
        b.Move(vasen, ylä, leveys, 360);
        return b;
    };

    otsikko(0, QStringLiteral("Tilinumero:"), 120, 150, 1400);
    kenttä(0, 1600, 120, 1300);
    ui::Control& selaus = addControl(ControlKind::Label, QStringLiteral("Selauslabel"), 0);
    selaus.setCaption(QStringLiteral("S"));
    selaus.Move(2950, 150, 200, Rivi - 30);
    ui::Control& etsintä = addControl(ControlKind::Label, QStringLiteral("EtsintäLabel"), 0);
    etsintä.setCaption(QStringLiteral("E"));
    etsintä.Move(3200, 150, 200, Rivi - 30);
    const char* const selausotsikot[] = {"|<", "<", ">", ">|"};
    // The step of 500 against a width of 450 leaves 50 between the buttons: they start at 3600,
    // 4100, 4600 and 5100.
    for (int i = 0; i < 4; ++i)
        nappi(QStringLiteral("SelButton"), i, QString::fromUtf8(selausotsikot[i]), 3600 + i * 500, 100, 450);
    otsikko(1, QStringLiteral("Tilin nimi:"), 120, 150 + Rivi, 1400);
    kenttä(1, 1600, 120 + Rivi, 6000);
    ui::Control& nimi2 = addControl(ControlKind::Label, QStringLiteral("Tilin_nimi_2_caption"));
    nimi2.setCaption(QStringLiteral("Tilin nimi, kieli 2:"));
    nimi2.Move(120, 150 + 2 * Rivi, 1400, Rivi - 30);
    kenttä(20, 1600, 120 + 2 * Rivi, 6000);
    // Never shown and never placed; it serves only as a named holder of text.
    ui::Control& auto_ = addControl(ControlKind::TextBox, QStringLiteral("AutoTilinro"));
    auto_.setVisible(false);

    // The typed pointer is kept because adoptPage belongs to the tab control, while the
    // ui::Control wrapper is what the pages need as their container.
    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    sstab.Move(120, 1250, 9600, 5300);
    const char* const sivut[] = {"Tilin perusmääritykset", "Kirjausmääritykset", "Lisämääritykset", "Tulostusmääritykset"};
    for (int i = 0; i < 4; ++i) {
        // Each page is first registered as a control under SSTab1 and only then handed to the tab
        // control, since adoptPage needs its widget. The index equals the tab's position.
        ui::Control& sivu = addControl(ControlKind::PictureBox, QStringLiteral("SSTab1Sivu"), i, &sstab);
        välilehdet->adoptPage(sivu.widget(), QString::fromUtf8(sivut[i]));
    }
    // The builders get their page by looking it up, so these calls must follow the loop that
    // creates the pages.
    rakennaSivu0(c(QStringLiteral("SSTab1Sivu"), 0));
    rakennaSivu1(c(QStringLiteral("SSTab1Sivu"), 1));
    rakennaSivu2(c(QStringLiteral("SSTab1Sivu"), 2));
    rakennaSivu3(c(QStringLiteral("SSTab1Sivu"), 3));

    nappi(QStringLiteral("Talleta"), ui::NoIndex, QStringLiteral("&Talleta"), 120, 6650, 1200);
    nappi(QStringLiteral("Poista"), ui::NoIndex, QStringLiteral("&Poista"), 1400, 6650, 1200);
    nappi(QStringLiteral("Sulje"), ui::NoIndex, QStringLiteral("&Sulje"), 2680, 6650, 1200);
    nappi(QStringLiteral("TilienMassamuutos"), ui::NoIndex, QStringLiteral("Tilien muutos usealle yritykselle"), 4000, 6650, 3000)
        .setVisible(false);
    nappi(QStringLiteral("TilikartanMassamuutosNappi"), ui::NoIndex, QStringLiteral("Tilikartan massamuutos"), 7100, 6650, 2600);
    ui::Control& huomautus = addControl(ControlKind::Label, QStringLiteral("Huomautusteksti"));
    huomautus.Move(120, 7100, 6000, Rivi - 30);
    addControl(ControlKind::Label, QStringLiteral("Luontipvm")).Move(6200, 7100, 1700, Rivi - 30);
    addControl(ControlKind::Label, QStringLiteral("Muutospvm")).Move(8000, 7100, 1700, Rivi - 30);
    // No account is on the screen yet, so there is nothing to save. The lookup works only after
    // the button has been added above.
    c(QStringLiteral("Talleta")).setEnabled(false);
}

// Builds the basic settings page: line type, VAT settings, balances and the official statement
// box.
void TiliForm::rakennaSivu0(ui::Control& sivu)
{
    ui::Control& kehys = addControl(ControlKind::Frame, QStringLiteral("TyyppiKehys"), ui::NoIndex, &sivu);
    kehys.setCaption(QStringLiteral("Tilin tyyppi (tili vai otsikko)"));
    kehys.Move(120, 120, 3100, 2950);
    int ylä = 300;
    // Each call places one option and moves ylä down a row for the next. Eight options end at 300
    // + 7 * 330 + 300 = 2910, just inside the frame's height of 2950; a ninth would need a taller
    // frame.
    const auto tyyppi = [&](int indeksi, const QString& teksti) {
        ui::Control& o = addControl(ControlKind::OptionButton, QStringLiteral("Tyyppi"), indeksi, &kehys);
        o.setCaption(teksti);
        o.Move(120, ylä, 2900, Rivi - 30);
        ylä += Rivi;
    };
    for (int i = 0; i < 6; ++i)
        tyyppi(i, QString::fromUtf8(Tyyppiotsikot[i]));
    // The index jumps from 5 to 9 because it must be the type code plus 1: codes 8 and 9, shown in
    // the captions, need indices 9 and 10.
    tyyppi(9, QStringLiteral("Yhteissumma tasolle 1 (8)"));
    tyyppi(10, QStringLiteral("Yhteissumma tasolle 2 (9)"));

    const auto label = [&](int indeksi, const QString& teksti, int vasen, int y, int leveys) -> ui::Control& {
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Label"), indeksi, &sivu);
        l.setCaption(teksti);
        l.Move(vasen, y, leveys, Rivi - 30);
        return l;
    };
    const auto teksti = [&](int indeksi, int vasen, int y, int leveys) -> ui::Control& {
        ui::Control& k = addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), indeksi, &sivu);
        k.Move(vasen, y, leveys, Rivi - 30);
        return k;
    };
    label(2, QStringLiteral("&Alv-määritys:"), 3400, 150, 1500);
    ui::Control& koodit = addControl(ControlKind::ComboBox, QStringLiteral("AlvMääritysCombo"), ui::NoIndex, &sivu);
    // The code can only be picked from the list. The percentage combo below isn't restricted here,
    // and its content is loaded and saved as text.
    koodit.widgetAs<QComboBox>()->setEditable(false);
    koodit.Move(4950, 120, 4500, Rivi - 30);
    label(3, QStringLiteral("Alv-prosentit:"), 3400, 150 + Rivi, 1500);
    addControl(ControlKind::ComboBox, QStringLiteral("AlvProsentitCombo"), ui::NoIndex, &sivu).Move(4950, 120 + Rivi, 1500, Rivi - 30);
    label(4, QStringLiteral("Alv-vastatilit:"), 3400, 150 + 2 * Rivi, 1500);
    teksti(2, 4950, 120 + 2 * Rivi, 1500);
    ui::Control& nimet = addControl(ControlKind::Label, QStringLiteral("AlvVastatilitCaption"), ui::NoIndex, &sivu);
    // Three rows high, filling the space down to the next label, so that several account names
    // fit.
    nimet.Move(6550, 120 + 2 * Rivi, 2900, 3 * Rivi);
    // Label and field numbers differ by one here: label 10 goes with field 11, and label 11 with
    // field 12. The two loops that hide them below therefore use different ranges.
    label(10, QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodi 43):"), 3400, 150 + 5 * Rivi, 4200);
    teksti(11, 7700, 120 + 5 * Rivi, 1000);
    addControl(ControlKind::Label, QStringLiteral("YhteisöhankintojenAlvVelkatiliLabel"), ui::NoIndex, &sivu)
        .Move(3400, 150 + 6 * Rivi, 6000, Rivi - 30);
    label(11, QStringLiteral("Yhteisöhankintojen alv-saamistili (alv-koodi 44):"), 3400, 150 + 7 * Rivi, 4200);
    teksti(12, 7700, 120 + 7 * Rivi, 1000);
    addControl(ControlKind::Label, QStringLiteral("YhteisöhankintojenAlvSaamistiliLabel"), ui::NoIndex, &sivu)
        .Move(3400, 150 + 8 * Rivi, 6000, Rivi - 30);
    // The fields for the two additional VAT accounts start hidden, with their labels and name
    // texts. They matter only for VAT codes that use these accounts.
    for (int i : {10, 11})
        c(QStringLiteral("Label"), i).setVisible(false);
    for (int i : {11, 12})
        TietoKenttä(i).setVisible(false);
    c(QStringLiteral("YhteisöhankintojenAlvVelkatiliLabel")).setVisible(false);
    c(QStringLiteral("YhteisöhankintojenAlvSaamistiliLabel")).setVisible(false);

    const char* const saldot[] = {"Alkusaldo mk:", "Tapahtumat mk:", "Vuosisaldo mk:",
                                  "Alkusaldo euro:", "Tapahtumat euro:", "Vuosisaldo euro:"};
    // Three columns by two rows: i % 3 picks the column and i / 3 the currency row. For i = 4 the
    // label lands at 120 + 3100 = 3220 and 3200 + 660 = 3860, and its field gets index 17.
    for (int i = 0; i < 6; ++i) {
        const int vasen = 120 + (i % 3) * 3100;
        const int y = 3200 + (i / 3) * 2 * Rivi;
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("SaldoLabel"), 13 + i, &sivu);
        l.setCaption(QString::fromUtf8(saldot[i]));
        l.Move(vasen, y, 1500, Rivi - 30);
        teksti(13 + i, vasen + 1500, y - 30, 1500);
    }
    ui::Control& virallinen = addControl(ControlKind::CheckBox, QStringLiteral("TiliCheckBox"), 8, &sivu);
    virallinen.setCaption(QStringLiteral("&Valitaan viralliseen tuloslaskelmaan/taseeseen"));
    virallinen.Move(120, 4600, 6000, Rivi - 30);
    // The box is hidden but still takes part in loading and saving, which carries the account's
    // setting through an edit unchanged in meaning.
    virallinen.setVisible(false);
}

// Builds the posting settings page: what is asked for at entry, the ledger type and the automatic
// entries.
void TiliForm::rakennaSivu1(ui::Control& sivu)
{
    // The indices are written out because 4 and 8 of the same TiliCheckBox array live on other
    // pages. The transfer methods pair these same numbers with their table fields.
    const std::pair<int, const char*> kysytään[] = {{0, "Vientiselitys kysytään"}, {1, "Kustannuspaikka kysytään"},
                                                    {2, "Laskentakohde kysytään"}, {3, "Määrä kysytään"},
                                                    {5, "Projekti kysytään"},      {6, "Täsmäytys kysytään"},
                                                    {7, "Tarkastettava kysytään"}};
    int ylä = 120;
    for (const auto& [indeksi, teksti] : kysytään) {
        ui::Control& k = addControl(ControlKind::CheckBox, QStringLiteral("TiliCheckBox"), indeksi, &sivu);
        k.setCaption(QString::fromUtf8(teksti));
        k.Move(120, ylä, 3000, Rivi - 30);
        ylä += Rivi;
    }
    ui::Control& kehys = addControl(ControlKind::Frame, QStringLiteral("SaldoreskontraKehys"), ui::NoIndex, &sivu);
    kehys.setCaption(QStringLiteral("Lasku/saldoreskontratili"));
    // Placed from where the check boxes ended: seven rows bring ylä to 2430, so the frame starts
    // at 2530. Another check box pushes it down by itself.
    kehys.Move(120, ylä + 100, 3000, 4 * Rivi);
    // The position is the value saved in Saldoreskontratili.
    const char* const lajit[] = {"Ei", "Ostoreskontratili", "Myyntireskontratili"};
    for (int i = 0; i < 3; ++i) {
        ui::Control& o = addControl(ControlKind::OptionButton, QStringLiteral("Saldoreskontratili"), i, &kehys);
        o.setCaption(QString::fromUtf8(lajit[i]));
        o.Move(120, 300 + i * Rivi, 2700, Rivi - 30);
    }
    ui::Control& otsikko = addControl(ControlKind::Label, QStringLiteral("AutomaattiviennitLabel"), ui::NoIndex, &sivu);
    otsikko.setCaption(QStringLiteral("Automaattiviennit (vastatilit)"));
    otsikko.Move(3300, 120, 4000, Rivi - 30);
    // The grid is only created and placed here; its rows are handled by the automatic entry
    // methods that loading and saving call.
    auto* ruudukko = new grid::DataGrid;
    addWidgetControl(ruudukko, QStringLiteral("AutomaattiviennitGrid"), ui::NoIndex, &sivu).Move(3300, 450, 6100, 4300);
}

// Builds the additional settings page: posting instruction, tax form code, remark texts, balance
// breakdown and the calculated account box.
void TiliForm::rakennaSivu2(ui::Control& sivu)
{
    ui::Control& ohje = addControl(ControlKind::Label, QStringLiteral("Label"), 5, &sivu);
    ohje.setCaption(QStringLiteral("Kirjausohje:"));
    ohje.Move(120, 150, 1500, Rivi - 30);
    addControl(ControlKind::MultiLineTextBox, QStringLiteral("TietoKenttä"), 5, &sivu).Move(1700, 120, 7700, 2 * Rivi);
    ui::Control& vero = addControl(ControlKind::Label, QStringLiteral("Label"), 6, &sivu);
    vero.setCaption(QStringLiteral("Verolomakekoodi:"));
    vero.Move(120, 150 + 2 * Rivi, 1500, Rivi - 30);
    addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), 6, &sivu).Move(1700, 120 + 2 * Rivi, 2000, Rivi - 30);

    // nimi becomes the name of the option array and, with Kehys added, of the frame. Loading and
    // saving look the options up by that plain name, so both sides must agree on it.
    const auto huomautus = [&](const QString& nimi, const QString& otsikko, int tekstikenttä, int ylä) {
        ui::Control& kehys = addControl(ControlKind::Frame, nimi + QStringLiteral("Kehys"), ui::NoIndex, &sivu);
        kehys.setCaption(otsikko);
        kehys.Move(120, ylä, 9200, 2 * Rivi + 300);
        for (int i = 0; i < 4; ++i) {
            ui::Control& o = addControl(ControlKind::OptionButton, nimi, i, &kehys);
            o.setCaption(QString::fromUtf8(Huomautusvalinnat[i]));
            o.Move(120 + i * 2000, 280, 1950, Rivi - 30);
        }
        addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), tekstikenttä, &kehys).Move(120, 280 + Rivi, 8900, Rivi - 30);
    };
    // Each frame is 2 * 330 + 300 = 960 high and the next starts three rows, 990, lower, so 30
    // twips remain between them.
    huomautus(QStringLiteral("DebetHuomautusteksti"), QStringLiteral("Huomautusteksti debet-viennissä"), 3, 120 + 3 * Rivi);
    huomautus(QStringLiteral("KreditHuomautusteksti"), QStringLiteral("Huomautusteksti kredit-viennissä"), 4, 120 + 6 * Rivi);

    ui::Control& kehys = addControl(ControlKind::Frame, QStringLiteral("TaseErittelyKehys"), ui::NoIndex, &sivu);
    kehys.setCaption(QStringLiteral("Tase-erittelymääritys"));
    kehys.Move(120, 120 + 9 * Rivi, 5000, 2 * Rivi + 300);
    const char* const erittelyt[] = {"Ei", "Saldo", "Saldo+viennit", "Alkusaldo+viennit+saldo"};
    for (int i = 0; i < 4; ++i) {
        ui::Control& o = addControl(ControlKind::OptionButton, QStringLiteral("TaseErittelymääritys"), i, &kehys);
        o.setCaption(QString::fromUtf8(erittelyt[i]));
        // Two by two: for i = 3 the option lands at 120 + 2400 = 2520 and 280 + 330 = 610.
        o.Move(120 + (i % 2) * 2400, 280 + (i / 2) * Rivi, 2350, Rivi - 30);
    }
    // Index 4 is the gap in the list of the posting page; this box is loaded and saved separately
    // from the others.
    ui::Control& laskennallinen = addControl(ControlKind::CheckBox, QStringLiteral("TiliCheckBox"), 4, &sivu);
    laskennallinen.setCaption(QStringLiteral("Laskennallinen tili"));
    laskennallinen.Move(5400, 120 + 10 * Rivi, 3000, Rivi - 30);
}

// Builds the page that chooses the key figure groups, report codes and the auxiliary search code.
void TiliForm::rakennaSivu3(ui::Control& sivu)
{
    ui::Control& otsikko = addControl(ControlKind::Label, QStringLiteral("Label"), 7, &sivu);
    otsikko.setCaption(QStringLiteral("Tunnuslukujen laskentamääritysvalinnat:"));
    otsikko.Move(120, 120, 5000, Rivi - 30);
    // The groups in three columns under their captions.
    const std::pair<const char*, std::vector<int>> sarakkeet[] = {{"Vastaavaa:", {0, 1, 2, 3, 18}},
                                                                   {"Vastattavaa:", {4, 5, 6, 7, 17}},
                                                                   {"Tuloslaskelma:", {8, 9, 10, 11, 12, 13, 14, 15, 16}}};
    int vasen = 120;
    // The three captions take 20, 21 and 22. The labels below have 23 and 24 fixed, so a fourth
    // column would run into them.
    int labelIndeksi = 20;
    for (const auto& [teksti, ryhmät] : sarakkeet) {
        ui::Control& l = addControl(ControlKind::Label, QStringLiteral("Label"), labelIndeksi++, &sivu);
        l.setCaption(QString::fromUtf8(teksti));
        l.Move(vasen, 120 + Rivi, 3000, Rivi - 30);
        int ylä = 120 + 2 * Rivi;
        for (int ryhmä : ryhmät) {
            // The index is the group number, not the place in the column: the last box under
            // Vastaavaa is 18. The three lists together cover 0 to 18 once each.
            ui::Control& k = addControl(ControlKind::CheckBox, QStringLiteral("TunnuslukuCheck"), ryhmä, &sivu);
            k.setCaption(QString::fromUtf8(Tunnusluvut[ryhmä]));
            k.Move(vasen, ylä, 3000, Rivi - 30);
            ylä += Rivi;
        }
        vasen += 3100;
    }
    ui::Control& raportti = addControl(ControlKind::Label, QStringLiteral("Label"), 23, &sivu);
    raportti.setCaption(QStringLiteral("Raporttikoodit 1, 2, 3 ja 4:"));
    raportti.Move(120, 120 + 12 * Rivi, 2800, Rivi - 30);
    // Fields 7 to 10 hold Raporttikoodi1 to Raporttikoodi4 in that order.
    for (int i = 0; i < 4; ++i)
        addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), 7 + i, &sivu).Move(3000 + i * 1000, 120 + 12 * Rivi, 900, Rivi - 30);
    ui::Control& haku = addControl(ControlKind::Label, QStringLiteral("Label"), 24, &sivu);
    haku.setCaption(QStringLiteral("Tilin apuhakukoodi:"));
    haku.Move(120, 120 + 13 * Rivi, 2800, Rivi - 30);
    addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), 19, &sivu).Move(3000, 120 + 13 * Rivi, 900, Rivi - 30);
}

}  // namespace zelvo
