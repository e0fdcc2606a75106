// The desktop's own message boxes answered with real keys, as a user does.

#include "TestForms.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

struct Painallus {
    int näppäin;
    ui::MessageButtons napit;
    int oletus;
    ui::MessageResult odotettu;
};

QMessageBox* avoinRuutu()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* ruutu = qobject_cast<QMessageBox*>(w); ruutu && ruutu->isVisible())
            return ruutu;
    }
    return nullptr;
}

// Presses the key in the box once it is open. When the box is still open, closes it from its frame
// and, when even that leaves it open, answers Yes.
ui::MessageResult vastaa(const ui::MessageRequest& pyyntö, int näppäin, bool* jäiAuki = nullptr)
{
    ui::QtUiServices palvelut;
    QTimer::singleShot(50, [&] {
        QMessageBox* ruutu = avoinRuutu();
        ASSERT_NE(ruutu, nullptr);
        QTest::keyClick(ruutu, Qt::Key(näppäin));
        QApplication::processEvents();
        if (ruutu->isVisible()) {
            if (jäiAuki)
                *jäiAuki = true;
            ruutu->close();
            for (QAbstractButton* nappi : ruutu->buttons()) {
                if (ruutu->isVisible() && nappi->text() == QStringLiteral("&Kyllä"))
                    nappi->click();
            }
        }
    });
    return palvelut.showMessage(pyyntö);
}

}  // namespace

TEST(QtMessageBox, EnterTakesTheDefaultButtonAndEscTheCancelOrOk)
{
    const Painallus tapaukset[] = {
        {Qt::Key_Return, ui::MessageButtons::YesNo, 0, ui::MessageResult::Yes},
        {Qt::Key_Return, ui::MessageButtons::YesNo, 1, ui::MessageResult::No},
        {Qt::Key_Return, ui::MessageButtons::Ok, 0, ui::MessageResult::Ok},
        {Qt::Key_Escape, ui::MessageButtons::Ok, 0, ui::MessageResult::Ok},
        {Qt::Key_Escape, ui::MessageButtons::YesNoCancel, 0, ui::MessageResult::Cancel},
    };
    for (const Painallus& t : tapaukset) {
        ui::MessageRequest pyyntö;
        pyyntö.caption = "ZelvoKp";
        pyyntö.text = "Tallennetaanko?";
        pyyntö.buttons = t.napit;
        pyyntö.defaultButton = t.oletus;
        EXPECT_EQ(vastaa(pyyntö, t.näppäin), t.odotettu) << t.näppäin << " " << t.oletus;
    }
}

TEST(QtMessageBox, AYesNoQuestionStaysOpenOnEscAndTheFrameCloseUntilAnswered)
{
    ui::MessageRequest pyyntö;
    pyyntö.text = "Tallennetaanko muutokset?";
    pyyntö.buttons = ui::MessageButtons::YesNo;
    pyyntö.defaultButton = 0;
    bool jäiAuki = false;
    // Esc does nothing, the frame's close does nothing, and only a button ends the question.
    EXPECT_EQ(vastaa(pyyntö, Qt::Key_Escape, &jäiAuki), ui::MessageResult::Yes);
    EXPECT_TRUE(jäiAuki);
}

TEST(QtMessageBox, ABoxRightAfterADialogHidAndUnloadedOutlivesThatDialog)
{
    // A dialog hidden by its Ok is still the window system's active window when its caller
    // unloads it and reports in a box; the box must not be owned by the window going away.
    test::LoggingForm& dialogi = ui::forms().instance<test::LoggingForm>();
    dialogi.Load();
    QTimer::singleShot(0, [&] { dialogi.control("Ok")->Click(); });
    dialogi.Show(true);
    dialogi.Unload();
    ui::MessageRequest pyyntö;
    pyyntö.text = "Tallennettu.";
    EXPECT_EQ(vastaa(pyyntö, Qt::Key_Return), ui::MessageResult::Ok);
    ui::forms().reset();
}
