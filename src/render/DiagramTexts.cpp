/*
 * Turns diagram values into display texts: numbers are formatted first, then put into a sentence
 * looked up under the "DiagramTexts" context. The lookup runs on each call, so after a language
 * change a text must be built again to follow it. Context and English source together form the
 * lookup key; rewording either one loses its translation and the English shows instead.
 */
#include "render/DiagramTexts.h"

#include <QCoreApplication>

#include "geometry/NumberText.h"
#include "render/InterfaceLanguage.h"

namespace korvalen {

namespace {

QString TwoDecimals(double value) {
    return ShownNumber(QString::fromStdString(FormatTwoDecimals(value)));
}

}  // namespace

// Appends the degree sign, U+00B0, without a space: 27 gives "27°".
QString DegreeText(std::int32_t degrees) {
    return QString::number(degrees) + QChar(0x00B0);
}

QString SlopeLabelText(std::int32_t slope) {
    return QCoreApplication::translate("DiagramTexts", "Slope : %1").arg(DegreeText(slope));
}

QString DipLabelText(std::int32_t dip) {
    return QCoreApplication::translate("DiagramTexts", "Dip : %1").arg(DegreeText(dip));
}

QString SlopeStatusText(std::int32_t slope) {
    return QCoreApplication::translate("DiagramTexts", "Ground Slope - %1").arg(DegreeText(slope));
}

QString DipStatusText(std::int32_t dip) {
    return QCoreApplication::translate("DiagramTexts", "Dip of bed - %1").arg(DegreeText(dip));
}

QString ThicknessLabelText(const QString& value) {
    return QCoreApplication::translate("DiagramTexts", "True Thickness   : %1").arg(value);
}

// Formats the number and passes it to the text overload, so both share one translatable sentence.
QString OutcropWidthLabelText(double width) {
    return OutcropWidthLabelText(TwoDecimals(width));
}

QString OutcropWidthLabelText(const QString& value) {
    return QCoreApplication::translate("DiagramTexts", "Width of Outcrop : %1").arg(value);
}

// Only 1 selects the dip caption; 0 and other values give the slope caption.
QString DirectionGroupCaption(std::uint8_t setTarget) {
    return setTarget == 1 ? QCoreApplication::translate("DiagramTexts", "Set Dip Direction")
                          : QCoreApplication::translate("DiagramTexts", "Set Slope Direction");
}

QString PointerStatusText(std::int32_t x, std::int32_t y) {
    return QStringLiteral("X:%1  Y:%2").arg(x).arg(y);
}

namespace {

// Only 'L' means west; other characters, lower-case 'l' included, read as east.
QString CompassText(char direction) {
    return direction == 'L' ? QCoreApplication::translate("DiagramTexts", "to the west")
                            : QCoreApplication::translate("DiagramTexts", "to the east");
}

}  // namespace

QString DrawingSummaryText(const DiagramState& state) {
    // A single arg call fills all six places in one pass, so inserted text is not searched for
    // markers and a translation may reorder them.
    return QCoreApplication::translate(
               "DiagramTexts", "Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6")
        .arg(DegreeText(state.SlopeAngle), CompassText(state.SlopeDirection),
             DegreeText(state.DipAngle), CompassText(state.DipDirection),
             QString::number(state.TrueThickness), TwoDecimals(state.OutcropWidth));
}

}  // namespace korvalen
