// The main window's menus as the program starts, and its shortcuts after a print's selection
// window is cancelled.

#include "Kaikkiikkunat.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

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

}  // namespace
}  // namespace zelvo::test
