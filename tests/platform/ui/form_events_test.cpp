// The window layer driven through real widgets: the order of events, keys, focus, buttons.

#include "ScriptedUiServices.h"
#include "TestForms.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeySender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>

using namespace zelvo;
using test::LoggingForm;

namespace {

class FormEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::showAndActivate(form);
        form.control("Teksti1")->SetFocus();
        QCoreApplication::processEvents();
        form.events.clear();
    }
    void TearDown() override { ui::forms().reset(); }

    QWidget* widget(const char* name) { return form.control(name)->widget(); }

    test::ScriptedUiServices scripted;
    LoggingForm& form = ui::forms().instance<LoggingForm>();
};

TEST_F(FormEvents, KeyDownComesBeforeKeyPressAndTheCharacterIsTyped)
{
    QTest::keyClick(widget("Teksti1"), Qt::Key_A);
    EXPECT_EQ(form.only("Key"), QStringList({"KeyDown 65 0", "KeyPress 97"}));
    EXPECT_EQ(form.control("Teksti1")->Text(), "a");
    // A changed key code does not stop the character.
    form.keyDownAction = [](ui::Control&, int16_t& code, int16_t&) { code = 0; };
    QTest::keyClick(widget("Teksti1"), Qt::Key_B);
    EXPECT_EQ(form.control("Teksti1")->Text(), "ab");
}

TEST_F(FormEvents, SwallowedAndReplacedCharacters)
{
    form.keyPressAction = [](ui::Control&, int16_t& ascii) {
        if (ascii == 'x')
            ascii = 0;  // swallowed
        else if (ascii == ',')
            ascii = '.';  // replaced
        else if (ascii >= 'a' && ascii <= 'z')
            ascii = int16_t(ascii - 32);  // upper case
    };
    QTest::keyClicks(widget("Teksti1"), "1x,5k");
    EXPECT_EQ(form.control("Teksti1")->Text(), "1.5K");
    // Each key reached the handlers once, the retyped ones too.
    EXPECT_EQ(form.only("KeyPress").size(), 5);
}

TEST_F(FormEvents, ComposedCharactersPassTheKeyPressHandlersToo)
{
    form.keyPressAction = [](ui::Control&, int16_t& ascii) {
        if (ascii == 'x')
            ascii = 0;
    };
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("éx"));
    QCoreApplication::sendEvent(widget("Teksti1"), &composed);
    EXPECT_EQ(form.control("Teksti1")->Text(), QString::fromUtf8("é"));
    EXPECT_EQ(form.only("KeyPress"), QStringList({"KeyPress 233", "KeyPress 120"}));
}

TEST_F(FormEvents, ArrowSwallowedByKeyDownDoesNotMove)
{
    form.control("Teksti1")->setText("abc");
    form.control("Teksti1")->setSelStart(1);
    form.keyDownAction = [](ui::Control&, int16_t& code, int16_t&) {
        if (code == 39)
            code = 0;
    };
    QTest::keyClick(widget("Teksti1"), Qt::Key_Right);
    EXPECT_EQ(form.control("Teksti1")->SelStart(), 1);
    EXPECT_TRUE(form.only("KeyPress").isEmpty());  // an arrow types nothing
}

TEST_F(FormEvents, CtrlLetterArrivesAsControlCode)
{
    QTest::keyClick(widget("Teksti1"), Qt::Key_V, Qt::ControlModifier);
    // The Ctrl key itself comes first, and types nothing.
    EXPECT_EQ(form.only("Key"), QStringList({"KeyDown 17 2", "KeyDown 86 2", "KeyPress 22"}));
}

TEST_F(FormEvents, EnterPressesTheDefaultButtonWithoutKeyEvents)
{
    QTest::keyClick(widget("Teksti1"), Qt::Key_Return);
    EXPECT_TRUE(form.only("Key").isEmpty());
    EXPECT_TRUE(form.events.contains("Click Ok"));
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormEvents, EnterInAMultiLineBoxMakesANewLine)
{
    form.control("Moni")->SetFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(widget("Moni"), Qt::Key_A);
    QTest::keyClick(widget("Moni"), Qt::Key_Return);
    EXPECT_FALSE(form.events.contains("Click Ok"));
    EXPECT_TRUE(form.events.contains("KeyPress 13"));
    EXPECT_EQ(form.control("Moni")->Text(), "a\n");
}

