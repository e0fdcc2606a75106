// The program's own start-up on a fixture company: every connection point of the form framework
// is installed, and the company's settings reach the windows, the menus and the print headers.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/paavalikot_puu.h"
#include "app/palvelut.h"
#include "core/huomautus.h"
#include "core/kaynnistys.h"
#include "core/pvmkentat.h"
#include "database/avaus.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/selausnappaimet.h"
#include "forms/sidonta.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "printing/tulostustyo.h"
#include "session/yksikaytto.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

namespace zelvo::test {
namespace {

// A window of the program as any feature window: a field, and a right-click command of its own.
class TiliIkkuna : public ui::Form {
public:
    // The name is a parameter so that one test can hold two windows of this type at once, told
    // apart in the form registry by name.
    explicit TiliIkkuna(const QString& nimi = QStringLiteral("TiliIkkuna")) : Form(nimi) {}

protected:
    void build() override
    {
        setCaption(QStringLiteral("Tilit"));
        addControl(ui::ControlKind::TextBox, QStringLiteral("Tilinro")).Move(150, 150, 1500, 300);
        addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 600, 3000, 255);
    }
};

// Fixture that runs the real start-up before each test. The three settings given to yritysLuo
// differ in what they prove: the zero font setting keeps FormTaulukko from recording a layout, the
// false one makes copying between windows wait for confirmation, and the memo's -1 puts the
// company name in window captions.
class Käynnistys : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        // The base goes first, because the company file is created with its helper and in its
        // folder.
        Ohjelmakansio::SetUp();
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Testi Oy"),
                  {{QStringLiteral("ParFormFontSizemuutos"), 0},
                   {QStringLiteral("ParPäivRuudutAutom"), false},
                   {QStringLiteral("ParametriMemo"), QStringLiteral("{Näppäimistö=[ForminOtsikkoonYrityksenNimi=\"-1\"]}")}});
        // The program's entry, as main() runs it.
        PalvelutAsenna();
        // The services are installed before Main(), so the hooks are in place by the time the
        // first windows load.
        Main();
        // The first events after the start-up: the splash gone, the main window activated.
        QApplication::processEvents();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown(), which
        // therefore can't assume that the main window exists.
        ASSERT_FALSE(päättyi());
        ASSERT_TRUE(TietokantaOnAuki());
    }
    void TearDown() override
    {
        // The windows go as the program's own end unloads them, without the user's quit.
        for (ui::Form* lomake : ikkunat_)
            lomake->Unload();
        if (ui::Form* pää = ui::forms().loadedForm(PääikkunaNimi))
            pää->Unload(ui::UnloadMode::FromCode);
        // This setting is a global that the company memo turned on. Left at -1 it would prefix
        // captions in later tests of the same process.
        ForminOtsikkoonYrityksenNimi = 0;
        Ohjelmakansio::TearDown();
    }
    // Creates a window under the given name, loads it and remembers it for TearDown(). A test gets
    // it back ready, with its caption set and its controls in place.
    TiliIkkuna& ikkuna(const QString& nimi)
    {
        auto& lomake = ui::forms().create<TiliIkkuna>(nimi);
        lomake.Load();
        ikkunat_ << &lomake;
        return lomake;
    }

private:
    // Windows made by ikkuna(), in order of creation. TearDown() unloads them before the main
    // window and before the base clears up.
    QList<ui::Form*> ikkunat_;
};

TEST_F(Käynnistys, EveryConnectionPointOfTheFrameworkIsInstalled)
{
    const RunkoKoukut& k = runkoKoukut();
    // Each hook is turned into a bool, false when nothing is installed, and paired with its name.
    // A new connection point needs a row here, or its absence goes unnoticed.
    const std::pair<const char*, bool> kohdat[] = {
        {"pikavalinta", bool(k.pikavalinta)}, {"opaste", bool(k.opaste)}, {"ohjetietoPois", bool(k.ohjetietoPois)},
        {"infoPois", bool(k.infoPois)}, {"kenttäOhje", bool(k.kenttäOhje)}, {"tekstinSyöttö", bool(k.tekstinSyöttö)},
        {"ikkunaTulosta", bool(k.ikkunaTulosta)}, {"tekstiEsikatseluun", bool(k.tekstiEsikatseluun)},
        {"onkoTaulukko", bool(k.onkoTaulukko)}, {"taulukkoEsikatseluun", bool(k.taulukkoEsikatseluun)},
        {"taulukkoXmlTiedostoon", bool(k.taulukkoXmlTiedostoon)}, {"PikaselausKoukku", bool(PikaselausKoukku)},
        {"PnroHaeKoukku", bool(PnroHaeKoukku)}, {"CapsLockLue", bool(CapsLockLue)}, {"CapsLockAseta", bool(CapsLockAseta)},
        {"KenttäTarkistaKoukku", bool(KenttäTarkistaKoukku)}, {"ParametritKenttäKoukku", bool(ParametritKenttäKoukku)},
        {"FormSuljeKoukku", bool(FormSuljeKoukku)}, {"KytketytKentätPoistaFormilta", bool(KytketytKentätPoistaFormilta)},
        {"load", bool(ui::formEventHooks().load)}, {"mouseDown", bool(ui::formEventHooks().mouseDown)}};
    // EXPECT rather than ASSERT, so one run names every missing hook instead of stopping at the
    // first.
    for (const auto& [nimi, asennettu] : kohdat)
        EXPECT_TRUE(asennettu) << nimi;
}

