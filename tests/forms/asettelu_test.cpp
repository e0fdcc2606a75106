// The load hook (screen fitting, widening, the layout record, the caption, the extras file) and
// the layout pass of the resize hook with its flags.

#include "Kehys.h"

#include "core/huomautus.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/kontrollitaulukko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using namespace zelvo;

namespace {

// 6000 x 3000 twips, with controls carrying layout flags.
class AsetteluForm : public ui::Form {
public:
    explicit AsetteluForm(const QString& nimi = QStringLiteral("AsetteluForm")) : Form(nimi) {}
    std::function<void(AsetteluForm&)> lisää;
    ui::Control& lisääKontrolli(ui::ControlKind laji, const QString& nimi, int indeksi = ui::NoIndex)
    {
        return addControl(laji, nimi, indeksi);
    }

protected:
    void build() override
    {
        setWidth(6000);
        setHeight(3000);
        // First control added, so it has slot 0 of the layout table; with the five controls here
        // the form itself takes slot 5. The tests use both numbers, so controls for a single test
        // come in through lisää.
        addControl(ui::ControlKind::TextBox, "Vapaa").Move(1500, 300, 1500, 300);
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, "Nappi");
        nappi.Move(1500, 2100, 1500, 375);
        nappi.Tag = "/TOPVAKIOALAREUNASTA/EIKORKEUSMUUTOSTA";
        addControl(ui::ControlKind::Label, "Kerroin").Move(150, 900, 1500, 300);
        control("Kerroin")->Tag = "/FONTSIZEKERROIN=1.5";
        addControl(ui::ControlKind::Label, "Liian").Move(150, 1350, 1500, 300);
        control("Liian")->Tag = "/fontsizekerroin=25";
        addControl(ui::ControlKind::Label, "Huomautusteksti").Move(0, 2700, 3000, 300);
        control("Huomautusteksti")->Tag = "/ALAREUNA/OIKEAREUNA/EILEVEYSMUUTOSTA";
        if (lisää)
            lisää(*this);
    }
};

class Asettelu : public test::Kehys {
protected:
    // Makes a new form on each call, so one test can hold two. lisää is set before Load because
    // build runs it, which has the extra controls in place when the layout is recorded. The events
    // of Show are handled before the test measures anything.
    AsetteluForm& lataa(std::function<void(AsetteluForm&)> lisää = nullptr)
    {
        auto& lomake = ui::forms().create<AsetteluForm>();
        lomake.lisää = std::move(lisää);
        lomake.Load();
        lomake.Show();
        QCoreApplication::processEvents();
        return lomake;
    }
    ui::Control& k(ui::Form& lomake, const char* nimi) { return *lomake.control(nimi); }
};

TEST_F(Asettelu, LoadRecordsTheLayoutAndTheFirstResizeChangesNothing)
{
    AsetteluForm& lomake = lataa();
    Kontrollitaulukko& t = FormTaulukko(lomake);
    EXPECT_EQ(t.AlkuLeveys, 6000);
    EXPECT_EQ(t.AlkuKorkeus, 3000);
    EXPECT_EQ(t.LeftTaulu[0], 1500);
    EXPECT_EQ(t.WidthTaulu[5], 6000) << "the form's own slot follows its controls";
    // Had the pass placed the controls, Left would be back at the recorded 1500.
    k(lomake, "Vapaa").setLeft(45);
    FormResizeYleinen(lomake, t, 0);
    EXPECT_EQ(k(lomake, "Vapaa").Left(), 45);
}