TEST_F(FormEvents, EscPressesTheCancelButton)
{
    QTest::keyClick(widget("Teksti2"), Qt::Key_Escape);
    EXPECT_EQ(form.events, QStringList({"Click Peruutus", "Released Teksti2 27 0"})) << "no key down or press";
}

TEST_F(FormEvents, LostFocusComesBeforeGotFocusWithTheNewActiveControl)
{
    form.control("Teksti2")->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.only("(Lost|Got)Focus"), QStringList({"LostFocus Teksti1", "GotFocus Teksti2"}));
    EXPECT_EQ(form.activeDuringLostFocus, "Teksti2");
}

// A focus handler that lets pending events run meets the keys typed behind the Tab that brought
// the focus: they wait, and each goes to the control that has the focus when its turn comes, as the
// window system gives keys to the focus, never back to a box that a Tab among them has left.
TEST_F(FormEvents, KeysTypedBehindATabFollowTheFocusItMoves)
{
    form.gotFocusAction = [](ui::Control&) { QCoreApplication::processEvents(); };
    QTimer::singleShot(0, [] {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClicks(focus, "xy");
    });
    QTest::keyClick(widget("Teksti1"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.control("Teksti2")->Text(), "");
    EXPECT_EQ(form.control("Moni")->Text(), "xy");
    EXPECT_EQ(QApplication::focusWidget(), widget("Moni"));
}

// A click that comes while a focus handler runs waits; when its turn comes its press may meet a
// handler that lets events run as well, where the release arrives: the release waits behind the
// press there too, and the one click acts once.
TEST_F(FormEvents, AClickThatWaitedBehindAFocusHandlerActsOnceWhenItsReleaseComesDuringThePress)
{
    auto* ok = qobject_cast<QAbstractButton*>(widget("Ok"));
    const QPoint centre = ok->rect().center();
    bool pressed = false;
    form.gotFocusAction = [&](ui::Control&) {
        if (!std::exchange(pressed, true))
            QTest::mousePress(ok, Qt::LeftButton, {}, centre);
    };
    form.mouseDownAction = [&](ui::Control& control) {
        if (control.Name() == "Ok")
            QTest::mouseRelease(ok, Qt::LeftButton, {}, centre);
    };
    QTest::keyClick(widget("Teksti1"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.only("Click"), QStringList({"Click Ok"}));
    EXPECT_FALSE(ok->isDown());
}

TEST_F(FormEvents, WindowActivationGivesNoFocusEvents)
{
    LoggingForm& other = ui::forms().create<LoggingForm>("ToinenForm");
    test::showAndActivate(other);
    test::showAndActivate(form);
    EXPECT_TRUE(form.only("(Lost|Got)Focus").isEmpty()) << form.events.join(", ").toStdString();
    EXPECT_EQ(form.only("(Activate|Deactivate)"), QStringList({"Deactivate TestiForm", "Activate TestiForm"}));
    EXPECT_EQ(other.only("(Activate|Deactivate)"), QStringList({"Activate ToinenForm", "Deactivate ToinenForm"}));
    EXPECT_EQ(ui::forms().active(), &form);
    EXPECT_EQ(form.ActiveControl()->Name(), "Teksti1");
}

TEST_F(FormEvents, HidingTheActiveFormDeactivatesIt)
{
    ASSERT_EQ(ui::forms().active(), &form);
    form.Hide();
    EXPECT_EQ(form.only("(Activate|Deactivate)"), QStringList({"Deactivate TestiForm"}));
    EXPECT_EQ(ui::forms().active(), nullptr);
}

TEST_F(FormEvents, MouseDownInTwipsAndConsumed)
{
    QTest::mousePress(widget("Teksti2"), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 2));
    EXPECT_EQ(form.only("MouseDown"), QStringList({"MouseDown Teksti2 2 1 60 30"}));
    QTest::mouseRelease(widget("Teksti2"), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 2));
    EXPECT_EQ(form.only("MouseUp"), QStringList({"MouseUp Teksti2 2 1 60 30"}));
    form.mouseDownAnswer = -1;
    form.control("Teksti2")->setText("abc");
    form.control("Teksti2")->setSelStart(3);
    QTest::mousePress(widget("Teksti2"), Qt::LeftButton, {}, QPoint(1, 2));
    EXPECT_EQ(form.control("Teksti2")->SelStart(), 3);  // the widget never saw the press
}

