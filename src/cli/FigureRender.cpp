#include "cli/FigureRender.h"

#include "cli/ExplanationJson.h"
#include "cli/ShownPath.h"
#include "cli/StateJson.h"
#include "files/DrawingFile.h"
#include "files/SurfaceImage.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"

namespace korvalen {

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
    // The picture outlives the scene: it takes the scene's pixels.
    figure.Drawing = TakeSurfaceImage(scene.Surface(), std::move(store));
    return figure;
}

FigureResult RenderFigure(const RenderOptions& options) {
    DrawnFigure figure = DrawFigure(options);
    FigureResult result;
    if (options.OutFile) {
        if (const auto error = WriteDrawingFile(
                figure.Drawing, QString::fromStdString(*options.OutFile), ShownPath)) {
            result.Error = error->toStdString();
            return result;
        }
    }
    result.Json = std::move(figure.Json);
    result.PressMissedBed = figure.PressMissedBed;
    return result;
}

}  // namespace korvalen