TEST_F(Käynnistys, TheCompanyReachesCaptionsAndPrintHeadersAndItsSettingsAreHonoured)
{
    TiliIkkuna& lomake = ikkuna(QStringLiteral("TiliIkkuna"));
    // The window's own caption is only "Tilit"; the company name and the colon are put in front
    // during loading.
    EXPECT_EQ(lomake.Caption(), QStringLiteral("Testi Oy: Tilit"));
    EXPECT_EQ(FormTaulukko(lomake).AlkuLeveys, 0) << "ParFormFontSizemuutos 0 records no layout";

    int16_t rivit = 0;
    EXPECT_TRUE(VsPrinterSivunOtsikko(QStringLiteral("Päiväkirja"), QString(), rivit).contains(QStringLiteral("Testi Oy")));

    // Without automatic copying a value goes to another window only when confirmed.
    TiliIkkuna& toinen = ikkuna(QStringLiteral("ToinenIkkuna"));
    // Only the second window registers its field, so it alone can receive the value; the first one
    // acts as the sender.
    KytketytKentätRekisteröi(&toinen, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), toinen.control(QStringLiteral("Tilinro")));
    QString arvo = QStringLiteral("1910");
    KytketytKentätPäivitä(&lomake, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), arvo);
    // The call without a return parameter must leave the target empty. This has to be checked
    // before the confirmed call below, which fills the same field.
    EXPECT_EQ(toinen.control(QStringLiteral("Tilinro"))->Text(), QString());
    // The same value again, now with Ok set to -1 in the last argument. That confirmation alone
    // makes the difference between an empty field and 1910.
    KytketytKentätPäivitä(&lomake, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), arvo, QStringLiteral("{Paluu=[Ok=\"-1\"]}"));
    EXPECT_EQ(toinen.control(QStringLiteral("Tilinro"))->Text(), QStringLiteral("1910"));
}

