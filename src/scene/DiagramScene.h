#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/DiagramState.h"
#include "render/SceneLanguage.h"
#include "render/SurfaceRect.h"

namespace korvalen {

// What the controls around the drawing show after the scene's last step.
struct SceneTexts {
    std::string SlopeLine;      // the slope label beside the slider
    std::string DipLine;        // the dip label beside the slider
    std::string ThicknessLine;  // the red value line
    std::string WidthLine;      // the blue value line
    std::string DirectionCaption;
    std::array<std::string, 3> StatusPanels;  // slope or pointer, dip, thickness line's length
    friend bool operator==(const SceneTexts&, const SceneTexts&) = default;
};

// What the controls around the drawing are set to after the scene's last step.
struct SceneControls {
    std::uint8_t SliderTarget = 0;  // 0: the slider sets the slope, 1: the dip
    std::int32_t SliderPosition = 0;
    char Direction = 'R';          // the direction group's choice, of what the slider sets
    bool SlopeLineEnabled = true;  // the label of what the slider does not set is greyed
    bool DipLineEnabled = false;
    bool PointerOverBed = false;  // the pointer shows a hand over the bed
    friend bool operator==(const SceneControls&, const SceneControls&) = default;
};

// Why a typed value was refused; nothing changed.
enum class EntryRefusal {
    NotAnInteger,       // "'%1' is not a valid integer value"
    NotANumber,         // "'%1' is not a valid floating point value"
    ThicknessTooLarge,  // the thickness derived from the width does not fit 32 bits
};

class Canvas;

// One block diagram with everything that draws it, without any window: the diagram state,
// the drawing surface, the painter and the annotation. Its methods are the steps the main
// window's handlers take, in the order that keeps the exclusive-or figures exact, so any
// front end that forwards its user's actions here draws the window's pixels exactly.
//
// After each step, TakeChangedRects tells which parts of the picture changed, Texts and
// Controls what the controls around the drawing show. Nothing here needs a toolkit.
class DiagramScene {
  public:
    // A scene at the program's start-up settings (slope 0 to the east, dip 90 to the east,
    // thickness 50, the slider setting the slope) for a drawing of width x height pixels.
    // Nothing is drawn before the first Paint.
    DiagramScene(std::int32_t width, std::int32_t height, SceneLanguage language = {});
    ~DiagramScene();
    DiagramScene(const DiagramScene&) = delete;
    DiagramScene& operator=(const DiagramScene&) = delete;

    // ---- the handlers' steps -------------------------------------------------------------
    // The slider moved to `position` (0 to 90): the slope or the dip follows, and the moving
    // figures are erased and drawn again in place.
    void SetSliderPosition(std::int32_t position);
    // The slider reports `position` once (a keyboard step, the end of a drag, or a position
    // set from the program): the handler runs once, whether or not the position changed.
    void MoveSlider(std::int32_t position);
    // What the slider sets: 0 the slope, 1 the dip. The slider takes that angle; the
    // direction group's caption and choice follow.
    void ChooseSliderTarget(std::uint8_t target);
    // The direction ('L' west, 'R' east) of what the slider sets; the whole diagram is
    // painted again.
    void ChooseDirection(char direction);
    // A value typed into the entry dialog and confirmed; on success the whole diagram is
    // painted again, otherwise nothing changes.
    std::optional<EntryRefusal> TypeThickness(std::string_view text);
    std::optional<EntryRefusal> TypeOutcropWidth(std::string_view text);
    // The pointer over drawing pixel (x, y): the pointer position in status panel 0 and
    // whether it is over the bed.
    void MovePointer(std::int32_t x, std::int32_t y);
    // A press on the drawing at (x, y): over the bed the outcrop width and the true
    // thickness are labelled along it; the contacts' continuations are drawn always.
    void Press(std::int32_t x, std::int32_t y);
    // The release: the whole diagram is painted again, the labels gone.
    void Release();
    // The drawing's new size; the whole diagram is painted again at that size.
    void Resize(std::int32_t width, std::int32_t height);
    // The size the drawing's control has now: the next whole paint draws at it, but unlike
    // Resize it asks for none (a control that changes size before it is shown).
    void SetDrawingSize(std::int32_t width, std::int32_t height);
    // The window's paint: the whole diagram when it is stale (after a direction, a typed
    // value, a release or a resize), otherwise nothing. Every step above that asks for a
    // whole diagram leaves it stale; the caller paints when it shows the picture.
    void Paint();
    // One paint at once, as a front end runs when it shows the picture immediately (after a
    // typed value, or a setting written straight into the state). PaintPending tells
    // afterwards whether that paint changed the picture and so asks for another.
    void PaintNow();
    // The setting as the user's steps leave it just before a typed value: the slope and the
    // dip with their directions, the slider setting `target` (0 the slope, 1 the dip) at its
    // angle, the direction group on that angle's direction, the angle lines, panels and
    // caption following. Nothing is drawn: the diagram is stale, and the next whole paint
    // draws the setting.
    void PrepareSetting(std::int32_t slope, char slopeDirection, std::int32_t dip,
                        char dipDirection, std::uint8_t target = 1);
    // Sets the whole setting at once as the user would, in the window's order: slope
    // direction, slope, dip direction, dip, then the thickness; then paints.
    void ShowSettings(std::int32_t slope, char slopeDirection, std::int32_t dip, char dipDirection,
                      std::int32_t thickness);
    // A problem's labels on the painted diagram: the outcrop-width and true-thickness lines
    // with the given tags ("?" for what is asked) and the legend's lines at the top left.
    void LabelProblem(std::string_view widthTag, std::string_view thicknessTag,
                      const std::vector<std::string>& legend);
    // The width and thickness texts of the labels drawn `magnification` times as large from
    // the next labelling on (see DiagramAnnotation::SetTagMagnification).
    void SetTagMagnification(int magnification);

    // ---- what a front end shows ----------------------------------------------------------
    // The parts of the picture changed since the last call (the whole picture after a new
    // size), as rectangles that may overlap; empty when nothing changed.
    std::vector<SurfaceRect> TakeChangedRects();
    const SceneTexts& Texts() const;
    const SceneControls& Controls() const;
    // True while the picture is stale and the next Paint draws it whole.
    bool PaintPending() const;
    // How many times drawing has changed the picture since the scene was made: a front end
    // that compares it before and after a step knows whether to show the picture again.
    std::uint64_t PictureChanges() const;

    // The picture: Width() x Height() pixels, row after row without gaps, each 0xffRRGGBB.
    std::int32_t Width() const;
    std::int32_t Height() const;
    const std::uint32_t* Pixels() const;

    // The diagram the picture shows.
    const DiagramState& State() const;
    DiagramState& MutableState();

    // The drawing surface and the scene's language, for the desktop's own additions
    // (a problem's labels) and the files written from the picture.
    Canvas& Surface();
    const SceneLanguage& Language() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace korvalen
