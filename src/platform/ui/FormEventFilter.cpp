#include "platform/ui/FormEventFilter.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlacement.h"

#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <optional>
#include <utility>

namespace zelvo::ui {

namespace {

bool retypingNow = false;

const char* const watchedProperty = "zelvoWatched";
// Marks the cell editor that a grid opened in its viewport: its keys are the grid's keys.
const char* const cellEditorProperty = "zelvoCellEditor";
// Marks a part of a control's view that takes the control's mouse events.
const char* const paneProperty = "zelvoPane";

bool isCellEditor(const QObject* object) { return object && object->property(cellEditorProperty).toBool(); }

// A mouse event that a watched child ignored travels on to its parents; it must not become a
// second event there. It is such an event when an enabled watched widget lies under the pointer
// inside the widget that sees it now (a disabled one leaves its events to its container).
bool travelsOnFromAChild(QWidget& widget, QPointF position)
{
    for (QWidget* child = widget.childAt(position.toPoint()); child && child != &widget;
         child = child->parentWidget()) {
        if (child->property(watchedProperty).toBool() && child->isEnabled())
            return true;
    }
    return false;
}

// The control a watched widget belongs to: itself, or the control whose inner child it is.
Control* controlFor(QObject* watched, const QWidget* window)
{
    for (QObject* object = watched; object && object != window; object = object->parent()) {
        if (Control* control = Control::of(object))
            return control;
    }
    return nullptr;
}

int16_t mouseButtonOf(Qt::MouseButtons buttons)
{
    int16_t code = 0;
    if (buttons.testFlag(Qt::LeftButton))
        code |= 1;
    if (buttons.testFlag(Qt::RightButton))
        code |= 2;
    if (buttons.testFlag(Qt::MiddleButton))
        code |= 4;
    return code;
}

bool isAlive(const QPointer<QWidget>& widget) { return widget && Control::of(widget); }

bool movedByUser(const QFocusEvent& event)
{
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
    }
}

// Input that comes from the user through the window system; the keys the program types into
// itself arrive as sent events and are not held.
bool isUserInput(const QEvent& event)
{
    if (!event.spontaneous())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

void retype(QWidget& widget, int16_t ascii)
{
    const QString text = QString(QChar(char16_t(ascii)));
    QKeyEvent press(QEvent::KeyPress, qtKeyForAscii(ascii), Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, qtKeyForAscii(ascii), Qt::NoModifier, text);
    retypingNow = true;
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
    retypingNow = false;
}

}  // namespace

bool FormEventFilter::retyping() { return retypingNow; }

// Marks the handlers of an event that the user's own input caused (a press, a key, the focus
// that a click or Tab moved) as running before the control has taken that event.
class FormEventFilter::BeforeControl {
public:
    // An event that waited and is delivered now was the user's as well.
    BeforeControl(FormEventFilter& filter, bool byUser)
        : filter_(byUser || filter.replaying_ > 0 ? &filter : nullptr)
    {
        if (filter_)
            ++filter_->beforeControl_;
    }
    ~BeforeControl()
    {
        if (filter_)
            --filter_->beforeControl_;
    }
    BeforeControl(const BeforeControl&) = delete;
    BeforeControl& operator=(const BeforeControl&) = delete;

private:
    FormEventFilter* filter_;
};

void FormEventFilter::hold(QObject* watched, const QEvent& event)
{
    // A shortcut waits too: accepting the override turns it into a key press, which is held.
    if (event.type() != QEvent::ShortcutOverride)
        held_.push_back({watched, std::unique_ptr<QEvent>(event.clone())});
    if (!std::exchange(replayQueued_, true))
        QMetaObject::invokeMethod(this, [this] { replayHeld(); }, Qt::QueuedConnection);
}

void FormEventFilter::replayHeld()
{
    replayQueued_ = false;
    // Taken from the front one at a time: when a delivered event lets events run, this runs again
    // inside it and goes on with the next input in order.
    while (!held_.empty()) {
        if (beforeControl_ > 0) {
            // Inside a handler that lets events run: later.
            replayQueued_ = true;
            QMetaObject::invokeMethod(this, [this] { replayHeld(); }, Qt::QueuedConnection);
            return;
        }
        HeldInput input = std::move(held_.front());
        held_.pop_front();
        // A key goes to the control that has the focus when its turn comes, as the window system
        // gives keys to the focus: a Tab taken before it may have moved the focus on.
        QObject* target = input.target;
        if (input.event->type() == QEvent::KeyPress || input.event->type() == QEvent::KeyRelease)
            if (QWidget* focus = QApplication::focusWidget())
                target = focus;
        if (!target)
            continue;
        const QPointer<FormEventFilter> alive(this);  // the event may close the form
        ++replaying_;
        QCoreApplication::sendEvent(target, input.event.get());
        if (!alive)
            return;
        --replaying_;
    }
}

void FormEventFilter::markAsPane(QWidget& pane) { pane.setProperty(paneProperty, true); }

void FormEventFilter::watch(QWidget& widget)
{
    QList<QWidget*> inputs{&widget};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        inputs.append(area->viewport());
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit())
        inputs.append(combo->lineEdit());
    for (QWidget* input : inputs) {
        input->installEventFilter(this);
        input->setMouseTracking(true);
        input->setProperty(watchedProperty, true);
    }
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(paneProperty).toBool() && !child->property(watchedProperty).toBool())
            watch(*child);
}

