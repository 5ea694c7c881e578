/*
 * Fits text and position to the usable area of a window's screen, or of the primary screen when it
 * has none, and brings windows to the front.
 */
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

constexpr int kFullSizeScreenHeight = 1000;

}  // namespace

int TextPixelsForScreen(const QWidget& window, int full, int smallest) {
    const QRect available = AvailableArea(window);
    if (!available.isValid()) {
        return full;
    }
    // Whole-number division rounds down: with full 20 and smallest 12, a height of 720 gives 14,
    // while 500 gives 10, raised to 12. smallest must not exceed full.
    return std::clamp(full * available.height() / kFullSizeScreenHeight, smallest, full);
}

void CentreOnScreen(QWidget& window) {
    const QRect available = AvailableArea(window);
    if (available.isValid()) {
        window.move(available.center() - QPoint(window.width() / 2, window.height() / 2));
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
