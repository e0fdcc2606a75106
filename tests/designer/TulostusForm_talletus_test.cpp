// The form's settings, and Ok and Peruuta: what goes into the definition file.

#include "Suunnittelija.h"
#include "core/huomautus.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "database/kaava.h"

namespace zelvo::test {
namespace {

// Every test starts with LASKU.LOM open in the designer; the tests then drive the window's
// controls and mostly judge the outcome by reading the file back from disk. The two row fields in
// that file overlap, so a first press of Ok moves them apart instead of saving. A test that wants
// its first Ok to save calls AlueenKentätJärjestä beforehand, or opens a definition whose row
// fields stand clear of one another.
class DesignerSavingTest : public Suunnittelija {
protected:
    void SetUp() override
    {
        Suunnittelija::SetUp();
        // A field line holds the kind, top, left, height, width and text, with places in
        // millimetres. The row fields start at 20 and 30 and are both 30 wide, so they cover 20 to
        // 50 and 30 to 60 and share 20 mm. The parameter line gives the tests values to clear
        // (Oletuskirjoitin, TulValuutalla) and one, Oma, that has to come through a save
        // untouched.
        kirjoita(QStringLiteral("LASKU.LOM"),
                 QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Oletuskirjoitin=\"Laser\"][TulValuutalla=\" 1\"][Oma=\"x\"]}\r\n"
                                "4,-1,20,5,30,Rivit.Nimike\r\n"
                                "4,-1,30,5,30,Rivit.Määrä\r\n"
                                "6,100,10,30,150,\r\n"));
        avaa(QStringLiteral("LASKU.LOM"));
        ASSERT_TRUE(lomake->isLoaded());
    }
    // Reads one setting from the saved file rather than from the window, so it shows what really
    // reached the disk.
    static QString parametri(const QString& tiedosto, const QString& avain)
    {
        QString rivi;
        // The prefix "Parametrit=" is 11 characters long, hence mid(11). If the file has no such
        // line, rivi stays empty and the lookup below works on an empty text.
        for (const QString& r : lue(tiedosto).split(QStringLiteral("\r\n")))
            if (r.startsWith(QStringLiteral("Parametrit=")))
                rivi = r.mid(11);
        QString arvo;
        // A null QString equals an empty one in Qt, so a test that expects QString() accepts a key
        // that is gone as well as one whose value is empty.
        ParametriKäsittele(QStringLiteral("Parametrit"), avain, arvo, rivi, QStringLiteral("{Arvo}"));
        return arvo;
    }
    // The last notice: on the designer's notice line while it is the active window, else in a box.
    QString ilmoitus()
    {
        // isLoaded is asked first because the notice line belongs to the window: after a
        // successful Ok has closed it, the notice can be read from the scripted boxes alone.
        if (lomake->isLoaded() && !c(QStringLiteral("Huomautusteksti")).Caption().isEmpty())
            return c(QStringLiteral("Huomautusteksti")).Caption();
        return ui.lastText();
    }
    // The sheet's extent is in sheet units, 56.7 to a millimetre, so a height of 297 mm is 297 *
    // 56.7 = 16839.9.
    QSizeF laajuus() const { return lomake->arkki().mittakaava.laajuus; }
};

TEST_F(DesignerSavingTest, PaperSizesWithLandscapeAndOnlyAtFullZoom)
{
    struct Tapaus {
        int paperi;
        bool vaaka;
        int korkeus;
        int leveys;
    };
    // Paper 1 is 297 by 210 upright and paper 2 is 297 by 420. Landscape swaps the two numbers, so
    // paper 2 becomes 420 high and 297 wide, the reverse of what its name would suggest for a
    // sheet that is already wide.
    const Tapaus tapaukset[] = {{1, false, 297, 210}, {2, false, 297, 420}, {1, true, 210, 297}, {2, true, 420, 297}};
    for (const Tapaus& t : tapaukset) {
        // The landscape box gets its value before the paper is chosen, so the choice of paper has
        // to take the box into account when it sizes the sheet.
        c(QStringLiteral("Tulostusvaakatasossa")).setValue(t.vaaka ? 1 : 0);
        c(QStringLiteral("LomakePaperi"), t.paperi).Click();
        EXPECT_EQ(c(QStringLiteral("LomakeKorkeus")).Text(), QString::number(t.korkeus)) << t.paperi << t.vaaka;
        EXPECT_EQ(c(QStringLiteral("LomakeLeveys")).Text(), QString::number(t.leveys));
        EXPECT_NEAR(laajuus().height(), t.korkeus * 56.7, 1e-6);
        EXPECT_NEAR(laajuus().width(), t.leveys * 56.7, 1e-6);
    }
    // The landscape box swaps A4 and A3; with an own size it changes nothing.
    c(QStringLiteral("Tulostusvaakatasossa")).Click();
    // The last case left paper 2 turned, 420 high. Clicking the box takes the turn away, and the
    // height falls back to 297.
    EXPECT_EQ(c(QStringLiteral("LomakeKorkeus")).Text(), QStringLiteral("297"));
    // Paper 0 is the own size. Choosing it keeps the measures there were, and from then on the
    // landscape box no longer swaps them.
    c(QStringLiteral("LomakePaperi"), 0).Click();
    c(QStringLiteral("Tulostusvaakatasossa")).Click();
    EXPECT_EQ(c(QStringLiteral("LomakeKorkeus")).Text(), QStringLiteral("297"));

    // Index 1 is a zoom other than 100%. The typed height is refused with a notice and the sheet
    // keeps its 297 mm; back at index 0 the same entry is taken, 200 * 56.7 = 11340.
    c(QStringLiteral("LomakeZoomCombo")).setListIndex(1);
    kirjoitaRuutuun(QStringLiteral("LomakeKorkeus"), QStringLiteral("200"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Lomakkeen kokoa voi muuttaa vain, kun zoomaus on 100%"));
    EXPECT_NEAR(laajuus().height(), 297 * 56.7, 1e-6);
    c(QStringLiteral("LomakeZoomCombo")).setListIndex(0);
    kirjoitaRuutuun(QStringLiteral("LomakeKorkeus"), QStringLiteral("200"));
    EXPECT_NEAR(laajuus().height(), 11340, 1e-6);
}

// The stored paper choice sizes the sheet as choosing it would, turned for landscape; a stored
// size other than 0 then overrides.
TEST_F(DesignerSavingTest, StoredPaperLandscapeAndSizeShapeTheSheetWhenOpened)
{
    struct Tapaus {
        const char* parametrit;
        int korkeus;  // millimetres in the boxes
        int leveys;
        double korkeusYksikköinä;  // the sheet's extent
        double leveysYksikköinä;
    };
    // With no stored paper the sheet keeps an extent of 16384 by 11909 units. The boxes cut this
    // to whole millimetres: 16384 / 56.7 is 288.96 and shows as 288. In the fifth case paper 2 in
    // landscape gives 420 by 297, then the stored height 400 replaces the 420 and becomes 22680
    // units. In the last one the height 0 counts as not stored, so 297 stays, while the width 150
    // becomes 8505.
    const Tapaus tapaukset[] = {
        {"", 288, 210, 16384, 11909},
        {"[PaperinKoko=\" 1\"]", 297, 210, 16839.9, 11907},
        {"[PaperinKoko=\" 1\"][TulostusVaakatasossa=\"1\"]", 210, 297, 11907, 16839.9},
        {"[PaperinKoko=\" 2\"][TulostusVaakatasossa=\"0\"]", 297, 420, 16839.9, 23814},
        {"[PaperinKoko=\" 2\"][TulostusVaakatasossa=\"1\"][Lomakekorkeus=\"400\"]", 400, 297, 22680, 16839.9},
        {"[PaperinKoko=\" 1\"][Lomakekorkeus=\"0\"][Lomakeleveys=\"150\"]", 297, 150, 16839.9, 8505},
    };
    for (const Tapaus& t : tapaukset) {
        kirjoita(QStringLiteral("MUOTO.LOM"), QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\nParametrit={Parametrit=")
                                                 + QString::fromUtf8(t.parametrit)
                                                 + QStringLiteral("}\r\n5,10,10,0,0,Otsikko\r\n"));
        // The window still holds the previous definition, at first the one from SetUp, so it is
        // closed before the next is opened.
        lomake->Unload();
        avaa(QStringLiteral("MUOTO.LOM"));
        ASSERT_TRUE(lomake->isLoaded()) << t.parametrit;
        EXPECT_EQ(c(QStringLiteral("LomakeKorkeus")).Text(), QString::number(t.korkeus)) << t.parametrit;
        EXPECT_EQ(c(QStringLiteral("LomakeLeveys")).Text(), QString::number(t.leveys)) << t.parametrit;
        EXPECT_NEAR(laajuus().height(), t.korkeusYksikköinä, 1e-6) << t.parametrit;
        EXPECT_NEAR(laajuus().width(), t.leveysYksikköinä, 1e-6) << t.parametrit;
    }
}

TEST_F(DesignerSavingTest, OkWritesTheSettingsAfterArrangingTheRowFields)
{
    // The caption "oletuskirjoitin" stands for no printer of its own: the file's "Laser" has to be
    // gone after the save. Option 0 of TulValuutalla likewise clears the stored " 1".
    c(QStringLiteral("LomakkeenOletuskirjoitin")).setCaption(QStringLiteral("oletuskirjoitin"));
    c(QStringLiteral("Tekstimuunnokset")).setText(QStringLiteral("a=b\nc=d\ne=f\n"));
    c(QStringLiteral("TulValuutalla"), 0).setValue(-1);
    // The overlapping row fields are moved apart first: nothing is written on that press.
    c(QStringLiteral("Ok")).Click();
    EXPECT_TRUE(lomake->isLoaded());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Rivialueen kenttiä oli päällekkäin, päällekkäisiä siirrettiin"));
    // The file written in SetUp has no PaperinKoko, while a save adds it, so its absence proves
    // that this press wrote nothing.
    EXPECT_FALSE(lue(QStringLiteral("LASKU.LOM")).contains(QStringLiteral("PaperinKoko")));

    c(QStringLiteral("Ok")).Click();
    EXPECT_FALSE(lomake->isLoaded());
    // Numbers are stored with a leading space, as in " 0", and the comparison includes it.
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("PaperinKoko")), QStringLiteral(" 0"));
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Oletuskirjoitin")), QString());
    // The lines of the text box are joined with character 3, since a setting has to fit on the one
    // parameter line. The line feed after the last line leaves no empty entry behind.
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Tekstimuunnokset")),
              QStringLiteral("a=b") + QChar(3) + QStringLiteral("c=d") + QChar(3) + QStringLiteral("e=f"));
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("TulValuutalla")), QString());
    // The designer has no use for Oma, yet it is carried over: settings that are not its own must
    // outlive a save.
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Oma")), QStringLiteral("x"));
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Lomaketyyppi")), QStringLiteral("Laskutus"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Lomakkeen 'LASKU.LOM' määritys tallennettu"));
}

