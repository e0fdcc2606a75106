#pragma once
// Events of a form's window itself rather than of its controls. A form that handles them derives
// from this interface as well; the window layer finds it by dynamic_cast.

#include <cstdint>

namespace zelvo::ui {

class Control;

class FormSurfaceEvents {
public:
    virtual ~FormSurfaceEvents() = default;
    // A mouse press on the window's own surface, outside its controls (answering -1 consumes it),
    // and a move there; x and y in twips of the client area.
    virtual int16_t onFormMouseDown(int16_t button, int16_t shift, double x, double y) { return 0; }
    virtual void onFormMouseMove(int16_t button, int16_t shift, double x, double y) {}
    // A key was released in the window: on the control that has the focus, or on the window itself
    // (control nullptr).
    virtual void onKeyUp(Control* control, int16_t keyCode, int16_t shift) {}
};

}  // namespace zelvo::ui
