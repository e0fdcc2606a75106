#pragma once
// Turns the Qt events of one form's window and controls into the form's events: focus, keys
// (KeyDown then KeyPress, Default and Cancel buttons first), mouse, activation, resize and close.

#include <QObject>
#include <QPointer>

#include <functional>
#include <deque>
#include <memory>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QChildEvent;
class QFocusEvent;

namespace zelvo::ui {

class Form;
class Control;

class FormEventFilter : public QObject {
public:
    explicit FormEventFilter(Form& form) : form_(&form) {}

    // The form's window is going away: from now on every event passes untouched.
    void detach() { form_ = nullptr; }

    // True while an event of the window or of a control is being handled. Its handlers may pump
    // events; Qt goes on delivering that event to its widget once they return.
    bool delivering() const { return delivering_ > 0; }

    // Runs the action once the event being handled is over.
    void afterDelivery(std::function<void()> action) { afterDelivery_ = std::move(action); }

    // Watches a control's widget and the children that take its input.
    void watch(QWidget& widget);

    // Marks a widget inside a control that shows a part of it (a grid's locked split): once the
    // control is watched, the pane's mouse events are the control's mouse events.
    static void markAsPane(QWidget& pane);

    // True while a character is being typed again after a handler changed it; those key
    // events go straight to the widget.
    static bool retyping();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form's handlers of an event run before its control takes it. Input of the user that
    // arrives meanwhile (a handler that lets pending events run) waits until the event is over:
    // a click's release is never taken before its press, nor a key before the one typed earlier.
    class BeforeControl;
    void hold(QObject* watched, const QEvent& event);
    void replayHeld();
    bool deliver(QObject* watched, QEvent* event);
    bool windowEvent(QEvent* event);
    bool keyPress(QObject* watched, QKeyEvent& event);
    bool shortcutOverride(QObject* watched, QKeyEvent& event);
    bool inputMethod(QObject* watched, QInputMethodEvent& event);
    bool mouseEvent(QObject* watched, QMouseEvent& event);
    bool windowMouseEvent(QMouseEvent& event);
    void keyRelease(Control* control, QKeyEvent& event);
    void watchCellEditor(QObject* watched, QChildEvent& event);
    void watchPane(QObject* watched, QChildEvent& event);
    void focusIn(Control& control, QFocusEvent& event);
    void focusOut(Control& control, QFocusEvent& event);
    Control* defaultButton(bool cancel) const;
    Control* mnemonicButton(QChar letter) const;

    Form* form_;
    int delivering_ = 0;
    std::function<void()> afterDelivery_;
    QPointer<QWidget> focusInside_;  // the control whose focus moved into its own cell editor
    int beforeControl_ = 0;
    struct HeldInput {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    std::deque<HeldInput> held_;
    bool replayQueued_ = false;
    int replaying_ = 0;  // a held event is being delivered
};

}  // namespace zelvo::ui