// Opening a definition, looking at each of its fields and saving it gives back every field line
// as it was: every kind, texts with ä/ö, quotes, brackets and "=", and their options.
TEST_F(DesignerSavingTest, EveryFieldKindIsSavedBackAsItWasRead)
{
    // The order matters as much as the content, because the saved lines are compared as a list.
    // The row fields cover 20 to 50 and 60 to 90 mm and do not overlap, so the first Ok saves
    // without rearranging.
    const QStringList kenttärivit{
        QStringLiteral("3,0,0,0,0,Taustakuva=tausta.bmp"),
        QStringLiteral("6,100,10,30,150,"),
        QStringLiteral("4,-1,20,5,30,Rivit.Nimike,OTSIKKO=\"Nimike\";SARAKEYHTEENSÄ=true"),
        QStringLiteral("4,-1,60,5,30,Rivit.Määrä,MUOTO=\"0.00\""),
        QStringLiteral("1,10,20,5,40,Asiakas.Nimi,FONTTI=Arial;FONTTIKOKO=12;LEVEÄ=Tosi"),
        QStringLiteral("5,40,20,6,60,\"Hinta (alv 24 %), € = [summa]\",REUNAT=1;MERKINVÄRI=255"),
        QStringLiteral("5,47,20,6,60,Sanoi \"hyvää päivää\" {ystävä}"),
        QStringLiteral("2,50,120,20,30,Kuva=logo.bmp"),
        QStringLiteral("7,150,10,150,200,Viiva"),
    };
    kirjoita(QStringLiteral("LASKU2.LOM"), QStringLiteral("LOMAKETYYPPI=Laskutus\r\n") + kenttärivit.join(QStringLiteral("\r\n"))
                                                + QStringLiteral("\r\n"));
    avaa(QStringLiteral("LASKU2.LOM"));
    ASSERT_TRUE(lomake->isLoaded());
    // Selecting a field loads its values into the editors. Going through them all shows that this
    // alone changes nothing in what is saved.
    for (int i = 0; i < kenttärivit.size(); ++i)
        valitse(i);
    c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(lomake->isLoaded()) << ui.lastText().toStdString();
    QStringList tallennetut = lue(QStringLiteral("LASKU2.LOM")).split(QStringLiteral("\r\n"));
    // Stops the test here if the file is too short, before the list is indexed below.
    ASSERT_GE(tallennetut.size(), 3);
    EXPECT_EQ(tallennetut[0], QStringLiteral("LOMAKETYYPPI=Laskutus"));
    EXPECT_TRUE(tallennetut[1].startsWith(QStringLiteral("Parametrit=")));
    // The first two lines are the type and the parameters; the latter is written even though the
    // definition read had none. The file ends with a line break, so the split leaves one empty
    // string after the last field.
    EXPECT_EQ(tallennetut.mid(2), kenttärivit + QStringList{QString()});
}

