#pragma once
// A form in the program's model: a lasting object (its members survive Unload) that owns a window
// from Load to Unload. The window's controls are found by name (without regard to case) and index.
// One event filter turns the window's Qt events into the form's events, in the program's order;
// by default each event goes on to the shared hooks.

#include "platform/ui/CanvasBox.h"
#include "platform/ui/Control.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace zelvo::ui {

class FormEventFilter;
class FormMenus;
class MenuItem;

// Why a form is being unloaded.
enum class UnloadMode : int16_t { FromFrame = 0, FromCode = 1, AppQuit = 2 };

enum class WindowState : int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

// Error numbers of showing.
inline constexpr int32_t ModelessWhileModalError = 401;

// Which of the shared form hooks a form hands its events to.
struct FormHookUse {
    bool load = true;
    bool resize = true;
    bool activate = true;
    bool deactivate = true;
};

class Form {
public:
    explicit Form(const QString& name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }
    QString Tag;
    int32_t HelpContextID = 0;
    int16_t WinParamNro = 0;  // window-position slot, 0 = none
    // The shared form hooks this form hands its events to (dialogs use some or none).
    FormHookUse hookUse;

    // The window, from Load to Unload; nullptr otherwise. It keeps what is drawn on the form.
    CanvasBox* window() const { return window_; }
    bool isLoaded() const { return window_ != nullptr; }

    // Creates the window and its controls and raises Load; nothing when already loaded.
    void Load();
    // Shows the window; modal shows return when it is hidden or unloaded. A modeless show while
    // a modal window is open fails with 401. Loads first when needed.
    int32_t Show(bool modal = false);
    void Hide();
    // Raises QueryUnload and Unload; false when the form refused. The window and its controls
    // are destroyed, the form object stays.
    bool Unload(UnloadMode mode = UnloadMode::FromCode);
    // True while the form is being shown modally.
    bool isModal() const { return modal_; }

    QString Caption() const;
    void setCaption(const QString& caption);

    // Outer geometry in twips; ScaleWidth/ScaleHeight are the inner size.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void setLeft(int32_t twips);
    void setTop(int32_t twips);
    void setWidth(int32_t twips);
    void setHeight(int32_t twips);
    void Move(int32_t left, int32_t top);
    int32_t ScaleWidth() const;
    int32_t ScaleHeight() const;
    // The window's place as the window-position file keeps it, in twips: the left and top of the
    // client area on the screen and its width and height. The frame that the window manager draws
    // is left out: it is known only once the window is on the screen, so a place that held it
    // would come back larger by the frame at every start.
    QRect Place() const;
    // Puts the client area at the place; Resize runs once when the size changes.
    void setPlace(const QRect& twips);
    // The frame round the window in twips; before this window was on the screen, the frame last
    // seen round a window of the program (none when none was seen yet).
    QMargins FrameTwips() const;
    WindowState windowState() const;
    void setWindowState(WindowState state);

    bool Visible() const;
    bool Enabled() const;
    void setEnabled(bool enabled);
    // Brings the window to the front.
    void ZOrder();
    void Refresh();
    void SetFocus();
    // The control that has (or last had) the focus on this form.
    Control* ActiveControl() const;

    // The drawing colour and the background of the form.
    RgbColour ForeColor() const;
    void setForeColor(RgbColour colour);
    RgbColour BackColor() const;
    void setBackColor(RgbColour colour);

    // Text measured in the form's font, in twips.
    int32_t TextWidth(const QString& text) const;
    int32_t TextHeight(const QString& text) const;

    // Controls in the form's own order (the order they were made in).
    std::vector<Control*> controls() const;
    // The control of that name (any case) and index; nullptr when there is none.
    Control* control(const QString& name, int index = NoIndex) const;
    // Loads element `index` of a control array from its element 0: same kind, container,
    // geometry, font, colours and Tag; hidden. Returns the existing element when loaded.
    Control* LoadElement(const QString& name, int index);
    void UnloadElement(const QString& name, int index);
    // The highest index loaded of an array, -1 when none.
    int UBound(const QString& name) const;

