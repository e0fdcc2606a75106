#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/laskin.h"
#include "platform/ui/KehysTila.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// A window with a number field and an "&Ok" button that counts its presses.
class CalculatorForm : public test::NoticeForm {
public:
    explicit CalculatorForm(const QString& name = QStringLiteral("Laskenta")) : NoticeForm(name) {}
    int okPresses = 0;

protected:
    void build() override
    {
        NoticeForm::build();
        ui::Control& ok = addControl(ui::ControlKind::CommandButton, "Ok");
        ok.setCaption("&Ok");
        ok.Move(3300, 150, 1200, 375);
    }
    void onClick(ui::Control& control) override
    {
        if (control.Name() == "Ok")
            ++okPresses;
    }
};

class CalculatorKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = LaskinOhjelmat;
        LaskinOhjelmat = {"/ei/ole/laskinta", "/bin/true"};
        LaskinKohde = nullptr;
        test::activate(form);
        form.field()->SetFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        LaskinOhjelmat = saved;
        LaskinKohde = nullptr;
        ui::forms().reset();
    }

    QStringList saved;
    test::ScriptedUiServices scripted;
    CalculatorForm& form = ui::forms().instance<CalculatorForm>();
};

TEST_F(CalculatorKeys, F9HandsTheFieldsNumberToTheCalculatorThroughTheClipboard)
{
    struct Case {
        const char* field;
        const char* clipboard;
    };
    for (const Case& c : {Case{"1250,50", "1250,5"}, Case{"12", "12"}, Case{"", ""}, Case{"-45,25", "-45,25"},
                            Case{"-0,5", "-0,5"}, Case{"0,05", "0,05"}, Case{"1 250,50", "1250,5"},
                            Case{"12,345678", "12,3457"}}) {
        scripted.clipboard.clear();
        form.field()->setText(c.field);
        int16_t key = 120;
        int16_t shift = 0;
        LaskinKäynnistä(key, shift);
        EXPECT_EQ(scripted.clipboardText(ui::ClipboardFormat::Text), c.clipboard) << c.field;
        EXPECT_EQ(key, *c.clipboard ? 0 : 120) << c.field;
    }
    // The calculator came up every time, by its absolute path and with no arguments.
    ASSERT_EQ(scripted.startedPrograms.size(), 8);
    EXPECT_EQ(scripted.startedPrograms[0].program, "/bin/true");
    EXPECT_TRUE(scripted.startedPrograms[0].arguments.isEmpty());
}

TEST_F(CalculatorKeys, F9WithModifiersOrWithoutACalculatorDoesNothing)
{
    form.field()->setText("5");
    int16_t key = 120;
    int16_t shift = 1;
    LaskinKäynnistä(key, shift);
    LaskinOhjelmat = {"/ei/ole/laskinta"};
    shift = 0;
    LaskinKäynnistä(key, shift);
    EXPECT_TRUE(scripted.startedPrograms.isEmpty());
    EXPECT_TRUE(scripted.clipboard.isEmpty());
    EXPECT_EQ(key, 120);
}

TEST_F(CalculatorKeys, CtrlEnterWithoutANamedButtonSendsAltO)
{
    int16_t key = 13;
    int16_t shift = 2;
    LaskinKäynnistä(key, shift);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(NäppäinSuodatinPois, -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.okPresses, 1);
}

TEST_F(CalculatorKeys, CtrlEnterPressesTheNamedButtonUnlessItIsHidden)
{
    LaskinKohde = form.control("Ok");
    int16_t key = 13;
    int16_t shift = 2;
    LaskinKäynnistä(key, shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.okPresses, 1);

    form.control("Ok")->setVisible(false);
    key = 13;
    shift = 2;
    LaskinKäynnistä(key, shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.okPresses, 1);
    EXPECT_EQ(key, 13);  // nothing handed on: the key stays
}

TEST_F(CalculatorKeys, CtrlEnterLeavesAButtonOfAHiddenWindowAlone)
{
    // A window that is no longer shown still names its button: Ctrl+Enter in the active window
    // neither presses it nor types into the active window's field.
    auto& muu = ui::forms().create<CalculatorForm>(QStringLiteral("Muu"));
    muu.Load();
    LaskinKohde = muu.control("Ok");
    form.field()->setText("12");
    int16_t key = 13;
    int16_t shift = 2;
    LaskinKäynnistä(key, shift);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(muu.okPresses, 0);
    EXPECT_EQ(form.field()->Text(), "12");
    EXPECT_EQ(key, 13);
}

}  // namespace
