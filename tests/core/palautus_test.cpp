// Putting back delivered and pre-update definition files.

#include "core/palautus.h"

#include "core/valitysmuuttujat.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// Works in a temporary folder and scripts the file picker through valinta, so a test decides which
// name is chosen and what each message box is answered.
class Palautus : public ::testing::Test {
protected:
    Palautus()
    {
        // An empty valinta plays a cancelled pick and raises KysymysPeruttu. Patterns and titles
        // are collected over all calls, while just the last options are kept.
        FileValitse = [this](const QString& kuvio, const QString& otsikko, const QString&, const QString& optiot) {
            kysytytKuviot << kuvio;
            otsikot << otsikko;
            saadutOptiot = optiot;
            if (valinta.isEmpty())
                KysymysPeruttu = -1;
            return valinta;
        };
        // The same name lies in both folders with different text, so the restored content shows
        // which folder it came from.
        kansio.kirjoita("PerusLom/Tase.Lis", "toimitettu");
        kansio.kirjoita("Vanhat/Tase.Lis", "ennen päivitystä");
    }
    // The lambda holds this fixture's address, so the global hook must be emptied before the
    // fixture goes away.
    ~Palautus() override { FileValitse = nullptr; }

    test::Testikansio kansio;
    QString valinta;
    QStringList kysytytKuviot;
    QStringList otsikot;
    QString saadutOptiot;
};

}  // namespace

TEST_F(Palautus, PeruutusEiMuutaMitään)
{
    kansio.kirjoita("Tase.Lis", "muokattu");
    AlkuperäismääritysPalauta();
    // The picker set the flag to -1, so the 0 here shows that the restore clears it again and a
    // cancel does not leak to the caller.
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(kysytytKuviot, QStringList({"PERUSLOM\\*.*"}));
    EXPECT_EQ(otsikot, QStringList({"Valitse palautettava alkuperäismääritys"}));
    EXPECT_EQ(saadutOptiot, "{Filelista=[EiOle=\"Yhtään muokattua alkuperäislomaketta ei ole\"]}");

    valinta = "Tase.Lis";
    // After a No there is just the one box, with no result message, and the edited file keeps its
    // text without a ".Bak" being made.
    kansio.ui.answers.push_back(ui::MessageResult::No);
    AlkuperäismääritysPalauta();
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_EQ(kansio.ui.lastText(), "Palautetaanko alkuperäismääritys tiedostosta Tase.Lis?");
    EXPECT_EQ(kansio.ui.shown.first().defaultButton, 0);
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Tase.Lis"}));
    EXPECT_EQ(kansio.lue("Tase.Lis"), "muokattu");
}

TEST_F(Palautus, PalautusPitääKorvatunBakina)
{
    valinta = "Tase.Lis";
    // The answers are used in order: Yes to the question, then Ok to the box that tells the
    // result.
    kansio.ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Ok};
    AlkuperäismääritysPalauta();
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Tase.Lis"}));  // nothing to keep as ".Bak"
    EXPECT_EQ(kansio.lue("Tase.Lis"), "toimitettu");
    EXPECT_EQ(kansio.ui.lastText(), "Palautettu alkuperäismääritys lomakkeesta Tase.Lis");

    // Now there is a current file, so it must move to Tase.Bak before the old version is copied
    // into its place.
    kansio.kirjoita("Tase.Lis", "muokattu 1");
    kansio.ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Ok};
    VanhaMääritysPalauta();
    EXPECT_EQ(kysytytKuviot.last(), "VANHAT\\*.*");
    EXPECT_EQ(kansio.lue("Tase.Lis"), "ennen päivitystä");
    EXPECT_EQ(kansio.lue("Tase.Bak"), "muokattu 1");
    EXPECT_EQ(kansio.ui.lastText(), "Palautettu 'vanha' määritys tiedostosta Tase.Lis");

    // The backup holds one generation: "muokattu 2" replaces the "muokattu 1" kept by the round
    // before, and no second backup file appears.
    kansio.kirjoita("Tase.Lis", "muokattu 2");
    kansio.ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Ok};
    AlkuperäismääritysPalauta();
    EXPECT_EQ(kansio.lue("Tase.Bak"), "muokattu 2");
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Tase.Bak", "Tase.Lis"}));
}

TEST_F(Palautus, EpäonnistunutKopioJättääNykyisenPaikalleen)
{
    // The file exists in the main folder but has no copy to restore from. The failed copy must end
    // with the current text under its own name, not just in a backup.
    kansio.kirjoita("Muu.Lis", "nykyinen");
    valinta = "Muu.Lis";  // not in the folder of old versions
    kansio.ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Ok};
    VanhaMääritysPalauta();
    EXPECT_EQ(kansio.ui.lastText(), "Virhe määrityksen 'Muu.Lis' palautuksessa 'vanhoista'");
    EXPECT_EQ(kansio.ui.shown.last().icon, ui::MessageIcon::Stop);
    EXPECT_EQ(kansio.lue("Muu.Lis"), "nykyinen");
}

TEST_F(Palautus, LukusuojattuVanhaBakEstääKorvaamasta)
{
    // The current file can be replaced only after its backup is made, and the read-only Tase.Bak
    // prevents that. The restore has to stop there with both files as they were.
    kansio.kirjoita("Tase.Lis", "muokattu");
    kansio.kirjoita("Tase.Bak", "vanhempi");
    kansio.vainLuku("Tase.Bak");
    valinta = "Tase.Lis";
    kansio.ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Ok};
    AlkuperäismääritysPalauta();
    EXPECT_EQ(kansio.ui.lastText(), "Virhe määrityksen 'Tase.Lis' palautuksessa");
    EXPECT_EQ(kansio.ui.shown.last().icon, ui::MessageIcon::Stop);
    EXPECT_EQ(kansio.lue("Tase.Lis"), "muokattu");
    EXPECT_EQ(kansio.lue("Tase.Bak"), "vanhempi");
}
