/*
 * Opens the print form designer on definitions written to a temporary folder and drives it as a
 * user would: selecting fields, typing places, dragging with the mouse, zooming and opening the
 * popup menu. Results are checked in three places that have to agree: the editor boxes, the
 * objects on the sheet in units of 1/56.7 mm, and the global LomakeKentät in whole millimetres.
 * The last tests build small metafiles byte by byte, to see that pictures are drawn, refused when
 * their sizes are wrong, and stopped when drawing takes too long.
 */
#include "ScriptedUiServices.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "designer/TulostusForm.h"
#include "designer/kuvatiedosto.h"
#include "designer/lomakemaaritys.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/TabControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// A print form: two overlapping row fields (the first is field 0), the row area, a data field,
// a constant text with its own options, a picture, a line and a background picture.
const char* const Lomake =
    "LOMAKETYYPPI=Lasku\r\n"
    "Parametrit={Parametrit=[TulValuutalla=\" 1\"][AlvErittelyrivi=\" 2\"][AlvTekstimääritys=\"Alv\"]}\r\n"
    "4,-1,20,5,30,Rivit.Nimike,Otsikko=Nimike;SarakeYhteensä=1\r\n"
    "4,-1,30,5,30,Rivit.Määrä\r\n"
    "6,100,10,30,150,\r\n"
    "1,10,20,5,40,Asiakas.Nimi,Muoto=@;Fonttikoko=12\r\n"
    "5,40,20,6,60,Kiitos,Leveä=1;MerkinVäri=255;TaustanVäri=&HFF00\r\n"
    "2,50,120,20,30,Kuva=logo.bmp\r\n"
    "7,150,10,150,200,Viiva\r\n"
    "3,0,0,0,0,Taustakuva=tausta.bmp\r\n";

// The field numbers used throughout are positions in the definition above: 0 and 1 are row fields,
// 2 the row area, 3 the data field, 4 the constant text, 5 the picture, 6 the line and 7 the
// background.
class DesignerWindowTest : public ::testing::Test {
protected:
    // The pictures are saved before any definition is opened, because opening loads them by the
    // bare names found in the field lines. That is also why the temporary folder is made the
    // current directory.
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        Käynnistyshakemisto = kansio.path();
        QImage kuva(20, 10, QImage::Format_RGB32);
        kuva.fill(Qt::red);
        kuva.save(kansio.filePath(QStringLiteral("logo.bmp")));
        kuva.save(kansio.filePath(QStringLiteral("tausta.bmp")));
        kirjoita(QStringLiteral("LASKU1.LOM"), QString::fromUtf8(Lomake));
        FileValitse = [this](const QString& kuvio, const QString& otsikko, const QString& esivalinta, const QString&) {
            kysytyt.append({kuvio, otsikko, esivalinta});
            return valittava;
        };
    }
    // The form goes first, while its folder is still current. The directory is restored before
    // QTemporaryDir is destroyed, so that the process does not stay in a folder about to be
    // removed.
    void TearDown() override
    {
        if (lomake) {
            lomake->Unload();
            ui::forms().release(*lomake);
        }
        FileValitse = nullptr;
        QDir::setCurrent(edellinen);
    }

    void kirjoita(const QString& nimi, const QString& teksti)
    {
        QFile tiedosto(kansio.filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(teksti.toLatin1());
    }
    // Creates a new form on every call, and the fixture remembers just the latest. A test that
    // opens several has to unload and release the earlier one itself, or call TulostusFormMääritys
    // again on the same form.
    TulostusForm& avaa(const QString& nimi)
    {
        valittava = nimi;
        lomake = &ui::forms().create<TulostusForm>();
        lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QStringLiteral("Mitä lomaketta käsitellään?"),
                                     QStringLiteral("VANHA.LOM"));
        return *lomake;
    }
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *lomake->control(nimi, indeksi); }
    Lomakearkki& arkki() { return lomake->arkki(); }
    // Goes from the field number to the object drawn for it. The background picture has no object
    // of its own, KenttäKohdeHae gives ArkkiKohde for it, so this is not to be called for field 7.
    ArkinKohde& kohde(int kenttä) { return arkki().kohteet[lomake->KenttäKohdeHae(kenttä)]; }
    void valitse(int kenttä)
    {
        c(QStringLiteral("KenttaCombo")).setListIndex(kenttä);
    }

    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString edellinen;
    QString valittava;
    QList<QStringList> kysytyt;
    TulostusForm* lomake = nullptr;
};

