// The main window's menus as the program starts, and its shortcuts after a print's selection
// window is cancelled.

#include "Kaikkiikkunat.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"
#include "vouchers/KirjausForm.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace zelvo::test {
namespace {

using PääikkunanValikot = Kaikkiikkunat;

// Without a single own list (*.LST) in the program's folder its submenu is disabled from the start.
TEST_F(PääikkunanValikot, OwnListsAreDisabledAtStartWithoutAList)
{
    ohjelmaKäyntiin();
    ASSERT_TRUE(QDir::current().entryList({QStringLiteral("*.LST")}, QDir::Files).isEmpty());
    ui::Form& pääikkuna = *ui::forms().loadedForm(PääikkunaNimi);
    ui::MenuItem* omat = pääikkuna.menu(QStringLiteral("Tulostusalavalikko"), 9);
    ASSERT_TRUE(omat);
    EXPECT_EQ(omat->Caption(), QStringLiteral("&Omat listat"));
    EXPECT_FALSE(omat->Enabled());
    // As the user sees it in the menu bar.
    QMenuBar* palkki = pääikkuna.window()->findChild<QMenuBar*>();
    ASSERT_TRUE(palkki);
    QAction* näkyvä = nullptr;
    for (QAction* toiminto : pääikkuna.window()->findChildren<QAction*>())
        if (toiminto->text() == QStringLiteral("&Omat listat"))
            näkyvä = toiminto;
    ASSERT_TRUE(näkyvä);
    EXPECT_FALSE(näkyvä->isEnabled());
}

using PeruutuksenJälkeen = Valikkokävely;

enum class Peruutustapa { Hiiri, AltP, Escape };

// The account list's selection window, once it has settled, cancelled with its Peruuta button by
// the mouse or by Alt+P, or with Escape: Ctrl+K typed where the keys then go opens the voucher
// window, with no click in the main window first.
TEST_F(PeruutuksenJälkeen, TheMainWindowsShortcutsWorkAtOnceAfterAPrintIsCancelled)
{
    for (const Peruutustapa tapa : {Peruutustapa::Hiiri, Peruutustapa::AltP, Peruutustapa::Escape}) {
        SCOPED_TRACE(int(tapa));
        ui::MenuItem* tililuettelo = pääikkuna().menu(QStringLiteral("Tulostukset2"), 0);
        ASSERT_TRUE(tililuettelo);
        bool peruttu = false;
        int näkyvissä = 0;
        QTimer ajastin;
        QObject::connect(&ajastin, &QTimer::timeout, [&] {
            ui::Form* d = ui::forms().peek(TulRajausformNimi);
            if (peruttu || RajausruudunTila != 1 || !d || !d->isLoaded() || !d->Visible() || ++näkyvissä < 5)
                return;
            peruttu = true;
            switch (tapa) {
            case Peruutustapa::Hiiri:
                QTest::mouseClick(d->control(QStringLiteral("Peruutus"))->widget(), Qt::LeftButton);
                break;
            case Peruutustapa::AltP: QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier); break;
            case Peruutustapa::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
            }
        });
        ajastin.start(20);
        tililuettelo->trigger();
        QApplication::processEvents();
        ajastin.stop();
        ASSERT_TRUE(peruttu);
        ASSERT_EQ(RajausruudunTila, 3) << "cancelled";
        // The desktop's activation of the next window arrives as events.
        for (int i = 0; i < 20 && QApplication::activeWindow() != pääikkuna().window(); ++i)
            QTest::qWait(10);
        QWidget* kohde = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_TRUE(kohde) << "no window takes the keys";
        EXPECT_EQ(kohde->window(), pääikkuna().window());
        QTest::keyClick(kohde, Qt::Key_K, Qt::ControlModifier);
        QApplication::processEvents();
        ui::Form* kirjaus = ui::forms().loadedForm(KirjausFormNimi);
        ASSERT_TRUE(kirjaus && kirjaus->Visible()) << "Ctrl+K opened no voucher window";
        kirjaus->Unload();
        QApplication::processEvents();
    }
}

// Escape as soon as the selection window shows, while its first field's guide text still opens
// the guide database behind a wait box: the window is cancelled and the program goes on. Run on a
// desktop by "test_app_kentat_wm_peruutus", where the window's activation gives that field the focus.
TEST_F(PeruutuksenJälkeen, EscapeWhileTheSelectionWindowStillOpensCancelsIt)
{
    bool peruttu = false;
    int odotettu = 0;
    QTimer ajastin;
    QObject::connect(&ajastin, &QTimer::timeout, [&] {
        ui::Form* d = ui::forms().peek(TulRajausformNimi);
        if (peruttu || RajausruudunTila != 1 || !d || !d->isLoaded() || !d->Visible())
            return;
        // Without a field holding the focus within a second the window is cancelled by its button.
        // Until the desktop has activated the window the keys still go to the main window.
        QWidget* kohde = QApplication::focusWidget();
        if (kohde && kohde->window() != d->window())
            kohde = nullptr;
        if (!kohde && ++odotettu < 200)
            return;
        peruttu = true;
        if (kohde)
            QTest::keyClick(kohde, Qt::Key_Escape);
        else
            d->control(QStringLiteral("Peruutus"))->Click();
    });
    ajastin.start(5);
    pääikkuna().menu(QStringLiteral("Tulostukset2"), 0)->trigger();
    QApplication::processEvents();
    ajastin.stop();
    ASSERT_TRUE(peruttu);
    EXPECT_EQ(RajausruudunTila, 3);
    EXPECT_FALSE(ui::forms().loadedForm(TulRajausformNimi));
}

}  // namespace
}  // namespace zelvo::test
