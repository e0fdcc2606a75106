/*
 * Starts the whole program on a temporary company database and drives its main window: the window
 * list, quitting, the tips, popup commands, the company caption and the user's own icons. The
 * main-window fixture runs the start in SetUp, so its tests begin with a running program, while
 * the company caption test works on the bare folder fixture and calls Main itself. Results are
 * read from the scripted desktop, from global variables and from the database. Hooks and globals
 * are process-wide, so what a test installs has to be put back before the next one runs.
 */
#include "aloitus_kehys.h"

#include "app/MuvikForm.h"
#include "app/aloitus.h"
#include "session/yksikaytto.h"
#include "core/huomautus.h"
#include "core/optiolista.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/valintalista.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/MenuItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

namespace zelvo::test {

namespace {

// A bare form that fills the window list under a chosen caption. With the second argument true it
// refuses to unload, as a window with unsaved changes would.
class Ikkuna : public ui::Form {
public:
    explicit Ikkuna(const QString& otsikko, bool kieltäytyy = false)
        : Form(QStringLiteral("Ikkuna") + otsikko), otsikko_(otsikko), kieltäytyy_(kieltäytyy)
    {
        hookUse = {false, false, false, false};
    }
    void onQueryUnload(int16_t& cancel, ui::UnloadMode) override
    {
        // A non-zero cancel stops the unload. Without a refusal the argument is left as it came,
        // so an earlier decision is not overwritten.
        if (kieltäytyy_)
            cancel = -1;
    }

protected:
    void build() override { setCaption(otsikko_); }

private:
    QString otsikko_;
    bool kieltäytyy_;
};

// Sends the press and the release straight to the widget, so the result does not depend on which
// window the desktop has active. sendEvent delivers at once and takes no ownership, which is why
// the events can live on the stack.
void ctrlNäppäin(QWidget* kohde, Qt::Key näppäin)
{
    QKeyEvent painallus(QEvent::KeyPress, näppäin, Qt::ControlModifier);
    QCoreApplication::sendEvent(kohde, &painallus);
    QKeyEvent nosto(QEvent::KeyRelease, näppäin, Qt::ControlModifier);
    QCoreApplication::sendEvent(kohde, &nosto);
}

class Pääikkuna : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        // The base comes first: it makes the folder and resets the globals that the company
        // database and Main below work on.
        Ohjelmakansio::SetUp();
        // Both tip hooks must stand before Main, which already picks and lays out a tip. With
        // three tips a random one is 2 or 3, and a new one would be number 4.
        VinkkienLukumääräKoukku = [] { return int16_t(3); };
        VinkkiTekstiKoukku = [](int16_t n) { return QStringLiteral("Vinkki numero %1").arg(n); };
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
        // Runs after the company exists and before Main, the last moment when a derived fixture
        // can add files for the start to read.
        ennenKäynnistystä();
        Main();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // window that did not start.
        ASSERT_TRUE(ikkuna().Aloitettu());
        // The window list's items, unless the menu tree laid them already.
        if (!ikkuna().menu(QStringLiteral("Ikkuna"), 0)) {
            ui::MenuItem& pää = ikkuna().addMenu(QStringLiteral("IkkunaValikko"), ui::NoIndex, QStringLiteral("&Ikkuna"));
            for (int i = 0; i <= 10; ++i)
                ikkuna().addMenu(QStringLiteral("Ikkuna"), i, QString(), &pää);
        }
        // Tells the registry that the main window is active, without waiting for the desktop to
        // send an activation.
        ui::forms().formActivated(ikkuna());
    }
    void TearDown() override
    {
        VinkkienLukumääräKoukku = nullptr;
        VinkkiTekstiKoukku = nullptr;
        Ohjelmakansio::TearDown();
    }

    // The program folder's files that the program reads as it starts.
    virtual void ennenKäynnistystä() {}
    // Looked up at each call rather than stored: after the registry is reset and Main has run
    // again, the same call gives the new window.
    MuvikForm& ikkuna() { return ui::forms().instance<MuvikForm>(); }
    Ikkuna& avaa(const QString& otsikko, bool kieltäytyy = false)
    {
        Ikkuna& uusi = ui::forms().create<Ikkuna>(otsikko, kieltäytyy);
        uusi.Show();
        return uusi;
    }
    // The item must exist, as the pointer is used directly; SetUp adds items 0 to 10 when the menu
    // tree has none.
    QString kohta(int i) { return ikkuna().menu(QStringLiteral("Ikkuna"), i)->Caption(); }
    bool käytössä(int i) { return ikkuna().menu(QStringLiteral("Ikkuna"), i)->Enabled(); }
    // Counts the running-time rows and checks the content of each on the way. A recordset that
    // does not open counts as 0, since the loop tests the pointer before asking for a record.
    int aikaseurantarivejä()
    {
        auto rivit = Tietokanta->openRecordset(QStringLiteral("SELECT Toiminto, Toimintanimi FROM Aikaseuranta"));
        int n = 0;
        for (; rivit && rivit->hasCurrentRecord(); rivit->moveNext()) {
            EXPECT_EQ(rivit->value(0)->toInt(), 1);
            EXPECT_EQ(rivit->value(1)->toString(), QStringLiteral("Ohjelman käynnissäoloaika"));
            ++n;
        }
        return n;
    }
};

