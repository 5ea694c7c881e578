#include "sheets/ProblemFigure.h"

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
#include "words/ProblemLabels.h"

namespace korvalen {

QString ProblemValueShown(const teaching::Problem& p, bool width) {
    return ToQString(words::ProblemValueShown(InterfaceTextLanguage(), p, width));
}

QStringList ProblemLegend(const teaching::Problem& p) {
    return ToQStringList(words::ProblemLegend(InterfaceTextLanguage(), p));
}

namespace {

QImage DrawFigure(const teaching::Problem& p, const words::TextLanguage& words,
                  const SceneLanguage& sceneWords, teaching::ImageSize size) {
    DiagramScene scene(size.Width, size.Height, sceneWords);
    // The setting as a user makes it: the last step, the typed thickness, paints the whole
    // diagram afresh, as practice's showing of the problem does.
    ApplyRequest(scene, ProblemRequest(p, size));
    const words::ProblemLabels labels = words::ProblemLabelsOf(words, p);
    scene.ShowProblemLabels(labels.WidthTag, labels.ThicknessTag, labels.Legend, labels.DipTag,
                            labels.SymbolDip);
    // The picture outlives the scene: it takes the scene's pixels.
    return TakeSurfaceImage(scene.Surface());
}

}  // namespace

QImage DrawProblemFigure(const teaching::Problem& p, teaching::ImageSize size) {
    return DrawFigure(p, InterfaceTextLanguage(), TranslatedSceneLanguage(), size);
}

QImage DrawProblemFigure(const teaching::Problem& p, const words::TextLanguage& language,
                         teaching::ImageSize size) {
    return DrawFigure(p, language, words::SceneLanguageOf(language), size);
}

QImage DrawProblemMap(const teaching::Problem& p, int side) {
    side = std::max(side, 1);
    const words::TextLanguage language = InterfaceTextLanguage();
    // A map problem's givens on the front edge; no values of any other problem's, whose
    // answers they would give away.
    const MapGivens givens = words::ProblemLabelsOf(language, p).Map.value_or(MapGivens{});
    Canvas canvas;
    PaintMap(model::MapOf(p.Settings, side, side), words::MapLanguageOf(language),
             LoadHatchPattern(), canvas, side, side, &givens);
    return TakeSurfaceImage(canvas);
}

}  // namespace korvalen