void FormEventFilter::watchPane(QObject* watched, QChildEvent& event)
{
    auto* pane = qobject_cast<QWidget*>(event.child());
    if (pane && pane->parent() == watched && pane->property(paneProperty).toBool()
        && !pane->property(watchedProperty).toBool())
        watch(*pane);
}

void FormEventFilter::watchCellEditor(QObject* watched, QChildEvent& event)
{
    auto* editor = qobject_cast<QWidget*>(event.child());
    auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (!editor || !view || view->viewport() != watched || editor->property(watchedProperty).toBool())
        return;
    editor->installEventFilter(this);
    editor->setProperty(watchedProperty, true);
    editor->setProperty(cellEditorProperty, true);
}

bool FormEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (beforeControl_ > 0 && form_ && isUserInput(*event)) {
        hold(watched, *event);
        event->accept();
        return true;
    }
    ++delivering_;
    const bool handled = deliver(watched, event);
    if (--delivering_ == 0 && afterDelivery_)
        std::exchange(afterDelivery_, {})();
    return handled;
}

bool FormEventFilter::deliver(QObject* watched, QEvent* event)
{
    if (!form_)
        return false;
    QWidget* window = form_->window();
    if (!window)
        return false;
    if (watched == window)
        return windowEvent(event);
    Control* control = controlFor(watched, window);
    if (!control || &control->form() != form_)
        return false;
    switch (event->type()) {
    case QEvent::ChildPolished:
        watchCellEditor(watched, static_cast<QChildEvent&>(*event));
        watchPane(watched, static_cast<QChildEvent&>(*event));
        return false;
    case QEvent::FocusIn:
        if (watched == control->widget())
            focusIn(*control, static_cast<QFocusEvent&>(*event));
        return false;
    case QEvent::FocusOut:
        if (watched == control->widget() || isCellEditor(watched))
            focusOut(*control, static_cast<QFocusEvent&>(*event));
        return false;
    case QEvent::KeyPress: return keyPress(watched, static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
        QWidget* focus = QApplication::focusWidget();
        auto* watchedWidget = qobject_cast<QWidget*>(watched);
        if (!(focus && watchedWidget && watchedWidget != focus && watchedWidget->isAncestorOf(focus)))
            keyRelease(control, static_cast<QKeyEvent&>(*event));
        return false;
    }
    case QEvent::ShortcutOverride: return shortcutOverride(watched, static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod: return inputMethod(watched, static_cast<QInputMethodEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return mouseEvent(watched, static_cast<QMouseEvent&>(*event));
    case QEvent::ContextMenu: return true;  // the program shows its own menus
    default: break;
    }
    return false;
}

bool FormEventFilter::windowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (form_->Visible())
            forms().formActivated(*form_);
        break;
    case QEvent::Show:
        form_->shown();
        if (form_->window()->isActiveWindow())
            forms().formActivated(*form_);  // it was made active while still hidden
        break;
    case QEvent::Hide:
        if (!event->spontaneous()) {
            forms().formHidden(*form_);
            forms().handKeysOn(*form_, form_->window());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: return windowMouseEvent(static_cast<QMouseEvent&>(*event));
    case QEvent::KeyRelease: {
        // A release that a control let pass has reached its form already.
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || !controlFor(const_cast<QWidget*>(focus), form_->window()))
            keyRelease(nullptr, static_cast<QKeyEvent&>(*event));
        break;
    }
    case QEvent::Resize:
        form_->resized(false);
        keepFramedWindowOnScreen(*form_->window());
        break;
    case QEvent::Move: keepFramedWindowOnScreen(*form_->window()); break;
    case QEvent::WindowStateChange: form_->resized(true); break;
    case QEvent::Close: {
        bool accepted = false;
        form_->closeRequested(UnloadMode::FromFrame, accepted);
        if (!accepted)
            event->ignore();
        return true;
    }
    default: break;
    }
    return false;
}