// Without a stored place the main window opens wholly within the screen's free area.
TEST_F(Pääikkuna, TheFirstOpeningLiesWithinTheScreen)
{
    QWidget* kehys = ikkuna().window();
    ASSERT_NE(kehys->screen(), nullptr);
    // The free area leaves out task bars, and frameGeometry includes the title bar and borders, so
    // the whole frame must fit and not just its contents.
    const QRect vapaa = kehys->screen()->availableGeometry();
    EXPECT_TRUE(vapaa.contains(kehys->frameGeometry())) << kehys->frameGeometry().width() << "x"
                                                         << kehys->frameGeometry().height() << " within "
                                                         << vapaa.width() << "x" << vapaa.height();
}

TEST_F(Pääikkuna, WindowListShowsTheOtherVisibleWindowsUpToTen)
{
    avaa(QStringLiteral("Tilit"));
    // Hidden between two visible windows, so the list has to close the gap: Kirjaus is expected at
    // 2, not at 3.
    avaa(QStringLiteral("Piilossa")).Hide();
    avaa(QStringLiteral("Kirjaus"));
    ikkuna().IkkunaValikkoTäytä();
    EXPECT_EQ(kohta(1), QStringLiteral("Tilit"));
    EXPECT_EQ(kohta(2), QStringLiteral("Kirjaus"));
    for (int i = 3; i <= 10; ++i) {
        EXPECT_TRUE(kohta(i).isEmpty());
        EXPECT_FALSE(käytössä(i));
    }
    // Tilit and Kirjaus hold places 1 and 2, so "Lisä 0" comes to 3 and "Lisä 7" to 10. Nine more
    // windows make eleven visible ones, and "Lisä 8" no longer fits.
    for (int i = 0; i < 9; ++i)
        avaa(QStringLiteral("Lisä %1").arg(i));
    ikkuna().IkkunaValikkoTäytä();
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(käytössä(i)) << i;
    EXPECT_EQ(kohta(10), QStringLiteral("Lisä 7"));
}

TEST_F(Pääikkuna, QuitWritesTheRunningTimeRowAndARefusingWindowKeepsTheProgramRunning)
{
    avaa(QStringLiteral("Muutoksia"), true);
    // The refusal has to stop the quit before its lasting effects: no ending is recorded and no
    // running-time row is written.
    EXPECT_FALSE(ikkuna().Lopeta());
    EXPECT_FALSE(päättyi());
    EXPECT_EQ(aikaseurantarivejä(), 0);

    // Takes the first session down by hand so that Main can run again in the same process. The
    // reset also removes the refusing window, and the lock has to be released or the new start
    // would meet its own earlier one.
    ui::forms().reset();
    päättymiset.clear();
    TietokantaObjektiSulje();
    OhjelmaLukkoVapauta();
    Main();
    ASSERT_TRUE(ikkuna().Aloitettu());
    avaa(QStringLiteral("Tilit"));
    // The frame's close (Alt+F4) asks first, "Ei" the default: the program keeps running.
    ui.shown.clear();
    ikkuna().window()->close();
    EXPECT_FALSE(päättyi());
    EXPECT_TRUE(ikkuna().Visible());
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Lopetetaanko ohjelma?"));
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    // Queued for the next box, so the second close gets Yes where the first fell to the default.
    ui.answers = {ui::MessageResult::Yes};
    ikkuna().window()->close();  // the frame's close runs the quit
    EXPECT_TRUE(päättyi());
    ASSERT_TRUE(Tietokantatiedosto.size() > 0);
    // The database is closed and opened again from its file, so the row counted below is one that
    // was really stored. The counting helper reads through this same global.
    TietokantaObjektiSulje();
    Tietokanta = jet::Database::open(Tietokantatiedosto);
    ASSERT_TRUE(Tietokanta);
    // One row in all: the refused quit and the declined close added none.
    EXPECT_EQ(aikaseurantarivejä(), 1);
}

