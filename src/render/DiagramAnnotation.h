#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/SceneLanguage.h"

namespace korvalen {

// Draws Text with the top-left corner of its unturned position at (X, Y), turned by Angle
// degrees counter-clockwise as seen on the screen, in the canvas's font. The canvas keeps
// the turned font until its size is changed.
void DrawRotatedText(Canvas& canvas, std::string_view Text, std::int32_t X, std::int32_t Y,
                     std::int32_t Angle);

// The labels shown while a mouse button is held on the drawing of the diagram it is given: the
// outcrop width across the outcrop, the true thickness across the bed's front section, and the
// contacts continued up to the level of the block's top corners. Lines are dotted and drawn in the
// exclusive-or mode with the pen colour the last drawing left; texts are blue on a clear
// background.
class DiagramAnnotation {
  public:
    DiagramAnnotation(const DiagramState& diagram, Canvas& canvas, SceneLanguage language = {});

    // Labels the outcrop width and the true thickness of a bed dipping at Dip degrees; returns
    // the measured length of the thickness line as status panel 2 shows it.
    std::string labelDiagram(std::int32_t Dip);

    // The labels of a problem set on the diagram: the outcrop-width and true-thickness lines
    // as labelDiagram draws them, with the given labels (see WidthTagWords and
    // ThicknessTagWords), and the Legend's lines at the top left of the drawing, where the block
    // never reaches. On a turned bed `DipLabel`, where not empty, is the apparent dip's tag.
    void LabelProblem(std::int32_t Dip, std::string_view WidthLabel,
                      std::string_view ThicknessLabel, const std::vector<std::string>& Legend,
                      std::string_view DipLabel = {});

    // A problem's legend alone, its lines at the top left of the drawing as LabelProblem writes
    // them.
    void DrawLegend(const std::vector<std::string>& Legend);

    // The parts of the contacts between their starts and the ground surface. Leaves the pen
    // dotted until the release.
    void DrawContactContinuations();

    // The width and thickness texts drawn `magnification` times as large (each glyph pixel a
    // square), laid out as texts of that size; 1, the default, draws them as they are. For a
    // drawing shown reduced, whose texts would be too small to read; the legend stays.
    void SetTagMagnification(int magnification);

  private:
    // Draws the outcrop-width and true-thickness lines with their texts; returns the length of
    // the thickness line.
    double DrawLabels(std::int32_t Dip, std::string_view widthTag, std::string_view thicknessTag,
                      std::string_view dipTag = {});
    // The same on a turned bed, with the apparent dip along its trace on the front face (its
    // own, in whole degrees, where `dipTag` is empty).
    double DrawTurnedLabels(std::string_view widthTag, std::string_view thicknessTag,
                            std::string_view dipTag);

    const DiagramState& diagram_;
    Canvas& canvas_;
    SceneLanguage language_;
    int tagMagnification_ = 1;
};

}  // namespace korvalen
