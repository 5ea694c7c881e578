#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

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
    return std::clamp(full * available.height() / kFullSizeScreenHeight, smallest, full);
}

void CentreOnScreen(QWidget& window) {
    const QRect available = AvailableArea(window);
    if (available.isValid()) {
        window.move(available.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

QPoint LeastCoveringCorner(const QRect& available, const QSize& frame,
                           std::span<const QRect> avoid) {
    const int left = available.left();
    const int right = std::max(available.left(), available.right() + 1 - frame.width());
    const int top = available.top();
    const int bottom = std::max(available.top(), available.bottom() + 1 - frame.height());
    const std::array<QPoint, 4> corners = {QPoint(right, top), QPoint(right, bottom),
                                           QPoint(left, top), QPoint(left, bottom)};
    const auto covered = [&frame, &avoid](QPoint corner) {
        long long area = 0;
        for (const QRect& rect : avoid) {
            const QRect overlap = QRect(corner, frame) & rect;
            area += static_cast<long long>(overlap.width()) * overlap.height();
        }
        return area;
    };
    // The first of the least covering, so that ties keep the order above.
    return *std::min_element(corners.begin(), corners.end(),
                             [&covered](QPoint a, QPoint b) { return covered(a) < covered(b); });
}

void PlaceClearOf(QWidget& window, std::span<const QRect> avoid) {
    // The frame (title bar and borders) counts once the window manager has drawn it; move()
    // places the frame's top-left corner.
    const QRect available = AvailableArea(window);
    if (available.isValid()) {
        window.move(LeastCoveringCorner(available, window.frameGeometry().size(), avoid));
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