bool FormEventFilter::keyPress(QObject* watched, QKeyEvent& event)
{
    if (retypingNow)
        return false;
    QWidget* focus = QApplication::focusWidget();
    auto* watchedWidget = qobject_cast<QWidget*>(watched);
    if (focus && watchedWidget && watchedWidget != focus && watchedWidget->isAncestorOf(focus))
        return false;  // travelling on from the control that had it
    Control* control = controlFor(watched, form_->window());
    QPointer<QWidget> widget = control->widget();

    int16_t keyCode = keyCodeOf(event);
    int16_t shift = shiftStateOf(event.modifiers());
    const int16_t keyAscii = keyAsciiOf(event);

    if (keyCode == KeyReturn && (shift & (CtrlMask | AltMask)) == 0) {
        if (control->kind() == ControlKind::CommandButton) {
            control->Click();
            return true;
        }
        if (!control->MultiLine()) {
            if (Control* button = defaultButton(false)) {
                button->Click();
                return true;
            }
        }
    }
    if (keyCode == KeyEscape) {
        if (Control* button = defaultButton(true)) {
            button->Click();
            return true;
        }
    }

    {
        const BeforeControl pending(*this, event.spontaneous());
        form_->onKeyDown(*control, keyCode, shift);
    }
    if (!isAlive(widget))
        return true;
    control = Control::of(widget);

    if (keyCode >= 'A' && keyCode <= 'Z' && (shift & (AltMask | CtrlMask)) == AltMask) {
        if (Control* button = mnemonicButton(QChar(keyCode))) {
            button->SetFocus();
            button->Click();
            return true;
        }
    }
    if (keyAscii != 0) {
        int16_t typed = keyAscii;
        {
            const BeforeControl pending(*this, event.spontaneous());
            form_->onKeyPress(*control, typed);
        }
        if (!isAlive(widget) || typed == 0)
            return true;
        if (typed != keyAscii) {
            // A grid's cell editor takes the character itself; any other control through its widget.
            QWidget* target = isCellEditor(watched) ? watchedWidget : widget.data();
            retype(*target, typed);
            return true;
        }
        return false;
    }
    return keyCode == 0;
}

bool FormEventFilter::shortcutOverride(QObject* watched, QKeyEvent& event)
{
    // Alt+letter of one of this form's buttons comes through the key pipeline, so that the
    // program's handlers see it first.
    const int16_t shift = shiftStateOf(event.modifiers());
    const int key = event.key();
    if ((shift & (AltMask | CtrlMask)) == AltMask && key >= Qt::Key_A && key <= Qt::Key_Z
        && mnemonicButton(QChar(key))) {
        event.accept();
        return true;
    }
    return false;
}

bool FormEventFilter::inputMethod(QObject* watched, QInputMethodEvent& event)
{
    // Dead keys and composed characters arrive here, not as key presses: each committed
    // character still passes the KeyPress handlers.
    if (retypingNow || event.commitString().isEmpty())
        return false;
    Control* control = controlFor(watched, form_->window());
    QPointer<QWidget> widget = control->widget();
    QString typed;
    for (QChar character : event.commitString()) {
        int16_t keyAscii = int16_t(character.unicode());
        {
            const BeforeControl pending(*this, event.spontaneous());
            form_->onKeyPress(*control, keyAscii);
        }
        if (!isAlive(widget))
            return true;
        control = Control::of(widget);
        if (keyAscii != 0)
            typed += QChar(char16_t(keyAscii));
    }
    if (typed == event.commitString())
        return false;
    QInputMethodEvent replaced(event.preeditString(), event.attributes());
    replaced.setCommitString(typed, event.replacementStart(), event.replacementLength());
    retypingNow = true;
    QCoreApplication::sendEvent(watched, &replaced);
    retypingNow = false;
    return true;
}

