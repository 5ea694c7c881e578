#include "sheets/ProblemFigure.h"

#include <string>
#include <vector>

#include "files/SurfaceImage.h"
#include "geometry/NumberText.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "sheets/DiagramTexts.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/TeachingTexts.h"
#include "teaching/ProblemKinds.h"

namespace korvalen {

namespace {

const QString kAsked = QStringLiteral("?");

}  // namespace

QString ProblemValueShown(const teaching::Problem& p, bool width) {
    using teaching::Quantity;
    const Quantity q = width ? Quantity::OutcropWidth : Quantity::TrueThickness;
    if (teaching::Asks(p.Find, q)) {
        return kAsked;
    }
    if (!teaching::Gives(p.Find, q)) {
        return {};
    }
    return width ? ShownNumber(QString::fromStdString(FormatTwoDecimals(p.Given)))
                 : QString::number(p.Settings.Thickness);
}

QStringList ProblemLegend(const teaching::Problem& p) {
    using teaching::Quantity;
    QStringList legend{SlopeLegendText(p.Settings), DipLegendText(p.Settings)};
    if (teaching::Gives(p.Find, Quantity::MapWidth)) {
        legend << QStringLiteral("h = ") + NumberText(p.Given)
               << QStringLiteral("\u0394z = ") + NumberText(p.AlsoGiven);
    } else if (teaching::Asks(p.Find, Quantity::MapWidth)) {
        legend << QStringLiteral("h = ") + kAsked;
    }
    return legend;
}

QImage DrawProblemFigure(const teaching::Problem& p, teaching::ImageSize size) {
    FigureRequest request;
    request.Width = size.Width;
    request.Height = size.Height;
    request.Slope = p.Settings.Slope;
    request.SlopeDirection = p.Settings.SlopeDirection;
    request.Dip = p.Settings.Dip;
    request.DipDirection = p.Settings.DipDirection;
    request.Thickness = p.Settings.Thickness;
    DiagramScene scene(size.Width, size.Height, TranslatedSceneLanguage());
    // The setting as a user makes it: the last step, the typed thickness, paints the whole
    // diagram afresh, as practice's showing of the problem does.
    ApplyRequest(scene, request);
    const bool thicknessAsked = teaching::Asks(p.Find, teaching::Quantity::TrueThickness);
    std::vector<std::string> legend;
    for (const QString& line : ProblemLegend(p)) {
        legend.push_back(line.toStdString());
    }
    scene.ShowProblemLabels(
        OutcropWidthTag(ProblemValueShown(p, true)).toStdString(),
        (thicknessAsked ? AskedThicknessTag() : ThicknessTag(ProblemValueShown(p, false)))
            .toStdString(),
        legend);
    // The picture outlives the scene: it takes the scene's pixels.
    return TakeSurfaceImage(scene.Surface());
}

}  // namespace korvalen