TEST_F(DesignerWindowTest, DefinitionOpensWithEveryFieldAtItsMillimetrePlace)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    ASSERT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Tulostuslomakkeen määritys"));
    // Opening shows no box: the spin bars put to rest at loading are no steps of the boxes.
    EXPECT_EQ(ui.lastText(), QString());
    EXPECT_EQ(kysytyt, (QList<QStringList>{{QStringLiteral("*.LOM"), QStringLiteral("Mitä lomaketta käsitellään?"),
                                            QStringLiteral("VANHA.LOM")}}));
    EXPECT_EQ(LomakeTiedosto, QStringLiteral("LASKU1.LOM"));
    EXPECT_EQ(c(QStringLiteral("LomakkeenNimi")).Text(), QStringLiteral("LASKU1.LOM"));

    // Field line "1,10,20,5,40" has the top before the left and the height before the width, while
    // QRectF wants left, top, width, height. The data field thus stands at 1134, 567 and measures
    // 2268 by 283.5 units.
    EXPECT_EQ(kohde(3).paikka, QRectF(20 * 56.7, 10 * 56.7, 40 * 56.7, 5 * 56.7));
    EXPECT_EQ(kohde(4).paikka, QRectF(20 * 56.7, 40 * 56.7, 60 * 56.7, 6 * 56.7));
    EXPECT_EQ(kohde(5).paikka, QRectF(120 * 56.7, 50 * 56.7, 30 * 56.7, 20 * 56.7));
    EXPECT_FALSE(kohde(5).kuva.isNull());
    EXPECT_FALSE(arkki().taustakuva.isNull());
    EXPECT_EQ(f.KenttäKohdeHae(7), TulostusForm::ArkkiKohde);
    ASSERT_EQ(arkki().viivat.size(), 1);
    // For a line the last two numbers are its end point and not a size: "150,10,150,200" runs from
    // 10, 150 to 200, 150 in millimetres.
    EXPECT_EQ(arkki().viivat[0].viiva(), QLineF(10 * 56.7, 150 * 56.7, 200 * 56.7, 150 * 56.7));
    // Colour numbers have red in the lowest byte, so 255 is red and &HFF00 is green.
    EXPECT_EQ(kohde(4).merkinVäri, QColor(Qt::red));
    EXPECT_EQ(kohde(4).taustanVäri, QColor(Qt::green));
    EXPECT_TRUE(kohde(4).fontti.bold());
    // The row fields stand on the row area, which is loaded after them here.
    EXPECT_EQ(arkki().rivialue, f.KenttäKohdeHae(2));
    // A row field keeps the -1 of its file line as its top, although its object is drawn on the
    // row area.
    EXPECT_EQ(LomakeKentät[0].ykoord, -1);

    ui::Control& lista = c(QStringLiteral("KenttaCombo"));
    ASSERT_EQ(lista.ListCount(), 8);
    // The number is padded to three places, followed by a space and the field's text.
    EXPECT_EQ(lista.List(3), QStringLiteral("  3 Asiakas.Nimi"));
    EXPECT_EQ(lista.ListIndex(), 0);
    EXPECT_EQ(c(QStringLiteral("LomakeZoomCombo")).ListCount(), 15);
    EXPECT_EQ(c(QStringLiteral("LomakeZoomCombo")).List(14), QStringLiteral("800 %"));
    EXPECT_EQ(f.ZoomProsentti(), 100);
    EXPECT_EQ(c(QStringLiteral("RuudunScaleTop")).Text(), QStringLiteral("0"));

    // The invoice settings from the parameter text.
    EXPECT_TRUE(f.LaskuLomake());
    // The stored " 1" and " 2" choose the option buttons with index 1 and 2, and the latter choice
    // comes with the VAT text box enabled.
    EXPECT_NE(c(QStringLiteral("TulValuutalla"), 1).Value(), 0);
    EXPECT_NE(c(QStringLiteral("TulAlvErittely"), 2).Value(), 0);
    EXPECT_TRUE(c(QStringLiteral("AlvTekstimääritys")).Enabled());
    EXPECT_EQ(c(QStringLiteral("AlvTekstimääritys")).Text(), QStringLiteral("Alv"));

    // Selecting a line keeps its end point.
    valitse(6);
    EXPECT_EQ(std::tuple(LomakeKentät[6].korkeus, LomakeKentät[6].leveys), std::tuple(150, 200));
    EXPECT_EQ(c(QStringLiteral("Leveys")).Text(), QStringLiteral("200"));
    // Its height and width boxes show and set that end point.
    for (const auto& [ruutu, arvo] : {std::pair{"Leveys", "180"}, std::pair{"Korkeus", "160"}}) {
        c(QString::fromLatin1(ruutu)).setText(QString::fromLatin1(arvo));
        f.onLostFocus(c(QString::fromLatin1(ruutu)));
        EXPECT_EQ(c(QString::fromLatin1(ruutu)).Text(), QString::fromLatin1(arvo));
    }
    EXPECT_EQ(std::tuple(LomakeKentät[6].ykoord, LomakeKentät[6].xkoord, LomakeKentät[6].korkeus, LomakeKentät[6].leveys),
              std::tuple(150, 10, 160, 180));
    // Two separate edits are combined here: the start has stayed at 10, 150, and the end has moved
    // from 200, 150 to 180, 160.
    EXPECT_EQ(arkki().viivat[0].viiva(), QLineF(10 * 56.7, 150 * 56.7, 180 * 56.7, 160 * 56.7));
}

