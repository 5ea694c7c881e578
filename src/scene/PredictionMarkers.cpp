#include "scene/PredictionMarkers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/PredictionPainter.h"

namespace korvalen {

PredictionMarkers::PredictionMarkers(const DiagramState& d, std::vector<std::string> legend)
    : legend_(std::move(legend)) {
    const double length = teaching::FrontEdgeLength(d);
    along_ = {std::round(length / 3.0), std::round(2.0 * length / 3.0)};
}

void PredictionMarkers::MoveChosen(const DiagramState& d, double along) {
    if (Revealed()) {
        return;
    }
    // Whole pixels along the edge, so that a key's step of one pixel is exact.
    along_[static_cast<std::size_t>(chosen_)] =
        std::clamp(std::round(along), 0.0, std::floor(teaching::FrontEdgeLength(d)));
}

void PredictionMarkers::PressAt(const DiagramState& d, double column, double y) {
    if (Revealed()) {
        return;
    }
    const double along = teaching::AlongFrontEdge(d, column, y);
    chosen_ = std::abs(along - along_[1]) < std::abs(along - along_[0]) ? 1 : 0;
    MoveChosen(d, along);
}

void PredictionMarkers::DragTo(const DiagramState& d, double column, double y) {
    MoveChosen(d, teaching::AlongFrontEdge(d, column, y));
}

void PredictionMarkers::Step(const DiagramState& d, int pixels, bool mirrored) {
    // The construction's edge runs from its left end to the right; a mirror turns it round.
    const double step = mirrored ? -pixels : pixels;
    MoveChosen(d, along_[static_cast<std::size_t>(chosen_)] + step);
}

void PredictionMarkers::Place(const DiagramState& d, const std::array<double, 2>& along,
                              int chosen) {
    for (int i = 0; i < 2; ++i) {
        chosen_ = i;
        MoveChosen(d, along[static_cast<std::size_t>(i)]);
    }
    chosen_ = chosen == 1 ? 1 : 0;
}

void PredictionMarkers::Reveal(std::string nearTag, std::string farTag) {
    tags_ = {std::move(nearTag), std::move(farTag)};
}

void PredictionMarkers::Draw(const DiagramState& d, Canvas& canvas,
                             DiagramAnnotation& annotation) const {
    if (!Revealed()) {
        PaintPredictionCover(d, canvas, teaching::PredictionCoverDepth(d));
    }
    annotation.DrawLegend(legend_);
    DrawPredictionMarkers(d, canvas, along_, chosen_);
    if (Revealed()) {
        if (const auto score = teaching::ScorePrediction(d, along_[0], along_[1])) {
            DrawPredictionMisses(d, canvas, *score, {(*tags_)[0], (*tags_)[1]});
        }
    }
}

}  // namespace korvalen
