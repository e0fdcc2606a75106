// The form object model: registry, lifetime across Unload, control arrays, geometry in twips,
// modal showing, key notation.

#include "ScriptedUiServices.h"
#include "TestForms.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zelvo;
using test::LoggingForm;

namespace {

class FormModel : public ::testing::Test {
protected:
    void TearDown() override { ui::forms().reset(); }
    test::ScriptedUiServices scripted;
};

TEST_F(FormModel, RegistryFindsDefaultInstancesWithoutLoadingThem)
{
    EXPECT_EQ(ui::forms().peek("TestiForm"), nullptr);
    LoggingForm& form = ui::forms().instance<LoggingForm>();
    EXPECT_EQ(&ui::forms().instance<LoggingForm>(), &form);
    EXPECT_EQ(ui::forms().peek("testiform"), &form);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(ui::forms().loaded().isEmpty());

    ui::forms().registerForm("Nimetty", [] { return std::make_unique<LoggingForm>("Nimetty"); });
    ui::Form* named = ui::forms().instance("NIMETTY");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(ui::forms().instance("Nimetty"), named);
    EXPECT_EQ(ui::forms().instance("Tuntematon"), nullptr);

    named->Load();
    form.Load();
    LoggingForm& extra = ui::forms().create<LoggingForm>("TestiForm");
    extra.Load();
    EXPECT_EQ(ui::forms().loaded(), QList<ui::Form*>({named, &form, &extra}));
}

TEST_F(FormModel, StateSurvivesUnloadButControlsDoNot)
{
    LoggingForm& form = ui::forms().instance<LoggingForm>();
    form.Load();
    EXPECT_EQ(form.events, QStringList({"Load"}));
    form.keptAcrossUnload = 7;
    ui::ControlRef ok = form.control("Ok");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(ok);  // the reference notices the control is gone
    EXPECT_EQ(form.control("Ok"), nullptr);
    EXPECT_TRUE(ui::forms().loaded().isEmpty());
    form.Load();
    EXPECT_EQ(form.keptAcrossUnload, 7);
    EXPECT_NE(form.control("OK"), nullptr);  // a fresh window with fresh controls
}

TEST_F(FormModel, ControlArraysGrowAtRunTime)
{
    LoggingForm& form = ui::forms().instance<LoggingForm>();
    form.Load();
    EXPECT_EQ(form.control("Kentta"), nullptr);  // an array element needs its index
    ui::Control* first = form.control("KENTTA", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(form.UBound("Kentta"), 0);
    for (int i = 1; i <= 3; ++i) {
        ui::Control* element = form.LoadElement("Kentta", i);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Index(), i);
        EXPECT_FALSE(element->Visible());  // loaded hidden, as element 0 was designed
        EXPECT_EQ(element->Tag, " 1");
        EXPECT_EQ(element->Width(), first->Width());
        element->setTop(first->Top() + 450 * i);
    }
    EXPECT_EQ(form.LoadElement("Kentta", 2), form.control("kentta", 2));
    EXPECT_EQ(form.UBound("Kentta"), 3);
    EXPECT_EQ(form.control("Kentta", 3)->Top(), 150 + 1350);
    form.UnloadElement("Kentta", 3);
    EXPECT_EQ(form.UBound("Kentta"), 2);
    EXPECT_EQ(form.LoadElement("EiOle", 1), nullptr);
}

TEST_F(FormModel, GeometryIsInTwips)
{
    LoggingForm& form = ui::forms().instance<LoggingForm>();
    form.Load();
    ui::Control* text = form.control("Teksti1");
    text->Move(150, 300, 1500, 450);
    EXPECT_EQ(text->widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(text->Left(), 150);
    EXPECT_EQ(text->Height(), 450);
    form.Move(1500, 750);
    form.setWidth(6000);
    form.setHeight(4500);
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 750);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(form.Height(), 4500);
    EXPECT_EQ(form.ScaleHeight(), form.window()->height() * 15);  // inside the frame
    EXPECT_EQ(form.TextWidth("XX"), 2 * form.TextWidth("X"));
    // Each new size is one Resize, however it arrives.
    const qsizetype resizes = form.only("Resize").size();
    form.setHeight(4500);
    EXPECT_EQ(form.only("Resize").size(), resizes);
    form.setHeight(3000);
    EXPECT_EQ(form.only("Resize").size(), resizes + 1);
}

TEST_F(FormModel, ModalShowIsAnsweredByTheScriptWithoutBlocking)
{
    LoggingForm& dialog = ui::forms().instance<LoggingForm>();
    LoggingForm& other = ui::forms().create<LoggingForm>("Muu");
    int32_t modelessResult = 0;
    bool modalSeen = false;
    scripted.modalActions.push_back([&](QWidget& window) {
        modalSeen = ui::forms().modalWindowOpen() && window.isVisible();
        modelessResult = other.Show();
        dialog.control("Teksti1")->setText("vastaus");
        dialog.control("Ok")->Click();  // Ok hides the dialog
    });
    EXPECT_EQ(dialog.Show(true), 0);
    EXPECT_TRUE(modalSeen);
    EXPECT_EQ(modelessResult, ui::ModelessWhileModalError);
    EXPECT_FALSE(other.Visible());
    EXPECT_FALSE(ui::forms().modalWindowOpen());
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(dialog.control("Teksti1")->Text(), "vastaus");
    EXPECT_EQ(scripted.modalsRun, QStringList({"TestiForm"}));

    // With nothing scripted, the dialog is closed from its frame.
    EXPECT_EQ(dialog.Show(true), 0);
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(dialog.events.contains("QueryUnload 0"));
    EXPECT_EQ(other.Show(), 0);
}

TEST(QtModalRun, AModalShowReturnsWhenTheWindowHides)
{
    // The desktop's own modal loop, ended by a timer that presses Ok as a user would.
    ASSERT_NE(dynamic_cast<ui::QtUiServices*>(&ui::uiServices()), nullptr);
    LoggingForm& dialog = ui::forms().instance<LoggingForm>();
    dialog.Load();
    bool modalWhileOpen = false;
    QTimer::singleShot(0, [&] {
        modalWhileOpen = ui::forms().modalWindowOpen() && dialog.window()->isModal();
        dialog.control("Ok")->Click();
    });
    EXPECT_EQ(dialog.Show(true), 0);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(ui::forms().modalWindowOpen());
    EXPECT_FALSE(dialog.window()->isModal());
    ui::forms().reset();
}

class WithPopupCommands : public LoggingForm, public ui::PopupToiminnot {
public:
    WithPopupCommands() : LoggingForm("PopupForm") {}
    void PopupToimintoSuorita() override { ++runs; }
    int runs = 0;
};

TEST_F(FormModel, LateBoundCallsSkipFormsWithoutTheMethod)
{
    WithPopupCommands& with = ui::forms().instance<WithPopupCommands>();
    LoggingForm& without = ui::forms().instance<LoggingForm>();
    auto run = [](ui::PopupToiminnot& target) { target.PopupToimintoSuorita(); };
    EXPECT_TRUE(ui::callByName<ui::PopupToiminnot>(&with, run));
    EXPECT_FALSE(ui::callByName<ui::PopupToiminnot>(&without, run));
    EXPECT_FALSE(ui::callByName<ui::PopupToiminnot>(nullptr, run));
    EXPECT_EQ(with.runs, 1);
}

TEST(KeyNotation, ParsesTheProgramsKeyTexts)
{
    using ui::KeyStroke;
    struct Case {
        const char* keys;
        QList<KeyStroke> strokes;
    };
    const QList<Case> cases{
        {"{TAB}", {{Qt::Key_Tab, {}, "\t"}}},
        {"+{TAB}", {{Qt::Key_Backtab, Qt::ShiftModifier, "\t"}}},
        {"%O", {{Qt::Key_O, Qt::AltModifier, ""}}},
        {"^§", {{Qt::Key_section, Qt::ControlModifier, ""}}},
        {"{BACKSPACE 2}", {{Qt::Key_Backspace, {}, "\b"}, {Qt::Key_Backspace, {}, "\b"}}},
        {"{+}{-}", {{Qt::Key_Plus, {}, "+"}, {Qt::Key_Minus, {}, "-"}}},
        {"{F1}", {{Qt::Key_F1, {}, ""}}},
        {"1,5", {{Qt::Key_1, {}, "1"}, {Qt::Key_Comma, {}, ","}, {Qt::Key_5, {}, "5"}}},
        {"+(ab)", {{Qt::Key_A, Qt::ShiftModifier, "A"}, {Qt::Key_B, Qt::ShiftModifier, "B"}}},
        {"~", {{Qt::Key_Return, {}, "\r"}}},
        {"{TUNTEMATON}a", {{Qt::Key_A, {}, "a"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::parseKeyNotation(c.keys), c.strokes) << c.keys;
    // Literal text keeps the notation's special characters as characters.
    EXPECT_EQ(ui::literalKeyStrokes("%+").size(), 2);
    EXPECT_EQ(ui::literalKeyStrokes("%+")[0].text, "%");
}

}  // namespace

namespace {

TEST(KeyCodes, QtKeysBecomeTheProgramsCodes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int16_t keyCode;
        int16_t keyAscii;
    };
    const QList<Case> cases{
        {Qt::Key_F7, {}, "", 118, 0},
        {Qt::Key_F9, {}, "", 120, 0},
        {Qt::Key_Return, {}, "\r", 13, 13},
        {Qt::Key_Return, Qt::ControlModifier, "", 13, 10},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 0},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", 107, '+'},
        {Qt::Key_Minus, Qt::KeypadModifier, "-", 109, '-'},
        {Qt::Key_section, Qt::ControlModifier, "", 220, 28},
        {Qt::Key_Backspace, Qt::ControlModifier, "", 8, 127},
        {Qt::Key_Z, Qt::ControlModifier, "", 90, 26},
        {Qt::Key_O, Qt::AltModifier, "", 79, 0},
        {Qt::Key_Adiaeresis, {}, QString::fromUtf8("ä"), 0, 228},
        {Qt::Key_Escape, {}, "", 27, 27},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(ui::keyCodeOf(event), c.keyCode) << c.key;
        EXPECT_EQ(ui::keyAsciiOf(event), c.keyAscii) << c.key;
    }
    EXPECT_EQ(ui::shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

TEST_F(FormModel, LabelAccessKeyLeadsToTheNextControlInTabOrder)
{
    LoggingForm& form = ui::forms().instance<LoggingForm>();
    form.Load();
    auto* note = form.control("Huomautusteksti")->widgetAs<QLabel>();
    auto* inFrame = form.control("RaaminTeksti")->widgetAs<QLabel>();
    ASSERT_TRUE(note && inFrame);
    // The frame and the label after it take no focus: both lead to the first field after them.
    EXPECT_EQ(note->buddy(), form.control("Kentta", 0)->widget());
    EXPECT_EQ(inFrame->buddy(), form.control("Kentta", 0)->widget());

    // A new tab order moves the access key along.
    form.control("Huomautusteksti")->setTabIndex(-1);
    EXPECT_EQ(note->buddy(), form.control("Teksti1")->widget());
}

}  // namespace
