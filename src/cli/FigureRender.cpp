#include "cli/FigureRender.h"

#include <vector>

#include "cli/ExplanationJson.h"
#include "cli/ShownPath.h"
#include "cli/StateJson.h"
#include "files/DrawingFile.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramConstruction.h"
#include "model/GroundMap.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"
#include "words/MapWords.h"

namespace korvalen {

QImage DrawMap(const DiagramSettings& settings, std::int32_t width, std::int32_t height,
               std::int32_t textMagnification) {
    const model::GroundMap map =
        model::MapOf(settings, width, height, model::kContourInterval, textMagnification);
    Canvas canvas;
    // The renderer writes English with ".", as its other texts.
    PaintMap(map, words::MapLanguageOf(words::TextLanguage{}), LoadHatchPattern(), canvas, width,
             height);
    return TakeSurfaceImage(canvas);
}

DrawnFigure DrawFigure(const RenderOptions& options, std::shared_ptr<PixelStore> store) {
    DrawnFigure figure;
    DiagramScene scene(options.Width, options.Height);
    if (store) {
        scene.ReuseSurfaceMemory(store->Take(static_cast<std::size_t>(options.Width) *
                                             static_cast<std::size_t>(options.Height)));
    }
    ApplyRequest(scene, options);
    const DiagramState& state = scene.State();
    figure.PressMissedBed = options.Press && !scene.Controls().PointerOverBed;
    if (options.Json) {
        figure.Json = StateJson(state, scene.Texts(), scene.Controls().Target);
    }
    if (options.Explain) {
        figure.Json = ExplanationJson(
            teaching::Explain(teaching::CurrentSetting(state), {options.Width, options.Height}));
    }
    if (options.MapFile) {
        figure.Map =
            DrawMap(CurrentSettings(state), options.MapWidth, options.MapHeight, options.MapScale);
    }
    // The picture outlives the scene: it takes the scene's pixels.
    figure.Drawing = TakeSurfaceImage(scene.Surface(), std::move(store));
    return figure;
}

FigureResult RenderFigure(const RenderOptions& options) {
    DrawnFigure figure = DrawFigure(options);
    FigureResult result;
    // The drawing and the map are written together: should either fail, neither file changes.
    std::vector<DrawingToWrite> files;
    if (options.OutFile) {
        files.push_back({std::move(figure.Drawing), QString::fromStdString(*options.OutFile)});
    }
    if (options.MapFile) {
        files.push_back({std::move(figure.Map), QString::fromStdString(*options.MapFile)});
    }
    if (!files.empty()) {
        if (const auto error = WriteDrawingFiles(files, ShownPath)) {
            result.Error = error->toStdString();
            return result;
        }
    }
    result.Json = std::move(figure.Json);
    result.PressMissedBed = figure.PressMissedBed;
    return result;
}

}  // namespace korvalen
