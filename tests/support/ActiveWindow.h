#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace korvalen::testing {

// Makes `window` the active one, for keys pressed on it next; false when it never became
// active. The headless platform can leave another window the application's active one (a
// dialog that has just closed, a summary), where a desktop gives the activation to the window
// clicked or back to the window below.
inline bool MakeActive(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return false;
    }
    if (QApplication::activeWindow() != window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
    return true;
}

}  // namespace korvalen::testing
