// What the user waits for on the screen: a slider step or a press on the bed through the
// real main window, including the repaint of the window that the event loop then runs, at
// image sizes from a small laptop to a large monitor (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "geometry/DiagramState.h"
#include "ui/Application.h"
#include "ui/AzimuthDial.h"
#include "ui/MainWindow.h"

namespace korvalen {
namespace {

void ImageSizes(benchmark::internal::Benchmark* bench) {
    bench->Args({800, 640})
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The program's windows with the main window shown, its drawing of the given size, the
// ground sloping 20 degrees and the bed dipping 45 degrees, both to the right, so that the
// ground surface and all three faces of the bed take part.
class ShownWindow {
  public:
    explicit ShownWindow(const benchmark::State& state) {
        windows_ = CreateApplicationWindows();
        form_ = windows_->MainWindow.get();
        form_->Image1->setFixedSize(static_cast<int>(state.range(0)),
                                    static_cast<int>(state.range(1)));
        form_->show();
        Settle();
        form_->TrackBar1->SetPosition(20);
        Settle();
        SetTarget(1);
        form_->TrackBar1->SetPosition(45);
        Settle();
    }

    TForm1& Form() { return *form_; }

    // Runs what the event loop has pending: the idle repaint and the window's repaint.
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            QApplication::processEvents();
            if (!form_->RepaintPending()) {
                QApplication::processEvents();
                if (!form_->RepaintPending()) {
                    return;
                }
            }
        }
    }

    void SetTarget(int item) {
        form_->RadioGroup2->ClickItem(item);
        Settle();
    }

    // A point inside the bed's section on the front face, in the image control's pixels.
    QPointF PointOnTheBed() const {
        const FacePolygon& front = form_->State().BedFront;
        return {(front[0].X + front[1].X + front[2].X + front[3].X) / 4.0 + 0.5,
                (front[0].Y + front[1].Y + front[2].Y + front[3].Y) / 4.0 + 0.5};
    }

  private:
    std::unique_ptr<ApplicationWindows> windows_;
    TForm1* form_ = nullptr;
};

// One slider step (slope or dip, one degree back and forth) and the repaint after it.
void BM_SliderStepOnScreen(benchmark::State& state, int target) {
    ShownWindow window(state);
    window.SetTarget(target);
    TrackBar* slider = window.Form().TrackBar1;
    const int from = slider->Position();
    int position = from;
    for (auto _ : state) {
        position = position == from ? from + 1 : from;
        slider->SetPosition(position);
        window.Settle();
    }
}
BENCHMARK_CAPTURE(BM_SliderStepOnScreen, slope, 0)->Apply(ImageSizes);
BENCHMARK_CAPTURE(BM_SliderStepOnScreen, dip, 1)->Apply(ImageSizes);

// One step of the dip-azimuth dial (120 to 121 and back, the strike turned) and the repaint
// after it.
void BM_AzimuthStepOnScreen(benchmark::State& state) {
    ShownWindow window(state);
    AzimuthDial* dial = window.Form().DipAzimuthDial;
    dial->setValue(120);
    window.Settle();
    int azimuth = 120;
    for (auto _ : state) {
        azimuth = azimuth == 120 ? 121 : 120;
        dial->setValue(azimuth);
        window.Settle();
    }
}
BENCHMARK(BM_AzimuthStepOnScreen)->Apply(ImageSizes);

// Pressing a button on the bed (the annotation is drawn) or releasing it (the annotation is
// removed), each with the repaint after it; the other half is not timed. The right button
// annotates as the left does, without the left click's writing of the drawing to a file.
void BM_AnnotationOnScreen(benchmark::State& state, bool timePress) {
    ShownWindow window(state);
    QWidget* image = window.Form().Image1;
    const QPointF bed = window.PointOnTheBed();
    SendMouse(image, QEvent::MouseMove, bed, Qt::NoButton, Qt::NoButton);
    const auto press = [&] {
        SendMouse(image, QEvent::MouseButtonPress, bed, Qt::RightButton, Qt::RightButton);
        window.Settle();
    };
    const auto release = [&] {
        SendMouse(image, QEvent::MouseButtonRelease, bed, Qt::RightButton, Qt::NoButton);
        window.Settle();
    };
    for (auto _ : state) {
        if (timePress) {
            press();
            state.PauseTiming();
            release();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            press();
            state.ResumeTiming();
            release();
        }
    }
}
BENCHMARK_CAPTURE(BM_AnnotationOnScreen, press, true)->Apply(ImageSizes);
BENCHMARK_CAPTURE(BM_AnnotationOnScreen, release, false)->Apply(ImageSizes);

}  // namespace
}  // namespace korvalen