// What the editors set comes back when the saved definition is opened again, with option values
// read through the formula evaluator as the program reads them.
TEST_F(DesignerSavingTest, EditsComeBackWhenTheSavedDefinitionIsOpenedAgain)
{
    OptioKaavatKäyttöön();
    // The evaluator is a global that the other tests expect to be unset. A destructor resets it
    // even when an ASSERT leaves the test early.
    struct EvaluaattoriPois {
        ~EvaluaattoriPois() { OptioKaavaLaske = nullptr; }
    } evaluaattoriPois;
    // SetUp opened the file before the evaluator was in place, so it is opened again to have its
    // options read through formulas.
    lomake->Unload();
    avaa(QStringLiteral("LASKU.LOM"));
    ASSERT_TRUE(lomake->isLoaded());
    lomake->AlueenKentätJärjestä();
    valitse(0);
    kirjoitaRuutuun(QStringLiteral("KentänOtsikko"), QStringLiteral("Nimike ja lisätieto"));
    c(QStringLiteral("SarakeYhteensä"), 0).setValue(-1);
    // The value is set first and the click handler is then called directly, because the handler
    // takes the new state from the control.
    lomake->onClick(c(QStringLiteral("SarakeYhteensä"), 0));
    ui::Control& lihava = c(QStringLiteral("TekstinKorostukset"), 0);
    lihava.setValue(1);
    lomake->onClick(lihava);
    ui::Control& reunus = c(QStringLiteral("TekstinKorostukset"), 4);
    reunus.setValue(1);
    lomake->onClick(reunus);
    // The value holds a comma, quotes, brackets and an equals sign, the same characters that
    // separate the parts and options of a field line.
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral("Rivit.Nimike (ä/ö) = \"tuote\", [1]"));
    c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(lomake->isLoaded()) << ui.lastText().toStdString();

    avaa(QStringLiteral("LASKU.LOM"));
    ASSERT_TRUE(lomake->isLoaded());
    valitse(0);
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Rivit.Nimike (ä/ö) = \"tuote\", [1]"));
    EXPECT_EQ(c(QStringLiteral("KentänArvo")).Text(), LomakeKentät[0].teksti);
    EXPECT_EQ(c(QStringLiteral("KentänOtsikko")).Text(), QStringLiteral("Nimike ja lisätieto"));
    EXPECT_NE(c(QStringLiteral("SarakeYhteensä"), 0).Value(), 0);
    EXPECT_NE(c(QStringLiteral("TekstinKorostukset"), 0).Value(), 0);
    EXPECT_NE(c(QStringLiteral("TekstinKorostukset"), 4).Value(), 0);
    EXPECT_TRUE(kohde(0).fontti.bold());
    EXPECT_EQ(kohde(0).reunat, 1);
    // The place and width are still those of the file: editing texts and highlights must not move
    // the field.
    EXPECT_EQ(std::tuple(LomakeKentät[0].xkoord, LomakeKentät[0].leveys), std::tuple(20, 30));
}