TEST_F(DesignerWindowTest, InvoiceFrameByTheFileNameAndTheTypePresetByItsEnding)
{
    struct Tapaus {
        const char* nimi;
        bool lasku;
        int16_t tyyppi;
    };
    // No type line: the name's ending "LOM" presets the invoicing type, "TAR" the label type, and
    // any other ending keeps the type there was.
    for (const Tapaus& t : {Tapaus{"hyvlasku2.lom", true, 0}, {"LASKUTUS.LOM", true, 0}, {"KATLASKU.LOM", true, 0},
                            {"TILAUS.LOM", false, 0}, {"MUISTUTUS.LOM", false, 0}, {"OSOITE.TAR", false, 1},
                            {"OSOITE.TR", false, 4}}) {
        kirjoita(QString::fromUtf8(t.nimi), QStringLiteral("5,10,10,5,20,Teksti\r\n"));
        // Starts from a type that neither ending presets. OSOITE.TR still has 4 afterwards, which
        // shows that an ending without a preset leaves the type alone.
        LomakeTyyppiKoodi = 4;
        TulostusForm& f = avaa(QString::fromUtf8(t.nimi));
        EXPECT_EQ(f.LaskuLomake(), t.lasku) << t.nimi;
        EXPECT_EQ(LomakeTyyppiKoodi, t.tyyppi) << t.nimi;
        // Each round makes its own form through avaa, so this one is released first. The pointer
        // is cleared to keep TearDown from releasing it a second time.
        lomake->Unload();
        ui::forms().release(*lomake);
        lomake = nullptr;
    }
}

TEST_F(DesignerWindowTest, NothingChosenOrUnreadableShowsNoWindow)
{
    // Starts from the cancelled state, to see that an empty choice of file resets it to 0 and does
    // not leave the caller with an old cancellation.
    KysymysPeruttu = -1;
    TulostusForm& f = avaa(QString());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(KysymysPeruttu, 0);

    kirjoita(QStringLiteral("VÄÄRÄ.LOM"), QStringLiteral("LOMAKETYYPPI=Outo\r\n"));
    // The chooser still answers with an empty name here, so the same form is asked a second time
    // and must again open nothing. The third call gets a file whose type is unknown.
    lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
    valittava = QStringLiteral("VÄÄRÄ.LOM");
    lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen lomaketyyppimääritys:Outo"));
}

TEST_F(DesignerWindowTest, OverlappingRowFieldsAreArrangedWithOneMessage)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    ui.shown.clear();
    // Returns -1 when something was moved and 0 when the fields were already clear, which is how
    // Ok knows whether to go on and save.
    EXPECT_EQ(f.AlueenKentätJärjestä(), -1);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Rivialueen kenttiä oli päällekkäin, päällekkäisiä siirrettiin"));
    // Field 0 takes part: the second row field moves one millimetre right of it.
    EXPECT_EQ(kohde(0).paikka.left(), std::nearbyint(20 * 56.7));
    // The first field begins at 1134 and is 1701 wide. One millimetre further is 1134 + 1701 +
    // 56.7 = 2891.7, rounded to 2892, and that is 51 mm in the definition.
    EXPECT_EQ(kohde(1).paikka.left(), std::nearbyint(std::nearbyint(20 * 56.7) + std::nearbyint(30 * 56.7) + 56.7));
    EXPECT_EQ(LomakeKentät[1].xkoord, 51);
    // A second run finds nothing to move and adds no message, so the arrangement settles in one
    // pass.
    EXPECT_EQ(f.AlueenKentätJärjestä(), 0);
    EXPECT_EQ(ui.shown.size(), 1);
}