TEST_F(Asettelu, WideningScalesPlacesAndFontsByTheFlags)
{
    AsetteluForm& lomake = lataa();
    const Kontrollitaulukko& t = FormTaulukko(lomake);
    const double fontti = t.AlkuFonttikoko;
    // 9000 / 6000 = 1.5 across, 1 down. Places and widths take the 1.5, 1500 becoming 2250, but
    // the font here takes the height's 1: a starting size of 8 gives 8 × 1 + 0.5 = 8.5.
    lomake.setWidth(9000);
    EXPECT_EQ(k(lomake, "Vapaa").Left(), 2250);
    EXPECT_EQ(k(lomake, "Vapaa").Width(), 2250);
    EXPECT_EQ(k(lomake, "Vapaa").Top(), 300);
    EXPECT_DOUBLE_EQ(k(lomake, "Vapaa").FontSize(), fontti + 0.5);
    EXPECT_EQ(k(lomake, "Vapaa").FontName(), print::resolveFamily("Arial")) << "Arial as an installed family";
    // The flag's factor multiplies the finished size, the added half point included: 8.5 × 1.5 =
    // 12.75.
    EXPECT_DOUBLE_EQ(k(lomake, "Kerroin").FontSize(), (fontti + 0.5) * 1.5);
    EXPECT_DOUBLE_EQ(k(lomake, "Liian").FontSize(), fontti + 0.5);
    EXPECT_EQ(k(lomake, "Huomautusteksti").Left(), lomake.ScaleWidth() - 3000) << "at the right edge, width kept";
    EXPECT_EQ(k(lomake, "Huomautusteksti").Top(), lomake.ScaleHeight() - 300);

    // The height factor is now 1.5 as well. Nappi moves by the added 1500 and keeps its height,
    // while Vapaa's top is scaled from 300 to 450.
    lomake.setHeight(4500);
    EXPECT_EQ(k(lomake, "Nappi").Top(), 2100 + 1500) << "keeps its distance from the bottom";
    EXPECT_EQ(k(lomake, "Nappi").Height(), 375);
    EXPECT_EQ(k(lomake, "Vapaa").Top(), 450);
}

TEST_F(Asettelu, NarrowingAveragesTheFactorsForTheFont)
{
    AsetteluForm& lomake = lataa();
    const double fontti = FormTaulukko(lomake).AlkuFonttikoko;
    // 4800 / 6000 = 0.8, averaged with the height's 1 to 0.9, so a size of 8 becomes 7.7. Places
    // still take the plain 0.8: 1500 becomes 1200.
    lomake.setWidth(4800);
    EXPECT_DOUBLE_EQ(k(lomake, "Vapaa").FontSize(), (1 + 0.8) / 2 * fontti + 0.5);
    EXPECT_EQ(k(lomake, "Vapaa").Left(), 1200);
}

TEST_F(Asettelu, TooSmallIsWidenedToThirtyPercentWithoutALayout)
{
    AsetteluForm& lomake = lataa();
    // 900 is 15 percent of the recorded 6000, so the form is set to 1800 instead. The controls are
    // not laid out for it: at 0.3 Vapaa would stand at 450.
    lomake.setWidth(900);
    EXPECT_EQ(lomake.Width(), 1800);
    EXPECT_EQ(k(lomake, "Vapaa").Left(), 1500);
    EXPECT_EQ(RunkoTila::AsetteluKäynnissä, 0);
}