TEST_F(Pääikkuna, RandomTipIsNeverTheFirstAndCtrlKeysStepThroughTheTips)
{
    const int16_t näytetty = ikkuna().VinkkiKäsNro();
    EXPECT_TRUE(näytetty == 2 || näytetty == 3) << näytetty;
    EXPECT_EQ(OhjeTeksti, QStringLiteral("Vinkki numero %1").arg(näytetty));  // laid out in the tip box

    QWidget* nappi = ikkuna().control(QStringLiteral("NäytäSeuraavaVinkki"))->widget();
    // Ctrl+3 steps back and Ctrl+2 forward, with a position of their own that does not start from
    // the random tip. The result is therefore 3 whether the start showed 2 or 3.
    ctrlNäppäin(nappi, Qt::Key_3);  // from 0 back to the last
    EXPECT_EQ(ikkuna().VinkkiKäsNro(), 3);
    EXPECT_EQ(ikkuna().control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Vinkki: 3"));
    ctrlNäppäin(nappi, Qt::Key_2);  // past the last wraps to 1
    EXPECT_EQ(ikkuna().VinkkiKäsNro(), 1);
    ctrlNäppäin(nappi, Qt::Key_3);
    EXPECT_EQ(ikkuna().VinkkiKäsNro(), 3);
}

TEST_F(Pääikkuna, SwitchingTipsOffHidesTheBoxAndIsStored)
{
    ui::Control* näytä = ikkuna().control(QStringLiteral("NäytäVihjeetRuudussa"));
    ui::Control* ruutu = ikkuna().control(QStringLiteral("Vinkkiruutu"));
    ASSERT_TRUE(ruutu->Visible());
    // The box is visible at first because the fixture's parameter record stores the tip setting as
    // true.
    näytä->Click();  // unchecks
    EXPECT_FALSE(ruutu->Visible());
    // Reads the setting back from the parameter record, not from the check box, to see that the
    // click was stored.
    TauluEnsimmäinen(ParametritNro);
    EXPECT_FALSE(KenttäLue(ParametritNro, QStringLiteral("NäytäVinkkiteksti")).toBool());
}

TEST_F(Pääikkuna, RightClickMenuIsBuiltInTheHiddenMenuAndHandsTheCommandBack)
{
    // A slash separates the commands of the list. The choice queued below stands for the user's
    // pick from the shown menu.
    PopupKomentolista = QStringLiteral("Oma komento/Toinen");
    ui.popupChoices = {QStringLiteral("Toinen")};
    ikkuna().Show();
    const int16_t tulos = PopupValikkoNäytä(ikkuna(), nullptr, 0, 0, 2, 0);
    ASSERT_EQ(ui.popupMenusShown.size(), 1);
    EXPECT_TRUE(ui.popupMenusShown[0].contains(QStringLiteral("Oma komento")));
    EXPECT_FALSE(ui.popupMenusShown[0].contains(QStringLiteral("MnuFile")));
    // The return value tells that something was chosen; which command it was comes back in the
    // global PopupKomento.
    EXPECT_EQ(tulos, -1);
    EXPECT_EQ(PopupKomento, QStringLiteral("Toinen"));
}

TEST_F(Pääikkuna, OwnPopupCommandOpensAnExistingFilingFile)
{
    tiedostoKirjoita(QStringLiteral("tyvi.txt"), "rivi");
    // The blank after the name is deliberate: the file must be found although the command text
    // ends with a space.
    PopupKomento = QStringLiteral("Avaa Muistiossa tiedosto: tyvi.txt ");
    // A non-zero value stands for a pending choice. Carrying it out must set it back to 0.
    PopupValittu = 4;
    ikkuna().PopupToimintoSuorita();
    EXPECT_EQ(PopupValittu, 0);
    ASSERT_EQ(ui.openedDocuments.size(), 1);
    EXPECT_TRUE(ui.openedDocuments[0].endsWith(QStringLiteral("tyvi.txt")));
    // No file has this name, so nothing opens and the count stays at the 1 from the first command.
    PopupKomento = QStringLiteral("Avaa Muistiossa tiedosto: puuttuu.txt; rm -rf /");
    ikkuna().PopupToimintoSuorita();
    EXPECT_EQ(ui.openedDocuments.size(), 1);
}

using KäsiteltäväYritys = Ohjelmakansio;

TEST_F(KäsiteltäväYritys, WithSeveralCompaniesTheMainWindowShowsTheOpenOne)
{
    struct Tapaus {
        QString nimi;
        QString näkyy;
    };
    // The second case has an empty company name, for which the caption falls back on the folder
    // name Kp002.
    for (const Tapaus& tapaus : {Tapaus{QStringLiteral("Beta Oy"), QStringLiteral("Käsiteltävä yritys: Beta Oy")},
                                 Tapaus{QString(), QStringLiteral("Käsiteltävä yritys: Kp002")}}) {
        // Each round needs a fresh start. The old folders must go as well, since QFile::copy does
        // not overwrite and making the companies again would fail.
        ui::forms().reset();
        TietokantaObjektiSulje();
        OhjelmaLukkoVapauta();
        QDir(polku(QStringLiteral("Kp001"))).removeRecursively();
        QDir(polku(QStringLiteral("Kp002"))).removeRecursively();
        yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
        yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), tapaus.nimi);
        valinnat = {2};
        Main();
        MuvikForm& ikkuna = ui::forms().instance<MuvikForm>();
        ASSERT_TRUE(ikkuna.Aloitettu());
        ikkuna.Show();
        ui::Control* teksti = ikkuna.control(QStringLiteral("KäsiteltäväYritysTeksti"));
        EXPECT_TRUE(teksti->Visible());
        EXPECT_EQ(teksti->Caption(), tapaus.näkyy);
    }
}

