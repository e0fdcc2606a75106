#include "platform/ui/Form.h"

#include "platform/ui/FormEventFilter.h"
#include "platform/ui/FormMenus.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/ComboLineClick.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace zelvo::ui {

namespace {
void placeBeforeShow(const Form& form);

// The focus window as Qt last announced it. Qt announces a move of the focus only at its end: until
// then the handlers of the activation run with the new focus window while Qt still holds the window
// it leaves. An activation whose handlers moved the focus on again announces, at its end, a window
// that no longer has it: what counts is where the focus is as the move ends.
QPointer<QWindow>& announcedFocusWindow()
{
    static QPointer<QWindow> window;
    return window;
}

// The filter that a window took over from its form as the form let go of it.
FormEventFilter* eventFilterOf(const QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* filter = dynamic_cast<FormEventFilter*>(child))
            return filter;
    return nullptr;
}

// Marks a window that has had its second look: once Qt is off it, it is deleted.
constexpr char LookedAgain[] = "zelvoLookedAgain";

void followAnnouncedFocusWindow()
{
    static QPointer<QGuiApplication> followed;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application || followed == application)
        return;
    followed = application;
    announcedFocusWindow() = QGuiApplication::focusWindow();
    QObject::connect(application, &QGuiApplication::focusWindowChanged, application,
                     [] { announcedFocusWindow() = QGuiApplication::focusWindow(); });
}
}  // namespace

FormEventHooks& formEventHooks()
{
    static FormEventHooks hooks;
    return hooks;
}

namespace {

// An option group is one stop of the Tab order, entered at its chosen option: the other options
// take the focus only from the mouse or the arrow keys. With none chosen, every option is a stop.
void keepOneTabStopInGroup(QRadioButton& changed)
{
    QWidget* group = changed.parentWidget();
    if (!group)
        return;
    const QList<QRadioButton*> options = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool oneChosen = std::any_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* option : options)
        option->setFocusPolicy(!oneChosen || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// An option button whose arrow keys step through the options of its group in their order,
// whichever way the options are laid out, wrapping at the ends; the option stepped to is chosen.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        if ((!forward && !back) || event->modifiers() != Qt::NoModifier || !parentWidget()) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        QList<QRadioButton*> options;
        for (QRadioButton* option : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (option == this || (option->isVisible() && option->isEnabled()))
                options.append(option);
        }
        const qsizetype count = options.size();
        const qsizetype next = (options.indexOf(this) + (forward ? 1 : count - 1)) % count;
        QRadioButton* target = options[next];
        if (target != this) {
            target->setFocus(Qt::TabFocusReason);
            target->click();
        }
        event->accept();
    }
};

QWidget* makeWidget(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(parent);
        edit->setAcceptDrops(false);
        return edit;
    }
    case ControlKind::MultiLineTextBox: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setAcceptDrops(false);
        return edit;
    }
    case ControlKind::Label: return new QLabel(parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);  // Enter is handled as the program's Default button rule
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(parent);
    case ControlKind::OptionButton: {
        auto* option = new OptionButton(parent);
        QObject::connect(option, &QRadioButton::toggled, option, [option] { keepOneTabStopInGroup(*option); });
        keepOneTabStopInGroup(*option);
        return option;
    }
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::VScrollBar: return new QScrollBar(Qt::Vertical, parent);
    case ControlKind::PictureBox: return new CanvasBox(parent);
    case ControlKind::RichTextBox: {
        auto* edit = new QTextEdit(parent);
        edit->setAcceptDrops(false);
        return edit;
    }
    case ControlKind::Other: break;  // made by its own layer
    }
    return new QWidget(parent);
}

// Raises and activates a window. The offscreen platform of the tests has no stacking order.
void bringToFront(QWidget& window)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        window.raise();
    window.activateWindow();
}