TEST_F(Asettelu, EdgeFlagsPicturesAndHiddenTabPagesAtOneAndAHalfTimesTheWidth)
{
    // Each control is recorded at Left 1500, Top 300, 1500 x 300; the form widens from 6000 to 9000
    // twips at its height: the width factor 1.5, the height factor 1.
    struct Tapaus {
        const char* nimi;
        const char* tagi;
        ui::ControlKind laji;
    } tapaukset[] = {{"Reunat", "/VAKIOREUNAT", ui::ControlKind::Label},
                     {"Ylä", "/YLÄREUNA", ui::ControlKind::Label},
                     {"Vasen", "/vasenreuna", ui::ControlKind::Label},
                     {"Paikallaan", "/EICONTROLMUUTOSTA", ui::ControlKind::Label},
                     {"Ruudukko", "/TAULUKKO", ui::ControlKind::Label},
                     {"Kuva", "", ui::ControlKind::PictureBox},
                     {"TyhjäKuva", "", ui::ControlKind::PictureBox},
                     {"Välilehdellä", "", ui::ControlKind::Label}};
    AsetteluForm& lomake = lataa([&](AsetteluForm& a) {
        for (const Tapaus& t : tapaukset) {
            ui::Control& k = a.lisääKontrolli(t.laji, QString::fromUtf8(t.nimi));
            k.Move(1500, 300, 1500, 300);
            k.Tag = QString::fromUtf8(t.tagi);
        }
        QPixmap kuva(8, 8);
        kuva.fill(Qt::red);
        a.control("Kuva")->widgetAs<ui::CanvasBox>()->setPicture(kuva);
        // A control on a hidden tab page stands 75000 twips to the left. The pass scales the place
        // it would have when shown and takes the offset off again: 1500 × 1.5 - 75000 = -72750.
        a.control("Välilehdellä")->setLeft(1500 - 75000);
    });
    const double fontti = FormTaulukko(lomake).AlkuFonttikoko;
    lomake.setWidth(9000);
    // Filled after the widening, because the first row reads the form's present inner size: with
    // /VAKIOREUNAT the control grows by what the form gained and keeps its margins.
    struct Paikka {
        const char* nimi;
        int32_t vasen, ylä, leveys, korkeus;
    } odotetut[] = {
        {"Reunat", 1500, 300, 1500 + lomake.ScaleWidth() - 6000, 300 + lomake.ScaleHeight() - 3000},
        {"Ylä", 2250, 0, 2250, 300},
        {"Vasen", 0, 300, 2250, 300},
        {"Paikallaan", 1500, 300, 1500, 300},
        {"Kuva", 2250, 300, 1500, 300},
        {"TyhjäKuva", 2250, 300, 2250, 300},
        {"Välilehdellä", 2250 - 75000, 300, 2250, 300},
    };
    for (const Paikka& p : odotetut) {
        SCOPED_TRACE(p.nimi);
        const ui::Control& kontrolli = k(lomake, p.nimi);
        EXPECT_EQ(kontrolli.Left(), p.vasen);
        EXPECT_EQ(kontrolli.Top(), p.ylä);
        EXPECT_EQ(kontrolli.Width(), p.leveys);
        EXPECT_EQ(kontrolli.Height(), p.korkeus);
    }
    EXPECT_DOUBLE_EQ(k(lomake, "Paikallaan").FontSize(), fontti + 0.5) << "its font still follows";
    EXPECT_DOUBLE_EQ(k(lomake, "Ruudukko").FontSize(), 1.5 * fontti + 0.5) << "a grid's font follows the width";
}

TEST_F(Asettelu, ResetPutsBackTheRecordedPlacesAndTheExactFont)
{
    AsetteluForm& lomake = lataa();
    const double fontti = FormTaulukko(lomake).AlkuFonttikoko;
    lomake.setWidth(9000);
    // Puts the font back without the half point that a layout pass adds, so it equals the recorded
    // size exactly.
    RuutuPerusasetukseen(lomake);
    EXPECT_EQ(lomake.Width(), 6000);
    EXPECT_EQ(k(lomake, "Vapaa").Left(), 1500);
    EXPECT_DOUBLE_EQ(k(lomake, "Vapaa").FontSize(), fontti);
    EXPECT_EQ(PerusasetusPalautetaan, 0);
}

TEST_F(Asettelu, SettingZeroRecordsNothingAndFontsStayWithSettingOne)
{
    yritysAvaa();
    // Has to be set before the form loads, since the load hook decides by it whether to record: a
    // width of 0 in the table means no layout.
    parametriAseta("ParFormFontSizemuutos", 0);
    AsetteluForm& lomake = lataa();
    EXPECT_EQ(FormTaulukko(lomake).AlkuLeveys, 0);

    parametriAseta("ParFormFontSizemuutos", 1);
    AsetteluForm& toinen = lataa();
    const double ennen = k(toinen, "Vapaa").FontSize();
    toinen.setWidth(9000);
    EXPECT_EQ(k(toinen, "Vapaa").Left(), 2250);
    EXPECT_DOUBLE_EQ(k(toinen, "Vapaa").FontSize(), ennen);
    EXPECT_EQ(k(toinen, "Huomautusteksti").Left(), toinen.ScaleWidth() - 3000) << "the flags count with setting 1 too";
}

