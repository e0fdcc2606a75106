#pragma once
// Keys as the program's handlers see them: a key code (KeyDown), the Shift state (1 Shift, 2 Ctrl,
// 4 Alt) and the typed character (KeyPress), computed from Qt's key events.

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace zelvo::ui {

inline constexpr int16_t ShiftMask = 1;
inline constexpr int16_t CtrlMask = 2;
inline constexpr int16_t AltMask = 4;

// Key codes the program tests.
inline constexpr int16_t KeyBack = 8;
inline constexpr int16_t KeyTab = 9;
inline constexpr int16_t KeyReturn = 13;
inline constexpr int16_t KeyEscape = 27;
inline constexpr int16_t KeySpace = 32;
inline constexpr int16_t KeyF1 = 112;
inline constexpr int16_t KeyF7 = 118;
inline constexpr int16_t KeyF9 = 120;

// The key code of a key event; 0 when the key has none.
int16_t keyCodeOf(const QKeyEvent& event);
// The Shift state of modifiers. AltGr counts as no modifier.
int16_t shiftStateOf(Qt::KeyboardModifiers modifiers);
// The character a key types, as a code: Ctrl+letter 1–26, Ctrl+Backspace 127, Ctrl+§ 28,
// Enter 13, Esc 27, Backspace 8, printable characters by their code point; 0 when none.
int16_t keyAsciiOf(const QKeyEvent& event);
// The Qt key that types a character code (Key_unknown for plain characters without a key).
Qt::Key qtKeyForAscii(int16_t ascii);

}  // namespace zelvo::ui
