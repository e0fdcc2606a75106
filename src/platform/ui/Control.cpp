/*
 * Maps the program's control properties onto the Qt widget underneath, finding the widget's class
 * anew at each call. As a rule, a property that does not fit the class, or whose widget is gone,
 * reads as a neutral value and ignores being set. A process-wide table leads from a widget back to
 * its control: the constructor enters it, the destructor takes it out and Control::of reads it.
 * Changes made here in code can run the form's handlers, because the form listens to the widgets'
 * signals.
 */
#include "platform/ui/Control.h"

#include "platform/print/FontStyle.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Form.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

namespace zelvo::ui {

namespace {

// The control of each widget that is one. Every event of a form's widgets asks for its control: a
// property of the widget would be looked up by its name through the widget's class and each class
// above it. It lasts to the end of the process: forms kept in static objects go after it.
QHash<const QObject*, Control*>& controlsByWidget()
{
    static auto* const controls = new QHash<const QObject*, Control*>;
    return *controls;
}

QColor paletteColour(const QWidget& widget, QPalette::ColorRole role) { return widget.palette().color(role); }

// Changes a copy and sets it once, so the widget sees one palette change for all the roles. The
// colour goes to the active, inactive and disabled groups alike.
void setPaletteColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, RgbColour colour)
{
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, toQColor(colour));
    widget.setPalette(palette);
}

}  // namespace

Control::Control(Form& form, ControlKind kind, const QString& name, int index, QWidget* widget)
    : form_(form), kind_(kind), name_(name), index_(index), widget_(widget), registeredAs_(widget)
{
    // An entry left at the same address by an earlier control is overwritten.
    controlsByWidget().insert(widget, this);
}

Control::~Control()
{
    // The entry goes only if it still names this control: once the widget is destroyed, a new
    // widget may have its address, and the entry then belongs to the new one's control.
    const auto registered = controlsByWidget().constFind(registeredAs_);
    if (registered != controlsByWidget().cend() && *registered == this)
        controlsByWidget().erase(registered);
}

Control* Control::of(const QObject* widget)
{
    if (!widget)
        return nullptr;
    // A widget made where a destroyed one was is not that one's control's.
    const auto found = controlsByWidget().constFind(widget);
    // An entry can outlive its widget. The QPointer is null by then and no longer equals the
    // address asked for.
    return found != controlsByWidget().cend() && (*found)->widget_ == widget ? *found : nullptr;
}

QString Control::Caption() const
{
    if (!widget_)
        return {};
    if (auto* edit = widgetAs<QLineEdit>())
        return edit->text();
    if (auto* plain = widgetAs<QPlainTextEdit>())
        return plain->toPlainText();
    if (auto* rich = widgetAs<QTextEdit>())
        return rich->toPlainText();
    if (auto* label = widgetAs<QLabel>())
        return label->text();
    // Push buttons, check boxes and option buttons all derive from QAbstractButton and are
    // answered here.
    if (auto* button = widgetAs<QAbstractButton>())
        return button->text();
    if (auto* frame = widgetAs<QGroupBox>())
        return frame->title();
    if (auto* combo = widgetAs<QComboBox>())
        return combo->currentText();
    if (auto* list = widgetAs<QListWidget>())
        return list->currentItem() ? list->currentItem()->text() : QString();
    return {};
}