// Copies the design properties of an array's element 0 to a newly loaded element.
void copyDesign(const Control& from, Control& to)
{
    to.widget()->setFont(from.widget()->font());
    to.widget()->setPalette(from.widget()->palette());
    to.widget()->setAutoFillBackground(from.widget()->autoFillBackground());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
    to.setCaption(from.Caption());
    // The element's own setting: a window disabled while it loads does not disable the new element
    // for good.
    to.setEnabled(!from.widget()->testAttribute(Qt::WA_ForceDisabled));
    to.Tag = from.Tag;
    to.Default = false;
    to.Cancel = false;
}

}  // namespace

Form::Form(const QString& name) : name_(name), caption_(name) {}

Form::~Form()
{
    destroyWindow();
    forms().formDestroyed(*this);
}

void Form::Load()
{
    if (window_)
        return;
    followAnnouncedFocusWindow();
    window_ = new CanvasBox(nullptr);
    window_->setWindowFlag(Qt::Window);
    window_->setObjectName(name_);
    window_->setWindowTitle(caption_);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    filter_ = std::make_unique<FormEventFilter>(*this);
    window_->installEventFilter(filter_.get());
    menus_ = std::make_unique<FormMenus>(*this, *window_);
    clientTop_ = 0;
    lastResize_ = QSize();
    build();
    tabOrderChanged();
    forms().formLoaded(*this);
    onLoad();
}

int32_t Form::Show(bool modal)
{
    Load();
    if (!window_)
        return 0;
    if (!modal) {
        if (forms().modalWindowOpen() && !modal_)
            return ModelessWhileModalError;
        if (!window_->isVisible())
            placeBeforeShow(*this);
        window_->show();
        bringToFront(*window_);
        return 0;
    }
    if (window_->isVisible())
        window_->hide();
    window_->setWindowModality(Qt::ApplicationModal);
    modal_ = true;
    forms().modalStarted();
    placeBeforeShow(*this);
    window_->show();
    bringToFront(*window_);
    uiServices().runModal(*window_);
    forms().modalEnded();
    modal_ = false;
    if (window_ && !window_->isVisible())
        window_->setWindowModality(Qt::NonModal);
    return 0;
}

void Form::Hide()
{
    if (window_)
        window_->hide();
}

bool Form::Unload(UnloadMode mode)
{
    if (!window_)
        return true;
    bool accepted = false;
    closeRequested(mode, accepted);
    return accepted;
}

void Form::closeRequested(UnloadMode mode, bool& accepted)
{
    accepted = false;
    if (unloading_)
        return;
    unloading_ = true;
    int16_t cancel = 0;
    onQueryUnload(cancel, mode);
    if (cancel == 0 && window_)
        onUnload(cancel);
    unloading_ = false;
    if (cancel != 0)
        return;
    accepted = true;
    destroyWindow();
}

void Form::destroyWindow()
{
    if (!window_)
        return;
    CanvasBox* window = window_;
    window_ = nullptr;
    if (!QCoreApplication::instance()) {
        // The application is gone (program end): Qt has nothing left to delete.
        (void)filter_.release();
        for (auto& control : controls_)
            (void)control.release();
        controls_.clear();
        return;
    }
    filter_->detach();
    window->hide();
    controls_.clear();
    menus_.reset();
    lastFocus_ = nullptr;
    forms().formUnloaded(*this);
    forms().handKeysOn(*this, window);
    // The filter may be running right now (a close from the frame); let it go with the window.
    filter_.release()->setParent(window);
    deleteWhenQtLetsGo(*window);
}

