#include <string>

#include "scene/DiagramScene.h"
#include "scene/PredictionMarkers.h"
#include "scene/SceneParts.h"

// The steps of predict, then see (see DiagramScene.h).
namespace korvalen {

SceneUpdate DiagramScene::StartPrediction(const std::vector<std::string>& legend) {
    Parts& p = *parts_;
    p.interaction.Problem.reset();
    p.interaction.Prediction.emplace(p.state, legend);
    p.PaintWhole();
    return p.Update();
}

SceneUpdate DiagramScene::PressMarker(std::int32_t x, std::int32_t y) {
    Parts& p = *parts_;
    return p.PredictionStep(
        [&](PredictionMarkers& m) { m.PressAt(p.state, p.ConstructionColumn(x), y); });
}

SceneUpdate DiagramScene::DragMarker(std::int32_t x, std::int32_t y) {
    Parts& p = *parts_;
    return p.PredictionStep(
        [&](PredictionMarkers& m) { m.DragTo(p.state, p.ConstructionColumn(x), y); });
}

SceneUpdate DiagramScene::StepMarker(std::int32_t pixels) {
    Parts& p = *parts_;
    return p.PredictionStep(
        [&](PredictionMarkers& m) { m.Step(p.state, pixels, p.canvas.Mirrored()); });
}

SceneUpdate DiagramScene::SwitchMarker() {
    Parts& p = *parts_;
    return p.PredictionStep([&](PredictionMarkers& m) { m.Switch(); });
}

SceneUpdate DiagramScene::PlaceMarkers(const std::array<double, 2>& along, int chosen) {
    Parts& p = *parts_;
    return p.PredictionStep([&](PredictionMarkers& m) { m.Place(p.state, along, chosen); });
}

SceneUpdate DiagramScene::RevealPrediction(std::string_view nearTag, std::string_view farTag) {
    Parts& p = *parts_;
    return p.PredictionStep(
        [&](PredictionMarkers& m) { m.Reveal(std::string(nearTag), std::string(farTag)); });
}

SceneUpdate DiagramScene::EndPrediction() {
    Parts& p = *parts_;
    if (p.interaction.Prediction) {
        p.interaction.Prediction.reset();
        p.Repaint();
    }
    return p.Update();
}

std::optional<DiagramScene::MarkerState> DiagramScene::Markers() const {
    const std::optional<PredictionMarkers>& m = parts_->interaction.Prediction;
    if (!m) {
        return std::nullopt;
    }
    return MarkerState{m->Along(), m->Chosen(), m->Revealed()};
}

}  // namespace korvalen