TEST_F(DesignerWindowTest, SelectionSetsTheEditorsAndHandlesByKind)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    struct Tapaus {
        int kenttä;
        const char* nimi;
        const char* y;
        bool yMuokattava;
        bool muoto;
        bool otsikko;
        bool välilehdet;
        bool kahvat;  // the handles move to frame the field
    };
    // Field 0 shows 102 as its top even though its stored value is -1: the box gives the place on
    // the sheet, and it is locked because the row area decides it. The heading box is open for the
    // row field alone. The line, field 6, is left out of the table.
    const Tapaus tapaukset[] = {
        {0, "Rivikenttä:", "102", false, true, true, true, true},
        {2, "Rivialue:", "100", false, false, false, false, true},  // the tabs are off
        {3, "Kenttä:", "10", true, true, false, true, true},
        {4, "Vakioteksti:", "40", true, true, false, true, true},
        {5, "Kuva:", "50", true, false, false, true, true},
        {7, "Taustakuva:", "", false, false, false, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        valitse(t.kenttä);
        const std::string kohta = t.nimi;
        EXPECT_EQ(c(QStringLiteral("Kentännro")).Text(), QString::number(t.kenttä)) << kohta;
        EXPECT_EQ(c(QStringLiteral("KentänArvoTeksti")).Caption(), QString::fromUtf8(t.nimi)) << kohta;
        EXPECT_EQ(c(QStringLiteral("Ykoord")).Text(), QString::fromUtf8(t.y)) << kohta;
        EXPECT_EQ(c(QStringLiteral("Ykoord")).Enabled(), t.yMuokattava) << kohta;
        EXPECT_EQ(c(QStringLiteral("Tulostusmuoto")).Enabled(), t.muoto) << kohta;
        EXPECT_EQ(c(QStringLiteral("KentänOtsikko")).Enabled(), t.otsikko) << kohta;
        EXPECT_EQ(f.SSTab1().isEnabled(), t.välilehdet) << kohta;
        // Compares the object that has the handles with the field's own. For the background the
        // two differ, because the handles do not move to the sheet itself.
        EXPECT_EQ(arkki().kahvaKohde == lomake->KenttäKohdeHae(t.kenttä), t.kahvat) << kohta;
        // Of the kinds listed, the row area is the one that cannot be deleted, as the row fields
        // stand on it.
        EXPECT_EQ(c(QStringLiteral("KentanPoisto")).Enabled(), t.kenttä != 2) << kohta;
    }
    // The row area of an invoice form shows the invoice settings in place of the tabs.
    valitse(2);
    EXPECT_TRUE(c(QStringLiteral("LomakkeenMäärityksiä")).Visible());
    EXPECT_FALSE(c(QStringLiteral("SSTab1")).Visible());
    valitse(3);
    EXPECT_FALSE(c(QStringLiteral("LomakkeenMäärityksiä")).Visible());
    EXPECT_TRUE(c(QStringLiteral("SSTab1")).Visible());
    EXPECT_EQ(c(QStringLiteral("Tulostusmuoto")).Text(), QStringLiteral("@"));
    EXPECT_EQ(c(QStringLiteral("FontinKoko")).Text(), QStringLiteral("12"));
    // Handle 3 is the one at the bottom right corner.
    EXPECT_EQ(arkki().kahvat().value(3), kohde(3).paikka.bottomRight());

    valitse(0);
    EXPECT_EQ(c(QStringLiteral("KentänOtsikko")).Text(), QStringLiteral("Nimike"));
    EXPECT_NE(c(QStringLiteral("SarakeYhteensä"), 0).Value(), 0);
    // Selecting the row field showed 102 in the box, but the stored -1 must not be replaced by it,
    // or the saved line would change.
    EXPECT_EQ(LomakeKentät[0].ykoord, -1);
    valitse(5);
    // A picture has no font, so that tab is taken away and the coordinate tab comes to the front.
    EXPECT_FALSE(f.SSTab1().isTabVisible(VälilehtiFontti));
    EXPECT_EQ(f.SSTab1().Tab(), VälilehtiKoord);
    // The background picture's place goes back as zero.
    LomakeKentät[7].xkoord = 5;
    valitse(7);
    EXPECT_EQ(LomakeKentät[7].xkoord, 0);
    EXPECT_EQ(c(QStringLiteral("Xkoord")).Text(), QString());
    EXPECT_FALSE(c(QStringLiteral("Xkoord")).Enabled());
}

// A picture name typed into the value box loads that picture; a name that does not load is told
// and the field keeps the picture it had, so that the definition does not lose it.
TEST_F(DesignerWindowTest, PictureValueLoadsTheFileOrKeepsThePictureItHad)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    ASSERT_TRUE(f.isLoaded());
    QImage toinen(8, 4, QImage::Format_RGB32);
    toinen.fill(Qt::blue);
    ASSERT_TRUE(toinen.save(kansio.filePath(QStringLiteral("toinen.bmp"))));
    ui::Control& arvo = c(QStringLiteral("KentänArvo"));
    // The picture field keeps its image in its object and the background in the sheet, so both are
    // tried with the same steps. The new image is 8 by 4, which tells it from the 20 by 10 one
    // loaded at opening.
    for (const int kenttä : {5, 7}) {
        valitse(kenttä);
        arvo.setText(QStringLiteral("toinen.bmp"));
        f.onLostFocus(arvo);
        EXPECT_EQ(LomakeKentät[kenttä].teksti, QStringLiteral("toinen.bmp")) << kenttä;
        const QImage näytetty = kenttä == 5 ? kohde(5).kuva : arkki().taustakuva;
        EXPECT_EQ(näytetty.size(), QSize(8, 4)) << kenttä;

        // Removes earlier notices, so that exactly one can be demanded for the failed load.
        ui.shown.clear();
        arvo.setText(QStringLiteral("puuttuva.bmp"));
        f.onLostFocus(arvo);
        ASSERT_EQ(ui.shown.size(), 1) << kenttä;
        EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Virhe kuvan luvussa: "))) << kenttä;
        // The field's text, the box, the image and the list are checked one by one: if the text
        // alone had changed, a later save would write the name of a picture that did not load.
        EXPECT_EQ(LomakeKentät[kenttä].teksti, QStringLiteral("toinen.bmp")) << kenttä;
        EXPECT_EQ(arvo.Text(), QStringLiteral("toinen.bmp")) << kenttä;
        EXPECT_EQ((kenttä == 5 ? kohde(5).kuva : arkki().taustakuva).size(), QSize(8, 4)) << kenttä;
        EXPECT_EQ(c(QStringLiteral("KenttaCombo")).List(kenttä), QStringLiteral("  %1 toinen.bmp").arg(kenttä));
    }
}