bool FormEventFilter::mouseEvent(QObject* watched, QMouseEvent& event)
{
    auto* watchedWidget = qobject_cast<QWidget*>(watched);
    if (!watchedWidget || travelsOnFromAChild(*watchedWidget, event.position()))
        return false;
    Control* control = controlFor(watched, form_->window());
    QWidget* widget = control->widget();
    QPointF place = event.position();
    if (watchedWidget != widget)
        place = watchedWidget->mapTo(widget, place);
    const double x = pixelsToTwips(place.x());
    const double y = pixelsToTwips(place.y() - (widget == form_->window() ? form_->clientTopPixels() : 0));
    const int16_t shift = shiftStateOf(event.modifiers());
    std::optional<BeforeControl> pending(std::in_place, *this, event.spontaneous());

    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return form_->onMouseDown(*control, mouseButtonOf(event.button()), shift, x, y) == -1;
    case QEvent::MouseMove: form_->onMouseMove(*control, mouseButtonOf(event.buttons()), shift, x, y); break;
    case QEvent::MouseButtonDblClick: form_->onDblClick(*control); break;
    case QEvent::MouseButtonRelease: {
        const QPointer<QWidget> pressed(widget);
        form_->onMouseUp(*control, mouseButtonOf(event.button()), shift, x, y);
        pending.reset();  // a label's click is its own event, not a step before the release
        if (pressed && event.button() == Qt::LeftButton && widget->rect().contains(place.toPoint())) {
            switch (control->kind()) {
            case ControlKind::Label:
            case ControlKind::PictureBox:
            case ControlKind::Frame:
            case ControlKind::TextBox:
            case ControlKind::MultiLineTextBox:
            case ControlKind::RichTextBox: form_->onClick(*control); break;
            default: break;  // buttons and lists report their clicks themselves
            }
        }
        break;
    }
    default: break;
    }
    return false;
}

bool FormEventFilter::windowMouseEvent(QMouseEvent& event)
{
    auto* surface = dynamic_cast<FormSurfaceEvents*>(form_);
    if (!surface || travelsOnFromAChild(*form_->window(), event.position()))
        return false;  // a control's event, passed on to its container
    const double x = pixelsToTwips(event.position().x());
    const double y = pixelsToTwips(event.position().y() - form_->clientTopPixels());
    const int16_t shift = shiftStateOf(event.modifiers());
    const BeforeControl pending(*this, event.spontaneous());
    if (event.type() == QEvent::MouseButtonPress)
        return surface->onFormMouseDown(mouseButtonOf(event.button()), shift, x, y) == -1;
    surface->onFormMouseMove(mouseButtonOf(event.buttons()), shift, x, y);
    return false;
}

void FormEventFilter::keyRelease(Control* control, QKeyEvent& event)
{
    auto* surface = dynamic_cast<FormSurfaceEvents*>(form_);
    if (!surface || retypingNow || event.isAutoRepeat())
        return;
    // The released modifier key itself is no longer held, whatever the platform reports.
    Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Shift: modifiers &= ~Qt::ShiftModifier; break;
    case Qt::Key_Control: modifiers &= ~Qt::ControlModifier; break;
    case Qt::Key_Alt: modifiers &= ~Qt::AltModifier; break;
    default: break;
    }
    const BeforeControl pending(*this, event.spontaneous());
    surface->onKeyUp(control, keyCodeOf(event), shiftStateOf(modifiers));
}

void FormEventFilter::focusIn(Control& control, QFocusEvent& event)
{
    if (event.reason() == Qt::PopupFocusReason)
        return;
    // Back from the control's own cell editor: the focus never left the control.
    if (focusInside_ == control.widget()) {
        focusInside_ = nullptr;
        return;
    }
    // Coming back to a window gives the focus back to the control that had it: no new event.
    if (event.reason() == Qt::ActiveWindowFocusReason && form_->lastFocus_ == control.widget())
        return;
    form_->lastFocus_ = control.widget();
    const BeforeControl pending(*this, movedByUser(event));
    form_->onGotFocus(control);
}

void FormEventFilter::focusOut(Control& control, QFocusEvent& event)
{
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
        return;
    // Into the grid's cell editor or back to the grid: the focus stays in the control.
    QWidget* now = QApplication::focusWidget();
    if (now && control.widget()->isAncestorOf(now) && (isCellEditor(now) || now == control.widget())) {
        focusInside_ = control.widget();
        return;
    }
    focusInside_ = nullptr;
    const BeforeControl pending(*this, movedByUser(event));
    form_->onLostFocus(control);
}

Control* FormEventFilter::defaultButton(bool cancel) const
{
    for (Control* control : form_->controls()) {
        if (control->kind() != ControlKind::CommandButton || !(cancel ? control->Cancel : control->Default))
            continue;
        if (control->widget()->isVisibleTo(form_->window()) && control->Enabled())
            return control;
    }
    return nullptr;
}

Control* FormEventFilter::mnemonicButton(QChar letter) const
{
    const QString mnemonic = QStringLiteral("&") + letter.toLower();
    for (Control* control : form_->controls()) {
        if (control->kind() != ControlKind::CommandButton)
            continue;
        if (control->Caption().toLower().contains(mnemonic) && control->widget()->isVisibleTo(form_->window())
            && control->Enabled())
            return control;
    }
    return nullptr;
}

}  // namespace zelvo::ui
