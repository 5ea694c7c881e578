/*
 * Drives the main window through its own controls, much as a user would, and reports the outcome
 * as JSON. Apply() sizes the drawing, sets slope, dip and a value, replays further slider steps
 * and may end with a mouse press. Each helper it uses ends in Settle(), so the next action starts
 * from a window that has processed the previous one. StateJson() then reads the diagram state and
 * the visible texts; it does not settle anything itself.
 */
#include "ui/HeadlessRenderer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <charconv>

#include "geometry/DiagramState.h"
#include "ui/InputDialog.h"
#include "ui/MainWindow.h"

namespace korvalen {

namespace {

// `buttons` is the set held after the event: a press includes its own button, a release no longer
// does.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    // sendEvent() delivers synchronously, so the event can live on the stack and its handlers have
    // run on return.
    QApplication::sendEvent(widget, &event);
}

void LeftClick(QWidget* widget) {
    const QPointF centre = widget->rect().center();
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}

// Returns the text quoted and escaped for JSON. Characters from 0x20 up, other than the quote and
// the backslash, pass unchanged, including non-ASCII ones.
QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QStringLiteral("\\\"");
                break;
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    out += c;
                }
        }
    }
    return out + QLatin1Char('"');
}

QString PointJson(TPoint p) {
    return QStringLiteral("[%1, %2]").arg(p.X).arg(p.Y);
}