TEST_F(DesignerWindowTest, PositionEditorsRoundTheirOwnWay)
{
    avaa(QStringLiteral("LASKU1.LOM"));
    valitse(3);
    c(QStringLiteral("Xkoord")).setText(QStringLiteral("10.5"));
    lomake->onLostFocus(c(QStringLiteral("Xkoord")));
    // The left is rounded to whole units: 10.5 * 56.7 = 595.35 becomes 595. Back in millimetres
    // that is 10.49, so the box and the field show 10.
    EXPECT_EQ(kohde(3).paikka.left(), 595);
    EXPECT_EQ(c(QStringLiteral("Xkoord")).Text(), QStringLiteral("10"));
    EXPECT_EQ(LomakeKentät[3].xkoord, 10);

    c(QStringLiteral("Ykoord")).setText(QStringLiteral("10.5"));
    lomake->onLostFocus(c(QStringLiteral("Ykoord")));
    // The top is rounded to whole millimetres first, with halves going to the even number. 10.5
    // becomes 10 and gives 567, while 11.5 becomes 12 and gives 680.4.
    EXPECT_DOUBLE_EQ(kohde(3).paikka.top(), 567);
    c(QStringLiteral("Ykoord")).setText(QStringLiteral("11.5"));
    lomake->onLostFocus(c(QStringLiteral("Ykoord")));
    EXPECT_DOUBLE_EQ(kohde(3).paikka.top(), 680.4);
    EXPECT_EQ(LomakeKentät[3].ykoord, 12);

    // The spin button beside the top steps it by a millimetre.
    c(QStringLiteral("ScrollausBar"), 1).setValue(9);
    EXPECT_EQ(c(QStringLiteral("Ykoord")).Text(), QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(kohde(3).paikka.top(), 13 * 56.7);
    EXPECT_EQ(c(QStringLiteral("ScrollausBar"), 1).Value(), 10);

    // A row field's left stays inside the row area; moving the area takes its row fields along.
    valitse(0);
    c(QStringLiteral("Xkoord")).setText(QStringLiteral("5"));
    lomake->onLostFocus(c(QStringLiteral("Xkoord")));
    // The 5 mm asked for is left of the row area, which begins at 10 mm or 567 units. The field
    // stops 10 units inside that edge, at 577.
    EXPECT_DOUBLE_EQ(kohde(0).paikka.left(), 10 * 56.7 + 10);
    valitse(2);
    c(QStringLiteral("Ykoord")).setText(QStringLiteral("120"));
    lomake->onLostFocus(c(QStringLiteral("Ykoord")));
    EXPECT_DOUBLE_EQ(kohde(0).paikka.top(), 120 * 56.7);
    EXPECT_DOUBLE_EQ(kohde(1).paikka.top(), 120 * 56.7);
}

TEST_F(DesignerWindowTest, DraggingAndResizingByTheMouse)
{
    avaa(QStringLiteral("LASKU1.LOM"));
    Lomakearkki& a = arkki();
    const QRectF alussa = kohde(3).paikka;

    // A press inside the field drags it; the drop on the bare sheet places it less the grab point.
    a.painallus(alussa.topLeft() + QPointF(300, 100));
    EXPECT_EQ(a.raahattava(), lomake->KenttäKohdeHae(3));
    EXPECT_EQ(a.tarttuma(), QPointF(300, 100));
    a.liike(QPointF(4000, 4300), true);
    EXPECT_TRUE(kohde(3).näkyvä == false);  // top 10 mm: hidden under the outline
    a.vapautus(QPointF(4000, 4300));
    // The drop point less the grab point: 4000 - 300 = 3700 and 4300 - 100 = 4200. In millimetres
    // these are 65.3 and 74.1, stored as 65 and 74.
    EXPECT_EQ(kohde(3).paikka.topLeft(), QPointF(3700, 4200));
    EXPECT_TRUE(kohde(3).näkyvä);
    EXPECT_EQ(LomakeKentät[3].xkoord, 65);
    EXPECT_EQ(LomakeKentät[3].ykoord, 74);

    // A press near the right edge grabs it, and the movements resize the field.
    const QRectF paikka = kohde(3).paikka;
    a.painallus(QPointF(paikka.right() - 10, paikka.top() + 100));
    EXPECT_EQ(a.muutettavatReunat(), ReunaOikea);
    EXPECT_EQ(a.osoitin(), Reunaosoitin::VaakaKoko);
    a.liike(QPointF(paikka.left() + 1000, paikka.top() + 100), true);
    a.vapautus(QPointF(paikka.left() + 1000, paikka.top() + 100));
    EXPECT_EQ(kohde(3).paikka.width(), 1000);
    EXPECT_EQ(a.muutettavatReunat(), 0);
    // 1000 units are 17.64 mm, and the stored width is rounded up to 18.
    EXPECT_EQ(LomakeKentät[3].leveys, 18);

    // A row field dropped on the row area lands 10 units below its top.
    const QRectF alue = kohde(2).paikka;
    const QRectF rivikenttä = kohde(0).paikka;
    a.painallus(rivikenttä.topLeft() + QPointF(200, 100));
    EXPECT_EQ(a.raahattava(), lomake->KenttäKohdeHae(0));  // grabbed through the row area
    a.vapautus(alue.topLeft() + QPointF(3000, 500));
    // Sideways the field follows the mouse, 3000 - 200 = 2800, but its height on the row area is
    // fixed, so the 500 units downwards have no effect.
    EXPECT_EQ(kohde(0).paikka.topLeft(), alue.topLeft() + QPointF(2800, 10));

    // The row area dragged 10 mm to the right takes its row fields along.
    const double ennen = kohde(1).paikka.left();
    // The point has to hit the bare row area. Field 0 now ends 2800 + 1701 = 4501 units from the
    // area's left and field 1 ends before that, so 6000 is clear of both.
    a.painallus(alue.topLeft() + QPointF(6000, 1000));
    EXPECT_EQ(a.raahattava(), lomake->KenttäKohdeHae(2));
    a.vapautus(alue.topLeft() + QPointF(6567, 1000));
    EXPECT_EQ(kohde(2).paikka.left(), alue.left() + 567);
    EXPECT_EQ(kohde(1).paikka.left(), ennen + 567);
    EXPECT_EQ(kohde(1).paikka.top(), kohde(2).paikka.top());
}

TEST_F(DesignerWindowTest, MouseEventsOfTheSheetReachItsProtocolInSheetUnits)
{
    avaa(QStringLiteral("LASKU1.LOM"));
    Lomakearkki& a = arkki();
    const QRectF alussa = kohde(4).paikka;
    const auto lähetä = [&](QEvent::Type tyyppi, QPointF yksiköt, Qt::MouseButtons painettu) {
        // The reverse of what the sheet does with a real event: units are turned into pixels, and
        // the scrolled amount is taken off to get a place in the visible widget.
        const QPointF pikselit = a.mittakaava.pikseleiksi(yksiköt) - QPointF(a.vieritys());
        QMouseEvent tapahtuma(tyyppi, pikselit, a.mapToGlobal(pikselit), Qt::LeftButton, painettu, Qt::NoModifier);
        QCoreApplication::sendEvent(&a, &tapahtuma);
    };
    // The centre keeps the press away from the edges, where it would start a resize.
    const QPointF tartunta = alussa.center();
    lähetä(QEvent::MouseButtonPress, tartunta, Qt::LeftButton);
    lähetä(QEvent::MouseMove, tartunta + QPointF(1134, 567), Qt::LeftButton);
    lähetä(QEvent::MouseButtonRelease, tartunta + QPointF(1134, 567), Qt::NoButton);
    // Pixels are coarser than units: the field lands within a pixel of the drop.
    EXPECT_NEAR(kohde(4).paikka.left(), alussa.left() + 1134, 40);
    EXPECT_NEAR(kohde(4).paikka.top(), alussa.top() + 567, 40);
    // The move is 1134 by 567 units, or 20 by 10 mm, from 20, 40. An error of up to 40 units is
    // less than a millimetre, and the stored numbers come out exact.
    EXPECT_EQ(LomakeKentät[4].xkoord, 40);
    EXPECT_EQ(LomakeKentät[4].ykoord, 50);
}

TEST_F(DesignerWindowTest, ZoomKeepsEveryPlaceAndTheTopCoordinateShiftsTheView)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    const QRectF paikka = kohde(4).paikka;
    const QRectF pikselit = arkki().mittakaava.pikseleiksi(paikka);
    c(QStringLiteral("LomakeZoomCombo")).setListIndex(2);
    EXPECT_EQ(f.ZoomProsentti(), 200);
    // The sheet's measures can be changed at 100% alone, so their boxes are closed for as long as
    // another zoom is chosen.
    EXPECT_FALSE(c(QStringLiteral("LomakeKorkeus")).Enabled());
    // Zooming changes the scale and not the objects: the units stay the same while the width in
    // pixels doubles.
    EXPECT_EQ(kohde(4).paikka, paikka);
    EXPECT_NEAR(arkki().mittakaava.pikseleiksi(paikka).width(), 2 * pikselit.width(), 1e-9);
    EXPECT_EQ(LomakeKentät[4].ykoord, 40);
    c(QStringLiteral("LomakeZoomCombo")).setListIndex(0);
    EXPECT_TRUE(c(QStringLiteral("LomakeKorkeus")).Enabled());

    c(QStringLiteral("RuudunScaleTop")).setText(QStringLiteral("-500"));
    // 13 is the Enter key, which takes the typed value into use. The handler sets it to 0 to
    // swallow the key.
    int16_t enter = 13;
    f.onKeyPress(c(QStringLiteral("RuudunScaleTop")), enter);
    EXPECT_EQ(enter, 0);
    // With the top edge of the view at -500, there are 500 units above the sheet's zero, so the
    // same field appears lower in the window.
    EXPECT_EQ(arkki().mittakaava.ylälaita, -500);
    EXPECT_EQ(kohde(4).paikka, paikka);
    EXPECT_GT(arkki().mittakaava.pikseleiksi(paikka).top(), pikselit.top());
}