void Form::deleteWhenQtLetsGo(CanvasBox& window)
{
    // While Qt activates the next window it keeps the one it leaves, and the handlers of that
    // activation may pump events (a wait box): the window Qt has as its focus window, or is still
    // moving the focus off, goes only once Qt has told it that it is no longer active, or the pump
    // would delete it under Qt.
    // A hidden window may still be activated by a late event of the window system: it is looked at
    // again once the events of the moment have run.
    // Nor does it go while an event of its own is being handled (a field taking the focus shows a
    // wait box): Qt delivers that event to its widget still once the handlers return.
    FormEventFilter* filter = eventFilterOf(window);
    QWindow* handle = window.windowHandle();
    if (filter && filter->delivering())
        filter->afterDelivery([&window] { deleteWhenQtLetsGo(window); });
    else if (handle && (QGuiApplication::focusWindow() == handle || announcedFocusWindow() == handle))
        QObject::connect(handle, &QWindow::activeChanged, &window, [&window] { deleteWhenQtLetsGo(window); },
                         Qt::SingleShotConnection);
    else if (handle && !window.property(LookedAgain).toBool())
        QTimer::singleShot(0, &window, [&window] {
            window.setProperty(LookedAgain, true);
            deleteWhenQtLetsGo(window);
        });
    else
        window.deleteLater();
}

QString Form::Caption() const { return caption_; }

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    if (window_)
        window_->setWindowTitle(caption);
}

int32_t Form::Left() const { return window_ ? pixelsToTwips(window_->frameGeometry().x()) : 0; }
int32_t Form::Top() const { return window_ ? pixelsToTwips(window_->frameGeometry().y()) : 0; }
int32_t Form::Width() const { return window_ ? pixelsToTwips(window_->frameGeometry().width()) : 0; }
int32_t Form::Height() const { return window_ ? pixelsToTwips(window_->frameGeometry().height()) : 0; }

void Form::setLeft(int32_t twips) { Move(twips, Top()); }
void Form::setTop(int32_t twips) { Move(Left(), twips); }

void Form::Move(int32_t left, int32_t top)
{
    if (!window_)
        return;
    markPlaced(*window_);
    window_->move(twipsToPixels(left), twipsToPixels(top));
}

void Form::setWidth(int32_t twips) { applyOuterSize(twips, 0); }

void Form::setHeight(int32_t twips) { applyOuterSize(0, twips); }

void Form::applyOuterSize(int32_t widthTwips, int32_t heightTwips)
{
    if (!window_)
        return;
    // The frame is known only once the window is on the screen.
    if (!window_->isVisible()) {
        if (widthTwips > 0)
            pendingOuterWidth_ = widthTwips;
        if (heightTwips > 0)
            pendingOuterHeight_ = heightTwips;
    }
    const QRect frame = window_->frameGeometry();
    int width = window_->width();
    int height = window_->height();
    if (widthTwips > 0)
        width = std::max(1, twipsToPixels(widthTwips) - (frame.width() - window_->width()));
    if (heightTwips > 0)
        height = std::max(1, twipsToPixels(heightTwips) - (frame.height() - window_->height()));
    window_->resize(width, height);
    resized(false);
}

void Form::shown()
{
    if (pendingOuterWidth_ == 0 && pendingOuterHeight_ == 0)
        return;
    const int32_t width = pendingOuterWidth_;
    const int32_t height = pendingOuterHeight_;
    pendingOuterWidth_ = 0;
    pendingOuterHeight_ = 0;
    applyOuterSize(width, height);
}

namespace {

// The frame that the window manager drew round the last window seen with one, in pixels.
QMargins& lastFrameSeen()
{
    static QMargins frame;
    return frame;
}

QRect toTwips(const QRect& pixels)
{
    return {pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()), pixelsToTwips(pixels.width()),
            pixelsToTwips(pixels.height())};
}

}  // namespace

QRect Form::Place() const { return window_ ? toTwips(window_->geometry()) : QRect(); }

void Form::setPlace(const QRect& twips)
{
    if (!window_)
        return;
    // The place replaces any outer size asked for before the window was shown.
    markPlaced(*window_);
    pendingOuterWidth_ = 0;
    pendingOuterHeight_ = 0;
    window_->setGeometry(twipsToPixels(twips.x()), twipsToPixels(twips.y()), std::max(1, twipsToPixels(twips.width())),
                         std::max(1, twipsToPixels(twips.height())));
    resized(false);
}

