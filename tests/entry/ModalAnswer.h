#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace korvalen::testing_support {

template <typename T>
void PollForModal(std::function<void(T*)> action, std::shared_ptr<bool> stop, int attemptsLeft) {
    QTimer::singleShot(10, qApp, [action = std::move(action), stop, attemptsLeft]() mutable {
        if (*stop) {
            return;
        }
        if (T* const modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *stop = true;
            action(modal);
            return;
        }
        if (attemptsLeft > 0) {
            PollForModal<T>(std::move(action), std::move(stop), attemptsLeft - 1);
            return;
        }
        ADD_FAILURE() << "the expected modal window did not appear";
        while (QWidget* const stuck = QApplication::activeModalWidget()) {
            stuck->close();
            if (QApplication::activeModalWidget() == stuck) {
                stuck->hide();
            }
        }
    });
}

// Waits (polling the event loop that a modal exec() runs) until the active modal widget is
// a T and hands it to Action. Setting the returned flag stops the wait (for a window that
// may not come). If none appears within about five seconds the test fails and every modal
// widget is closed, so that no test is ever left waiting in exec().
template <typename T>
std::shared_ptr<bool> WhenModal(std::function<void(T*)> action) {
    auto stop = std::make_shared<bool>(false);
    PollForModal<T>(std::move(action), stop, 500);
    return stop;
}

}  // namespace korvalen::testing_support