// The tip box's edit choice, on the real choice list that shows its two lines sorted: each line
// edits what it says, the tip shown or a new one after the last.
TEST_F(Pääikkuna, EachLineOfTheTipEditChoiceEditsWhatItSays)
{
    // Puts the real list window in place of the fixture's queue-driven one.
    ValintalistaAsenna();
    QList<int16_t> muokatut;
    const auto ennen = VinkkiMuokkaaKoukku;
    // The hook captures a local list by reference, so the earlier hook has to be back before the
    // test returns.
    VinkkiMuokkaaKoukku = [&muokatut](int16_t numero) { muokatut << numero; };
    for (const QString rivi : {QStringLiteral("Vihjeen muutos"), QStringLiteral("Uusi vihje")}) {
        // The fixture has three tips: a new one is the fourth.
        const int16_t odotettu = rivi == QStringLiteral("Uusi vihje") ? int16_t(4) : ikkuna().VinkkiKäsNro();
        QStringList näytetyt;
        QString valittu;
        // Queued before the click, because the list is modal: the click does not return until the
        // list has been answered and closed.
        valintalistastaValitse([&rivi](const QStringList& rivit) { return int(rivit.indexOf(rivi)); }, näytetyt, valittu);
        muokatut.clear();
        QTest::mouseClick(ikkuna().control(QStringLiteral("VinkkiruutuTiesitköTeksti"))->widget(), Qt::LeftButton,
                          Qt::ShiftModifier);
        EXPECT_EQ(näytetyt, (QStringList{QStringLiteral("Uusi vihje"), QStringLiteral("Vihjeen muutos")}));
        EXPECT_EQ(valittu, rivi);
        EXPECT_EQ(muokatut, QList<int16_t>{odotettu}) << rivi.toStdString();
    }
    VinkkiMuokkaaKoukku = ennen;
}

// The main window started with the form framework's hooks, as the program starts it, and an
// extras file of two own icons.
class OmatIkonit : public Pääikkuna {
protected:
    void ennenKäynnistystä() override
    {
        // The hooks have to be in place before Main, so that they are there when the main window
        // loads.
        LomakeKehysAsenna();
        tiedostoKirjoita(QStringLiteral("Pääikkuna.FLM"),
                         "ikoni=\"ToolTipText=Eka;Suorita=eka.flm\"\r\nikoni=\"ToolTipText=Toka;Suorita=toka.flm\"\r\n");
    }
    void TearDown() override
    {
        Pääikkuna::TearDown();
        // Reset after the base teardown, so the forms still close with the hooks they were opened
        // with.
        ui::formEventHooks() = ui::FormEventHooks();
    }
};

// Each "ikoni" line of the main window's extras file gives a button of its own where the user
// sees it, and a click on each runs its own line.
TEST_F(OmatIkonit, EachOwnIconRunsItsOwnLine)
{
    QStringList ajetut;
    OmaIkoniKoukku = [&ajetut](ui::Form&, ui::Control& ikoni) { ajetut << OptioArvo(QStringLiteral("Suorita"), ikoni.Tag); };
    ikkuna().Show();
    QCoreApplication::processEvents();
    QWidget* ruutu = ikkuna().window();
    // Clicked last to first, so that icons running the first line, or running the lines in file
    // order, would give another result than toka, eka.
    for (int i : {1, 0}) {
        ui::Control* ikoni = ikkuna().control(QStringLiteral("OmaIkoni"), i);
        ASSERT_NE(ikoni, nullptr) << i;
        ASSERT_TRUE(ikoni->widget()->isVisible()) << i;
        // Maps the icon's centre to the window and asks which widget lies there. An icon covered
        // by another widget still counts as visible, but childAt would then return the other one.
        const QPoint keskellä = ruutu->mapFromGlobal(ikoni->widget()->mapToGlobal(ikoni->widget()->rect().center()));
        QWidget* kohdalla = ruutu->childAt(keskellä);
        EXPECT_EQ(kohdalla, ikoni->widget()) << i;
        QTest::mouseClick(ikoni->widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    OmaIkoniKoukku = nullptr;
    EXPECT_EQ(ajetut, (QStringList{"toka.flm", "eka.flm"}));
}

}  // namespace

}  // namespace zelvo::test
