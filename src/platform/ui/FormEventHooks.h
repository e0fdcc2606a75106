#pragma once
// The shared hooks to which every form hands its events by default. The form framework installs
// them at start-up; an empty hook is skipped. A MouseDown hook answering -1 consumed the event.

#include <cstdint>
#include <functional>

namespace zelvo::ui {

class Form;
class Control;

struct FormEventHooks {
    std::function<void(Form&)> load;
    std::function<void(Form&)> resize;
    std::function<void(Form&)> activate;
    std::function<void(Form&)> deactivate;
    std::function<void(Form&, Control&)> gotFocus;
    std::function<void(Form&, Control&)> lostFocus;
    std::function<void(Form&, Control&, int16_t& keyCode, int16_t& shift)> keyDown;
    std::function<void(Form&, Control&, int16_t& keyAscii)> keyPress;
    std::function<int16_t(Form&, Control&, int16_t button, int16_t shift, double x, double y)> mouseDown;
    std::function<void(Form&, Control&, int16_t button, int16_t shift, double x, double y)> mouseMove;
};

// The hooks in use (all empty until installed).
FormEventHooks& formEventHooks();

}  // namespace zelvo::ui
