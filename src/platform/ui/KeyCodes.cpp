#include "platform/ui/KeyCodes.h"

#include <QKeyEvent>

namespace zelvo::ui {

namespace {

bool holdsControl(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
}

}  // namespace

int16_t keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return int16_t(key);  // 65…90
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event.modifiers().testFlag(Qt::KeypadModifier) ? int16_t(96 + key - Qt::Key_0) : int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return int16_t(112 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return event.modifiers().testFlag(Qt::KeypadModifier) ? 106 : 0;
    case Qt::Key_Plus: return event.modifiers().testFlag(Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return event.modifiers().testFlag(Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Comma: return event.modifiers().testFlag(Qt::KeypadModifier) ? 110 : 188;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return event.modifiers().testFlag(Qt::KeypadModifier) ? 111 : 0;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_section: return 220;
    default: break;
    }
    return 0;
}

int16_t shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    int16_t state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= ShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= CtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= AltMask;
    return state;
}

int16_t keyAsciiOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (holdsControl(event)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return int16_t(key - Qt::Key_A + 1);
        if (key == Qt::Key_Backspace)
            return 127;
        if (key == Qt::Key_section)
            return 28;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return 10;
        return 0;
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;  // Tab moves the focus and types nothing
    default: break;
    }
    if (event.modifiers().testFlag(Qt::AltModifier) && !event.modifiers().testFlag(Qt::ControlModifier))
        return 0;  // Alt+key is a command, not a character
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t code = text.at(0).unicode();
    if (code < 32 || code == 127)
        return 0;
    return int16_t(code);
}

Qt::Key qtKeyForAscii(int16_t ascii)
{
    switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    default: break;
    }
    if (ascii >= 'a' && ascii <= 'z')
        return Qt::Key(Qt::Key_A + (ascii - 'a'));
    if (ascii >= 'A' && ascii <= 'Z')
        return Qt::Key(Qt::Key_A + (ascii - 'A'));
    if (ascii >= '0' && ascii <= '9')
        return Qt::Key(Qt::Key_0 + (ascii - '0'));
    return Qt::Key_unknown;
}

}  // namespace zelvo::ui
