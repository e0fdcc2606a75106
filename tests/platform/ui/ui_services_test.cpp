#include "ScriptedUiServices.h"
#include "platform/ui/FileDialogFilter.h"
#include "platform/ui/PlatformChoice.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace zelvo;

TEST(UiServices, ScriptedServicesAreInstalledForTheirLifetime)
{
    ui::UiServices* before = &ui::uiServices();
    {
        test::ScriptedUiServices scripted;
        EXPECT_EQ(&ui::uiServices(), &scripted);
        scripted.answers.push_back(ui::MessageResult::No);
        ui::MessageRequest question{"ZelvoKp", "Jatketaanko?", ui::MessageButtons::YesNo};
        EXPECT_EQ(ui::uiServices().showMessage(question), ui::MessageResult::No);
        // With nothing queued, the default button answers.
        EXPECT_EQ(ui::uiServices().showMessage(question), ui::MessageResult::Yes);
        EXPECT_EQ(scripted.shown.size(), 2);
        EXPECT_EQ(scripted.lastText(), "Jatketaanko?");
    }
    EXPECT_EQ(&ui::uiServices(), before);
}

TEST(UiServices, QtPointerFollowsTheHourglass)
{
    ui::UiServices& qt = ui::uiServices();
    qt.setMousePointer(ui::MousePointer::Hourglass);
    EXPECT_EQ(qt.mousePointer(), ui::MousePointer::Hourglass);
    qt.setMousePointer(ui::MousePointer::Normal);
    EXPECT_EQ(qt.mousePointer(), ui::MousePointer::Normal);
}

TEST(UiServices, FileDialogFiltersBecomeNameFilters)
{
    const QList<ui::FileFilterEntry> entries =
        ui::parseFileDialogFilter("Tekstitiedostot (*.txt)|*.txt;*.prn|Kaikki tiedostot|*.*");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].masks, QStringList({"*.txt", "*.prn"}));
    EXPECT_EQ(ui::qtNameFilters(entries),
              QStringList({"Tekstitiedostot (*.txt) (*.txt *.prn)", "Kaikki tiedostot (*.*)"}));
    // A description without its pattern is dropped.
    EXPECT_EQ(ui::parseFileDialogFilter("Kaikki|*.*|Vajaa").size(), 1);
}

TEST(UiServices, ScriptedDialogsAnswerInOrderAndCancelWhenEmpty)
{
    test::ScriptedUiServices scripted;
    scripted.fileAnswers.push_back(ui::FileDialogResult{"/tmp/a.txt", 2});
    ui::FileDialogRequest request;
    request.title = "Avaa";
    std::optional<ui::FileDialogResult> chosen = ui::uiServices().chooseFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->fileName, "/tmp/a.txt");
    EXPECT_FALSE(ui::uiServices().chooseFile(request));
    EXPECT_EQ(scripted.fileRequests.size(), 2);

    EXPECT_TRUE(ui::uiServices().startProgram("/usr/bin/true", {"a b", "c"}));
    ASSERT_EQ(scripted.startedPrograms.size(), 1);
    EXPECT_EQ(scripted.startedPrograms[0].arguments, QStringList({"a b", "c"}));
}

TEST(PlatformChoice, X11IsAskedForOnlyWhenBothAreOfferedAndNoneWasChosen)
{
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", QByteArray("wayland-0"));
    qputenv("DISPLAY", QByteArray(":0"));
    qunsetenv("QT_QPA_PLATFORM");
    ui::preferX11WhenOffered();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
    qputenv("QT_QPA_PLATFORM", QByteArray("wayland"));
    ui::preferX11WhenOffered();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    ui::preferX11WhenOffered();
    EXPECT_TRUE(qgetenv("QT_QPA_PLATFORM").isEmpty());
    qputenv("QT_QPA_PLATFORM", saved);
    qputenv("WAYLAND_DISPLAY", wayland);
    qputenv("DISPLAY", display);
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        qunsetenv("DISPLAY");
}

TEST(UiServices, QtActivationMovesTheFocusIntoTheOtherWindowAndTypedKeysFollow)
{
    ui::UiServices& qt = ui::uiServices();
    QWidget first;
    auto* firstBox = new QLineEdit(&first);
    QWidget second;
    auto* secondBox = new QLineEdit(&second);
    first.show();
    second.show();
    qt.activateWindowOf(*firstBox);
    EXPECT_EQ(QApplication::activeWindow(), &first);
    EXPECT_EQ(QApplication::focusWidget(), firstBox);

    qt.activateWindowOf(*secondBox);
    EXPECT_EQ(QApplication::activeWindow(), &second);
    EXPECT_EQ(QApplication::focusWidget(), secondBox);
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(secondBox->text(), "ab");
    EXPECT_EQ(firstBox->text(), "");
}

TEST(UiServices, QtCapsLockReadsOffWhereTheWindowSystemHasNone)
{
    // The offscreen platform has no keyboard lock state: it reads as off and switching is no error.
    ui::UiServices& qt = ui::uiServices();
    qt.setCapsLock(true);
    EXPECT_FALSE(qt.capsLock());
}

TEST(UiServices, QtOpenDialogTakesANewNameUnlessTheFileMustExist)
{
    // A save made through the open dialog ("Tallenna ... PDF-muodossa") names a file not yet there.
    for (const auto& [flags, mode] : {std::pair{ui::FileDialogHideReadOnly, QFileDialog::AnyFile},
                                      std::pair{ui::FileDialogFileMustExist, QFileDialog::ExistingFile}}) {
        std::optional<QFileDialog::FileMode> seen;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                seen = dialog->fileMode();
                dialog->reject();
            }
        });
        ui::FileDialogRequest request;
        request.flags = flags;
        EXPECT_FALSE(ui::uiServices().chooseFile(request));
        EXPECT_EQ(seen, mode) << flags;
    }
}