TEST_F(DesignerWindowTest, PopupCommandsOnAndOffTheSheet)
{
    TulostusForm& f = avaa(QStringLiteral("LASKU1.LOM"));
    f.PopUpValinnatAseta(0, 0);
    // At 0, 0 five commands are offered. The popup on the sheet below has seven.
    EXPECT_EQ(PopupKomentolista.split(QLatin1Char('/')).size(), 5);
    EXPECT_EQ(f.PopupX(), 0);
    // The second argument is the mouse button, here the right one. The point is rounded to whole
    // units, 8000.4 to 8000 and 12000.6 to 12001, and new fields are placed from these numbers.
    arkki().painallus(QPointF(8000.4, 12000.6), 2);
    EXPECT_EQ(PopupKomentolista,
              QStringLiteral("Siirrä kaikkia kenttiä pystytasossa/Siirrä alapuolella olevia pystytasossa/"
                             "Siirrä kaikkia kenttiä vaakatasossa/Käs.kentän arvot uuden oletusarvoksi/"
                             "Lisää tietokenttä/Muuta kaikkien kenttien fontti/Muuta kaikkien kenttien fonttikoko"));
    EXPECT_EQ(f.PopupX(), 8000);
    EXPECT_EQ(f.PopupY(), 12001);
    EXPECT_EQ(f.KlikkausX(), 8000);
}