    // Menus. Items are added at design (from build()), top items on the form's menu bar, which
    // sits above the client area while one of them is visible. Found by name (any case) and index.
    MenuItem& addMenu(const QString& name, int index, const QString& caption, MenuItem* parent = nullptr);
    MenuItem* menu(const QString& name, int index = NoIndex) const;
    std::vector<MenuItem*> menus() const;
    // Loads element `index` of a menu array from its element 0, after the array's last element.
    MenuItem* LoadMenuElement(const QString& name, int index);
    void UnloadMenuElement(const QString& name, int index);
    int MenuUBound(const QString& name) const;
    // Pops a head's items up at the pointer (the head may be hidden); returns after the choice.
    void PopupMenu(MenuItem& head);
    // Pixels at the top of the window taken by the menu bar.
    int clientTopPixels() const { return clientTop_; }

    // Takes a widget that lies inside one of this form's controls (a window that control hosts)
    // as a control of the form as well, so that its focus, key and mouse events become the
    // form's events. The widget keeps its parent; the control goes when the widget is destroyed.
    Control& adoptInnerWidget(QWidget* widget, ControlKind kind, const QString& name, int index = NoIndex);

    // Called by the layer; not for forms.
    void controlChanged(Control& control);
    void tabOrderChanged();

protected:
    // Makes the design controls; called at every Load.
    virtual void build() {}
    // Adds a control at design: on the form, or inside a Frame or PictureBox container.
    Control& addControl(ControlKind kind, const QString& name, int index = NoIndex, Control* container = nullptr);
    // Adds a widget that another layer made (a grid) as a control; the form's window takes it.
    Control& addWidgetControl(QWidget* widget, const QString& name, int index = NoIndex, Control* container = nullptr);

public:
    // Events. The defaults hand them to the shared hooks (form events as hookUse says).
    virtual void onLoad();
    virtual void onResize();
    virtual void onActivate();
    virtual void onDeactivate();
    virtual void onQueryUnload(int16_t& cancel, UnloadMode mode) {}
    virtual void onUnload(int16_t& cancel) {}
    virtual void onGotFocus(Control& control);
    virtual void onLostFocus(Control& control);
    virtual void onKeyDown(Control& control, int16_t& keyCode, int16_t& shift);
    virtual void onKeyPress(Control& control, int16_t& keyAscii);
    virtual int16_t onMouseDown(Control& control, int16_t button, int16_t shift, double x, double y);
    virtual void onMouseMove(Control& control, int16_t button, int16_t shift, double x, double y);
    // A button was released; the control is the one that was pressed (it holds the mouse).
    virtual void onMouseUp(Control& control, int16_t button, int16_t shift, double x, double y) {}
    virtual void onClick(Control& control) {}
    virtual void onDblClick(Control& control) {}
    virtual void onChange(Control& control) {}
    // A menu item was clicked, or a submenu head opened.
    virtual void onMenuClick(MenuItem& item) {}

private:
    friend class FormEventFilter;
    friend class FormMenus;
    friend class MenuItem;
    void menusChanged();
    // The menu bar's height became `pixels`: the client area and its controls move below it.
    void clientTopChanged(int pixels);
    Control& createControl(ControlKind kind, const QString& name, int index, Control* container);
    Control& registerControl(QWidget* widget, ControlKind kind, const QString& name, int index, Control* container);
    void connectSignals(Control& control);
    void destroyWindow();
    static void deleteWhenQtLetsGo(CanvasBox& window);
    void closeRequested(UnloadMode mode, bool& accepted);
    // The window's size or state changed: Resize, once per new size.
    void resized(bool stateChanged);
    void shown();
    void applyOuterSize(int32_t widthTwips, int32_t heightTwips);

    QString name_;
    QString caption_;
    QPointer<CanvasBox> window_;
    std::unique_ptr<FormEventFilter> filter_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<FormMenus> menus_;
    int clientTop_ = 0;
    QPointer<QWidget> lastFocus_;
    bool modal_ = false;
    bool unloading_ = false;
    QSize lastResize_;
    // Outer sizes asked for before the frame was known; applied again when the window shows.
    int32_t pendingOuterWidth_ = 0;
    int32_t pendingOuterHeight_ = 0;
};

}  // namespace zelvo::ui
