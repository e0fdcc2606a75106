#pragma once
// Keys that the program types into itself. A text in the key notation ("{TAB}", "+{TAB}", "%O",
// "^V", "~", "{F1}", "{BACKSPACE 3}"; + Shift, ^ Ctrl, % Alt, parentheses group keys under one
// modifier) becomes key strokes; each is delivered later, in order, to the widget that has the
// focus at that moment, through the same event pipeline as a typed key.

#include <QList>
#include <QString>
#include <Qt>

namespace zelvo::ui {

struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;  // the character typed, empty for keys that type none
    bool operator==(const KeyStroke&) const = default;
};

// Parses the key notation; an unknown {NAME} is skipped.
QList<KeyStroke> parseKeyNotation(const QString& keys);
// Strokes that type the text literally, character by character.
QList<KeyStroke> literalKeyStrokes(const QString& text);

// Queues the strokes for delivery.
void sendKeyStrokes(const QList<KeyStroke>& strokes);
inline void sendKeys(const QString& keys) { sendKeyStrokes(parseKeyNotation(keys)); }

}  // namespace zelvo::ui
