#include "render/DiagramAnnotation.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <cstdlib>

#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "render/InterfaceLanguage.h"

namespace korvalen {

namespace {

constexpr int kLabelPointSize = 10;

void DottedLine(Canvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// The length of the thickness line with the user's decimal separator.
QString LengthText(double length) {
    QString text = QString::fromStdString(FormatGeneral(length, '.'));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// " TT " and the thickness right-aligned in three characters: 50 gives " TT  50".
QString ThicknessTag(std::int32_t thickness) {
    return QCoreApplication::translate("DiagramAnnotation", " TT %1", "true thickness")
        .arg(thickness, 3);
}

// "OW " and the outcrop width with two decimals: "OW 57.74".
QString WidthTag(double width) {
    return QCoreApplication::translate("DiagramAnnotation", "OW %1", "outcrop width")
        .arg(ShownNumber(QString::fromStdString(FormatTwoDecimals(width))));
}

}  // namespace

void DrawRotatedText(Canvas& canvas, const QString& Text, std::int32_t X, std::int32_t Y,
                     std::int32_t Angle) {
    FontDescription font = canvas.Font();
    font.Escapement = static_cast<int>(SatAdd(0, static_cast<std::int64_t>(Angle) * 10));
    canvas.SetFont(font);
    canvas.TextOut(X, Y, Text);
}

DiagramAnnotation::DiagramAnnotation(Canvas& canvas, DiagramControls& controls)
    : canvas_(canvas), controls_(controls) {}

void DiagramAnnotation::labelDiagram(std::int32_t Dip) {
    const bool dipsRight = Diagram.DipDirection == 'R';

    // The outcrop width: across the outcrop, between the middles of the two contacts' traces.
    canvas_.SetPenStyle(PenStyle::psDot);
    const TPoint p1 = MidPoint(Diagram.BedTop[0], Diagram.BedTop[1]);
    const TPoint p2 = MidPoint(Diagram.BedTop[2], Diagram.BedTop[3]);
    DottedLine(canvas_, p1, p2);
    const QString widthText = WidthTag(Diagram.OutcropWidth);
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    std::int32_t angle = SegmentAngle({p1.X, p1.Y, p2.X, p2.Y});
    TPoint anchor = MidPoint(p1, p2);
    anchor = dipsRight ? MidPoint(p1, anchor) : MidPoint(p2, anchor);
    if (angle != 0) {
        angle -= 180;
    }
    DrawRotatedText(canvas_, widthText, anchor.X, anchor.Y, angle);

    // The true thickness: at right angles to the contacts, from the middle of the upper
    // contact's section towards the lower contact.
    const std::int64_t turn = static_cast<std::int64_t>(Dip) + 90;
    const double radians =
        StoreDouble(static_cast<Extended>(dipsRight ? turn : -turn) * Pi / 180.0L);
    const Extended thickness = Diagram.TrueThickness;
    std::int32_t dx = RoundToInt(cosl(radians) * thickness);
    std::int32_t dy = RoundToInt(sinl(radians) * thickness);
    if (!dipsRight) {
        dx = Saturate(std::llabs(dx));
        dy = Saturate(std::llabs(dy));
    }
    const TPoint q1 = MidPoint(Diagram.BedFront[1], Diagram.BedFront[2]);
    const TPoint q2{SatAdd(q1.X, dx), SatAdd(q1.Y, dy)};
    DottedLine(canvas_, q1, q2);
    controls_.SetStatusPanelText(2, LengthText(Distance(q1.X, q1.Y, q2.X, q2.Y)));
    canvas_.SetPenStyle(PenStyle::psSolid);

    std::int32_t tilt = SegmentAngle({q1.X, q1.Y, q2.X, q2.Y});
    anchor = MidPoint(q1, q2);
    anchor = dipsRight ? MidPoint(q2, anchor) : MidPoint(q1, anchor);
    if (tilt != 0 && !dipsRight) {
        tilt -= 180;
    }
    DrawRotatedText(canvas_, ThicknessTag(Diagram.TrueThickness), anchor.X, anchor.Y, tilt);
}

void DiagramAnnotation::DrawContactContinuations() {
    canvas_.SetPenStyle(PenStyle::psDot);
    DottedLine(canvas_, {Diagram.LowerContact.X1, Diagram.LowerContact.Y1}, Diagram.BedFront[0]);
    DottedLine(canvas_, {Diagram.UpperContact.X1, Diagram.UpperContact.Y1}, Diagram.BedFront[1]);
}

}  // namespace korvalen
