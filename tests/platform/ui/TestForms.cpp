/*
 * Builds a fixed form and records the events it receives as text lines in one shared list, so that
 * tests can compare order and arguments as strings. The key, mouse press and unload handlers log
 * first and then run the test's action if one is set, so the log keeps the incoming values even
 * when the action changes them by reference. Showing and activating the form comes before driving
 * it with input.
 */
#include "TestForms.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace zelvo::test {

using ui::ControlKind;

void LoggingForm::build()
{
    addControl(ControlKind::TextBox, "Teksti1").Move(150, 150, 1500, 300);
    addControl(ControlKind::TextBox, "Teksti2").Move(150, 600, 1500, 300);
    addControl(ControlKind::MultiLineTextBox, "Moni").Move(150, 1050, 1500, 900);
    ui::Control& ok = addControl(ControlKind::CommandButton, "Ok");
    ok.setCaption("&Ok");
    ok.Default = true;
    ok.Move(2000, 150, 1000, 375);
    ui::Control& cancel = addControl(ControlKind::CommandButton, "Peruutus");
    cancel.setCaption("&Peruutus");
    cancel.Cancel = true;
    cancel.Move(2000, 600, 1000, 375);
    addControl(ControlKind::Label, "Huomautusteksti").Move(150, 2100, 3000, 255);
    ui::Control& frame = addControl(ControlKind::Frame, "Raami");
    frame.Move(150, 2500, 3000, 900);
    // Positions are in twips, and this one counts from the frame's corner, not the form's.
    addControl(ControlKind::Label, "RaaminTeksti", ui::NoIndex, &frame).Move(150, 300, 1500, 255);
    ui::Control& field = addControl(ControlKind::TextBox, "Kentta", 0);
    field.Move(3500, 150, 900, 300);
    field.Tag = " 1";
}

void LoggingForm::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    events << QStringLiteral("QueryUnload %1").arg(int(mode));
    if (queryUnloadAction)
        queryUnloadAction(cancel, mode);
}

void LoggingForm::onLostFocus(ui::Control& c)
{
    events << "LostFocus " + c.Name();
    // The focus has already moved on, so this is the control gaining it, or null if there is none.
    ui::Control* active = ActiveControl();
    activeDuringLostFocus = active ? active->Name() : QString();
}

void LoggingForm::onKeyDown(ui::Control& c, int16_t& keyCode, int16_t& shift)
{
    events << QStringLiteral("KeyDown %1 %2").arg(keyCode).arg(shift);
    if (keyDownAction)
        keyDownAction(c, keyCode, shift);
}

void LoggingForm::onKeyPress(ui::Control& c, int16_t& keyAscii)
{
    events << QStringLiteral("KeyPress %1").arg(keyAscii);
    if (keyPressAction)
        keyPressAction(c, keyAscii);
}

int16_t LoggingForm::onMouseDown(ui::Control& c, int16_t button, int16_t shift, double x, double y)
{
    events << QStringLiteral("MouseDown %1 %2 %3 %4 %5").arg(c.Name()).arg(button).arg(shift).arg(x).arg(y);
    if (mouseDownAction)
        mouseDownAction(c);
    return mouseDownAnswer;
}

int16_t LoggingForm::onFormMouseDown(int16_t button, int16_t shift, double x, double y)
{
    events << QStringLiteral("FormMouseDown %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
    return 0;
}

void LoggingForm::onKeyUp(ui::Control* c, int16_t keyCode, int16_t shift)
{
    // Without a focused control c is null and is logged as a dash.
    events << QStringLiteral("Released %1 %2 %3").arg(c ? c->Name() : QStringLiteral("-")).arg(keyCode).arg(shift);
}

void LoggingForm::onMouseUp(ui::Control& c, int16_t button, int16_t shift, double x, double y)
{
    events << QStringLiteral("MouseUp %1 %2 %3 %4 %5").arg(c.Name()).arg(button).arg(shift).arg(x).arg(y);
}

void LoggingForm::onClick(ui::Control& c)
{
    events << "Click " + c.Name();
    // Hiding gives tests a visible effect of Ok; Peruutus is only logged.
    if (c.Name() == "Ok")
        Hide();
}

void showAndActivate(ui::Form& form)
{
    form.Show();
    QApplication::setActiveWindow(form.window());
    (void)QTest::qWaitForWindowActive(form.window(), 1000);
    // Delivers focus events still pending, so a caller that clears the log afterwards starts
    // clean.
    QCoreApplication::processEvents();
}

}  // namespace zelvo::test
