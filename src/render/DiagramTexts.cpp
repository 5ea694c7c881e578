#include "render/DiagramTexts.h"

#include "geometry/NumberText.h"

namespace korvalen {

QString DegreeText(std::int32_t degrees) {
    return QString::number(degrees) + QChar(0x00B0);
}

QString SlopeLabelText(std::int32_t slope) {
    return QStringLiteral("Slope : ") + DegreeText(slope);
}

QString DipLabelText(std::int32_t dip) {
    return QStringLiteral("Dip : ") + DegreeText(dip);
}

QString SlopeStatusText(std::int32_t slope) {
    return QStringLiteral("Ground Slope - ") + DegreeText(slope);
}

QString DipStatusText(std::int32_t dip) {
    return QStringLiteral("Dip of bed - ") + DegreeText(dip);
}

QString ThicknessLabelText(const QString& value) {
    return QStringLiteral("True Thickness   : ") + value;
}

QString OutcropWidthLabelText(double width) {
    return OutcropWidthLabelText(QString::fromStdString(FormatTwoDecimals(width)));
}

QString OutcropWidthLabelText(const QString& value) {
    return QStringLiteral("Width of Outcrop : ") + value;
}

QString DirectionGroupCaption(std::uint8_t setTarget) {
    return setTarget == 1 ? QStringLiteral("Set Dip Direction")
                          : QStringLiteral("Set Slope Direction");
}

QString PointerStatusText(std::int32_t x, std::int32_t y) {
    return QStringLiteral("X:%1  Y:%2").arg(x).arg(y);
}

namespace {

QString CompassText(char direction) {
    return direction == 'L' ? QStringLiteral("to the west") : QStringLiteral("to the east");
}

}  // namespace

QString DrawingSummaryText(const DiagramState& state) {
    return QStringLiteral("Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6")
        .arg(DegreeText(state.SlopeAngle), CompassText(state.SlopeDirection),
             DegreeText(state.DipAngle), CompassText(state.DipDirection),
             QString::number(state.TrueThickness),
             QString::fromStdString(FormatTwoDecimals(state.OutcropWidth)));
}

}  // namespace korvalen
