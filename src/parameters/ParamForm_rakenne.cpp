// The controls of the parameters dialog and their places on the tabs, in twips.

#include "parameters/ParamForm.h"

#include "parameters/syottokentat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QComboBox>

#include <functional>

namespace zelvo {

namespace {

using ui::ControlKind;

// The vertical pitch of one line. Ordinary controls are 30 lower than this, 300, which leaves the
// gap between lines.
constexpr int Rivi = 330;
constexpr int Sarake = 7300;      // the width of one column of a tab
// The lower limit for a column: a control that would pass it starts the next column, unless the
// column is still empty.
constexpr int SivunKorkeus = 7000;
constexpr int OtsikonLeveys = 2900;
constexpr int KentänLeveys = 2300;

// The order gives the page numbers used in rakennaSivu and välilehtiValittu, and the loop in build
// counts on nine titles. Moving a title means changing all of these together.
const char* const Välilehdet[] = {"Parametrit", "Yrityksen tiedot", "Määritykset", "Kirjanpito", "Kirjaukset",
                                  "Tulostukset", "Kielet", "Tasekirja", "Kausiveroilmoitus"};

// The position in the table is the control's index. The nullptr entries at 7 and 9 keep the later
// captions at their numbers; no page creates check boxes for them.
const char* const ParamCheckOtsikot[] = {
    "Päivitetään tilinro, kustannuspaikka ym. kaikkiin ruutuihin",
    "Tulostusrajauksissa ehdotetaan min- ja max-arvot",
    "Pääruudussa näytetään vihjeteksti",
    "Näytetään käsiteltävän kentän ohjerivi ruudun alareunassa",
    "Näytetään käsiteltävän kentän ohje automaattisesti",
    "Ylläpitoruuduissa päivitetään vain kenttiin, joista ko. selaus valittu",
    "Tekstimuotoilut käytössä (kentissä, jotka tukevat ko. toimintoa)",
    nullptr,
    "Poista näppäinstatuksen automaattinen muutos (jos näppäimistö lukkiutuu)",
    nullptr,
    "Kunkin ruudun (formin/ikkunan) otsikkoriville yrityksen nimi",
};

// The position is the control's index, from 0 to 29, and valintaSääntö relies on these numbers.
// Some captions are written as two adjacent strings without a comma; a comma added or lost there
// would shift all the captions after it.
const char* const ValintaCheckOtsikot[] = {
    "Mk käytössä",
    "Euro käytössä",
    "Kustannuspaikat käytössä",
    "Laskentakohteet käytössä",
    "Tositelajit käytössä",
    "Projektit käytössä",
    "Lasku/saldoreskontra käytössä",
    "Vientien täsmäytysmerkintä käytössä",
    "Vientien 'tarkastettava' -merkintä käytössä",
    "Tilille voidaan antaa useita eri alv-prosentteja",
    "Määräkäsittely käytössä",
    "Kirjausruutu näyttää tilin alv-prosentin",
    "Tilin varoitustekstit käytössä",
    "Laskennalliset tilit käytössä",
    "Tulostuslistoihin myös yrityksen nimi",
    "Alv-nettomyyntien kirjauksessa syötetään netto-osa",
    "Alv-netto-ostojen kirjauksessa syötetään netto-osa",
    "Kirjausruudun alv-automaattikirjaus EI käytössä",
    "Tulostuslistoihin kuluva pvm",
    "Tulostuslistoihin myös kelloaika",
    "Tilien ylläpito näyttää tilin saldon",
    "Tilien ylläpidossa voidaan muuttaa tilin saldo",
    "Voidaan kirjata etukäteen seuraavan vuoden tositteita",
    "Taseen vastaavaa ja vastattavaa aina eri sivuille",
    "Tilien nimet myös ulkomaan kielisenä (toinen kieli)",
    "Tulostusrajauksissa käsitellään rajaukset numeroarvoina kun mistä- ja mihin-arvot ovat numeroita "
    "(tositelajit, kust.paikat, lask.kohteet, projektit)",
    "Tulostetaan tase- ja tuloslaskelmaerittely",
    "Kausiveroilmoituksen tulostus käytössä (valinta päävalikosta: Tulostukset => Muut tulostukset => "
    "Kausiveroilmoitus)",
    "Tulosta pankkisiirto",
    "POISTA alv-laskelman tulostus käytöstä (valinta päävalikosta: Tulostukset => Muut tulostukset => Alv-laskelma)",
};

// The scroll bars that step a field: date bars by field, number bars by field.
const std::pair<int, int> PvmPalkit[] = {{0, 7}, {1, 8}, {2, 42}, {3, 43}, {4, 31}, {5, 32}};
// The first number is the bar's index and the second the field it steps. The same pairs are
// written out in vieritys and must be changed there too.
const std::pair<int, int> LukuPalkit[] = {{0, 13}, {3, 12}, {4, 11}};

// Places the controls of one tab top-down in columns.
using Lisääjä = std::function<ui::Control&(ControlKind, const QString&, int, ui::Control*)>;

// Keeps a running position on one page: x_ is the left edge of the current column and y_ the next
// free height. Controls are made through the callback, as creating them belongs to the form. One
// object serves one page, so each page starts again from the top left corner.
class Sijoittaja {
public:
    Sijoittaja(Lisääjä lisääjä, ui::Control& sivu) : lisääjä_(std::move(lisääjä)), sivu_(sivu) {}

