#include "platform/ui/KeySender.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace zelvo::ui {

namespace {

const QHash<QString, Qt::Key>& namedKeys()
{
    static const QHash<QString, Qt::Key> keys{
        {"TAB", Qt::Key_Tab},         {"ENTER", Qt::Key_Return},   {"BACKSPACE", Qt::Key_Backspace},
        {"BS", Qt::Key_Backspace},    {"BKSP", Qt::Key_Backspace}, {"ESC", Qt::Key_Escape},
        {"ESCAPE", Qt::Key_Escape},   {"DEL", Qt::Key_Delete},     {"DELETE", Qt::Key_Delete},
        {"INSERT", Qt::Key_Insert},   {"INS", Qt::Key_Insert},     {"HOME", Qt::Key_Home},
        {"END", Qt::Key_End},         {"LEFT", Qt::Key_Left},      {"RIGHT", Qt::Key_Right},
        {"UP", Qt::Key_Up},           {"DOWN", Qt::Key_Down},      {"PGUP", Qt::Key_PageUp},
        {"PGDN", Qt::Key_PageDown},   {"BREAK", Qt::Key_Pause},    {"CAPSLOCK", Qt::Key_CapsLock},
        {"NUMLOCK", Qt::Key_NumLock}, {"SCROLLLOCK", Qt::Key_ScrollLock}};
    return keys;
}

KeyStroke characterStroke(QChar character, Qt::KeyboardModifiers modifiers)
{
    KeyStroke stroke;
    stroke.modifiers = modifiers;
    const char16_t code = character.unicode();
    if (character.isLetter() && code < 128)
        stroke.key = Qt::Key(Qt::Key_A + (character.toUpper().unicode() - u'A'));
    else if (code >= u'0' && code <= u'9')
        stroke.key = Qt::Key(Qt::Key_0 + (code - u'0'));
    else if (code == u' ')
        stroke.key = Qt::Key_Space;
    else if (code == u'§')
        stroke.key = Qt::Key_section;
    else
        stroke.key = Qt::Key(code);  // Qt's keys for Latin-1 characters are their codes
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier))
        stroke.text.clear();
    else if (modifiers.testFlag(Qt::ShiftModifier))
        stroke.text = character.toUpper();
    else
        stroke.text = character;
    return stroke;
}

KeyStroke namedStroke(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    KeyStroke stroke{key, modifiers, {}};
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier))
        return stroke;
    switch (key) {
    case Qt::Key_Return: stroke.text = QStringLiteral("\r"); break;
    case Qt::Key_Backspace: stroke.text = QStringLiteral("\b"); break;
    case Qt::Key_Escape: stroke.text = QString(QChar(27)); break;
    case Qt::Key_Tab: stroke.text = QStringLiteral("\t"); break;
    default: break;
    }
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))
        stroke.key = Qt::Key_Backtab;
    return stroke;
}

// Reads "{NAME}" or "{NAME n}" at position i (just after the "{"); appends its strokes.
qsizetype parseBraced(const QString& keys, qsizetype i, Qt::KeyboardModifiers modifiers, QList<KeyStroke>& out)
{
    // A brace may itself be the name: "{{}" and "{}}".
    qsizetype close = keys.indexOf(QLatin1Char('}'), i + 1);
    if (close < 0)
        return keys.size();
    QString inner = keys.mid(i, close - i);
    int repeat = 1;
    const qsizetype blank = inner.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        bool ok = false;
        const int count = inner.mid(blank + 1).toInt(&ok);
        if (ok) {
            repeat = count;
            inner = inner.left(blank);
        }
    }
    const QString name = inner.toUpper();
    std::optional<KeyStroke> stroke;
    if (inner.size() == 1) {
        stroke = characterStroke(inner.at(0), modifiers);
    } else if (name.size() >= 2 && name.startsWith(QLatin1Char('F')) && name.mid(1).toInt() >= 1
               && name.mid(1).toInt() <= 16) {
        stroke = namedStroke(Qt::Key(Qt::Key_F1 + name.mid(1).toInt() - 1), modifiers);
    } else if (namedKeys().contains(name)) {
        stroke = namedStroke(namedKeys().value(name), modifiers);
    }
    if (stroke) {
        for (int n = 0; n < repeat; ++n)
            out.append(*stroke);
    }
    return close + 1;
}

struct PendingKeys {
    QList<KeyStroke> queue;
};

PendingKeys& pending()
{
    static PendingKeys keys;
    return keys;
}

void deliverNextStroke()
{
    if (pending().queue.isEmpty())
        return;
    const KeyStroke stroke = pending().queue.takeFirst();
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;
    QPointer<QWidget> guarded(target);
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    QCoreApplication::sendEvent(target, &press);
    if (guarded) {
        QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
        QCoreApplication::sendEvent(guarded, &release);
    }
}

}  // namespace

QList<KeyStroke> parseKeyNotation(const QString& keys)
{
    QList<KeyStroke> strokes;
    Qt::KeyboardModifiers modifiers;
    Qt::KeyboardModifiers groupModifiers;
    bool inGroup = false;
    for (qsizetype i = 0; i < keys.size();) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('+') || c == QLatin1Char('^') || c == QLatin1Char('%')) {
            modifiers |= c == QLatin1Char('+') ? Qt::ShiftModifier
                         : c == QLatin1Char('^') ? Qt::ControlModifier
                                                 : Qt::AltModifier;
            ++i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            inGroup = true;
            groupModifiers = modifiers;
            modifiers = {};
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            inGroup = false;
            groupModifiers = {};
            modifiers = {};
            ++i;
            continue;
        }
        const Qt::KeyboardModifiers applied = modifiers | (inGroup ? groupModifiers : Qt::KeyboardModifiers());
        if (c == QLatin1Char('{')) {
            i = parseBraced(keys, i + 1, applied, strokes);
        } else if (c == QLatin1Char('~')) {
            strokes.append(namedStroke(Qt::Key_Return, applied));
            ++i;
        } else {
            strokes.append(characterStroke(c, applied));
            ++i;
        }
        modifiers = {};
    }
    return strokes;
}

QList<KeyStroke> literalKeyStrokes(const QString& text)
{
    QList<KeyStroke> strokes;
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            strokes.append(namedStroke(Qt::Key_Return, {}));
        else if (c == QLatin1Char('\t'))
            strokes.append(namedStroke(Qt::Key_Tab, {}));
        else
            strokes.append(characterStroke(c, {}));
    }
    return strokes;
}

void sendKeyStrokes(const QList<KeyStroke>& strokes)
{
    for (const KeyStroke& stroke : strokes) {
        pending().queue.append(stroke);
        QMetaObject::invokeMethod(qApp, &deliverNextStroke, Qt::QueuedConnection);
    }
}

}  // namespace zelvo::ui
