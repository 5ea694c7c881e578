#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace korvalen::testing {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The program's windows, fresh from start-up and not yet shown, in a temporary working
// directory, on the screen the test program was started with.
class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        windows = CreateApplicationWindows();
        form = windows->MainWindow.get();
    }

    // The diagram the main window shows.
    const DiagramState& State() const { return form->State(); }

    void TearDown() override {
        windows.reset();
        QDir::setCurrent(previousDir);
    }

    // Shows the main window at its smallest around an image control of the given size, on
    // the first screen that holds the whole window.
    void ShowWithImage(QSize size) {
        form->Image1->setFixedSize(size);
        const QSize window = form->minimumSizeHint();
        form->resize(window);
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect room = screen->availableGeometry();
            if (room.width() >= window.width() + 8 && room.height() >= window.height() + 8) {
                form->move(room.topLeft());
                break;
            }
        }
        form->show();
        Settle();
    }

    // Runs what the event loop has pending: the idle repaints and the window's repaints.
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

    // What the window holds for the screen where a widget is (the image control unless
    // told), in device pixels: its backing store, which repaints update only where they are
    // asked to.
    QImage OnScreen(const QWidget* widget = nullptr) const {
        if (widget == nullptr) {
            widget = form->Image1;
        }
        QPaintDevice* store = form->backingStore()->paintDevice();
        if (store == nullptr || store->devType() != QInternal::Image) {
            ADD_FAILURE() << "the window's backing store is no image";
            return {};
        }
        const double ratio = form->devicePixelRatioF();
        const QRect area(widget->mapTo(form, QPoint(0, 0)) * ratio, widget->size() * ratio);
        return static_cast<const QImage*>(store)->copy(area).convertToFormat(QImage::Format_RGB32);
    }

    // A widget (the image control unless told) painted whole, afresh, in device pixels.
    QImage PaintedWhole(QWidget* widget = nullptr) const {
        if (widget == nullptr) {
            widget = form->Image1;
        }
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The drawing as a screen of this device pixel ratio shows it at full size: each drawing
    // pixel a block of device pixels.
    QImage DrawingInDevicePixels() const {
        const QImage& drawing = SurfaceImage(form->Surface());
        const int ratio = static_cast<int>(form->devicePixelRatioF());
        return drawing.scaled(drawing.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<ApplicationWindows> windows;
    TForm1* form = nullptr;
};

}  // namespace korvalen::testing