TEST_F(Käynnistys, RightClickShowsTheMenuWhileTheCompanyIsOpen)
{
    TiliIkkuna& lomake = ikkuna(QStringLiteral("TiliIkkuna"));
    // The window's own command is placed in the shared list before the click, because the menu is
    // put together while the click is handled.
    PopupKomentolista = QStringLiteral("Poista tili");
    QWidget* kenttä = lomake.control(QStringLiteral("Tilinro"))->widget();
    const QPointF kohta(5, 5);
    QMouseEvent painallus(QEvent::MouseButtonPress, kohta, kenttä->mapToGlobal(kohta), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
    // sendEvent() delivers the press synchronously, so the menu is already recorded when it
    // returns and no event loop has to run.
    QCoreApplication::sendEvent(kenttä, &painallus);
    // Stops here if no menu came up, since last() must not be called on an empty list.
    ASSERT_FALSE(ui.popupMenusShown.isEmpty());
    EXPECT_TRUE(ui.popupMenusShown.last().contains(QStringLiteral("Poista tili")));
}

TEST_F(Käynnistys, FieldDescriptionsComeFromTheCompanyTablesAndCapsLockFromTheDesktop)
{
    // The starting values differ from the expected ones: type -1 can't be mistaken for the 0
    // expected first. The second call must in turn overwrite 6 and 0 with 12 and 1, so a call that
    // writes nothing is caught.
    int16_t pituus = 0, tyyppi = -1;
    double minimi = 0, maksimi = 0;
    QString muoto;
    KenttäTyypinRajat(0, TilitNro, QStringLiteral("Tilinro"), pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 6);
    EXPECT_EQ(tyyppi, 0);
    KenttäTyypinRajat(0, TilitNro, QStringLiteral("Alkusaldo_mk"), pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 12);
    EXPECT_EQ(tyyppi, 1);

    // The state is set on the desktop side and read through the installed hooks. As the key starts
    // on, one CapsLockVaihda() has to turn it off.
    ui.capsLockOn = true;
    EXPECT_NE(CapsLockTila(), 0);
    CapsLockVaihda();
    EXPECT_FALSE(ui.capsLockOn);
}

// Every shortcut that the menus show, pressed in the main window as a user presses it, reaches its
// action once: the menu's own accelerators and the ones only written in a caption alike.
TEST_F(Käynnistys, EveryShortcutTheMenusShowWorksInTheMainWindow)
{
    // One shortcut, the name of the opener it must reach and the exact arguments passed on. A list
    // holding one empty string, as for Ctrl+Q, is not equal to an empty list.
    struct Tapaus {
        QString näppäimet;
        QString ikkuna;
        QStringList argumentit;
    };
    const QList<Tapaus> tapaukset = {
        {QStringLiteral("Ctrl+T"), QStringLiteral("TiliForm.FormAloitus"), {}},
        {QStringLiteral("Ctrl+K"), QStringLiteral("KirjausForm.KirjausAloita"), {}},
        {QStringLiteral("Ctrl+S"), QStringLiteral("PäiväkirjanSelaus.Aloitus"), {}},
        {QStringLiteral("Ctrl+Q"), QStringLiteral("SqlKysely.FormAloita"), {QString()}},
        {QStringLiteral("Ctrl+Shift+P"), QStringLiteral("TkTulostus"), {QStringLiteral("Päiväkirja.lis")}},
        {QStringLiteral("Ctrl+Shift+T"), QStringLiteral("TilienValinta.Aloitus"), {}},
    };
    // The cases are the shortcuts the menus show, no more and no fewer.
    QStringList näytetyt;
    // Picks a shortcut written at the end of a caption after white space: a caption ending in "
    // Ctrl+Shift+T" yields "Ctrl+Shift+T".
    const QRegularExpression kuvateksti(QStringLiteral("\\s(Ctrl\\+\\S+)$"));
    for (const Päävalikkokohta& kohta : Päävalikkopuu()) {
        if (!kohta.pikanäppäin.isEmpty())
            näytetyt << kohta.pikanäppäin;
        // Checked independently of the accelerator above. An entry that had the same shortcut in
        // both places would be listed twice and fail the comparison.
        if (const QRegularExpressionMatch osuma = kuvateksti.match(kohta.otsikko); osuma.hasMatch())
            näytetyt << osuma.captured(1);
    }
    QStringList taulukossa;
    for (const Tapaus& tapaus : tapaukset)
        taulukossa << tapaus.näppäimet;
    // Menu order doesn't matter, so both lists are sorted; duplicates remain and count.
    näytetyt.sort();
    taulukossa.sort();
    EXPECT_EQ(näytetyt, taulukossa);

    QList<std::pair<QString, QStringList>> avatut;
    for (const Tapaus& tapaus : tapaukset)
        IkkunanAvaajaRekisteröi(tapaus.ikkuna, [&avatut, nimi = tapaus.ikkuna](const QStringList& argumentit) {
            avatut.append({nimi, argumentit});
        });
    // On the tip box's button, which holds the focus at the start, and on the window itself when
    // the program starts with the tips switched off and no control is left to take the keys.
    for (const bool vinkit : {true, false}) {
        if (!vinkit) {
            // The tips are switched off through the first run's main window, so the click must
            // come before the registry is reset.
            ui::forms().loadedForm(PääikkunaNimi)->control(QStringLiteral("NäytäVihjeetRuudussa"))->Click();
            ui::forms().reset();
            päättymiset.clear();
            lopetukset.clear();
            // The first run's database and program lock are let go before Main() starts a second
            // time in the same process.
            TietokantaObjektiSulje();
            OhjelmaLukkoVapauta();
            Main();
            ASSERT_FALSE(päättyi());
        }
        // Looked up anew on each pass, because the second pass works on the window loaded by the
        // second Main().
        ui::Form& pääikkuna = *ui::forms().loadedForm(PääikkunaNimi);
        pääikkuna.Show();
        pääikkuna.window()->activateWindow();
        // Qt reports a focus widget only while a window of the program is active, so the focus
        // checks and key presses wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(pääikkuna.window()));
        QWidget* kohde = vinkit ? pääikkuna.control(QStringLiteral("NäytäSeuraavaVinkki"))->widget() : pääikkuna.window();
        kohde->setFocus();
        QApplication::processEvents();
        const QWidget* kohdistus = QApplication::focusWidget();
        ASSERT_TRUE(kohdistus == kohde || (!vinkit && !kohdistus)) << kohdistus->objectName().toStdString();
        for (const Tapaus& tapaus : tapaukset) {
            avatut.clear();
            // The text is split into key and modifiers: "Ctrl+Shift+P" becomes the P key with Ctrl
            // and Shift held.
            const QKeyCombination näppäin = QKeySequence(tapaus.näppäimet)[0];
            QTest::keyClick(kohde, näppäin.key(), näppäin.keyboardModifiers());
            // None means that the key was lost; two would mean that the accelerator and the
            // caption shortcut both acted. The check also guards the indexing below.
            ASSERT_EQ(avatut.size(), 1) << tapaus.näppäimet.toStdString() << (vinkit ? " on the tip button" : " on the window");
            EXPECT_EQ(avatut[0].first, tapaus.ikkuna) << tapaus.näppäimet.toStdString();
            EXPECT_EQ(avatut[0].second, tapaus.argumentit) << tapaus.näppäimet.toStdString();
        }
    }
}

}  // namespace
}  // namespace zelvo::test