    void seuraavaSarake()
    {
        x_ += Sarake;
        y_ = 120;
    }
    // Reserves a strip and returns its top. With y_ at 6900 a request for 330 would end at 7230,
    // past 7000, so the next column begins, 120 is returned and y_ becomes 450. The test y_ > 120
    // lets a block taller than a column stay at its top instead of leaving an empty column behind.
    int varaa(int korkeus)
    {
        if (y_ + korkeus > SivunKorkeus && y_ > 120)
            seuraavaSarake();
        const int y = y_;
        y_ += korkeus;
        return y;
    }
    // Creates a control and reserves its height plus a gap of 30; the default height of 300 thus
    // takes one full line of 330. An empty caption is not set at all.
    ui::Control& lisää(ControlKind laji, const QString& nimi, int indeksi, const QString& otsikko, int leveys, int korkeus = Rivi - 30)
    {
        ui::Control& k = lisääjä_(laji, nimi, indeksi, &sivu_);
        if (!otsikko.isEmpty())
            k.setCaption(otsikko);
        k.Move(x_, varaa(korkeus + 30), leveys, korkeus);
        return k;
    }
    void valinta(const QString& nimi, int indeksi, const char* otsikko)
    {
        const QString teksti = QString::fromUtf8(otsikko);
        ui::Control& k = lisää(ControlKind::CheckBox, nimi, indeksi, teksti, Sarake - 200);
        // The longest captions do not fit a column: the whole text shows as the tip.
        k.widget()->setToolTip(teksti);
    }
    // Lays out an input field with its caption, and where needed its account name, its S label and
    // its stepping bar. All of these carry the field's own index, except the bar, which has its
    // own numbering.
    void kenttä(int indeksi)
    {
        const Syöttökenttäkuvaus& kuvaus = KentänKuvaus(indeksi);
        const int korkeus = kuvaus.monirivinen ? 3 * Rivi - 30 : Rivi - 30;
        // A caption of more than 34 characters, or one of a multi-line field, does not fit beside
        // the field and gets a line of its own above it.
        const bool pitkäOtsikko = kuvaus.otsikko.size() > 34 || kuvaus.monirivinen;
        // The strip is reserved before the x positions are worked out, since varaa may move on to
        // the next column. An ordinary field takes 330; a multi-line one is 960 high and takes 960
        // + 30 + 330 = 1320 with its caption line.
        const int y = varaa(korkeus + 30 + (pitkäOtsikko ? Rivi : 0));
        // The captions of fields 54 to 63 go by another control name, because the same page
        // already uses Label with index 55 for the help text on sum rules. With a common name the
        // two would collide.
        const bool summakenttä = indeksi >= 54 && indeksi <= 63;
        ui::Control& otsikko =
            lisääjä_(ControlKind::Label, summakenttä ? QStringLiteral("Summakenttäotsikko") : QStringLiteral("Label"), indeksi, &sivu_);
        otsikko.setCaption(kuvaus.otsikko);
        const int kenttäX = pitkäOtsikko ? x_ : x_ + OtsikonLeveys;
        const int kenttäY = pitkäOtsikko ? y + Rivi : y;
        otsikko.Move(x_, y + 30, pitkäOtsikko ? Sarake - 200 : OtsikonLeveys - 60, Rivi - 30);
        const int leveys = kuvaus.monirivinen ? Sarake - 200 : (pitkäOtsikko ? Sarake - 200 : KentänLeveys);
        ui::Control& k = lisääjä_(kuvaus.monirivinen ? ControlKind::MultiLineTextBox : ControlKind::TextBox,
                                       QStringLiteral("Syöttökenttä"), indeksi, &sivu_);
        // An account field is narrowed to 1200, so that the S label fits at 1250 and the account's
        // name at 1500. With the caption beside the field the name ends at 2900 + 1500 + 2700 =
        // 7100, inside the column of 7300.
        k.Move(kenttäX, kenttäY, OnTilikenttä(indeksi) ? 1200 : leveys, korkeus);
        if (OnTilikenttä(indeksi)) {
            ui::Control& nimi = lisääjä_(ControlKind::Label, QStringLiteral("ViimeinenTiliLabel"), indeksi, &sivu_);
            nimi.Move(kenttäX + 1500, kenttäY + 30, Sarake - OtsikonLeveys - 1700, Rivi - 30);
        }
        // The S label opens the same choice as a double click on the field: onClick passes its
        // index to kenttäKaksoisnapsautus, so it must equal the field's index. Field 35 is a file
        // name without such a choice.
        if (OnTilikenttä(indeksi) || indeksi == 26 || indeksi == 36 || (kuvaus.tiedostonimi && indeksi != 35)) {
            ui::Control& s = lisääjä_(ControlKind::Label, QStringLiteral("Selauslabel"), indeksi, &sivu_);
            s.setCaption(QStringLiteral("S"));
            s.Move(kenttäX + (OnTilikenttä(indeksi) ? 1250 : leveys + 40), kenttäY + 30, 200, Rivi - 30);
        }
        // A bar is added when the field appears in one of the two tables, just to the right of the
        // field.
        for (const auto& [palkki, kohde] : PvmPalkit)
            if (kohde == indeksi)
                palkkiLisää(QStringLiteral("PvmScroll"), palkki, kenttäX + leveys + 40, kenttäY);
        for (const auto& [palkki, kohde] : LukuPalkit)
            if (kohde == indeksi)
                palkkiLisää(QStringLiteral("ScrollausBar"), palkki, kenttäX + leveys + 40, kenttäY);
    }
    void vaihtoehdot(const QString& kehys, const QString& otsikko, const QString& nimi, const QStringList& vaihtoehdot)
    {
        // The height leaves one line for the frame's title: three options give 4 * 330 = 1320, and
        // the last option ends at 250 + 660 + 300 = 1210.
        ui::Control& k = lisää(ControlKind::Frame, kehys, ui::NoIndex, otsikko, Sarake - 200, (int(vaihtoehdot.size()) + 1) * Rivi);
        for (int i = 0; i < vaihtoehdot.size(); ++i) {
            // The options are children of the frame, so their places are counted from its corner.
            // The index follows the order of the list, so reordering the texts changes what a
            // number means to the rest of the form.
            ui::Control& o = lisääjä_(ControlKind::OptionButton, nimi, i, &k);
            o.setCaption(vaihtoehdot[i]);
            o.Move(120, 250 + i * Rivi, Sarake - 500, Rivi - 30);
        }
    }

private:
    void palkkiLisää(const QString& nimi, int indeksi, int x, int y)
    {
        ui::Control& palkki = lisääjä_(ControlKind::VScrollBar, nimi, indeksi, &sivu_);
        palkki.setRange(0, 20);
        // The middle of the range leaves room to step both ways, and vieritys takes this value as
        // rest. Changing it here alone would make a bar at rest look like a step.
        palkki.setValue(10);
        palkki.Move(x, y, 240, Rivi - 30);
    }