void Control::setCaption(const QString& text)
{
    if (!widget_)
        return;
    if (auto* edit = widgetAs<QLineEdit>()) {
        edit->setText(text);
        // Must follow setText, which leaves the cursor at the end; a text longer than the box then
        // shows from its beginning.
        edit->setCursorPosition(0);
    } else if (auto* plain = widgetAs<QPlainTextEdit>()) {
        plain->setPlainText(text);
    } else if (auto* rich = widgetAs<QTextEdit>()) {
        rich->setPlainText(text);
    } else if (auto* label = widgetAs<QLabel>()) {
        // QLabel has no signal for a changed text, so the form is told by hand below. Leaving
        // early on an equal text also ends the round when a change handler sets the same caption
        // again.
        if (label->text() == text)
            return;
        label->setText(text);
        form_.controlChanged(*this);
    } else if (auto* button = widgetAs<QAbstractButton>()) {
        button->setText(text);
    } else if (auto* frame = widgetAs<QGroupBox>()) {
        frame->setTitle(text);
    } else if (auto* combo = widgetAs<QComboBox>()) {
        // An editable box takes a text that is not in its list. Otherwise the text must match an
        // entry exactly, and the -1 of a failed search leaves no entry chosen.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

int32_t Control::Left() const { return widget_ ? pixelsToTwips(widget_->x()) : 0; }
// Takes off the menu bar's height that Move adds: under a 20 pixel bar, a widget at y 50 reads as
// 30 pixels, in twips.
int32_t Control::Top() const { return widget_ ? pixelsToTwips(widget_->y() - clientTop()) : 0; }
int32_t Control::Width() const { return widget_ ? pixelsToTwips(widget_->width()) : 0; }
int32_t Control::Height() const { return widget_ ? pixelsToTwips(widget_->height()) : 0; }

// Each of these setters reads the other three values back from the widget and hands all four to
// Move.
void Control::setLeft(int32_t twips) { Move(twips, Top(), Width(), Height()); }
void Control::setTop(int32_t twips) { Move(Left(), twips, Width(), Height()); }
void Control::setWidth(int32_t twips) { Move(Left(), Top(), twips, Height()); }
void Control::setHeight(int32_t twips) { Move(Left(), Top(), Width(), twips); }

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Negative sizes become 0; left and top are not limited, so a control can lie partly outside
    // its parent.
    if (widget_)
        widget_->setGeometry(twipsToPixels(left), twipsToPixels(top) + clientTop(), std::max(0, twipsToPixels(width)),
                             std::max(0, twipsToPixels(height)));
}

int Control::clientTop() const { return container_ ? 0 : form_.clientTopPixels(); }

// Asks for the control's own hidden flag: it still counts as visible while only its form or
// container is hidden.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

// Unlike Visible(), this depends on the parents too: Qt reports a widget inside a disabled
// container or form as disabled.
bool Control::Enabled() const { return widget_ && widget_->isEnabled(); }

void Control::setEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

RgbColour Control::ForeColor() const
{
    return widget_ ? fromQColor(paletteColour(*widget_, QPalette::WindowText)) : 0;
}

void Control::setForeColor(RgbColour colour)
{
    // Widgets draw their text with different roles: labels with WindowText, entry fields with
    // Text, buttons with ButtonText. ForeColor reads back the first.
    if (widget_)
        setPaletteColour(*widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

RgbColour Control::BackColor() const { return widget_ ? fromQColor(paletteColour(*widget_, QPalette::Window)) : 0; }

void Control::setBackColor(RgbColour colour)
{
    if (!widget_)
        return;
    setPaletteColour(*widget_, {QPalette::Window, QPalette::Base, QPalette::Button}, colour);
    // Without this a plain widget such as a label lets its parent's background show through.
    widget_->setAutoFillBackground(true);
}

bool Control::FontBold() const { return widget_ && widget_->font().bold(); }

void Control::setFontBold(bool bold)
{
    if (!widget_)
        return;
    // Starts from the widget's current font, so that family, size and the other attributes stay;
    // the other font setters do the same.
    QFont font = widget_->font();
    font.setBold(bold);
    widget_->setFont(font);
}

bool Control::FontUnderline() const { return widget_ && widget_->font().underline(); }

void Control::setFontUnderline(bool underline)
{
    if (!widget_)
        return;
    QFont font = widget_->font();
    font.setUnderline(underline);
    widget_->setFont(font);
}

QString Control::FontName() const { return widget_ ? widget_->font().family() : QString(); }

void Control::setFontName(const QString& name)
{
    if (!widget_)
        return;
    // The installed family that stands for the name, as the print fonts resolve it: a Windows
    // name the layout sets ("Arial") shows in the same face as the application font.
    QFont font = widget_->font();
    font.setFamily(print::resolveFamily(name));
    widget_->setFont(font);
}

// Qt gives -1 when the font's size was set in pixels.
double Control::FontSize() const { return widget_ ? widget_->font().pointSizeF() : 0; }

void Control::setFontSize(double points)
{
    // Qt rejects point sizes of 0 or less.
    if (!widget_ || points <= 0)
        return;
    QFont font = widget_->font();
    font.setPointSizeF(points);
    widget_->setFont(font);
}

int32_t Control::Value() const
{
    // isChecked() is also true for a greyed box, so the greyed state is asked for first.
    if (auto* check = widgetAs<QCheckBox>())
        return check->checkState() == Qt::PartiallyChecked ? 2 : check->isChecked() ? 1 : 0;
    if (auto* option = widgetAs<QRadioButton>())
        return option->isChecked() ? -1 : 0;
    if (auto* bar = widgetAs<QScrollBar>())
        return bar->value();
    return 0;
}

// For a check box, any value other than 0 and 2 ticks it, so -1 does as well as 1. Ticking this
// way emits no clicked signal and so does not reach the form's click handler, whereas a non-zero
// value on a command button presses it.
void Control::setValue(int32_t value)
{
    if (auto* check = widgetAs<QCheckBox>()) {
        // 2 greys the box.
        if (value == 2)
            check->setCheckState(Qt::PartiallyChecked);
        else
            check->setChecked(value != 0);
    }
    else if (auto* option = widgetAs<QRadioButton>())
        option->setChecked(value != 0);
    else if (auto* bar = widgetAs<QScrollBar>())
        bar->setValue(value);
    else if (kind_ == ControlKind::CommandButton && value != 0)
        Click();
}

void Control::setRange(int32_t minimum, int32_t maximum)
{
    // Qt moves the current value into the new range; if that changes it, the form's change handler
    // runs.
    if (auto* bar = widgetAs<QScrollBar>())
        bar->setRange(minimum, maximum);
}

void Control::AddItem(const QString& item)
{
    // Qt makes the first item of an empty combo box the current one. The index goes from -1 to 0,
    // which the form takes as a click.
    if (auto* combo = widgetAs<QComboBox>())
        combo->addItem(item);
    else if (auto* list = widgetAs<QListWidget>())
        list->addItem(item);
}

void Control::AddItems(const QStringList& items)
{
    if (auto* combo = widgetAs<QComboBox>())
        combo->addItems(items);
    else if (auto* list = widgetAs<QListWidget>())
        list->addItems(items);
}

void Control::Clear()
{
    if (auto* combo = widgetAs<QComboBox>())
        combo->clear();
    else if (auto* list = widgetAs<QListWidget>())
        list->clear();
    else if (auto* edit = widgetAs<QLineEdit>())
        edit->clear();
}

int32_t Control::ListCount() const
{
    if (auto* combo = widgetAs<QComboBox>())
        return combo->count();
    if (auto* list = widgetAs<QListWidget>())
        return list->count();
    return 0;
}

QString Control::List(int32_t index) const
{
    if (auto* combo = widgetAs<QComboBox>())
        return combo->itemText(index);
    // item() returns null for an index outside the list; the combo box above gives an empty text
    // by itself.
    if (auto* list = widgetAs<QListWidget>())
        return list->item(index) ? list->item(index)->text() : QString();
    return {};
}

int32_t Control::ListIndex() const
{
    if (auto* combo = widgetAs<QComboBox>())
        return combo->currentIndex();
    if (auto* list = widgetAs<QListWidget>())
        return list->currentRow();
    return -1;
}

void Control::setListIndex(int32_t index)
{
    // A new index emits the signal that the form treats as a click, so choosing in code runs the
    // click handler too; -1 leaves nothing chosen.
    if (auto* combo = widgetAs<QComboBox>())
        combo->setCurrentIndex(index);
    else if (auto* list = widgetAs<QListWidget>())
        list->setCurrentRow(index);
}

int32_t Control::SelStart() const
{
    // selectionStart() is -1 without a selection, so the cursor position stands in for it.
    if (auto* edit = widgetAs<QLineEdit>())
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (auto* plain = widgetAs<QPlainTextEdit>())
        return plain->textCursor().selectionStart();
    return 0;
}

void Control::setSelStart(int32_t start)
{
    if (auto* edit = widgetAs<QLineEdit>()) {
        // Moving the cursor drops the selection, so callers set the start first and the length
        // after it.
        edit->setCursorPosition(start);
    } else if (auto* plain = widgetAs<QPlainTextEdit>()) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(start);
        plain->setTextCursor(cursor);
    }
}

int32_t Control::SelLength() const
{
    if (auto* edit = widgetAs<QLineEdit>())
        return int32_t(edit->selectedText().size());
    // QTextCursor gives a line break as one separator character, so it counts as 1.
    if (auto* plain = widgetAs<QPlainTextEdit>())
        return int32_t(plain->textCursor().selectedText().size());
    return 0;
}

void Control::setSelLength(int32_t length)
{
    if (auto* edit = widgetAs<QLineEdit>()) {
        // The old start stays: with characters 2 to 5 selected, a length of 1 leaves only
        // character 2 selected.
        const int start = SelStart();
        edit->setSelection(start, length);
    } else if (auto* plain = widgetAs<QPlainTextEdit>()) {
        QTextCursor cursor = plain->textCursor();
        const int start = cursor.selectionStart();
        // The first move drops the old selection and sets the anchor, the second moves only the
        // caret: start 4 and length 3 give anchor 4 and caret 7.
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

QString Control::SelText() const
{
    if (auto* edit = widgetAs<QLineEdit>())
        return edit->selectedText();
    if (auto* plain = widgetAs<QPlainTextEdit>())
        return plain->textCursor().selectedText();
    return {};
}

void Control::setPasswordChar(const QString& mask)
{
    // Only whether the mask is empty matters; Qt draws its own masking character.
    if (auto* edit = widgetAs<QLineEdit>())
        edit->setEchoMode(mask.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void Control::Click()
{
    if (auto* button = widgetAs<QAbstractButton>()) {
        // The form's click handler runs inside click() and may unload the form, destroying this
        // control, so no member may be used afterwards.
        if (button->isEnabled())
            button->click();
    }
}

void Control::setTabIndex(int32_t index)
{
    tabIndex_ = index;
    // Sorts the whole form again; controls with equal indexes keep the order in which they were
    // added.
    form_.tabOrderChanged();
}

bool Control::SetFocus()
{
    // A control on a tab page behind comes forward with its page.
    if (widget_ && widget_->isEnabled())
        TabControl::revealPageOf(widget_);
    // Must come after the page switch, since a control on a page behind is not visible before it.
    // isVisible() also needs the form and each container to be showing.
    if (!widget_ || !widget_->isVisible() || !widget_->isEnabled() || widget_->focusPolicy() == Qt::NoFocus)
        return false;
    widget_->setFocus(Qt::OtherFocusReason);
    // In a window that is not active, Qt gives the widget the focus only once the window becomes
    // active.
    return true;
}

void Control::Refresh()
{
    // repaint() draws before it returns, so the change shows even if the caller stays busy without
    // running events.
    if (widget_)
        widget_->repaint();
}

}  // namespace zelvo::ui
