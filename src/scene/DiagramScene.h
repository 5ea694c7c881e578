#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "render/SceneLanguage.h"
#include "render/SurfaceRect.h"

namespace korvalen {

// What the slider (and with it the direction group) sets.
enum class SliderTarget : std::uint8_t { Slope, Dip };

// What the value entry dialog edits.
enum class EntryTarget : std::uint8_t { Thickness, OutcropWidth };

// What the controls around the drawing show.
struct SceneTexts {
    std::string SlopeLine;      // the slope label beside the slider
    std::string DipLine;        // the dip label beside the slider
    std::string ThicknessLine;  // the red value line (empty until the first paint)
    std::string WidthLine;      // the blue value line (empty until the first paint)
    std::string DirectionCaption;
    std::array<std::string, 3> StatusPanels;  // slope or pointer, dip, thickness line's length
    friend bool operator==(const SceneTexts&, const SceneTexts&) = default;
};

// What the controls around the drawing are set to.
struct SceneControls {
    SliderTarget Target = SliderTarget::Slope;
    std::int32_t SliderPosition = 0;
    // The direction group's choice, of what the slider sets.
    korvalen::Direction Direction = korvalen::Direction::East;
    // The bed's dip azimuth, 0 to 359 (90 east, 270 west), as the azimuth control shows it.
    std::int32_t DipAzimuth = 90;
    bool GroupsChosen = false;     // the groups show a choice (from the first paint on)
    bool SlopeLineEnabled = true;  // the label of what the slider does not set is greyed
    bool DipLineEnabled = false;
    bool PointerOverBed = false;  // the pointer shows a hand over the bed
    // The slider's range, in degrees.
    std::int32_t SliderMinimum = 0;
    std::int32_t SliderMaximum = 90;
    // While a problem's labels are shown, the setting's controls (the slider, the groups, the
    // value lines) and the commands that would give the answer away take no input.
    bool SettingLocked = false;
    friend bool operator==(const SceneControls&, const SceneControls&) = default;
};

// What a front end needs after each of the scene's steps: the parts of the picture that
// changed (rectangles that may overlap; the whole picture after a new size), and what the
// controls around the drawing show.
struct SceneUpdate {
    std::vector<SurfaceRect> Changed;
    SceneTexts Texts;
    SceneControls Controls;
};

// Why a typed value was refused; nothing changed.
enum class EntryRefusal {
    NotAnInteger,       // "'%1' is not a valid integer value"
    NotANumber,         // "'%1' is not a valid floating point value"
    ThicknessTooLarge,  // the thickness derived from the width does not fit 32 bits
};

class Canvas;

// One block diagram with everything that draws it, without any window. A user's action
// changes the setting (or what the user is doing); the construction follows from the setting
// alone (ConstructDiagram), and the picture is a whole paint of that construction, the labels
// of a held button or of a problem on it. Each step returns what changed in the picture and
// what the controls show. Nothing here needs a toolkit.
class DiagramScene {
  public:
    // A scene at the program's start-up setting (slope 0 to the east, dip 90 to the east,
    // thickness 50, the slider setting the slope) for a drawing of width x height pixels.
    // Nothing is drawn before the first Paint (or the first step after the drawing is shown).
    DiagramScene(std::int32_t width, std::int32_t height, SceneLanguage language = {});
    ~DiagramScene();
    DiagramScene(const DiagramScene&) = delete;
    DiagramScene& operator=(const DiagramScene&) = delete;

