#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "support/FakeControls.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSettings.h"

namespace korvalen::testing {

// Runs `action` on the modal window of type T once one is open (a dialog or a message
// box), from the event loop that the modal window runs. Never leaves a test waiting: gives
// up after 5 s.
// The owner of the pending answers of the running test: they end with the test, so an answer
// that a test did not need cannot act on the next test's windows.
inline std::unique_ptr<QObject>& ModalAnswers() {
    static std::unique_ptr<QObject> owner;
    return owner;
}

template <typename T = QWidget>
void WhenModal(std::function<void(T*)> action) {
    if (!ModalAnswers()) {
        ModalAnswers() = std::make_unique<QObject>();
    }
    auto* timer = new QTimer(ModalAnswers().get());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action] {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > 5000) {
            // Nothing of the expected kind came: close whatever holds the test, so it fails
            // instead of waiting.
            timer->stop();
            timer->deleteLater();
            if (QWidget* other = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected modal window " << other->metaObject()->className();
                other->close();
            }
        }
    });
    timer->start();
}

// The program's windows, fresh from start-up, with a drawing of 800 x 640 pixels, run in a
// temporary working directory.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        // Each test starts from the settings' defaults: no side or choice kept by another.
        ProgramSettings().Clear();
        OpenWindows();
    }

    // The program's windows as at start-up, shown with a drawing of 800 x 640 pixels.
    void OpenWindows() {
        windows = CreateApplicationWindows();
        form = windows->MainWindow.get();
        form->Image1->setFixedSize(800, 640);
        form->show();
        Settle();
    }

    void TearDown() override {
        ModalAnswers().reset();
        windows.reset();
        QDir::setCurrent(previousDir);
    }

    // Runs what the event loop has pending, the idle repaints included.
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            QApplication::processEvents();
            if (!form->RepaintPending()) {
                QApplication::processEvents();
                if (!form->RepaintPending()) {
                    return;
                }
            }
        }
    }

    QImage Picture() const { return SurfaceImage(form->Surface()).copy(); }
    QImage Fresh() const { return FreshFullPaint(State(), 800, 640); }
    // The diagram the main window shows.
    const DiagramState& State() const { return form->State(); }

    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<ApplicationWindows> windows;
    TForm1* form = nullptr;
};

}  // namespace korvalen::testing
