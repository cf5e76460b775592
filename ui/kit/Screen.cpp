/*
 * Reports the screen size and the usable screen area; a size override takes the place of every
 * screen, so all callers see the same size.
 */
#include "ui/kit/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vemlo {

namespace {
QSize screenOverride;
}

QSize ScreenSize() {
    // An empty override, as at start, means no override.
    if (!screenOverride.isEmpty()) return screenOverride;
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return {};
}

void SetScreenSizeOverride(QSize size) { screenOverride = size; }

QRect AvailableScreen(const QWidget* window) {
    if (!screenOverride.isEmpty()) return QRect(QPoint(0, 0), screenOverride);
    const QScreen* s = window ? window->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    // Without any screen this gives an empty rectangle, which KeepOnScreen leaves alone.
    return s ? s->availableGeometry() : QRect();
}

}  // namespace vemlo
