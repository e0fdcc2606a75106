#pragma once
// A control of a form, in the program's model: found by name and index, carrying a Tag, with its
// geometry in twips and its properties under the names the program uses. The Qt widget underneath
// lives as long as the form's window.

#include "platform/ui/UiServices.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace zelvo::ui {

class Form;

enum class ControlKind {
    TextBox,           // single line
    MultiLineTextBox,  // Enter makes a new line, Tab moves on
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,             // a container with a caption
    ComboBox,
    ListBox,
    VScrollBar,
    PictureBox,        // a container that keeps what is drawn on it
    RichTextBox,
    Other,             // a widget made by another layer (grids)
};

// Index of a control that is not an element of a control array.
inline constexpr int NoIndex = -1;

class Control {
public:
    Control(Form& form, ControlKind kind, const QString& name, int index, QWidget* widget);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control that owns a widget, or nullptr.
    static Control* of(const QObject* widget);

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    QWidget* widget() const { return widget_; }
    template <typename W>
    W* widgetAs() const { return qobject_cast<W*>(widget_.data()); }

    QString Tag;
    // The container the control lies in, or nullptr when it lies on the form itself.
    Control* container() const { return container_; }
    void setContainer(Control* container) { container_ = container; }

    // Caption of labels, buttons, check and option boxes and frames; text of text and combo
    // boxes; the current entry of a list box. Setting a text box's text puts the caret at 0.
    QString Caption() const;
    void setCaption(const QString& text);
    QString Text() const { return Caption(); }
    void setText(const QString& text) { setCaption(text); }

    // Geometry in twips, relative to the container.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void setLeft(int32_t twips);
    void setTop(int32_t twips);
    void setWidth(int32_t twips);
    void setHeight(int32_t twips);
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);

    RgbColour ForeColor() const;
    void setForeColor(RgbColour colour);
    RgbColour BackColor() const;
    void setBackColor(RgbColour colour);
    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontUnderline() const;
    void setFontUnderline(bool underline);
    // The family shown: a name that is not installed becomes the family that stands for it.
    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const;
    void setFontSize(double points);

    // Check box 0/1, 2 greyed; option button -1/0; scroll bar its value.
    int32_t Value() const;
    void setValue(int32_t value);
    void setRange(int32_t minimum, int32_t maximum);

    // List and combo boxes.
    void AddItem(const QString& item);
    // The items added after the others in one go, as AddItem would add them one by one.
    void AddItems(const QStringList& items);
    void Clear();
    int32_t ListCount() const;
    QString List(int32_t index) const;
    int32_t ListIndex() const;  // -1 when none
    void setListIndex(int32_t index);

    // Text boxes.
    int32_t SelStart() const;
    void setSelStart(int32_t start);
    int32_t SelLength() const;
    void setSelLength(int32_t length);
    QString SelText() const;
    void setPasswordChar(const QString& mask);  // "*" masks, empty shows the text
    bool MultiLine() const { return kind_ == ControlKind::MultiLineTextBox; }

    // Command buttons: Enter presses the Default button, Esc the Cancel button.
    bool Default = false;
    bool Cancel = false;
    // Presses a button (or ticks a check or option box) as a click would.
    void Click();

    int32_t TabIndex() const { return tabIndex_; }
    void setTabIndex(int32_t index);

    // Gives the control the keyboard focus; false when it could not take it.
    bool SetFocus();
    // Repaints at once.
    void Refresh();

private:
    // Pixels the form's menu bar takes above a control placed on the form itself.
    int clientTop() const;

    Form& form_;
    ControlKind kind_;
    QString name_;
    int index_;
    QPointer<QWidget> widget_;
    // The widget as the controls are found by it, kept for when it is already destroyed.
    const QObject* const registeredAs_;
    Control* container_ = nullptr;
    int32_t tabIndex_ = 0;
};

// A reference to a control that notices when the control is gone (its form unloaded).
class ControlRef {
public:
    ControlRef() = default;
    ControlRef(Control* control) : widget_(control ? control->widget() : nullptr) {}
    Control* get() const { return widget_ ? Control::of(widget_) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Control* operator->() const { return get(); }

private:
    QPointer<QWidget> widget_;
};

}  // namespace zelvo::ui