TEST_F(FormEvents, APressOnALabelInAFrameIsOneEventOfTheLabel)
{
    form.window()->resize(400, 300);
    QTest::mouseClick(widget("RaaminTeksti"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.only("MouseDown"), QStringList({"MouseDown RaaminTeksti 1 0 75 75"}));
    EXPECT_EQ(form.only("Click"), QStringList({"Click RaaminTeksti"}));
    // Two presses alike in every way are still two presses.
    form.events.clear();
    for (int i = 0; i < 2; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget("RaaminTeksti"), &press);
    }
    EXPECT_EQ(form.only("MouseDown").size(), 2);
    // The control inside the frame has geometry in the frame's own twips.
    EXPECT_EQ(form.control("RaaminTeksti")->Left(), 150);
    EXPECT_EQ(form.control("RaaminTeksti")->container(), form.control("Raami"));
}

TEST_F(FormEvents, APressOnTheWindowsOwnSurfaceIsTheFormsAndAPressOnAControlIsNot)
{
    form.window()->resize(400, 300);
    QWidget* ikkuna = form.window();
    const QPoint pinta(ikkuna->width() - 4, ikkuna->height() - 6);
    ASSERT_EQ(ikkuna->childAt(pinta), nullptr);
    QTest::mousePress(ikkuna, Qt::RightButton, Qt::ShiftModifier, pinta);
    const double y = (pinta.y() - form.clientTopPixels()) * 15.0;
    EXPECT_EQ(form.only("FormMouseDown"), QStringList({QStringLiteral("FormMouseDown 2 1 %1 %2").arg(pinta.x() * 15).arg(y)}));
    QTest::mouseRelease(ikkuna, Qt::RightButton, Qt::ShiftModifier, pinta);
    form.events.clear();
    // A label lets the press pass on to the window: it stays the label's.
    QTest::mouseClick(widget("RaaminTeksti"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.only("MouseDown"), QStringList({"MouseDown RaaminTeksti 1 0 75 75"}));
    EXPECT_TRUE(form.only("FormMouseDown").isEmpty());
}

TEST_F(FormEvents, AReleasedKeyReachesTheFormOnceWithTheControlThatHasTheFocus)
{
    QTest::keyClick(widget("Teksti1"), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(form.only("Released"), QStringList({"Released Teksti1 65 1", "Released Teksti1 16 0"}))
        << "a released Shift is no longer held";
    form.events.clear();
    form.window()->setFocus();
    QTest::keyRelease(form.window(), Qt::Key_Control);
    EXPECT_EQ(form.only("Released"), QStringList({"Released - 17 0"})) << "no control has the focus";
}

TEST_F(FormEvents, ChangeComesFromCodeToo)
{
    form.control("Teksti2")->setText("uusi");
    form.control("Huomautusteksti")->setCaption("Huom");
    EXPECT_EQ(form.only("Change"), QStringList({"Change Teksti2", "Change Huomautusteksti"}));
    EXPECT_EQ(form.control("Teksti2")->SelStart(), 0);  // the caret goes to the start
}

TEST_F(FormEvents, KeysTheProgramSendsGoThroughThePipeline)
{
    form.keyPressAction = [](ui::Control&, int16_t& ascii) {
        if (ascii == 'b')
            ascii = 'B';
    };
    ui::sendKeys("ab{TAB}c");
    EXPECT_EQ(form.control("Teksti1")->Text(), "");  // delivered later, not at once
    QCoreApplication::processEvents();
    EXPECT_EQ(form.control("Teksti1")->Text(), "aB");
    EXPECT_EQ(form.control("Teksti2")->Text(), "c");  // the focus moved between strokes
    EXPECT_EQ(form.only("KeyDown 9"), QStringList({"KeyDown 9 0"}));
    EXPECT_TRUE(form.events.contains("GotFocus Teksti2"));
}

TEST_F(FormEvents, SentAltLetterPressesTheButtonWithThatAccessKey)
{
    ui::sendKeys("%O");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.events.contains("KeyDown 79 4"));
    EXPECT_TRUE(form.events.contains("Click Ok"));
}

TEST_F(FormEvents, ClosingFromTheFrameAsksQueryUnloadWithModeZero)
{
    form.queryUnloadAction = [](int16_t& cancel, ui::UnloadMode) { cancel = -1; };
    form.window()->close();
    EXPECT_TRUE(form.isLoaded());
    form.queryUnloadAction = nullptr;
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.only("(QueryUnload|Unload)"), QStringList({"QueryUnload 0", "QueryUnload 0", "Unload"}));
}

