#pragma once

// The parts of a DiagramScene, shared by the files that implement its steps; no other room
// includes this.
#include <algorithm>
#include <utility>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Numeric.h"
#include "geometry/PatternBitmap.h"
#include "geometry/Primitives.h"
#include "model/TurnedDiagram.h"
#include "render/Canvas.h"
#include "render/Colors.h"
#include "render/DiagramAnnotation.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "render/SceneWords.h"
#include "scene/DiagramScene.h"
#include "scene/PredictionMarkers.h"
#include "teaching/Setting.h"
#include "teaching/ThicknessFromWidth.h"
#include "teaching/ValueConversion.h"

namespace korvalen {

inline constexpr std::int32_t kSliderMinimum = 0;
inline constexpr std::int32_t kSliderMaximum = 90;
// The slider's position when the window is made, before the first paint sets it.
inline constexpr std::int32_t kSliderLoadPosition = 1;

// A problem's labels, drawn on every paint while they are shown.
struct ProblemLabels {
    std::string WidthTag;
    std::string ThicknessTag;
    std::vector<std::string> Legend;
    std::string DipTag;     // empty: the bed's own apparent dip
    std::string SymbolDip;  // empty: the bed's own dip
};

// What the user is doing, besides the setting: what the slider and the entry dialog set, what
// the groups show, where the pointer was, whether the button is held.
struct Interaction {
    SliderTarget Target = SliderTarget::Slope;
    EntryTarget Entry = EntryTarget::Thickness;
    std::int32_t Slider = kSliderLoadPosition;
    // The "Set" group's and the direction group's choices: none until the first paint or a
    // step that chooses them.
    std::optional<SliderTarget> TargetShown;
    std::optional<Direction> DirectionShown;
    bool CaptionShown = false;
    // Status panel 0 shows the pointer from its last move until the slider next sets the slope.
    std::optional<TPoint> Pointer;
    std::string LengthText;  // status panel 2: the thickness line of the last held button
    bool OverBed = false;
    std::optional<ProblemLabels> Problem;
    std::optional<PredictionMarkers> Prediction;
};

struct DiagramScene::Parts {
    Parts(std::int32_t width, std::int32_t height, SceneLanguage words)
        : language(std::move(words)),
          hatch(LoadHatchPattern()),
          annotation(state, canvas, language),
          drawingWidth(width),
          drawingHeight(height) {}

    // A picture seen from the west shows the construction in a mirror: the pointer's column
    // there is the construction's column width - 1 - x.
    std::int32_t ConstructionColumn(std::int32_t x) const {
        return canvas.Mirrored() ? SatSub(SatSub(canvas.Width(), 1), x) : x;
    }

    // A step of a prediction's markers, then the whole picture with them; nothing without one.
    template <typename Step>
    SceneUpdate PredictionStep(Step step) {
        if (interaction.Prediction) {
            step(*interaction.Prediction);
            PaintWhole();
        }
        return Update();
    }

    std::int32_t& AngleOf(SliderTarget target) {
        return target == SliderTarget::Slope ? setting.Slope : setting.Dip;
    }
    Direction DirectionOf(SliderTarget target) const {
        return target == SliderTarget::Slope ? setting.SlopeDirection : setting.DipDirection;
    }

    // The whole diagram from the setting: construction, then the picture, then a problem's
    // labels on it. The groups then show what the slider sets and its direction.
    void PaintWhole() {
        Construct();
        picture.Paint(state, hatch, canvas, drawingWidth, drawingHeight,
                      interaction.Problem ? interaction.Problem->SymbolDip : std::string());
        if (interaction.Prediction) {
            interaction.Prediction->Draw(state, canvas, annotation);
        } else if (interaction.Problem) {
            const ProblemLabels& p = *interaction.Problem;
            annotation.LabelProblem(state.DipAngle, p.WidthTag, p.ThicknessTag, p.Legend, p.DipTag);
        }
        painted = true;
        current = true;
        if (interaction.TargetShown != interaction.Target) {
            // As a choice of what the slider sets: the slider takes its angle.
            ShowTarget(interaction.Target);
        }
        interaction.DirectionShown = DirectionOf(interaction.Target);
    }

    void ShowTarget(SliderTarget target) {
        interaction.TargetShown = target;
        interaction.CaptionShown = true;
        interaction.Slider = AngleOf(target);
        SliderMoved();
    }

    // What the slider's handler writes besides the angle: the slope moved by the slider shows
    // in status panel 0 again.
    void SliderMoved() {
        if (interaction.Target == SliderTarget::Slope) {
            interaction.Pointer.reset();
        }
    }

    // After a change of the setting: the whole diagram again where it has been shown; the
    // construction follows the setting at once in any case.
    void Repaint() {
        if (painted) {
            PaintWhole();
        } else {
            Construct();
            current = false;
        }
    }

    void Construct() { model::ConstructAnyDiagram(state, setting, drawingWidth, drawingHeight); }

    SceneUpdate Update() {
        return {canvas.TakeDirtyRegion().Rects(), ComputeTexts(), ComputeControls()};
    }

    SceneTexts ComputeTexts() const {
        SceneTexts shown;
        shown.SlopeLine = SlopeLineWords(language, setting.Slope);
        shown.DipLine = DipLineWords(language, setting.Dip);
        if (painted) {
            shown.ThicknessLine = ThicknessLineWords(language, std::to_string(setting.Thickness));
            shown.WidthLine = state.ValleyFaces && !state.ValleyFaces->SingleFrontEdge
                                  ? NoSingleWidthLineWords(language)
                                  : WidthLineWords(language, state.OutcropWidth);
        }
        if (interaction.CaptionShown) {
            shown.DirectionCaption =
                DirectionCaptionWords(language, interaction.Target == SliderTarget::Dip ? 1 : 0);
        }
        shown.StatusPanels[0] =
            interaction.Pointer ? PointerStatusWords(interaction.Pointer->X, interaction.Pointer->Y)
                                : SlopeStatusWords(language, setting.Slope);
        shown.StatusPanels[1] = DipStatusWords(language, setting.Dip);
        shown.StatusPanels[2] = interaction.LengthText;
        return shown;
    }

    SceneControls ComputeControls() const {
        SceneControls shown;
        shown.Target = interaction.Target;
        shown.SliderPosition = interaction.Slider;
        shown.Direction = interaction.DirectionShown.value_or(Direction::East);
        shown.DipAzimuth = DipAzimuthOf(setting);
        shown.GroupsChosen = painted;
        shown.SlopeLineEnabled = interaction.Target == SliderTarget::Slope;
        shown.DipLineEnabled = interaction.Target == SliderTarget::Dip;
        shown.PointerOverBed = interaction.OverBed;
        shown.SliderMinimum = kSliderMinimum;
        shown.SliderMaximum = kSliderMaximum;
        shown.SettingLocked = interaction.Problem.has_value() || interaction.Prediction.has_value();
        return shown;
    }

    SceneLanguage language;
    PatternBitmap hatch;
    DiagramSettings setting;  // the start-up setting
    DiagramState state;       // the construction of the setting
    Canvas canvas;
    ShownDiagram picture;  // what the canvas shows of the last paint
    DiagramAnnotation annotation;
    Interaction interaction;
    std::int32_t drawingWidth = 0;
    std::int32_t drawingHeight = 0;
    bool painted = false;  // the picture has been painted since the scene was made
    bool current = false;  // the picture shows the setting
    // What Texts() and Controls() last gave out.
    SceneTexts lastTexts;
    SceneControls lastControls;
};

}  // namespace korvalen
