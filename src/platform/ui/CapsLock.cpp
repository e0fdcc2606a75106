/*
 * Reads and switches the locked state of Caps Lock on the core keyboard through Xkb. Both public
 * calls borrow the X connection that Qt already holds, give up when there is none, and then work
 * on the modifier mask looked up for it.
 */
#include "platform/ui/CapsLock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace zelvo::ui {

namespace {

Display* x11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The modifier bit that the keyboard map gives Caps Lock (LockMask on every usual map).
unsigned int capsLockMask(Display* display)
{
    const unsigned int mask = XkbKeysymToModifiers(display, XK_Caps_Lock);
    return mask != 0 ? mask : LockMask;
}

}  // namespace

bool capsLockLocked()
{
    Display* display = x11Display();
    if (!display)
        return false;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    // Only the locked modifiers count here, not those merely held down.
    return (state.locked_mods & capsLockMask(display)) != 0;
}

void lockCapsLock(bool on)
{
    Display* display = x11Display();
    if (!display)
        return;
    const unsigned int mask = capsLockMask(display);
    // Modifiers outside the mask keep their state.
    XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
    XFlush(display);
}

}  // namespace zelvo::ui
