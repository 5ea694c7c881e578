#include "scene/SceneFigure.h"

#include <string>

namespace korvalen {

FigureRequest ProblemRequest(const teaching::Problem& p, teaching::ImageSize size) {
    FigureRequest request;
    request.Width = size.Width;
    request.Height = size.Height;
    request.Slope = p.Settings.Slope;
    request.SlopeDirection = p.Settings.SlopeDirection;
    request.Dip = p.Settings.Dip;
    request.DipDirection = p.Settings.DipDirection;
    request.DipAzimuth = p.Settings.DipAzimuth;
    request.Thickness = p.Settings.Thickness;
    return request;
}

void ApplySliderStepsAndPress(DiagramScene& scene, const FigureRequest& request) {
    for (const FigureRequest::SliderStep& step : request.Steps) {
        const SliderTarget target = step.SetsDip ? SliderTarget::Dip : SliderTarget::Slope;
        if (scene.Controls().Target != target) {
            scene.ChooseSliderTarget(target);
            scene.Paint();
        }
        scene.SetSliderPosition(step.Angle);
        scene.Paint();
    }
    if (request.Press) {
        scene.MovePointer(request.Press->first, request.Press->second);
        scene.Press(request.Press->first, request.Press->second);
        scene.Paint();
    }
}

std::optional<EntryRefusal> TypeRequestedValue(DiagramScene& scene, const FigureRequest& request) {
    return request.OutcropWidth ? scene.TypeOutcropWidth(*request.OutcropWidth)
                                : scene.TypeThickness(std::to_string(request.Thickness));
}

std::optional<EntryRefusal> ApplyRequest(DiagramScene& scene, const FigureRequest& request) {
    // The typed value paints the whole diagram, and a whole paint clears the picture before
    // it draws: nothing the steps that make the setting draw (what the slider sets, each
    // direction, the slider at the slope and at the dip, each painted) outlives it. So the
    // setting goes into the scene as those steps leave it, and the typed value's paint is the
    // first drawing.
    // The thickness is the scene's until the typed value gives it (a refused width keeps it).
    scene.PrepareSetting({request.Slope, request.SlopeDirection, request.Dip, request.DipDirection,
                          scene.Setting().Thickness, request.DipAzimuth, request.Valley});
    const std::optional<EntryRefusal> refusal = TypeRequestedValue(scene, request);
    // A refused value paints nothing; this paint then draws the setting whole, which is what
    // the slider's drawing in place shows too.
    scene.Paint();
    ApplySliderStepsAndPress(scene, request);
    return refusal;
}

}  // namespace korvalen
