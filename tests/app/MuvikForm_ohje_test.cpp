// The main window's help, its tips and its keys, on a started program with help text files.

#include "aloitus_kehys.h"

#include "app/MuvikForm.h"
#include "app/aloitus.h"
#include "core/tiedostot_numerot.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "forms/ikkunat.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace zelvo::test {

namespace {

// Starts the program through Main in a folder with generated help files, then uses the main window
// by keys, clicks and calls and checks which help appears. SetUp writes the texts and closes the
// files again, and each test calls käynnistä before it touches the window. Help windows are
// counted from the dialogs run so far, so the expected number grows with each showing within a
// test. The text below carries layout codes, which is why a shown tip is checked for leftover #
// signs.
const QString OhjeenTeksti = QStringLiteral("#BZelvo-kirjanpidon päävalikko#b#RValitse toiminto valikosta.");

class PääikkunanOhje : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        const QStringList nimet{QStringLiteral("ZelvoKp.Ohj"), QStringLiteral("ZelvoKpM.Ohj"),
                                QStringLiteral("ZelvoKpK.Ohj"), QStringLiteral("ZelvoKpV.Ohj")};
        for (int i = 0; i < OhjetiedostojenLkm; ++i) {
            // Each file starts as an index filled with zeros and holds no texts. The place of a
            // name in the list is also its file number, so the order matters.
            tiedostoKirjoita(nimet[i], QByteArray(OhjeIndeksinLoppu * OhjetietueenPituus, '\0'));
            OhjeTiedostot[size_t(i)] = nimet[i];
        }
        // These globals outlive a test in the same process, so they are put back before the files
        // are opened anew.
        OhjetiedostotAvattu = 0;
        OhjetiedostoPuuttuu = {};
        OhjetiedostoAvattu = {};
        OhjetiedostoNumero = {};
        OhjeNäytäKäynnissä = 0;
        RuutujenSulkeminenKäynnissä = 0;  // an earlier test's quit leaves it set, as the program then ends
        OhjetiedostotAvaa();
        // The texts can be written only after the files have been opened above.
        OhjetekstiKirjoita(OhjeikkunanTiedosto, PääikkunanOhjenumero, OhjeenTeksti);
        OhjetekstiKirjoita(VinkkienTiedosto, 1, QStringLiteral("Ensimmäinen vihje."));
        OhjetekstiKirjoita(VinkkienTiedosto, 2, QStringLiteral("Valikon kohta #BKentän ohje#b näyttää ohjeen."));

        // The program opens the files itself, as at a start.
        ohjetiedostotSulje();
    }
    void TearDown() override
    {
        Ohjelmakansio::TearDown();
        ohjetiedostotSulje();
    }
    static void ohjetiedostotSulje()
    {
        // The marks for open files are cleared together with the closing; left set, they would
        // claim files that are no longer open.
        TiedostotSuljeKaikki();
        OhjetiedostotAvattu = 0;
        OhjetiedostoAvattu = {};
        OhjetiedostoNumero = {};
    }
    void käynnistä(bool vinkit)
    {
        // The tip setting is stored in the company before Main runs, so that it is in force from
        // the start.
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"), {{QStringLiteral("NäytäVinkkiteksti"), vinkit}});
        Main();
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(ikkuna().Aloitettu());
        ikkuna().window()->activateWindow();
        QCoreApplication::processEvents();
    }
    MuvikForm& ikkuna() { return ui::forms().instance<MuvikForm>(); }
    int ohjeikkunoita() const { return int(ui.modalsRun.count(QStringLiteral("OhjePerusForm"))); }
};