// A window whose controls pump events when they get the focus, as a wait box shown there does;
// before that, the focus may run an action of its own.
class PumpingForm : public LoggingForm {
public:
    using LoggingForm::LoggingForm;
    void onGotFocus(ui::Control& c) override
    {
        LoggingForm::onGotFocus(c);
        if (gotFocusAction)
            gotFocusAction();
        QCoreApplication::processEvents();
    }
    std::function<void()> gotFocusAction;
};

TEST_F(FormEvents, AWindowUnloadedWhileActiveOutlivesTheActivationOfTheNextOne)
{
    QPointer<QWidget> left = form.window();
    form.Unload();
    auto& next = ui::forms().create<PumpingForm>(QStringLiteral("Seuraava"));
    next.Load();
    next.Show();
    // Qt activates the next window holding the one it leaves while the focus handler pumps events.
    QCoreApplication::processEvents();
    EXPECT_TRUE(next.events.contains("GotFocus Teksti1"));
    EXPECT_TRUE(QTest::qWaitFor([&left] { return left.isNull(); }, 1000)) << "the window goes once Qt has moved off it";
}

// The window Qt is leaving, unloaded by an action that the activation of the next one runs (a
// start window closed once the window it hands over to is up), stays until that activation is over,
// however the handlers there pump events.
TEST_F(FormEvents, AWindowUnloadedDuringTheActivationOfTheNextOneOutlivesThatActivation)
{
    QPointer<QWidget> left = form.window();
    bool keptByTheActivation = false;
    auto& next = ui::forms().create<PumpingForm>(QStringLiteral("Seuraava"));
    next.gotFocusAction = [this, &left, &keptByTheActivation] {
        QMetaObject::invokeMethod(
            qApp, [this] { form.Unload(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.isLoaded());
        QCoreApplication::processEvents();
        keptByTheActivation = !left.isNull();
    };
    next.Load();
    next.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(next.events.contains("GotFocus Teksti1"));
    EXPECT_TRUE(keptByTheActivation);
    EXPECT_TRUE(QTest::qWaitFor([&left] { return left.isNull(); }, 1000)) << "the window goes once Qt has moved off it";
}

// A window unloaded while one of its fields handles taking the focus (a wait box there pumps the
// events that cancel it) keeps that field until the handling is over: Qt still delivers the focus
// event to it.
TEST_F(FormEvents, AWindowUnloadedWhileItsFieldTakesTheFocusKeepsThatFieldUntilTheFocusEventIsOver)
{
    auto& cancelled = ui::forms().create<PumpingForm>(QStringLiteral("Peruttava"));
    QPointer<QWidget> field;
    bool keptByTheFocusEvent = false;
    cancelled.gotFocusAction = [&cancelled, &field, &keptByTheFocusEvent] {
        if (field)
            return;
        field = cancelled.control("Teksti1")->widget();
        QMetaObject::invokeMethod(
            qApp, [&cancelled] { cancelled.Unload(); }, Qt::QueuedConnection);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(cancelled.isLoaded());
        keptByTheFocusEvent = !field.isNull();
    };
    cancelled.Load();
    cancelled.Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(cancelled.events.contains("GotFocus Teksti1"));
    EXPECT_TRUE(keptByTheFocusEvent);
    EXPECT_TRUE(QTest::qWaitFor([&field] { return field.isNull(); }, 1000)) << "the window goes once the event is over";
}

}  // namespace
