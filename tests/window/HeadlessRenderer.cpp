#include "HeadlessRenderer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "geometry/DiagramState.h"
#include "ui/InputDialog.h"
#include "ui/MainWindow.h"

namespace korvalen {

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void LeftClick(QWidget* widget) {
    const QPointF centre = widget->rect().center();
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

void HeadlessRenderer::Settle() {
    // Run everything the event loop has pending, including the idle repaints.
    for (int round = 0; round < 100; ++round) {
        QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::sendPostedEvents();
        if (!window_.RepaintPending()) {
            break;
        }
    }
}

void HeadlessRenderer::ChooseSetTarget(int item) {
    window_.RadioGroup2->ClickItem(item);
    Settle();
}

void HeadlessRenderer::ChooseDirection(Direction direction) {
    window_.RadioGroup1->ClickItem(direction == Direction::West ? 0 : 1);
    Settle();
}

void HeadlessRenderer::DragSlider(int position) {
    window_.TrackBar1->DragTo(position);
    Settle();
}

void HeadlessRenderer::EnterValue(bool outcropWidth, const QString& text) {
    // Answer the modal dialog once it is open: type the value and press OK.
    QTimer::singleShot(0, &window_, [text] {
        auto* dialog = qobject_cast<Tinputdlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        dialog->Edit1->setText(text);
        dialog->OKBtn->click();
    });
    LeftClick(outcropWidth ? static_cast<QWidget*>(window_.Label2) : window_.Label3);
    Settle();
}

void HeadlessRenderer::PressAt(int x, int y) {
    // (x, y) is a pixel of the drawing.
    ImageControl* image = window_.Image1;
    const QPointF point = image->ControlPoint(QPoint(x, y));
    SendMouse(image, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    SendMouse(image, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    Settle();
}

void HeadlessRenderer::Apply(const FigureRequest& options) {
    // A figure is drawn at exactly the size asked for, pixel for pixel, even where that is
    // too small for the whole block: the smallest drawing guards the window's view, not a
    // figure someone sized on purpose.
    window_.Image1->SetMinimumDrawingSize(QSize(0, 0));
    window_.Image1->setFixedSize(options.Width, options.Height);
    window_.show();
    Settle();

    ChooseSetTarget(0);
    ChooseDirection(options.SlopeDirection);
    DragSlider(options.Slope);
    ChooseSetTarget(1);
    ChooseDirection(options.DipDirection);
    DragSlider(options.Dip);
    if (options.OutcropWidth) {
        EnterValue(true, QString::fromStdString(*options.OutcropWidth));
    } else {
        EnterValue(false, QString::number(options.Thickness));
    }
    for (const auto& step : options.Steps) {
        const int target = step.SetsDip ? 1 : 0;
        if ((window_.Target() == SliderTarget::Dip ? 1 : 0) != target) {
            ChooseSetTarget(target);
        }
        DragSlider(step.Angle);
    }
    if (options.Press) {
        PressAt(options.Press->first, options.Press->second);
    }
}

}  // namespace korvalen
