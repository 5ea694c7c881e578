#pragma once

#include "scene/DiagramScene.h"
#include "scene/FigureRequest.h"
#include "teaching/Problems.h"

namespace korvalen {

// Applies a figure's request to a scene: the picture, texts and controls are those the window
// shows when a user makes it there, the idle paints running after every action (the slope's
// direction and angle, the dip's, the typed thickness or outcrop width, the slider moves,
// the press on the drawing). The steps up to the typed value leave nothing of their drawing
// behind, so the setting goes in at once (DiagramScene::PrepareSetting). Returns what refused
// a typed value, if anything did (the figure is then drawn without it).
std::optional<EntryRefusal> ApplyRequest(DiagramScene& scene, const FigureRequest& request);

// The request that makes a problem's setting as a user would make it on a drawing of `size`:
// its slope, dip and directions (or dip azimuth), then its thickness typed, whose paint is
// the whole diagram afresh, as practice's showing of the problem does.
FigureRequest ProblemRequest(const teaching::Problem& p, teaching::ImageSize size = {});

// The request's typed value, as the entry dialog takes it: its outcrop width where it has
// one, otherwise its thickness. Returns what refused it, if anything did.
std::optional<EntryRefusal> TypeRequestedValue(DiagramScene& scene, const FigureRequest& request);

// The part of a request after its typed value, as the user takes it: the slider moves (what
// the slider sets chosen first where it changes), then the press on the drawing.
void ApplySliderStepsAndPress(DiagramScene& scene, const FigureRequest& request);

}  // namespace korvalen
