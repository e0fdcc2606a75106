#include "platform/ui/WindowPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zelvo::ui {

namespace {

const char* const PlacedProperty = "zelvoPlaced";
const char* const FramePendingProperty = "zelvoFramePending";

bool onARealScreen() { return QGuiApplication::platformName() != QStringLiteral("offscreen"); }

// The free area (without panels) of the screen that holds the point, else of the primary screen.
QRect availableAreaAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins drawnFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

QRect keptInside(QRect client, const QMargins& frame, const QRect& area)
{
    const QRect inner = area.marginsRemoved(frame);
    if (inner.isEmpty())
        return client;
    client.setWidth(std::min(client.width(), inner.width()));
    client.setHeight(std::min(client.height(), inner.height()));
    client.moveLeft(std::clamp(client.left(), inner.left(), inner.left() + inner.width() - client.width()));
    client.moveTop(std::clamp(client.top(), inner.top(), inner.top() + inner.height() - client.height()));
    return client;
}

QRect firstPlace(const QSize& client, const QMargins& frame, const QRect* anchor, const QRect& area)
{
    QRect place(QPoint(), client);
    if (anchor)
        place.moveTopLeft(anchor->topLeft() + CascadeStep);
    else
        place.moveCenter(area.center());
    return keptInside(place, frame, area);
}

void markPlaced(QWidget& window) { window.setProperty(PlacedProperty, true); }

bool wasPlaced(const QWidget& window) { return window.property(PlacedProperty).toBool(); }

void placeForShow(QWidget& window, const QMargins& frame, const QWidget* anchor)
{
    if (!onARealScreen())
        return;
    window.setProperty(FramePendingProperty, true);
    QRect client = window.geometry();
    if (!wasPlaced(window)) {
        markPlaced(window);
        const QRect anchorPlace = anchor ? anchor->geometry() : QRect();
        const QRect area = availableAreaAt(anchor ? anchorPlace.center() : QCursor::pos());
        client = firstPlace(client.size(), frame, anchor ? &anchorPlace : nullptr, area);
    } else {
        client = keptInside(client, frame, availableAreaAt(client.center()));
    }
    if (client != window.geometry())
        window.setGeometry(client);
}

void keepFramedWindowOnScreen(QWidget& window)
{
    if (!window.property(FramePendingProperty).toBool() || !window.isVisible() || window.isMaximized()
        || window.isMinimized())
        return;
    const QMargins frame = drawnFrame(window);
    if (frame.isNull())
        return;
    window.setProperty(FramePendingProperty, false);
    const QRect client = keptInside(window.geometry(), frame, availableAreaAt(window.geometry().center()));
    if (client != window.geometry())
        window.setGeometry(client);
}

}  // namespace zelvo::ui
