// The file name dialog on a folder of its own: the full name returned, pattern typing, the
// confirmations of the two modes and the cancel.

#include "Kehys.h"

#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zelvo;

namespace {

class TiedostonimiKysely : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        TiedostonimiDialogiAsenna();
        for (const char* nimi : {"Tiedot.CSV", "kuva.bmp"}) {
            QFile tiedosto(kansio.filePath(nimi));
            ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(kansio.path()).mkdir("ali"));
        KysyttyTiedostomaski.clear();
        TiedostokyselynTapa = TiedostokyselyTallennus;
        KylläEiVastaus = 0;
        dialogi().Load();
        dialogi().kansioValitse(kansio.path());
    }

    static TiedostonimiDialogi& dialogi()
    {
        return dynamic_cast<TiedostonimiDialogi&>(*ui::forms().instance(TiedostonimiDialogiNimi));
    }
    static ui::Control& osa(const QString& nimi) { return *dialogi().control(nimi); }
    // Shows the dialog with the proposed name; `toimi` is what the user does in it.
    void kysy(const QString& ehdotus, std::function<void()> toimi)
    {
        KysyttyTiedostonimi = ehdotus;
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
        dialogi().Show(true);
    }

    QTemporaryDir kansio;
};

TEST_F(TiedostonimiKysely, TheFolderGoesInFrontOfAPlainNameOnly)
{
    kysy("Uusi.CSV", [] { osa("Ok").Click(); });
    EXPECT_EQ(KysyttyTiedostonimi, kansio.path() + "/Uusi.CSV");
    EXPECT_EQ(KysymysPeruttu, 0);

    dialogi().kansioValitse("/");
    kysy("eiole-zelvo.csv", [] { osa("Ok").Click(); });
    EXPECT_EQ(KysyttyTiedostonimi, "/eiole-zelvo.csv");  // the root gets no second separator

    const QString täysi = kansio.path() + "/ali/Toinen.csv";
    kysy(täysi, [] { osa("Ok").Click(); });
    EXPECT_EQ(KysyttyTiedostonimi, täysi);
}

// Its first showing opens on the program folder, not on the folder the program was started in.
TEST_F(TiedostonimiKysely, TheFirstShowingOpensOnTheProgramFolder)
{
    ui::forms().reset();
    TiedostonimiDialogiAsenna();
    const QString aiempi = Käynnistyshakemisto;
    const QString aiempiKansio = QDir::currentPath();
    Käynnistyshakemisto = kansio.path();
    QDir::setCurrent(QStringLiteral("/"));
    kysy("Uusi.CSV", [] { osa("Ok").Click(); });
    QDir::setCurrent(aiempiKansio);
    Käynnistyshakemisto = aiempi;
    EXPECT_EQ(KysyttyTiedostonimi, kansio.path() + "/Uusi.CSV");
    EXPECT_EQ(osa("HakemistonNimi").Caption(), kansio.path());
}

TEST_F(TiedostonimiKysely, PatternsFilterTheFileList)
{
    int kuvalla = -1;
    int kaikilla = -1;
    KysyttyTiedostomaski = "*.WMF;*.BMP";
    kysy("", [&] {
        kuvalla = osa("File1").ListCount();
        osa("Peruutus").Click();
    });
    EXPECT_EQ(kuvalla, 1);
    EXPECT_TRUE(KysyttyTiedostomaski.isEmpty());

    int kirjoitettuna = -1;
    int polullinen = -1;
    kysy("", [&] {
        kaikilla = osa("File1").ListCount();  // the earlier pattern was for one showing
        osa("TiedostonNimi").setText("*.csv");
        kirjoitettuna = osa("File1").ListCount();
        osa("TiedostonNimi").setText("/x/*.bmp");
        polullinen = osa("File1").ListCount();
        osa("Peruutus").Click();
    });
    EXPECT_EQ(kaikilla, 2);
    EXPECT_EQ(kirjoitettuna, 1);
    EXPECT_EQ(polullinen, 1);  // a text with a folder is no pattern
    EXPECT_EQ(dialogi().kuvio(), "*.csv");
}

TEST_F(TiedostonimiKysely, FolderAndFileChoices)
{
    kysy("", [&] {
        osa("Dir1").setListIndex(1);  // after ".."
        ASSERT_EQ(osa("Dir1").List(1), "ali");
        dialogi().onDblClick(osa("Dir1"));
        EXPECT_EQ(osa("HakemistonNimi").Caption(), kansio.path() + "/ali");
        EXPECT_EQ(osa("TiedostonNimi").Text(), "*.*");
        dialogi().kansioValitse(kansio.path());
        osa("File1").setListIndex(0);
        dialogi().onClick(osa("File1"));
        EXPECT_EQ(osa("TiedostonNimi").Text(), "kuva.bmp");
        osa("TiedostonNimi").setText("");
        dialogi().onDblClick(osa("File1"));  // a double click accepts
    });
    EXPECT_EQ(KysyttyTiedostonimi, kansio.path() + "/kuva.bmp");
}