TEST_F(PääikkunanOhje, TheHelpMenuAndF1ShowTheMainWindowsOwnHelpText)
{
    käynnistä(true);
    ikkuna().menu(QStringLiteral("Ohje"), 0)->trigger();
    QCoreApplication::processEvents();  // the keys the menu types arrive as typed keys do
    EXPECT_EQ(ohjeikkunoita(), 1);
    EXPECT_TRUE(OhjeTeksti.startsWith(OhjeenTeksti)) << OhjeTeksti.toStdString();
    // The key goes to the window itself, not to a chosen control, so it takes the same route as a
    // typed key.
    QTest::keyClick(ikkuna().window()->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(ohjeikkunoita(), 2);
}

TEST_F(PääikkunanOhje, TheHelpMenuLineOpensTheHelpAfterTheMenuWasClosedWithReturn)
{
    käynnistä(true);
    QMenuBar* palkki = ikkuna().window()->findChild<QMenuBar*>();
    ASSERT_NE(palkki, nullptr);
    QAction* ohjevalikko = nullptr;
    for (QAction* a : palkki->actions())
        if (a->text() == QStringLiteral("&Ohje"))
            ohjevalikko = a;
    ASSERT_NE(ohjevalikko, nullptr);
    // Opens the Ohje menu with a real click and returns it, or null. ASSERT macros need a function
    // that returns nothing, so the callers do the asserting.
    const auto avaaValikko = [&] {
        QTest::mouseClick(palkki, Qt::LeftButton, {}, palkki->actionGeometry(ohjevalikko).center());
        auto* avoin = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(avoin, nullptr);
        return avoin;
    };
    // Three rounds show that nothing left over from one round blocks the next; each must add
    // exactly one help window.
    for (int kerta = 1; kerta <= 3; ++kerta) {
        QMenu* valikko = avaaValikko();
        ASSERT_NE(valikko, nullptr);
        // With no line active, Return has nothing to choose and must not open the help.
        valikko->setActiveAction(nullptr);
        QTest::keyClick(valikko, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Return may have closed the menu or left it open. An open one is used as it is, since
        // another click on the title could close it.
        valikko = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : avaaValikko();
        ASSERT_NE(valikko, nullptr);
        QAction* ohje = valikko->actions().value(0);
        ASSERT_NE(ohje, nullptr);
        ASSERT_EQ(ohje->text(), QStringLiteral("Ohje"));
        QTest::mouseClick(valikko, Qt::LeftButton, {}, valikko->actionGeometry(ohje).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(ohjeikkunoita(), kerta);
    }
}

TEST_F(PääikkunanOhje, WithTipsOffTheKeysStillReachTheMainWindow)
{
    käynnistä(false);
    // The tip box is hidden here, so the keys below cannot depend on it to receive them.
    ASSERT_FALSE(ikkuna().control(QStringLiteral("Vinkkiruutu"))->Visible());
    QTest::keyClick(ikkuna().window()->windowHandle(), Qt::Key_F1);
    EXPECT_EQ(ohjeikkunoita(), 1);
    // F10 opens the menus, as on any desktop.
    QTest::keyClick(ikkuna().window()->windowHandle(), Qt::Key_F10);
    auto* avoin = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(avoin, nullptr);
    EXPECT_EQ(avoin->title(), QStringLiteral("T&iedosto"));
    // An open menu would go on catching keys and clicks, so it is closed before the test ends.
    avoin->close();
}

TEST_F(PääikkunanOhje, ATipIsLaidOutFromItsCodes)
{
    käynnistä(true);
    ikkuna().VinkkiNäytä(2);
    ui::Control* teksti = ikkuna().control(QStringLiteral("Vinkkiteksti"));
    auto* ruutu = teksti->widgetAs<ui::CanvasBox>();
    ASSERT_NE(ruutu, nullptr);
    EXPECT_TRUE(ruutu->hasPicture());
    EXPECT_FALSE(teksti->Caption().contains(u'#'));
    // The tip is drawn as a picture and cannot be read back as text, so the same text is laid out
    // again with the box's width and font and its pieces are examined.
    const OhjetekstinAsettelu asettelu = OhjetekstiAsettele(OhjeTeksti, int32_t(ruutu->scaleWidth()), ruutu->font());
    QString näkyvä;
    bool lihavaOhje = false;
    for (const OhjetekstinPala& pala : asettelu.palat) {
        näkyvä += pala.teksti;
        // In tip 2 the words Kentän ohje stand between #B and #b. Looking for the first word alone
        // is enough even if the layout splits the phrase into pieces.
        lihavaOhje = lihavaOhje || (pala.lihava && pala.teksti.contains(QStringLiteral("Kentän")));
    }
    EXPECT_FALSE(näkyvä.contains(u'#')) << näkyvä.toStdString();
    EXPECT_TRUE(lihavaOhje);
}

}  // namespace

}  // namespace zelvo::test