QMargins Form::FrameTwips() const
{
    QMargins frame = lastFrameSeen();
    if (window_ && window_->isVisible()) {
        const QRect outer = window_->frameGeometry();
        const QRect inner = window_->geometry();
        const QMargins seen(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        if (!seen.isNull())
            frame = lastFrameSeen() = seen;
    }
    return {pixelsToTwips(frame.left()), pixelsToTwips(frame.top()), pixelsToTwips(frame.right()),
            pixelsToTwips(frame.bottom())};
}

namespace {

// Before a hidden window shows: beside the window it is opened from when it was given no place,
// and wholly on the screen with the frame seen last (or an assumed one).
void placeBeforeShow(const Form& form)
{
    QWidget& window = *form.window();
    const QMargins frame = lastFrameSeen().isNull() ? AssumedFrame : lastFrameSeen();
    const QWidget* anchor = nullptr;
    if (!wasPlaced(window)) {
        anchor = QApplication::activeWindow();
        if (anchor == &window)
            anchor = nullptr;
        for (const Form* other : forms().loaded()) {
            if (anchor)
                break;
            if (other != &form && other->window() && other->window()->isVisible())
                anchor = other->window();
        }
    }
    placeForShow(window, frame, anchor);
}

}  // namespace

int32_t Form::ScaleWidth() const { return window_ ? pixelsToTwips(window_->width()) : 0; }
int32_t Form::ScaleHeight() const { return window_ ? pixelsToTwips(window_->height() - clientTop_) : 0; }

WindowState Form::windowState() const
{
    if (!window_)
        return WindowState::Normal;
    if (window_->isMinimized())
        return WindowState::Minimized;
    if (window_->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState state)
{
    if (!window_)
        return;
    switch (state) {
    case WindowState::Normal: {
        // Back to the normal place at once, so that the caller reads it right after.
        const QRect normal = window_->normalGeometry();
        window_->setWindowState(Qt::WindowNoState);
        if (normal.isValid())
            window_->setGeometry(normal);
        break;
    }
    case WindowState::Minimized: window_->setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized: window_->setWindowState(Qt::WindowMaximized); break;
    }
}

bool Form::Visible() const { return window_ && window_->isVisible(); }
bool Form::Enabled() const { return window_ && window_->isEnabled(); }

void Form::setEnabled(bool enabled)
{
    if (window_)
        window_->setEnabled(enabled);
}

void Form::ZOrder()
{
    if (window_ && window_->isVisible())
        bringToFront(*window_);
}

void Form::Refresh()
{
    if (window_ && window_->isVisible())
        window_->repaint();
}

void Form::SetFocus()
{
    if (window_ && window_->isVisible())
        window_->activateWindow();
}

Control* Form::ActiveControl() const
{
    if (!window_)
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && window_->isAncestorOf(focus)) {
        for (QObject* object = focus; object && object != window_; object = object->parent()) {
            Control* control = Control::of(object);
            if (control && &control->form() == this)
                return control;
        }
    }
    return lastFocus_ ? Control::of(lastFocus_) : nullptr;
}

RgbColour Form::ForeColor() const
{
    return window_ ? fromQColor(window_->palette().color(QPalette::WindowText)) : 0;
}

void Form::setForeColor(RgbColour colour)
{
    if (!window_)
        return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    window_->setPalette(palette);
}

RgbColour Form::BackColor() const
{
    return window_ ? fromQColor(window_->palette().color(QPalette::Window)) : 0;
}

void Form::setBackColor(RgbColour colour)
{
    if (!window_)
        return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    window_->setPalette(palette);
}

int32_t Form::TextWidth(const QString& text) const
{
    const QFontMetrics metrics(window_ ? window_->font() : QApplication::font());
    return pixelsToTwips(metrics.horizontalAdvance(text));
}

int32_t Form::TextHeight(const QString& text) const
{
    const QFontMetrics metrics(window_ ? window_->font() : QApplication::font());
    const int lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return pixelsToTwips(metrics.height() * lines);
}

std::vector<Control*> Form::controls() const
{
    std::vector<Control*> list;
    list.reserve(controls_.size());
    for (const auto& control : controls_)
        list.push_back(control.get());
    return list;
}

Control* Form::control(const QString& name, int index) const
{
    for (const auto& control : controls_) {
        if (control->Index() == index && control->Name().compare(name, Qt::CaseInsensitive) == 0)
            return control.get();
    }
    return nullptr;
}

Control& Form::addControl(ControlKind kind, const QString& name, int index, Control* container)
{
    return createControl(kind, name, index, container);
}

Control& Form::addWidgetControl(QWidget* widget, const QString& name, int index, Control* container)
{
    widget->setParent(container ? container->widget() : window_.data());
    return registerControl(widget, ControlKind::Other, name, index, container);
}

Control& Form::adoptInnerWidget(QWidget* widget, ControlKind kind, const QString& name, int index)
{
    Control& control = registerControl(widget, kind, name, index, nullptr);
    const Control* adopted = &control;
    QObject::connect(widget, &QObject::destroyed, window_.data(), [this, adopted] {
        std::erase_if(controls_, [adopted](const std::unique_ptr<Control>& c) { return c.get() == adopted; });
    });
    return control;
}

Control& Form::createControl(ControlKind kind, const QString& name, int index, Control* container)
{
    QWidget* parent = container ? container->widget() : window_.data();
    return registerControl(makeWidget(kind, parent), kind, name, index, container);
}

Control& Form::registerControl(QWidget* widget, ControlKind kind, const QString& name, int index, Control* container)
{
    widget->setObjectName(index == NoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    controls_.push_back(std::make_unique<Control>(*this, kind, name, index, widget));
    Control& control = *controls_.back();
    control.setContainer(container);
    filter_->watch(*widget);
    connectSignals(control);
    return control;
}

Control* Form::LoadElement(const QString& name, int index)
{
    if (Control* existing = control(name, index))
        return existing;
    Control* first = control(name, 0);
    if (!first || !window_)
        return nullptr;
    Control& element = createControl(first->kind(), name, index, first->container());
    copyDesign(*first, element);
    element.setVisible(false);
    return &element;
}

void Form::UnloadElement(const QString& name, int index)
{
    if (index == 0)
        return;  // element 0 is part of the design
    auto found = std::find_if(controls_.begin(), controls_.end(), [&](const std::unique_ptr<Control>& c) {
        return c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == controls_.end())
        return;
    QWidget* widget = (*found)->widget();
    controls_.erase(found);
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
}

int Form::UBound(const QString& name) const
{
    int highest = -1;
    for (const auto& control : controls_) {
        if (control->Name().compare(name, Qt::CaseInsensitive) == 0)
            highest = std::max(highest, control->Index());
    }
    return highest;
}

void Form::connectSignals(Control& control)
{
    QWidget* widget = control.widget();
    // Handlers find the control again from the widget: the form may be unloaded meanwhile.
    auto click = [this, widget] {
        if (Control* c = Control::of(widget))
            onClick(*c);
    };
    auto change = [this, widget] {
        if (Control* c = Control::of(widget))
            onChange(*c);
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, widget, click);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, widget, change);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, widget, change);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        QObject::connect(rich, &QTextEdit::textChanged, widget, change);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        takeClickedLinesAtOnce(*combo);
        QObject::connect(combo, &QComboBox::currentIndexChanged, widget, click);
        QObject::connect(combo, &QComboBox::editTextChanged, widget, change);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QObject::connect(list, &QListWidget::currentRowChanged, widget, click);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        QObject::connect(bar, &QScrollBar::valueChanged, widget, change);
    }
}