    // ---- a user's steps ------------------------------------------------------------------
    // The slider at `position` (0 to 90, clamped): the slope or the dip follows.
    SceneUpdate SetSliderPosition(std::int32_t position);
    // What the slider sets; the slider takes that angle, the direction group its direction.
    SceneUpdate ChooseSliderTarget(SliderTarget target);
    // The direction of what the slider sets; for the dip, east is the azimuth 90, west 270.
    SceneUpdate ChooseDirection(Direction direction);
    // The bed's dip azimuth (any whole degrees, taken modulo 360): 90 and 270 are the dip
    // direction east and west, any other azimuth turns the bed's strike.
    SceneUpdate SetDipAzimuth(std::int32_t azimuth);
    // The ground: a valley, or the plane of the slope (nothing); a valley of level sides and a
    // level floor is the plane.
    SceneUpdate SetGround(const std::optional<GroundValley>& valley);
    // What the entry dialog that is about to open edits.
    void ChooseEntry(EntryTarget target);
    EntryTarget Entry() const;
    // A value typed into the entry dialog and confirmed: on success the setting takes it and
    // the update shows it; otherwise nothing changes and the reason is given.
    std::optional<EntryRefusal> TypeThickness(std::string_view text);
    std::optional<EntryRefusal> TypeOutcropWidth(std::string_view text);
    // The value typed for the entry dialog's target.
    std::optional<EntryRefusal> TypeValue(std::string_view text);
    // The pointer over drawing pixel (x, y): the pointer position in status panel 0 and
    // whether it is over the bed (as the picture shows the bed, mirrored or not).
    SceneUpdate MovePointer(std::int32_t x, std::int32_t y);
    // A press on the drawing: over the bed the outcrop width and the true thickness are
    // labelled along it; the contacts' continuations are drawn always.
    SceneUpdate Press(std::int32_t x, std::int32_t y);
    // The release: the labels go.
    SceneUpdate Release();
    // The drawing pixel in the middle of the bed as the picture shows it (mirrored where the
    // block is seen from the west): a press there labels the bed, so a key can make the press
    // a pointer makes. Nothing where the picture shows no bed.
    std::optional<TPoint> BedMiddle() const;
    // The drawing's size: once the drawing has been shown, it is painted again at that size.
    SceneUpdate Resize(std::int32_t width, std::int32_t height);
    // Shows the picture: paints it where it is not yet painted (the first showing, a setting
    // put in without a paint).
    SceneUpdate Paint();
    // Paints the whole picture again where it has been painted: for the texts of a face of
    // glyphs that came after it was (the page's turned labels).
    SceneUpdate PaintAgain();
    // Puts a whole setting in at once, as the user's steps would leave it just before a typed
    // value: the slider setting `target` at its angle, the direction group on that angle's
    // direction. Nothing is drawn until the next step or Paint.
    void PrepareSetting(const DiagramSettings& setting, SliderTarget target = SliderTarget::Dip);
    // The same, painted at once.
    SceneUpdate ShowSetting(const DiagramSettings& setting, SliderTarget target);
    // A problem's labels on the diagram, on every paint until taken away: the outcrop-width
    // and true-thickness lines with the given tags ("?" for what is asked) and the legend's
    // lines at the top left. A press labels nothing while they are shown. Ends a prediction.
    // On a turned strike `dipTag` replaces the apparent dip's tag on the front face and
    // `symbolDip` the dip beside the strike symbol, where not empty (a problem that asks for
    // them shows "?").
    SceneUpdate ShowProblemLabels(std::string_view widthTag, std::string_view thicknessTag,
                                  const std::vector<std::string>& legend,
                                  std::string_view dipTag = {}, std::string_view symbolDip = {});
    // Takes a problem's labels away, and a prediction (see StartPrediction).
    SceneUpdate ClearProblemLabels();
    // ---- predict, then see ----------------------------------------------------------------
    // A prediction asked on the diagram (plane ground, the strike into the block): every paint
    // covers where the bed reaches the ground (no band on the ground, the faces covered a
    // fifth of the block's height under the ground's edges, teaching::PredictionCoverDepth)
    // and shows `legend` at the top left and two markers on the ground's front edge, at a
    // third and two thirds of it, the first chosen. Takes a problem's labels away; the
    // setting's controls take no input while it is asked.
    SceneUpdate StartPrediction(const std::vector<std::string>& legend);
    // A press on drawing pixel (x, y): the marker nearer to the point of the edge under it is
    // chosen and moves there (snapped onto the edge, whole pixels along it).
    SceneUpdate PressMarker(std::int32_t x, std::int32_t y);
    // A drag with the button held: the chosen marker follows the pointer along the edge.
    SceneUpdate DragMarker(std::int32_t x, std::int32_t y);
    // The chosen marker `pixels` along the edge, to the right as the picture shows it
    // (negative: to the left); held between the edge's ends.
    SceneUpdate StepMarker(std::int32_t pixels);
    // The other marker is chosen.
    SceneUpdate SwitchMarker();
    // Both markers at the given distances along the edge (held on it, whole pixels) and the
    // chosen one: the markers as they were, for a front end that takes its steps up again.
    SceneUpdate PlaceMarkers(const std::array<double, 2>& along, int chosen);
    // The guess was checked: the whole picture as usual (the true outcrop), the markers where
    // they were, each crossing's miss drawn from its marker to the crossing and written beside
    // it (`nearTag` for the crossing nearer the edge's start, as the score orders them).
    SceneUpdate RevealPrediction(std::string_view nearTag, std::string_view farTag);
    // The prediction goes; the picture is the setting's again.
    SceneUpdate EndPrediction();
    // The markers' distances along the front edge (see teaching/Prediction.h) and which one is
    // chosen, while a prediction is asked.
    struct MarkerState {
        std::array<double, 2> Along{};
        int Chosen = 0;
        bool Revealed = false;
        friend bool operator==(const MarkerState&, const MarkerState&) = default;
    };
    std::optional<MarkerState> Markers() const;

    // The labels' width and thickness texts drawn `magnification` times as large, for a
    // drawing shown reduced (see DiagramAnnotation::SetTagMagnification).
    void SetTagMagnification(int magnification);

    // ---- what a front end shows ----------------------------------------------------------
    const SceneTexts& Texts() const;
    const SceneControls& Controls() const;
    // The picture: Width() x Height() pixels, row after row without gaps, each 0xffRRGGBB.
    std::int32_t Width() const;
    std::int32_t Height() const;
    const std::uint32_t* Pixels() const;
    // The parts of the picture changed since the last update was taken.
    std::vector<SurfaceRect> TakeChangedRects();
    // The setting and the diagram the picture shows.
    DiagramSettings Setting() const;
    const DiagramState& State() const;
    // The drawing surface, for the files written from the picture.
    Canvas& Surface();
    // Memory of an earlier picture for the first paint's surface to reuse (Canvas::ReuseMemory).
    void ReuseSurfaceMemory(std::vector<std::uint32_t> memory);
    const SceneLanguage& Language() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace korvalen