TEST_F(Asettelu, WideningAtLoadAndTheTabOffset)
{
    // The first control is moved to 6000 and is 1500 wide, so it ends at 7500; the form grows to
    // 7700, 200 past that. /EILEVEYSMUUTOSTA alone does not prevent it, together with
    // /EIKORKEUSMUUTOSTA it does, and so does /ToisenRuudunSisällä.
    struct Tapaus {
        const char* tagi;
        int32_t leveys;
    } tapaukset[] = {{"", 7700}, {"/EILEVEYSMUUTOSTA", 7700}, {"/EILEVEYSMUUTOSTA/EIKORKEUSMUUTOSTA", 6000},
                     {"/ToisenRuudunSisällä", 6000}};
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.tagi);
        const QString tagi = tapaus.tagi;
        AsetteluForm& f = lataa([tagi](AsetteluForm& a) {
            ui::Control& yli = *a.controls().front();
            yli.setLeft(6000);
            yli.Tag = tagi;
        });
        EXPECT_EQ(FormTaulukko(f).AlkuLeveys, tapaus.leveys);
    }

    // Recorded as if its page were showing: -74010 + 75000 = 990.
    AsetteluForm& välilehti = lataa([](AsetteluForm& a) { a.controls().front()->setLeft(-74010); });
    EXPECT_EQ(FormTaulukko(välilehti).LeftTaulu[0], 990);
    auto& ole = ui::forms().create<AsetteluForm>();
    ole.lisää = [](AsetteluForm& a) { a.controls().front()->Tag = "/OLE"; };
    ole.Load();
    // A table of the test's own, to see that the /OLE control leaves slot 0 empty and the next one
    // still gets slot 1.
    Kontrollitaulukko t;
    FormLoadYleinen(ole, t);
    EXPECT_FALSE(t.tallennettu(0)) << "invisible components are not recorded";
    EXPECT_TRUE(t.tallennettu(1));
}

TEST_F(Asettelu, FullTableNamesTheFormAndCaptionGetsTheCompanyOnce)
{
    auto& lomake = ui::forms().create<AsetteluForm>();
    lomake.Load();
    lomake.setCaption("Tilit");
    Kontrollitaulukko täysi;
    // Room for the controls but not for the form's own slot after them, so the table is one short
    // and the hook returns -1.
    täysi.kapasiteetti = int(lomake.controls().size());
    EXPECT_EQ(FormLoadYleinen(lomake, täysi), -1);
    EXPECT_EQ(ui.lastText(), "Formin control-taulukko ylittyi: Tilit");

    yritysAvaa();
    ForminOtsikkoonYrityksenNimi = -1;
    Kontrollitaulukko t;
    FormLoadYleinen(lomake, t);
    FormLoadYleinen(lomake, t);
    EXPECT_EQ(lomake.Caption(), "Oy Testi: Tilit");
    ForminOtsikkoonYrityksenNimi = 0;
}