void Form::controlChanged(Control& control) { onChange(control); }

void Form::tabOrderChanged()
{
    if (!window_)
        return;
    std::vector<Control*> all;
    for (const auto& control : controls_) {
        if (control->widget())
            all.push_back(control.get());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto takesFocus = [](const Control* control) { return control->widget()->focusPolicy() != Qt::NoFocus; };
    std::vector<Control*> ordered;
    std::copy_if(all.begin(), all.end(), std::back_inserter(ordered), takesFocus);
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
    // A label's access key ("&Zoom:") moves the focus to the control after it in the tab order;
    // the label shows its access key underlined instead of a bare "&".
    for (auto at = all.begin(); at != all.end(); ++at) {
        if (auto* label = (*at)->widgetAs<QLabel>()) {
            const auto next = std::find_if(std::next(at), all.end(), takesFocus);
            label->setBuddy(next != all.end() ? (*next)->widget() : nullptr);
        }
    }
}

void Form::resized(bool stateChanged)
{
    if (!window_)
        return;
    if (!stateChanged && window_->size() == lastResize_)
        return;
    lastResize_ = window_->size();
    (void)FrameTwips();  // remembers the frame for windows not yet shown
    menus_->layoutBar();
    onResize();
}

void Form::onLoad()
{
    if (hookUse.load && formEventHooks().load)
        formEventHooks().load(*this);
}

void Form::onResize()
{
    if (hookUse.resize && formEventHooks().resize)
        formEventHooks().resize(*this);
}

void Form::onActivate()
{
    if (hookUse.activate && formEventHooks().activate)
        formEventHooks().activate(*this);
}

void Form::onDeactivate()
{
    if (hookUse.deactivate && formEventHooks().deactivate)
        formEventHooks().deactivate(*this);
}

void Form::onGotFocus(Control& control)
{
    if (formEventHooks().gotFocus)
        formEventHooks().gotFocus(*this, control);
}

void Form::onLostFocus(Control& control)
{
    if (formEventHooks().lostFocus)
        formEventHooks().lostFocus(*this, control);
}

void Form::onKeyDown(Control& control, int16_t& keyCode, int16_t& shift)
{
    if (formEventHooks().keyDown)
        formEventHooks().keyDown(*this, control, keyCode, shift);
}

void Form::onKeyPress(Control& control, int16_t& keyAscii)
{
    if (formEventHooks().keyPress)
        formEventHooks().keyPress(*this, control, keyAscii);
}

int16_t Form::onMouseDown(Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (formEventHooks().mouseDown)
        return formEventHooks().mouseDown(*this, control, button, shift, x, y);
    return 0;
}

void Form::onMouseMove(Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (formEventHooks().mouseMove)
        formEventHooks().mouseMove(*this, control, button, shift, x, y);
}

}  // namespace zelvo::ui

