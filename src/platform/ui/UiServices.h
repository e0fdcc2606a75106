#pragma once
// The one seam between the program and the desktop: message boxes, the mouse pointer, the beep,
// the clock and the event queue. The Qt implementation serves the user; tests install a scripted one.

#include <QString>

namespace zelvo::ui {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Exclamation, Stop };
enum class MessageResult { Ok, Yes, No };

struct MessageRequest {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 0;  // index of the default button, 0 = the first one
};

// Pointer codes as the program stores them.
enum class MousePointer { Normal = 0, Hourglass = 11 };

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
};

// The services in use. Until something is installed, the Qt implementation serves.
UiServices& uiServices();
// Installs services (not owned); nullptr returns to the Qt implementation.
void setUiServices(UiServices* services);

}  // namespace zelvo::ui
