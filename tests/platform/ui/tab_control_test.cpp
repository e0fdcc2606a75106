#include "TestForms.h"
#include "platform/ui/TabControl.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// A form with two text boxes on the first page and one on the second page of a tab control.
class SivuForm : public ui::Form {
public:
    SivuForm() : Form(QStringLiteral("SivuForm")) {}
    ui::TabControl* tabs = nullptr;

protected:
    void build() override
    {
        tabs = new ui::TabControl;
        ui::Control& välilehdet = addWidgetControl(tabs, QStringLiteral("SSTab1"));
        välilehdet.Move(0, 0, 4000, 3000);
        for (int i = 0; i < 2; ++i) {
            ui::Control& sivu = addControl(ui::ControlKind::PictureBox, QStringLiteral("Sivu"), i, &välilehdet);
            tabs->adoptPage(sivu.widget(), QStringLiteral("Sivu %1").arg(i));
        }
        addControl(ui::ControlKind::TextBox, QStringLiteral("Kenttä"), 0, control(QStringLiteral("Sivu"), 0));
        addControl(ui::ControlKind::TextBox, QStringLiteral("Kenttä"), 1, control(QStringLiteral("Sivu"), 1));
    }
};

TEST(TabControl, AControlTakingTheFocusBringsItsPageForward)
{
    SivuForm form;
    test::showAndActivate(form);
    ASSERT_EQ(form.tabs->Tab(), 0);
    ui::Control* toisella = form.control(QStringLiteral("Kenttä"), 1);
    EXPECT_FALSE(toisella->widget()->isVisible());
    EXPECT_TRUE(toisella->SetFocus());
    QApplication::processEvents();
    EXPECT_EQ(form.tabs->Tab(), 1);
    EXPECT_TRUE(form.control(QStringLiteral("Kenttä"), 0)->SetFocus());
    EXPECT_EQ(form.tabs->Tab(), 0);
    form.Unload();
}

}  // namespace
}  // namespace zelvo
