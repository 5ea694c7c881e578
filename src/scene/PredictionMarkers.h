#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/DiagramAnnotation.h"
#include "teaching/Prediction.h"

namespace korvalen {

// What a student does while a prediction is asked: two markers on the ground's front edge,
// each at a distance along it in whole pixels (in the construction's frame, as
// teaching/Prediction.h measures them), one of them chosen for the keys; and, once checked,
// the misses written beside them. The scene holds it and draws it after each whole paint.
class PredictionMarkers {
  public:
    // The markers at a third and two thirds of the edge, the first chosen: places that tell
    // nothing of the bed. `legend` is the problem's lines at the top left.
    PredictionMarkers(const DiagramState& d, std::vector<std::string> legend);

    const std::array<double, 2>& Along() const { return along_; }
    int Chosen() const { return chosen_; }
    bool Revealed() const { return tags_.has_value(); }

    // A press at (column, y) of the construction's frame: the marker nearer to the point of
    // the edge under it is chosen and moves there.
    void PressAt(const DiagramState& d, double column, double y);
    // A drag: the chosen marker follows the pointer along the edge.
    void DragTo(const DiagramState& d, double column, double y);
    // The chosen marker moved by `pixels` along the edge, to the right as the picture shows it
    // (`mirrored`: the picture shows the construction in a mirror), held on the edge.
    void Step(const DiagramState& d, int pixels, bool mirrored);
    // The other marker is chosen.
    void Switch() { chosen_ = 1 - chosen_; }
    // Both markers put where they were (a page taking its steps up again), held on the edge
    // in whole pixels, and the one chosen.
    void Place(const DiagramState& d, const std::array<double, 2>& along, int chosen);
    // The guess was checked: from now on the whole outcrop is drawn, with the misses' texts
    // beside the markers (the nearer crossing's first); the markers no longer move.
    void Reveal(std::string nearTag, std::string farTag);

    // Draws it over a whole paint of d: before the check the cover, the legend and the
    // markers; after it the legend, the markers and the misses.
    void Draw(const DiagramState& d, Canvas& canvas, DiagramAnnotation& annotation) const;

  private:
    void MoveChosen(const DiagramState& d, double along);

    std::array<double, 2> along_{};
    int chosen_ = 0;
    std::vector<std::string> legend_;
    std::optional<std::array<std::string, 2>> tags_;
};

}  // namespace korvalen
