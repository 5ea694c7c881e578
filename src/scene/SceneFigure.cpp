/*
 * Replays a figure's settings on a scene in a fixed order and lets the paints settle after each
 * action, so every redraw in place starts from a finished picture. The request's width and height
 * are not read here; the scene must already have that size.
 */
#include "scene/SceneFigure.h"

namespace korvalen {

std::optional<EntryRefusal> ApplyRequest(DiagramScene& scene, const FigureRequest& request) {
    scene.Paint();
    scene.ChooseSliderTarget(0);
    scene.Paint();
    scene.ChooseDirection(request.SlopeDirection);
    scene.Paint();
    scene.SetSliderPosition(request.Slope);
    scene.Paint();
    scene.ChooseSliderTarget(1);
    scene.Paint();
    scene.ChooseDirection(request.DipDirection);
    scene.Paint();
    scene.SetSliderPosition(request.Dip);
    scene.Paint();
    // A given outcrop width takes precedence over Thickness. It comes after both angles because
    // the thickness is derived from them.
    const std::optional<EntryRefusal> refusal =
        request.OutcropWidth ? scene.TypeOutcropWidth(*request.OutcropWidth)
                             : scene.TypeThickness(std::to_string(request.Thickness));
    scene.Paint();
    for (const FigureRequest::SliderStep& step : request.Steps) {
        const std::uint8_t target = step.SetsDip ? 1 : 0;
        if (scene.State().SetTarget != target) {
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
    return refusal;
}

}  // namespace korvalen
