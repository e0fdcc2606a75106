// Menus of a form: the tree by name and index, clicks and opened heads, hidden and disabled items,
// arrays grown at run time, the menu bar above the client area, and popups of a hidden menu.

#include "ScriptedUiServices.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class MenuForm : public ui::Form {
public:
    MenuForm() : Form(QStringLiteral("ValikkoForm")) {}
    QStringList clicks;
    bool withFileMenu = true;

    void build() override
    {
        addControl(ui::ControlKind::Label, QStringLiteral("Ylin")).Move(0, 0, 1500, 300);
        if (withFileMenu) {
            ui::MenuItem& file = addMenu(QStringLiteral("MenuTiedostovalinnat"), ui::NoIndex, QStringLiteral("T&iedosto"));
            addMenu(QStringLiteral("MenuTiedosto"), 1, QStringLiteral("&Yritysvalikko"), &file);
            addMenu(QStringLiteral("MenuTiedosto"), 9, QStringLiteral("&Lopetus"), &file);
        }
        ui::MenuItem& popup = addMenu(QStringLiteral("MnuFile"), ui::NoIndex, QStringLiteral("Popup"));
        popup.setVisible(false);
        addMenu(QStringLiteral("MnuPopup"), 0, QStringLiteral("Ensimmäinen"), &popup);
        addMenu(QStringLiteral("MnuPopup"), 1, QStringLiteral("Toinen"), &popup);
    }
    void onMenuClick(ui::MenuItem& item) override
    {
        clicks << (item.Index() == ui::NoIndex ? item.Name() : QStringLiteral("%1(%2)").arg(item.Name()).arg(item.Index()));
    }
};

QStringList captionsUnder(const ui::MenuItem& head)
{
    QStringList captions;
    for (const ui::MenuItem* item : head.items())
        captions << item->Caption();
    return captions;
}

class FormMenus : public ::testing::Test {
protected:
    void SetUp() override { form.Load(); }
    void TearDown() override
    {
        form.Unload();
        ui::forms().reset();
    }
    test::ScriptedUiServices scripted;
    MenuForm form;
};

TEST_F(FormMenus, ItemsAreFoundByNameAndIndexAndClicksReachTheForm)
{
    ui::MenuItem* quit = form.menu(QStringLiteral("menutiedosto"), 9);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->Caption(), QStringLiteral("&Lopetus"));
    EXPECT_EQ(quit->parent(), form.menu(QStringLiteral("MenuTiedostovalinnat")));
    EXPECT_EQ(form.menu(QStringLiteral("MenuTiedosto"), 2), nullptr);

    quit->action()->trigger();
    quit->trigger();
    // Opening a submenu is the click of its head.
    emit form.menu(QStringLiteral("MenuTiedostovalinnat"))->submenu()->aboutToShow();
    EXPECT_EQ(form.clicks, (QStringList{"MenuTiedosto(9)", "MenuTiedosto(9)", "MenuTiedostovalinnat"}));
}

TEST_F(FormMenus, HiddenOrDisabledItemsAndItemsUnderThemDoNotClick)
{
    ui::MenuItem* quit = form.menu(QStringLiteral("MenuTiedosto"), 9);
    quit->setEnabled(false);
    quit->trigger();
    quit->setEnabled(true);
    form.menu(QStringLiteral("MenuTiedostovalinnat"))->setVisible(false);
    quit->trigger();
    EXPECT_TRUE(form.clicks.isEmpty());
    EXPECT_FALSE(form.menu(QStringLiteral("MenuTiedostovalinnat"))->action()->isVisible());
}

TEST_F(FormMenus, ArrayElementsLoadAfterTheLastElementAndUnload)
{
    ui::MenuItem* head = form.menu(QStringLiteral("MenuTiedostovalinnat"));
    ASSERT_EQ(form.LoadMenuElement(QStringLiteral("MenuTiedosto"), 3), nullptr);  // no element 0

    ui::MenuItem* popupHead = form.menu(QStringLiteral("MnuFile"));
    ui::MenuItem* added = form.LoadMenuElement(QStringLiteral("MnuPopup"), 5);
    ASSERT_NE(added, nullptr);
    added->setCaption(QStringLiteral("Kolmas"));
    EXPECT_EQ(captionsUnder(*popupHead), (QStringList{"Ensimmäinen", "Toinen", "Kolmas"}));
    EXPECT_EQ(popupHead->submenu()->actions().last(), added->action());
    EXPECT_EQ(form.MenuUBound(QStringLiteral("MnuPopup")), 5);

    form.UnloadMenuElement(QStringLiteral("MnuPopup"), 5);
    form.UnloadMenuElement(QStringLiteral("MnuPopup"), 0);  // part of the design: stays
    EXPECT_EQ(captionsUnder(*popupHead), (QStringList{"Ensimmäinen", "Toinen"}));
    EXPECT_EQ(popupHead->submenu()->actions().size(), 2);
    EXPECT_EQ(form.MenuUBound(QStringLiteral("MnuPopup")), 1);
    EXPECT_EQ(captionsUnder(*head), (QStringList{"&Yritysvalikko", "&Lopetus"}));
}

TEST_F(FormMenus, TheMenuBarSitsAboveTheClientArea)
{
    form.Move(0, 0);
    form.setWidth(6000);
    form.setHeight(4500);
    form.Show();
    ui::Control* top = form.control(QStringLiteral("Ylin"));
    const int bar = form.clientTopPixels();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(top->Top(), 0);
    EXPECT_EQ(top->widget()->y(), bar);
    const int32_t withBar = form.ScaleHeight();

    // With no visible top item the bar goes and the client area takes the whole window.
    form.menu(QStringLiteral("MenuTiedostovalinnat"))->setVisible(false);
    EXPECT_EQ(form.clientTopPixels(), 0);
    EXPECT_EQ(top->Top(), 0);
    EXPECT_EQ(top->widget()->y(), 0);
    EXPECT_GT(form.ScaleHeight(), withBar);
}

TEST_F(FormMenus, AFormWithOnlyAHiddenMenuHasNoBar)
{
    form.Unload();
    form.withFileMenu = false;
    form.Load();
    form.Show();
    EXPECT_EQ(form.clientTopPixels(), 0);
}

TEST_F(FormMenus, AHiddenMenuPopsUpAndItsChoiceClicks)
{
    ui::MenuItem* popup = form.menu(QStringLiteral("MnuFile"));
    form.menu(QStringLiteral("MnuPopup"), 0)->setVisible(false);
    scripted.popupChoices = {QStringLiteral("Toinen"), QString()};
    form.PopupMenu(*popup);
    form.PopupMenu(*popup);  // dismissed
    EXPECT_EQ(form.clicks, QStringList{"MnuPopup(1)"});
    ASSERT_EQ(scripted.popupMenusShown.size(), 2);
    EXPECT_EQ(scripted.popupMenusShown[0], QStringList{"Toinen"});
}

}  // namespace