TEST_F(Asettelu, NewWindowsFollowTheMainWindowToTheSecondScreen)
{
    // At 15 twips to the pixel each screen is 15000 twips wide and 10500 high.
    ui.screenGeometries = {QRect(0, 0, 1000, 700), QRect(1000, 0, 1000, 700)};
    auto& pää = ui::forms().create<AsetteluForm>(PääikkunaNimi);
    pää.Load();
    pää.Show();
    // Puts the main window on the second screen. A form loaded at 510 is then carried over by one
    // screen's width, to 15510.
    pää.Move(15000 + 3000, 0);
    QCoreApplication::processEvents();
    auto& lomake = ui::forms().create<AsetteluForm>();
    lomake.Load();
    lomake.Move(510, 600);
    Kontrollitaulukko t;
    FormLoadYleinen(lomake, t);
    EXPECT_EQ(PääikkunaToisellaNäytöllä, -1);
    EXPECT_EQ(lomake.Left(), 15510);

    // 31500 is past the second screen's right edge at 30000, so the form is brought back. The
    // tolerance of 7 twips, just under half a pixel, covers the rounding of window places to whole
    // pixels.
    lomake.Move(31500, 600);
    FormLoadYleinen(lomake, t);
    EXPECT_NEAR(lomake.Left(), 100, 7);
    PääikkunaToisellaNäytöllä = 0;
    pää.Move(0, 0);
    QCoreApplication::processEvents();
    // 12000 is below the screen's 10500, and with its width of 6000 the form would also run past
    // the right edge at 15000.
    lomake.Move(14700, 12000);
    FormLoadYleinen(lomake, t);
    EXPECT_NEAR(lomake.Left(), 1000, 7);
    EXPECT_NEAR(lomake.Top(), 1000, 7);
}

TEST_F(Asettelu, ExtrasFileAddsToolbarButtons)
{
    QTemporaryDir kansio;
    // Käynnistyshakemisto belongs to the whole process, so the old value is kept and put back at
    // the end.
    const QString aiempi = Käynnistyshakemisto;
    Käynnistyshakemisto = kansio.path();
    QFile tiedosto(kansio.path() + "/AsetteluForm.FLM");
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    // An apostrophe starts a comment except inside quotes, the key counts in either case, and a
    // line with another key does nothing.
    tiedosto.write("' kommentti\r\nIKONI=\"ToolTipText=Tilit;Suorita=x' ei kommentti\" ' loppu\r\n"
                   "muu=\"ei vaikutusta\"\r\nikoni = \"ToolTipText=Raportit\"\r\n");
    tiedosto.close();
    AsetteluForm& lomake = lataa([](AsetteluForm& a) {
        // The hidden button with index 0 is the pattern: the first IKONI line takes it and shows
        // it, and the next gets index 1, placed 200 twips after the first: 300 + 600 + 200 = 1100.
        ui::Control& ikoni = a.lisääKontrolli(ui::ControlKind::CommandButton, "OmaIkoni", 0);
        ikoni.Move(300, 0, 600, 300);
        ikoni.setVisible(false);
    });
    ui::Control* eka = lomake.control("OmaIkoni", 0);
    ui::Control* toka = lomake.control("OmaIkoni", 1);
    ASSERT_NE(toka, nullptr);
    EXPECT_TRUE(eka->Visible());
    EXPECT_EQ(eka->Tag, "ToolTipText=Tilit;Suorita=x' ei kommentti");
    EXPECT_EQ(eka->widget()->toolTip(), "Tilit");
    EXPECT_EQ(toka->Tag, " \"ToolTipText=Raportit\"") << "a blank after = makes it a formula, not a literal";
    EXPECT_NEAR(toka->Left(), 300 + 600 + 200, 7);
    EXPECT_EQ(ApuPaluuarvo, 0) << "the load hook ran to its end";

    // A form without the button array reports the line and stops reading.
    QFile::copy(kansio.path() + "/AsetteluForm.FLM", kansio.path() + "/IlmanForm.FLM");
    auto& ilman = ui::forms().create<AsetteluForm>(QStringLiteral("IlmanForm"));
    ilman.Load();
    EXPECT_EQ(FormLisämäärityksetLue(ilman), 0);
    EXPECT_TRUE(ui.lastText().contains("Formin lisämäärityksen käsittelyssä: IlmanForm.FLM"));
    Käynnistyshakemisto = aiempi;
}

}  // namespace
