#pragma once
// Where a window opens: one that was given no place opens a little below and right of the window
// it was opened from, and every window opens wholly on the screen's free area, frame and title
// bar included. Pixels throughout.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zelvo::ui {

// The frame a window manager draws when none has been seen yet: a title bar and thin borders.
inline constexpr QMargins AssumedFrame{6, 32, 6, 6};
// How far right and down a new window opens from the window it was opened from.
inline constexpr QPoint CascadeStep{40, 40};

// The client area moved, and shrunk when it must be, so that with its frame it lies inside the area.
QRect keptInside(QRect client, const QMargins& frame, const QRect& area);

// The client area of a window without a place of its own: beside the anchor's client area (the
// window it was opened from), else centred in the area; then kept inside the area.
QRect firstPlace(const QSize& client, const QMargins& frame, const QRect* anchor, const QRect& area);

// A window given a place by the program (a stored place, a move) keeps it, only kept on the screen.
void markPlaced(QWidget& window);
bool wasPlaced(const QWidget& window);

// Before the window shows: beside the anchor when it was given no place, and on the screen with
// the frame expected. The offscreen platform of the tests has no screen a user sees: nothing moves.
void placeForShow(QWidget& window, const QMargins& frame, const QWidget* anchor);

// Once the window manager has framed a window shown by placeForShow, a window whose frame sticks
// out of the screen is moved back onto it; later moves are the user's.
void keepFramedWindowOnScreen(QWidget& window);

}  // namespace zelvo::ui
