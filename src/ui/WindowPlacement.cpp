#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvalen {

namespace {

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QRect available = AvailableArea(window);
    if (available.isValid()) {
        window.move(available.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

void PlaceAtRightOfScreen(QWidget& window) {
    // The frame (title bar and borders) counts once the window manager has drawn it; move()
    // places the frame's top-left corner.
    const QRect available = AvailableArea(window);
    if (available.isValid()) {
        const int width = window.frameGeometry().width();
        window.move(std::max(available.left(), available.right() + 1 - width), available.top());
    }
}

void BringForward(QWidget& window) {
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace korvalen