// An empty face gives "[]".
QString FaceJson(const FacePolygon& face) {
    QStringList points;
    for (const TPoint& p : face) {
        points << PointJson(p);
    }
    return QLatin1Char('[') + points.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString SegmentJson(const LineSeg& s) {
    return QStringLiteral("[%1, %2, %3, %4]").arg(s.X1).arg(s.Y1).arg(s.X2).arg(s.Y2);
}

// 17 significant digits, enough to give back the double exactly; "." whatever the locale.
QString DoubleJson(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    // to_chars() writes no terminating zero, so the length comes from the end pointer it returns.
    // 0.1 comes out as 0.10000000000000001, 0.5 as 0.5.
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

}  // namespace

// Runs at least one round, and stops at the first that leaves no repaint pending. The cap of 100
// keeps a window that keeps asking for repaints from hanging the caller.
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

// 'L' picks item 0; any other character picks item 1.
void HeadlessRenderer::ChooseDirection(char direction) {
    window_.RadioGroup1->ClickItem(direction == 'L' ? 0 : 1);
    Settle();
}

void HeadlessRenderer::DragSlider(int position) {
    window_.TrackBar1->DragTo(position);
    Settle();
}

void HeadlessRenderer::EnterValue(bool outcropWidth, const QString& text) {
    // Answer the modal dialog once it is open: type the value and press OK.
    QTimer::singleShot(0, &window_, [text] {
        // The timer is queued before the click because opening the dialog blocks inside exec();
        // the dialog's own event loop fires it. If no dialog opened, the cast gives null and
        // nothing is entered.
        auto* dialog = qobject_cast<Tinputdlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // Showing the dialog has already filled the box with the current value, so this replaces
        // it.
        dialog->Edit1->setText(text);
        dialog->OKBtn->click();
    });
    // This call returns only once the dialog has closed.
    LeftClick(outcropWidth ? static_cast<QWidget*>(window_.Label2) : window_.Label3);
    Settle();
}

void HeadlessRenderer::PressAt(int x, int y) {
    // (x, y) is a pixel of the drawing.
    ImageControl* image = window_.Image1;
    // ControlPoint() gives the pixel's centre, so rounding down on the way back finds the same
    // pixel: at full size x = 10 becomes 10.5, then 10 again.
    const QPointF point = image->ControlPoint(QPoint(x, y));
    SendMouse(image, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    // No release follows, so the control stays in its pressed state and no click is reported.
    SendMouse(image, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    Settle();
}

void HeadlessRenderer::Apply(const FigureRequest& options) {
    // A figure is drawn at exactly the size asked for, pixel for pixel, even where that is
    // too small for the whole block: the smallest drawing guards the window's view, not a
    // figure someone sized on purpose.
    window_.Image1->SetMinimumDrawingSize(QSize(0, 0));
    // With an empty minimum, DrawingSize() returns the control's own size, so fixing the control
    // fixes the drawing.
    window_.Image1->setFixedSize(options.Width, options.Height);
    window_.show();
    Settle();

    // Slope and dip share one direction group and one slider, so the target must be chosen before
    // either is moved.
    ChooseSetTarget(0);
    ChooseDirection(options.SlopeDirection);
    DragSlider(options.Slope);
    ChooseSetTarget(1);
    ChooseDirection(options.DipDirection);
    DragSlider(options.Dip);
    // The value comes after both angles because the dialog derives the thickness from an entered
    // width using the current setting.
    if (options.OutcropWidth) {
        EnterValue(true, QString::fromStdString(*options.OutcropWidth));
    } else {
        EnterValue(false, QString::number(options.Thickness));
    }
    for (const auto& step : options.Steps) {
        const int target = step.SetsDip ? 1 : 0;
        // The target is still dip after the setup above, so a first step that sets the dip needs
        // no new choice.
        if (window_.State().SetTarget != target) {
            ChooseSetTarget(target);
        }
        DragSlider(step.Angle);
    }
    if (options.Press) {
        PressAt(options.Press->first, options.Press->second);
    }
}

QString HeadlessRenderer::StateJson() const {
    const DiagramState& state = window_.State();
    const auto direction = [](char d) { return JsonString(QString(QLatin1Char(d))); };
    QStringList fields;
    fields << QStringLiteral("\"FrontTopLeft\": ") + PointJson(state.FrontTopLeft)
           << QStringLiteral("\"FrontTopRight\": ") + PointJson(state.FrontTopRight)
           << QStringLiteral("\"SurfacePlane\": ") + FaceJson(state.SurfacePlane)
           << QStringLiteral("\"BasePlane\": ") + FaceJson(state.BasePlane)
           << QStringLiteral("\"BedTop\": ") + FaceJson(state.BedTop)
           << QStringLiteral("\"BedFront\": ") + FaceJson(state.BedFront)
           << QStringLiteral("\"BedSide\": ") + FaceJson(state.BedSide)
           << QStringLiteral("\"LowerContact\": ") + SegmentJson(state.LowerContact)
           << QStringLiteral("\"UpperContact\": ") + SegmentJson(state.UpperContact)
           << QStringLiteral("\"OutcropWidth\": ") + DoubleJson(state.OutcropWidth)
           << QStringLiteral("\"TrueThickness\": %1").arg(state.TrueThickness)
           << QStringLiteral("\"SlopeAngle\": %1").arg(state.SlopeAngle)
           << QStringLiteral("\"DipAngle\": %1").arg(state.DipAngle)
           << QStringLiteral("\"SlopeDirection\": ") + direction(state.SlopeDirection)
           << QStringLiteral("\"DipDirection\": ") + direction(state.DipDirection)
           << QStringLiteral("\"SetTarget\": %1").arg(state.SetTarget);
    QStringList texts;
    texts << QStringLiteral("\"Label1\": ") + JsonString(window_.Label1->text())
          << QStringLiteral("\"Label2\": ") + JsonString(window_.Label2->text())
          << QStringLiteral("\"Label3\": ") + JsonString(window_.Label3->text())
          << QStringLiteral("\"Label5\": ") + JsonString(window_.Label5->text())
          << QStringLiteral("\"RadioGroup1\": ") + JsonString(window_.RadioGroup1->title());
    for (int panel = 0; panel < 3; ++panel) {
        // The panel number is filled in before the text is appended, so a "%1" within the text is
        // left alone.
        texts << QStringLiteral("\"StatusPanel%1\": ").arg(panel) +
                     JsonString(window_.StatusPanelText(panel));
    }
    fields << QStringLiteral("\"texts\": {") + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
    return QLatin1Char('{') + fields.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace korvalen