// A metafile of one red rectangle on a 100 by 50 window.
QByteArray punainenSuorakulmio()
{
    QByteArray tavut;
    // Metafiles store numbers with the lowest byte first, in words of 16 bits; a double word is
    // its low word followed by its high word.
    const auto sana = [&](int arvo) {
        tavut.append(char(arvo & 0xFF));
        tavut.append(char((arvo >> 8) & 0xFF));
    };
    const auto kaksoissana = [&](int arvo) {
        sana(arvo & 0xFFFF);
        sana((arvo >> 16) & 0xFFFF);
    };
    // Header: type, header size, version, size in words, objects, largest record, no members.
    sana(1);
    sana(9);
    sana(0x0300);
    // The sum of the header and the six records in words, 40 in all or 80 bytes. It has to be kept
    // in step with the records below, because the reader checks the sizes against the bytes.
    kaksoissana(9 + 5 + 5 + 7 + 4 + 7 + 3);
    sana(1);
    kaksoissana(7);
    sana(0);
    // A record begins with its own length in words, counting the length and the operation: 2 + 1 +
    // 2 parameters = 5. Parameters come in reverse order, so the height 50 is written before the
    // width 100.
    kaksoissana(5), sana(0x020B), sana(0), sana(0);      // window origin
    kaksoissana(5), sana(0x020C), sana(50), sana(100);   // window extent
    kaksoissana(7), sana(0x02FC), sana(0), kaksoissana(0x0000FF), sana(0);  // red solid brush
    kaksoissana(4), sana(0x012D), sana(0);               // select it
    kaksoissana(7), sana(0x041B), sana(50), sana(100), sana(0), sana(0);  // rectangle
    kaksoissana(3), sana(0);                             // end
    return tavut;
}

// A metafile of one 2 by 2 bitmap stretched to a destination of the given width and height.
QByteArray venytettyBittikartta(int leveys, int korkeus)
{
    QByteArray tavut;
    // A negative number works here too: -10 is written as the bytes F6 FF, its two's complement in
    // 16 bits.
    const auto sana = [&](int arvo) {
        tavut.append(char(arvo & 0xFF));
        tavut.append(char((arvo >> 8) & 0xFF));
    };
    const auto kaksoissana = [&](quint32 arvo) {
        sana(int(arvo & 0xFFFF));
        sana(int(arvo >> 16));
    };
    // The 28 words of the bitmap are its header of 40 bytes and 16 bytes of pixels: two pixels of
    // 24 bits take 6 bytes, filled up to 8 for each of the two rows. The record is 42 words, and
    // this same number is used as the largest record.
    constexpr int Tietue = 3 + 2 + 1 + 8 + 28;  // words: head, operation, usage, places, bitmap
    sana(1);
    sana(9);
    sana(0x0300);
    kaksoissana(9 + Tietue + 3);
    sana(0);
    kaksoissana(Tietue);
    sana(0);
    kaksoissana(Tietue), sana(0x0F43), kaksoissana(0x00CC0020), sana(0);  // stretch, copying the source
    // The source size and place come first and the destination after them, the height before the
    // width in both.
    sana(2), sana(2), sana(0), sana(0), sana(korkeus), sana(leveys), sana(0), sana(0);
    kaksoissana(40), kaksoissana(2), kaksoissana(2), sana(1), sana(24), kaksoissana(0), kaksoissana(16);
    kaksoissana(0), kaksoissana(0), kaksoissana(0), kaksoissana(0);
    tavut.append(QByteArray("\x00\x00\xFF\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\x00\xFF\x00\x00", 16));
    kaksoissana(3), sana(0);  // end
    return tavut;
}

TEST(FormPictureTest, AMetafileThatLibwmfDrawsForMinutesIsStoppedWithAMessage)
{
    // Drawn to a destination 100 wide and 10 high upside down, the bitmap keeps libwmf busy for
    // minutes; the designer shows the place empty instead, and says why.
    QTemporaryDir kansio;
    QFile tiedosto(kansio.filePath(QStringLiteral("venytetty.wmf")));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write(venytettyBittikartta(100, -10));
    // Closed before reading, as QFile may still be holding the bytes in its buffer.
    tiedosto.close();
    QElapsedTimer kello;
    kello.start();
    QString virhe;
    EXPECT_TRUE(KuvaTiedostosta(tiedosto.fileName(), &virhe).isNull());
    // The drawing is stopped after 5 seconds; the limit here is wider, so that a loaded machine
    // does not fail the test.
    EXPECT_LT(kello.elapsed(), 12000);
    EXPECT_EQ(virhe, QStringLiteral("Kuvan piirto keskeytettiin, koska se ei valmistunut 5 sekunnissa"));
    // Stretched the right way up, the same bitmap is drawn.
    EXPECT_FALSE(MetatiedostoKuvaksi(venytettyBittikartta(40, 20)).isNull());
}