TEST_F(TiedostonimiKysely, ConfirmationsOfSaveAndOpen)
{
    bool jäiAuki = false;
    ui.answers = {ui::MessageResult::No, ui::MessageResult::Yes};
    kysy("Tiedot.CSV", [&] {
        osa("Ok").Click();
        jäiAuki = dialogi().Visible();
        osa("Ok").Click();
    });
    EXPECT_TRUE(jäiAuki);
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[0].text, "Tiedosto " + kansio.path() + "/Tiedot.CSV on olemassa,\r\ntallennetaanko päälle");
    EXPECT_EQ(KysymysPeruttu, 0);

    TiedostokyselynTapa = TiedostokyselyAvaus;
    ui.shown.clear();
    kysy("Tiedot.CSV", [] { osa("Ok").Click(); });
    EXPECT_TRUE(ui.shown.isEmpty());  // an existing file opens without a question

    ui.answers = {ui::MessageResult::Yes};
    kysy("puuttuu.txt", [] { osa("Ok").Click(); });
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text,
              "Tiedostoa " + kansio.path() + "/puuttuu.txt ei löydy,\r\npoistutaanko kuitenkin tiedostoselauksesta");
    EXPECT_EQ(KysyttyTiedostonimi, kansio.path() + "/puuttuu.txt");
}

// Enter on the overwrite question keeps the existing file, however the program's last Yes/No
// question was answered.
TEST_F(TiedostonimiKysely, TheOverwriteQuestionDefaultsToNoAfterAnEarlierYes)
{
    KylläEiVastaus = 1;
    bool jäiAuki = false;
    kysy("Tiedot.CSV", [&] {
        osa("Ok").Click();  // the question comes; Enter takes its default button
        jäiAuki = dialogi().Visible();
        osa("Peruutus").Click();
    });
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(ui.shown[0].defaultButton, 1);  // "Ei"
    EXPECT_TRUE(jäiAuki);
    EXPECT_EQ(KysymysPeruttu, 1);
}

TEST_F(TiedostonimiKysely, NamesWithFoldersAreTakenInTheFolderShownAndFoldersOrPatternsAreNoFiles)
{
    // A name that holds folders of its own starts from the folder shown, not from wherever the
    // program runs.
    const QString yläkansio = QDir::cleanPath(kansio.path() + "/..");
    struct Tapaus {
        const char* kirjoitettu;
        QString odotettu;
    } tapaukset[] = {{"ali/Uusi.CSV", kansio.path() + "/ali/Uusi.CSV"}, {"../Uusi.CSV", yläkansio + "/Uusi.CSV"},
                     {"./ali/../Uusi.CSV", kansio.path() + "/Uusi.CSV"}};
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.kirjoitettu);
        dialogi().kansioValitse(kansio.path());
        kysy(tapaus.kirjoitettu, [] { osa("Ok").Click(); });
        EXPECT_EQ(KysyttyTiedostonimi, tapaus.odotettu);
        EXPECT_FALSE(dialogi().Visible());
    }

    // An existing folder is no file: Ok moves the lists into it and the dialog waits for a name.
    for (const char* folder : {"ali", ".."}) {
        SCOPED_TRACE(folder);
        dialogi().kansioValitse(kansio.path());
        bool jäiAuki = false;
        QString näkyvä;
        kysy(folder, [&] {
            osa("Ok").Click();
            jäiAuki = dialogi().Visible();
            näkyvä = dialogi().kansio();
            osa("Peruutus").Click();
        });
        EXPECT_TRUE(jäiAuki);
        EXPECT_EQ(näkyvä, QDir::cleanPath(kansio.path() + "/" + folder));
        EXPECT_EQ(KysymysPeruttu, 1);
        KysymysPeruttu = 0;
        TiedostokyselynTapa = TiedostokyselyTallennus;
    }

    // Enter on a typed pattern filters the list and waits: no file is named "*.csv".
    dialogi().kansioValitse(kansio.path());
    bool jäiAuki = false;
    int listalla = -1;
    kysy("", [&] {
        osa("TiedostonNimi").setText("*.csv");
        osa("Ok").Click();
        jäiAuki = dialogi().Visible();
        listalla = osa("File1").ListCount();
        osa("Peruutus").Click();
    });
    EXPECT_TRUE(jäiAuki);
    EXPECT_EQ(listalla, 1);
    EXPECT_EQ(KysymysPeruttu, 1);
}

TEST_F(TiedostonimiKysely, NothingChosenPeruutaAndTheFrameClose)
{
    bool jäiAuki = false;
    kysy("  ", [&] {
        osa("Ok").Click();
        jäiAuki = dialogi().Visible();
        osa("Peruutus").Click();
    });
    EXPECT_TRUE(jäiAuki);
    EXPECT_EQ(ui.lastText(), "Tiedostoa ei ole valittu");
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_EQ(TiedostokyselynTapa, 0);

    // Closed from its frame, the dialog chose nothing: the proposed existing file is not handed
    // back to be written over.
    KysymysPeruttu = 0;
    TiedostokyselynTapa = TiedostokyselyTallennus;
    kysy("Tiedot.CSV", [] {});
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_EQ(TiedostokyselynTapa, 0);
}

}  // namespace
