#include "sheets/ValleySheet.h"

#include <algorithm>

#include "files/SurfaceImage.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "sheets/DiagramTexts.h"
#include "sheets/InterfaceLanguage.h"
#include "words/MapWords.h"
#include "words/ValleyProblemTexts.h"

namespace korvalen {

QString ValleyQuestion() {
    return ToQString(words::ValleyQuestionText(InterfaceTextLanguage()));
}

QString ValleyProblemStatement(const teaching::ValleyProblem& p) {
    return ToQString(words::ValleyProblemText(InterfaceTextLanguage(), p));
}

QStringList ValleyChoiceLines() {
    QStringList lines;
    for (const teaching::VDirection d : teaching::VDirections()) {
        lines << QStringLiteral("\u2610  ") +
                     ToQString(words::VDirectionText(InterfaceTextLanguage(), d));
    }
    return lines;
}

QStringList ValleyKeyLines(const teaching::ValleyProblem& p) {
    const words::TextLanguage language = InterfaceTextLanguage();
    return {ToQString(words::ValleyAnswerText(language, p)),
            ToQString(words::ValleyReasonText(language, p))};
}

QImage DrawValleyMap(const teaching::ValleyProblem& p, int width, bool outcrop) {
    width = std::max(width, 1);
    const int height = model::MapHeightForWidth(width);
    Canvas canvas;
    PaintMap(model::MapOf(p.Settings, width, height), words::MapLanguageOf(InterfaceTextLanguage()),
             LoadHatchPattern(), canvas, width, height, nullptr,
             MapShows{.Outcrop = outcrop, .FloorFall = true});
    return TakeSurfaceImage(canvas);
}

QImage DrawValleyBlock(const teaching::ValleyProblem& p) {
    FigureRequest request;
    request.Dip = p.Settings.Dip;
    request.DipDirection = p.Settings.DipDirection;
    request.DipAzimuth = p.Settings.DipAzimuth;
    request.Valley = p.Settings.Valley;
    request.Thickness = p.Settings.Thickness;
    DiagramScene scene(request.Width, request.Height, TranslatedSceneLanguage());
    ApplyRequest(scene, request);
    return TakeSurfaceImage(scene.Surface());
}

}  // namespace korvalen