// The settings' texts come back whole from the parameter line, whatever quotes, brackets, braces
// and "=" they hold.
TEST_F(DesignerSavingTest, SettingsTextsWithQuotesBracketsAndBracesComeBackWhole)
{
    lomake->AlueenKentätJärjestä();
    const QString muunnokset = QStringLiteral("\"ä\"=[a]\r\n{b}=\"c;d\"\r\nÖ=]=[");
    const QString alvRivi = QStringLiteral("\"Alv \" + Alv.Prosentti + \" % [\" + {x} + \"]\"");
    const QString tausta = QStringLiteral("pohja [2].TAU");
    c(QStringLiteral("Tekstimuunnokset")).setText(muunnokset);
    c(QStringLiteral("TulAlvErittely"), 2).setValue(-1);
    c(QStringLiteral("AlvTekstimääritys")).setText(alvRivi);
    c(QStringLiteral("Taustalomake")).setText(tausta);
    c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(lomake->isLoaded()) << ui.lastText().toStdString();

    avaa(QStringLiteral("LASKU.LOM"));
    // Nothing is selected or typed after this point, so what the boxes show can come from the file
    // alone.
    ASSERT_TRUE(lomake->isLoaded());
    // The box shows its lines ended by line feeds.
    EXPECT_EQ(c(QStringLiteral("Tekstimuunnokset")).Text(), QString(muunnokset).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(c(QStringLiteral("AlvTekstimääritys")).Text(), alvRivi);
    EXPECT_EQ(c(QStringLiteral("Taustalomake")).Text(), tausta);
    EXPECT_EQ(c(QStringLiteral("LomakkeenOletuskirjoitin")).Caption(), QStringLiteral("Laser"));
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Oma")), QStringLiteral("x"));
}

// The file reads an apostrophe as the start of a comment: text conversions holding one would cut
// the parameter line and every setting after them. The save is refused and nothing is lost.
TEST_F(DesignerSavingTest, SettingsTheFileCannotCarryKeepTheWindowAndTheEdits)
{
    const QString ennen = lue(QStringLiteral("LASKU.LOM"));
    lomake->AlueenKentätJärjestä();
    c(QStringLiteral("Tekstimuunnokset")).setText(QStringLiteral("O'Brien=OBrien"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_TRUE(lomake->isLoaded());
    EXPECT_TRUE(lomake->window()->isEnabled());
    EXPECT_EQ(lue(QStringLiteral("LASKU.LOM")), ennen);
    EXPECT_EQ(c(QStringLiteral("Tekstimuunnokset")).Text(), QStringLiteral("O'Brien=OBrien"));
    bool kerrottu = false;
    // The refusal is told in two notices, the reason and then the outcome. The reason is no longer
    // the last text, so it is searched for among all that were shown.
    for (const auto& näytetty : ui.shown)
        kerrottu |= näytetty.text == QStringLiteral("Lomakkeen asetuksissa on heittomerkki (') tai merkki, jota "
                                                    "määritystiedostoon ei voi kirjoittaa. Määritystä ei tallenneta.");
    EXPECT_TRUE(kerrottu);
    EXPECT_EQ(ilmoitus(), QStringLiteral("Lomakkeen 'LASKU.LOM' määritystä ei tallennettu"));

    // The window is still usable after the refusal: with the apostrophe gone, the next Ok saves,
    // and the other settings are all there.
    c(QStringLiteral("Tekstimuunnokset")).setText(QStringLiteral("OBrien=O Brien"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_FALSE(lomake->isLoaded());
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Tekstimuunnokset")), QStringLiteral("OBrien=O Brien"));
    EXPECT_EQ(parametri(QStringLiteral("LASKU.LOM"), QStringLiteral("Oma")), QStringLiteral("x"));
}

TEST_F(DesignerSavingTest, RenameWritesANewFileAndAFailedWriteKeepsTheWindow)
{
    const QString ennen = lue(QStringLiteral("LASKU.LOM"));
    lomake->AlueenKentätJärjestä();
    // The new name is used exactly as typed, with no ending added, and LomakeTiedosto follows it.
    // The old file keeps its content, including the overlapping fields.
    c(QStringLiteral("LomakkeenNimi")).setText(QStringLiteral("UUSI"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(lue(QStringLiteral("LASKU.LOM")), ennen);
    EXPECT_TRUE(lue(QStringLiteral("UUSI")).startsWith(QStringLiteral("LOMAKETYYPPI=Laskutus")));
    EXPECT_EQ(LomakeTiedosto, QStringLiteral("UUSI"));
    bool nimiKerrottu = false;
    for (const auto& näytetty : ui.shown)
        nimiKerrottu |= näytetty.text == QStringLiteral("Lomakkeen nimi muutettu, tallennetaan uudella nimellä.\r\n"
                                                         "Aikaisempi tiedosto (LASKU.LOM) jää ennalleen");
    EXPECT_TRUE(nimiKerrottu);

    avaa(QStringLiteral("LASKU.LOM"));
    lomake->AlueenKentätJärjestä();
    // The folder does not exist, so the file cannot be opened for writing. The window must stay
    // open and enabled, or the edits would be lost with it.
    c(QStringLiteral("LomakkeenNimi")).setText(QStringLiteral("puuttuva/KANSIO.LOM"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_TRUE(lomake->isLoaded());
    EXPECT_TRUE(lomake->window()->isEnabled());
    EXPECT_EQ(ilmoitus(), QStringLiteral("Lomakkeen 'puuttuva/KANSIO.LOM' määritystä ei tallennettu"));

    // Clears the notices of the failed save, so that the loop below judges what Peruutus itself
    // shows.
    ui.shown.clear();
    c(QStringLiteral("Peruutus")).Click();
    EXPECT_FALSE(lomake->isLoaded());
    for (const auto& näytetty : ui.shown)  // no question
        EXPECT_FALSE(näytetty.text.contains(QLatin1Char('?'))) << näytetty.text.toStdString();
}

}  // namespace
}  // namespace zelvo::test