    Lisääjä lisääjä_;
    ui::Control& sivu_;
    int x_ = 120;
    int y_ = 120;
};

}  // namespace

// Creates the controls once, before onLoad and the filling use them by name and index. The tab
// pages come first, then the controls below them that show on all tabs.
void ParamForm::build()
{
    setWidth(15200);
    setHeight(8900);
    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    sstab.Move(120, 120, 14900, 7500);
    for (int i = 0; i < 9; ++i) {
        ui::Control& sivu = addControl(ControlKind::PictureBox, QStringLiteral("SSTab1Sivu"), i, &sstab);
        // The page is a control of its own that the tab widget takes over with its title; its
        // contents are then added to it as children.
        välilehdet->adoptPage(sivu.widget(), QString::fromUtf8(Välilehdet[i]));
        rakennaSivu(i, sivu);
    }
    // Connected after the pages are in place, so that the change of current tab while they are
    // added does not reach välilehtiValittu.
    QObject::connect(välilehdet, &QTabWidget::currentChanged, window(), [this](int sivu) { välilehtiValittu(sivu); });

    const auto nappi = [this](const QString& nimi, const QString& teksti, int vasen) {
        ui::Control& b = addControl(ControlKind::CommandButton, nimi);
        b.setCaption(teksti);
        b.Move(vasen, 7750, 1300, 380);
    };
    nappi(QStringLiteral("Ok"), QStringLiteral("&Ok"), 120);
    nappi(QStringLiteral("Peruuta"), QStringLiteral("&Peruuta"), 1550);
    // Nothing has been edited yet. The button must have been created by nappi before it can be
    // found here.
    c(QStringLiteral("Ok")).setEnabled(false);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(3000, 7800, 12000, Rivi - 30);
    // Invisible to the user but needed as a control: onLoad registers it as the receiver of picked
    // account numbers.
    addControl(ControlKind::TextBox, QStringLiteral("AutoTilinro")).setVisible(false);
}

void ParamForm::rakennaSivu(int sivu, ui::Control& säiliö)
{
    // The callback holds the form and is used during this call alone; the placer lives no longer
    // than the method.
    Sijoittaja s([this](ControlKind laji, const QString& nimi, int indeksi, ui::Control* säilö) -> ui::Control& {
        return addControl(laji, nimi, indeksi, säilö);
    },
                 säiliö);
    const QString V = QStringLiteral("ValintaCheck");
    const QString P = QStringLiteral("ParamCheck");
    // The caption table is chosen by the control name, so this helper suits the two check box
    // arrays and no other name. The order of the numbers is the order on the page.
    const auto valinnat = [&](const QString& nimi, std::initializer_list<int> indeksit) {
        for (int i : indeksit)
            s.valinta(nimi, i, nimi == P ? ParamCheckOtsikot[i] : ValintaCheckOtsikot[i]);
    };
    const auto kentät = [&](std::initializer_list<int> indeksit) {
        for (int i : indeksit)
            s.kenttä(i);
    };
    switch (sivu) {
    case 0:
        // Box 5 follows 0 directly because 0 enables and disables it.
        valinnat(P, {0, 5, 1, 2, 3, 4, 6, 8, 10});
        s.vaihtoehdot(QStringLiteral("ParResize"), QStringLiteral("Formin koon muutos muuttaa"),
                      QStringLiteral("ParResizeMuutaFontSizeNappi"),
                      {QStringLiteral("Ei mitään"), QStringLiteral("Kentät"), QStringLiteral("Kaikki")});
        break;
    case 1:
        kentät({0, 1, 2, 34, 3, 4, 5, 6, 7, 8, 9, 30, 10});
        s.lisää(ControlKind::CommandButton, QStringLiteral("SalasananSyöttö"), ui::NoIndex, QStringLiteral("Salasanan talletus"),
                2200, 380);
        break;
    case 2: {
        s.lisää(ControlKind::Label, QStringLiteral("AlvMäärityksetLabel"), ui::NoIndex, QStringLiteral("Alv-määritykset:"), 2000);
        auto* ruudukko = new grid::DataGrid;
        ui::Control& k = addWidgetControl(ruudukko, QStringLiteral("AlvMääritysGrid"), ui::NoIndex, &säiliö);
        // The grid is not created through lisää, so its strip is reserved by hand: 2400 for a grid
        // of 2300, leaving a gap of 100. The fixed left edge of 120 holds because the grid belongs
        // to the first column.
        k.Move(120, s.varaa(2400), Sarake - 200, 2300);
        kentät({21, 22, 53, 25, 37, 40, 41});
        s.seuraavaSarake();
        // Box 9 locks 11, and 20 governs 21, so each pair stands close together.
        valinnat(V, {9, 11, 12, 15, 16, 17, 20, 21});
        break;
    }
    case 3:
        valinnat(V, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13});
        kentät({13});
        s.seuraavaSarake();
        // Index 0 is mk and 1 is euro, the numbers by which valintaSääntö moves the default when a
        // currency is taken out of use.
        s.vaihtoehdot(QStringLiteral("OletusvaluuttaKehys"), QStringLiteral("Oletusvaluutta/yrityksen sisäinen valuutta"),
                      QStringLiteral("Oletusvaluutta"), {QStringLiteral("Mk"), QStringLiteral("Euro")});
        s.vaihtoehdot(QStringLiteral("TilinronPituusKehys"), QStringLiteral("Tilinumerokentän pituus"),
                      QStringLiteral("TilinronPituusNappi"),
                      {QStringLiteral("4 nroa"), QStringLiteral("5 nroa"), QStringLiteral("6 nroa")});
        // The frame is shown for information: onLoad disables it.
        s.vaihtoehdot(QStringLiteral("TilikartanTyyppiKehys"), QStringLiteral("Tilikartan tyyppi"),
                      QStringLiteral("TilikartanTyyppiOption"),
                      {QStringLiteral("Muu tililuettelo"), QStringLiteral("Perustililuettelo")});
        kentät({24, 42, 43});
        break;
    case 4:
        kentät({11, 12, 26, 36, 27});
        // Box 22 stands right above fields 31 and 32, which it enables and fills with dates.
        valinnat(V, {22});
        kentät({31, 32});
        break;
    case 5:
        kentät({14, 15, 16, 17, 18, 19, 20, 28});
        s.seuraavaSarake();
        kentät({23, 35});
        valinnat(V, {14, 18, 19, 23, 25});
        s.vaihtoehdot(QStringLiteral("OmapääomaKehys"), QStringLiteral("Verolomakkeen 61 A Oma pääoma -kohdasta täytetään:"),
                      QStringLiteral("VerolomakeOmapääomatyyppi"),
                      {QStringLiteral("Oy"), QStringLiteral("Yhtymät ja liikkeen- ja amm.harjoittajat")});
        break;
    case 6:
        valinnat(V, {24});
        kentät({29, 33});
        break;
    case 7:
        // These are files of the statements book. That this is page 7 is known to välilehtiValittu
        // too, which checks field 38 when the page is opened.
        kentät({38, 39, 44, 45});
        for (int i = 0; i < 3; ++i) {
            const char* const otsikot[] = {"Tuloslaskelman määritys:", "Taseen vastaavaa -määritys:", "Taseen vastattavaa -määritys:"};
            s.lisää(ControlKind::Label, QStringLiteral("ValintalistaLabel"), i, QString::fromUtf8(otsikot[i]), 3000);
            // The combos are empty here; määritystiedostotTäytä fills all three with the same
            // list.
            ui::Control& combo = s.lisää(ControlKind::ComboBox, QStringLiteral("ValintalistaCombo"), i, QString(), 3500);
            // Free text is refused, so a value has to come from the list.
            combo.widgetAs<QComboBox>()->setEditable(false);
        }
        valinnat(V, {26});
        s.seuraavaSarake();
        kentät({46, 47, 48, 49, 50, 51, 52});
        break;
    case 8:
        s.lisää(ControlKind::Label, QStringLiteral("TyönantajasuorituksetLabel"), ui::NoIndex,
                QStringLiteral("Työnantajasuoritusten tiedot:"), 3000);
        kentät({54, 55, 56, 57, 58, 59, 60, 61, 62, 63});
        s.seuraavaSarake();
        kentät({64, 65});
        valinnat(V, {28});
        kentät({66, 67, 68, 69});
        valinnat(V, {27, 29});
        // Only the space is made here, four lines or 1320 high; FormAloitus puts in the help text
        // on sum rules. The index 55 must stay the same in both places.
        s.lisää(ControlKind::Label, QStringLiteral("Label"), 55, QString(), Sarake - 200, 4 * Rivi);
        break;
    }
}

}  // namespace zelvo
