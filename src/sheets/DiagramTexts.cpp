#include "sheets/DiagramTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include "geometry/NumberText.h"
#include "sheets/InterfaceLanguage.h"
#include "teaching/Setting.h"

namespace korvalen {

namespace {

QString TwoDecimals(double value) {
    return ShownNumber(QString::fromStdString(FormatTwoDecimals(value)));
}

}  // namespace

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

QString OutcropWidthLabelText(double width) {
    return OutcropWidthLabelText(TwoDecimals(width));
}

QString OutcropWidthLabelText(const QString& value) {
    return QCoreApplication::translate("DiagramTexts", "Width of Outcrop : %1").arg(value);
}

QString DirectionGroupCaption(std::uint8_t setTarget) {
    return setTarget == 1 ? QCoreApplication::translate("DiagramTexts", "Set Dip Direction")
                          : QCoreApplication::translate("DiagramTexts", "Set Slope Direction");
}

QString PointerStatusText(std::int32_t x, std::int32_t y) {
    return QStringLiteral("X:%1  Y:%2").arg(x).arg(y);
}

namespace {

QString CompassText(char direction) {
    return direction == 'L' ? QCoreApplication::translate("DiagramTexts", "to the west")
                            : QCoreApplication::translate("DiagramTexts", "to the east");
}

}  // namespace

QString DrawingSummaryText(const DiagramState& state) {
    const teaching::Setting s = teaching::CurrentSetting(state);
    // A horizontal bed has no dip direction to name.
    const QString dipDirection =
        teaching::HasDipDirection(s)
            ? CompassText(s.DipDirection)
            : QCoreApplication::translate("DiagramTexts", "(horizontal bed)");
    const QString summary =
        QCoreApplication::translate(
            "DiagramTexts", "Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6")
            .arg(DegreeText(state.SlopeAngle), CompassText(state.SlopeDirection),
                 DegreeText(state.DipAngle), dipDirection, QString::number(state.TrueThickness),
                 TwoDecimals(state.OutcropWidth));
    // The view from the east is the usual one; the other is named.
    if (!teaching::BlockSeenFromWest(s)) {
        return summary;
    }
    return QCoreApplication::translate("DiagramTexts", "%1, block seen from the west").arg(summary);
}

QString OutcropWidthTag(const QString& value) {
    return QCoreApplication::translate("DiagramAnnotation", "OW %1", "outcrop width").arg(value);
}

QString ThicknessTag(const QString& value) {
    return QCoreApplication::translate("DiagramAnnotation", " TT %1", "true thickness")
        .arg(value, 3);
}

QString AskedThicknessTag() {
    return QCoreApplication::translate("DiagramAnnotation", " TT %1", "true thickness")
        .arg(QStringLiteral("?"));
}

namespace {

char AsciiOrPoint(QChar separator) {
    return separator.unicode() < 0x80 ? static_cast<char>(separator.unicode()) : '.';
}

}  // namespace

SceneLanguage TranslatedSceneLanguage() {
    const auto words = [](const char* context, const char* text, const char* comment = nullptr) {
        return QCoreApplication::translate(context, text, comment).toStdString();
    };
    SceneLanguage language;
    language.SlopeLine = words("DiagramTexts", "Slope : %1");
    language.DipLine = words("DiagramTexts", "Dip : %1");
    language.SlopeStatus = words("DiagramTexts", "Ground Slope - %1");
    language.DipStatus = words("DiagramTexts", "Dip of bed - %1");
    language.ThicknessLine = words("DiagramTexts", "True Thickness   : %1");
    language.WidthLine = words("DiagramTexts", "Width of Outcrop : %1");
    language.SlopeDirectionCaption = words("DiagramTexts", "Set Slope Direction");
    language.DipDirectionCaption = words("DiagramTexts", "Set Dip Direction");
    language.WidthTag = words("DiagramAnnotation", "OW %1", "outcrop width");
    language.ThicknessTag = words("DiagramAnnotation", " TT %1", "true thickness");
    language.DecimalSeparator = AsciiOrPoint(ShownDecimalSeparator());
    language.TypedDecimalSeparator = AsciiOrPoint(LocaleDecimalSeparator());
    language.LengthDecimalSeparator = QLocale().decimalPoint().toStdString();
    return language;
}

}  // namespace korvalen