namespace zelvo::ui {

MenuItem& Form::addMenu(const QString& name, int index, const QString& caption, MenuItem* parent)
{
    return menus_->add(name, index, caption, parent);
}

MenuItem* Form::menu(const QString& name, int index) const { return menus_ ? menus_->find(name, index) : nullptr; }

std::vector<MenuItem*> Form::menus() const { return menus_ ? menus_->items() : std::vector<MenuItem*>{}; }

MenuItem* Form::LoadMenuElement(const QString& name, int index)
{
    return menus_ ? menus_->loadElement(name, index) : nullptr;
}

void Form::UnloadMenuElement(const QString& name, int index)
{
    if (menus_)
        menus_->unloadElement(name, index);
}

int Form::MenuUBound(const QString& name) const { return menus_ ? menus_->ubound(name) : -1; }

void Form::PopupMenu(MenuItem& head)
{
    if (menus_)
        menus_->popup(head);
}

void Form::menusChanged()
{
    if (menus_)
        menus_->layoutBar();
}

void Form::clientTopChanged(int pixels)
{
    const int moved = pixels - clientTop_;
    if (moved == 0 || !window_)
        return;
    clientTop_ = pixels;
    window_->setTopInset(pixels);
    for (const auto& control : controls_) {
        if (!control->container() && control->widget())
            control->widget()->move(control->widget()->x(), control->widget()->y() + moved);
    }
}

}  // namespace zelvo::ui
