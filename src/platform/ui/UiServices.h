#pragma once
// The one seam between the program and the desktop: message boxes and the other dialogs, the mouse
// pointer, the beep, the clock, the event queue, the clipboard, the keyboard state, starting other
// programs, screens and printers. The Qt implementation serves the user; tests install a scripted one.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QAction;
class QImage;
class QMenu;
class QPoint;
class QWidget;

namespace zelvo::ui {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Stop };
enum class MessageResult { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 0;  // index of the default button, 0 = the first one
};

// Pointer codes as the program stores them.
enum class MousePointer { Normal = 0, Hourglass = 11 };

// A one-line text asked from the user.
struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultText;
};

enum class FileDialogMode { Open, Save };

// Flag bits of a file dialog as the program passes them. An open dialog shows its read-only box
// unless told to hide it; the box starts ticked with FileDialogReadOnly.
inline constexpr int FileDialogReadOnly = 1;
inline constexpr int FileDialogHideReadOnly = 4;
// A save dialog asks before it takes the name of a file that exists (the question is asked by the
// program's file dialog routine, not by chooseFile).
inline constexpr int FileDialogOverwritePrompt = 2;
// An open dialog takes only a file that exists when this bit is set; without it a new name is taken too.
inline constexpr int FileDialogFileMustExist = 0x1000;

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    // Filters as pairs "description|pattern|description|pattern…"; a pattern may hold several
    // masks separated by ";" ("*.txt;*.prn").
    QString filter;
    int filterIndex = 1;  // 1-based, as the program counts
    QString initialFolder;
    QString fileName;
    int flags = 0;
};

struct FileDialogResult {
    QString fileName;  // the full path chosen
    int filterIndex = 1;
    bool readOnly = false;  // the read-only box was ticked
};

// Colours travel as 0x00BBGGRR, the way the program stores them.
using RgbColour = uint32_t;

struct FontChoice {
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    RgbColour colour = 0;
};

enum class ClipboardFormat { Text, Rtf };

// The modifier keys held down at the moment.
struct KeyboardState {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // Shows a modal message box and waits for the answer.
    virtual MessageResult showMessage(const MessageRequest& request) = 0;
    virtual void beep() = 0;
    virtual void setMousePointer(MousePointer pointer) = 0;
    virtual MousePointer mousePointer() const = 0;
    // Seconds since midnight, with fractions; restarts at midnight.
    virtual double secondsOfDay() const = 0;
    // Seconds from an arbitrary start that never goes back; for measuring waits.
    virtual double monotonicSeconds() const = 0;
    // Lets the window system deliver pending events.
    virtual void processEvents() = 0;

    // Asks for a line of text; nothing when the user cancelled.
    virtual std::optional<QString> inputText(const InputRequest& request) = 0;
    // The file open or save dialog; nothing when the user cancelled. It never asks about an existing
    // file itself: callers go through the program's file dialog routine, which does.
    virtual std::optional<FileDialogResult> chooseFile(const FileDialogRequest& request) = 0;
    virtual std::optional<RgbColour> chooseColour(RgbColour initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;

    virtual QString clipboardText(ClipboardFormat format = ClipboardFormat::Text) const = 0;
    virtual void setClipboardText(const QString& text, ClipboardFormat format = ClipboardFormat::Text) = 0;
    // Puts a picture (a chart) on the clipboard in place of what it held.
    virtual void setClipboardImage(const QImage& image) = 0;

    virtual KeyboardState keyboardState() const = 0;
    // The Caps Lock state, and switching it. Where the window system does not let a program read
    // or set the lock, it reads as off and switching does nothing.
    virtual bool capsLock() const = 0;
    virtual void setCapsLock(bool on) = 0;
    // Makes the window that holds the widget the active window and gives the widget the keyboard
    // focus; returns once the window system has made it active (or after a short wait), so that
    // keys sent next land in that widget.
    virtual void activateWindowOf(QWidget& widget) = 0;
    // The mouse position on the desktop, in pixels.
    virtual QPoint cursorPosition() const = 0;
    // The screens' geometries in pixels, the primary screen first.
    virtual QList<QRect> screens() const = 0;

    // Starts a program detached, with its arguments as a list (never a command line).
    // False when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Runs a program with its arguments as a list and waits until it has ended: its exit code,
    // -1 when it could not be started or crashed.
    virtual int runProgramAndWait(const QString& program, const QStringList& arguments) = 0;
    // Opens a file with the desktop's default application. False when that failed.
    virtual bool openWithDefaultApplication(const QString& path) = 0;

    // Runs a modal window that is already shown, returning once it is hidden or gone.
    virtual void runModal(QWidget& window) = 0;

    // Printers: the default one's name (empty when none) and all names.
    // Shows a popup menu at a screen point and runs the chosen item (its action triggers);
    // returns that action, nullptr when the menu was dismissed.
    virtual QAction* runPopupMenu(QMenu& menu, const QPoint& where) = 0;

    virtual QString defaultPrinterName() const = 0;
    virtual QStringList printerNames() const = 0;
};

// The services in use. Until something is installed, the Qt implementation serves.
UiServices& uiServices();
// Installs services (not owned); nullptr returns to the Qt implementation.
void setUiServices(UiServices* services);

}  // namespace zelvo::ui
