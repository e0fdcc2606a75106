#pragma once
// A small form for driving the window layer in tests: two text boxes, a multi-line box, Ok
// (Default, "&Ok") and Peruutus (Cancel) buttons and a notice label. Every event is logged.

#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace zelvo::test {

class LoggingForm : public ui::Form, public ui::FormSurfaceEvents {
public:
    explicit LoggingForm(const QString& name = QStringLiteral("TestiForm")) : Form(name) {}

    QStringList events;
    std::function<void(ui::Control&, int16_t&)> keyPressAction;
    std::function<void(ui::Control&, int16_t&, int16_t&)> keyDownAction;
    std::function<void(ui::Control&)> gotFocusAction;
    std::function<void(ui::Control&)> mouseDownAction;
    std::function<void(int16_t& cancel, ui::UnloadMode)> queryUnloadAction;
    int16_t mouseDownAnswer = 0;
    QString activeDuringLostFocus;
    int keptAcrossUnload = 0;  // a member: survives Unload

    void build() override;
    void onLoad() override { events << "Load"; }
    void onResize() override { events << "Resize"; }
    void onActivate() override { events << "Activate " + Name(); }
    void onDeactivate() override { events << "Deactivate " + Name(); }
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t&) override { events << "Unload"; }
    void onGotFocus(ui::Control& c) override
    {
        events << "GotFocus " + c.Name();
        if (gotFocusAction)
            gotFocusAction(c);
    }
    void onLostFocus(ui::Control& c) override;
    void onKeyDown(ui::Control& c, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& c, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& c, int16_t button, int16_t shift, double x, double y) override;
    void onMouseUp(ui::Control& c, int16_t button, int16_t shift, double x, double y) override;
    void onClick(ui::Control& c) override;
    void onDblClick(ui::Control& c) override { events << "DblClick " + c.Name(); }
    void onChange(ui::Control& c) override { events << "Change " + c.Name(); }
    int16_t onFormMouseDown(int16_t button, int16_t shift, double x, double y) override;
    void onKeyUp(ui::Control* c, int16_t keyCode, int16_t shift) override;

    // Events of one kind only ("KeyDown", "GotFocus"…).
    QStringList only(const QString& prefix) const { return events.filter(QRegularExpression("^" + prefix)); }
};

// Shows a form and waits until it is the active window with its first control focused.
void showAndActivate(ui::Form& form);

}  // namespace zelvo::test
