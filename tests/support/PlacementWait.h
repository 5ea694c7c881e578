#pragma once

#include <QTest>
#include <QTimer>

namespace korvalen::testing {

// Waits until a window shown just now has been fitted and placed again: that happens 250 ms
// after it is shown, once the window manager has framed it, and a timer started later for a
// later time fires after it, however slow the machine. False when the wait timed out.
inline bool WaitForPlacementAfterShow() {
    bool placed = false;
    QTimer::singleShot(300, [&placed] { placed = true; });
    return QTest::qWaitFor([&placed] { return placed; }, 10000);
}

}  // namespace korvalen::testing