TEST(FormPictureTest, MetafilesAreDrawnAndUnreadableFilesRefused)
{
    const QImage kuva = MetatiedostoKuvaksi(punainenSuorakulmio());
    ASSERT_FALSE(kuva.isNull());
    // The window is 100 by 50, and the image has to keep that wide shape. The rectangle fills it,
    // so the middle pixel must be red.
    EXPECT_GT(kuva.width(), kuva.height());
    EXPECT_EQ(QColor(kuva.pixel(kuva.width() / 2, kuva.height() / 2)), QColor(Qt::red));

    QTemporaryDir kansio;
    QFile rikki(kansio.filePath(QStringLiteral("rikki.wmf")));
    ASSERT_TRUE(rikki.open(QIODevice::WriteOnly));
    // The ending says metafile, but the content does not begin with a metafile header, so the file
    // is refused on its bytes.
    rikki.write("ei kuva");
    rikki.close();
    QString virhe;
    EXPECT_TRUE(KuvaTiedostosta(rikki.fileName(), &virhe).isNull());
    EXPECT_EQ(virhe, QStringLiteral("Virheellinen kuvatiedosto"));
    EXPECT_TRUE(KuvaTiedostosta(kansio.filePath(QStringLiteral("puuttuu.bmp")), &virhe).isNull());
}

TEST(FormPictureTest, AMetafileWhoseSizesPassItsBytesIsRefused)
{
    const QByteArray ehjä = punainenSuorakulmio();
    // Gives a copy of the intact metafile with the four bytes at kohta replaced, lowest byte
    // first, so every case has exactly one thing wrong.
    const auto muutettu = [&](int kohta, quint32 arvo) {
        QByteArray tavut = ehjä;
        for (int i = 0; i < 4; ++i)
            tavut[kohta + i] = char((arvo >> (8 * i)) & 0xFF);
        return tavut;
    };
    // The offsets are in bytes: the header's total size is at 6 and its largest record at 12. The
    // header takes 18 bytes and the two window records 10 each, which puts the length of the brush
    // record at 38. The last case drops 6 bytes, the three words of the end record.
    const QByteArray tapaukset[] = {
        muutettu(12, 0x60000000),       // the largest record: 3 GB
        muutettu(6, 0x60000000),        // the whole: past the file
        muutettu(18 + 10 + 10, 0xFFFF), // the brush record: past the file
        ehjä.left(ehjä.size() - 6),     // cut before its end
    };
    QTemporaryDir kansio;
    for (const QByteArray& tavut : tapaukset) {
        EXPECT_TRUE(MetatiedostoKuvaksi(tavut).isNull());
        // The same file is rewritten for each case, so it is truncated to leave nothing of a
        // longer one before it.
        QFile tiedosto(kansio.filePath(QStringLiteral("kuva.wmf")));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tiedosto.write(tavut);
        tiedosto.close();
        QString virhe;
        EXPECT_TRUE(KuvaTiedostosta(tiedosto.fileName(), &virhe).isNull());
        EXPECT_EQ(virhe, QStringLiteral("Virheellinen kuvatiedosto"));
    }
}

TEST_F(DesignerWindowTest, AFormOfSlowPicturesOpensInTheTimeOfAllItsPicturesAndNamesThoseLeftEmpty)
{
    // Twelve picture fields name a metafile that libwmf draws for minutes, a thirteenth a bitmap.
    QFile hidas(kansio.filePath(QStringLiteral("hidas.wmf")));
    ASSERT_TRUE(hidas.open(QIODevice::WriteOnly));
    hidas.write(venytettyBittikartta(100, -10));
    hidas.close();
    QString määritys = QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n");
    // The fields stand 12 mm apart, at 10, 22 and so on up to 142.
    for (int i = 0; i < 12; ++i)
        määritys += QStringLiteral("2,10,%1,10,20,Kuva=hidas.wmf\r\n").arg(10 + 12 * i);
    määritys += QStringLiteral("2,100,10,10,20,Kuva=logo.bmp\r\n");
    kirjoita(QStringLiteral("KUVAT.LOM"), määritys);
    QElapsedTimer kello;
    kello.start();
    avaa(QStringLiteral("KUVAT.LOM"));
    // If each of the twelve had its own 5 seconds, opening would take a minute. Staying under 15
    // shows that the pictures share one allowance of time.
    EXPECT_LT(kello.elapsed(), 15000);
    ASSERT_TRUE(lomake->isLoaded());
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(kohde(i).kuva.isNull()) << i;
    // The bitmap is the last field, after the slow ones, and is still loaded: running out of time
    // leaves the metafiles empty and not whatever comes after them.
    EXPECT_FALSE(kohde(12).kuva.isNull());
    // The file is named once although twelve fields use it.
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kaikkia lomakkeen kuvia ei ehditty piirtää, joten nämä kuvat jätettiin tyhjiksi:\r\n"
                                            "hidas.wmf"));
}

}  // namespace
}  // namespace zelvo
