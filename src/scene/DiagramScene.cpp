#include "scene/DiagramScene.h"

#include <algorithm>
#include <utility>

#include "geometry/BedMiddle.h"
#include "scene/SceneParts.h"

namespace korvalen {

DiagramScene::DiagramScene(std::int32_t width, std::int32_t height, SceneLanguage language)
    : parts_(std::make_unique<Parts>(width, height, std::move(language))) {
    parts_->Construct();
}

DiagramScene::~DiagramScene() = default;

SceneUpdate DiagramScene::SetSliderPosition(std::int32_t position) {
    Parts& p = *parts_;
    p.interaction.Slider = std::clamp(position, kSliderMinimum, kSliderMaximum);
    p.AngleOf(p.interaction.Target) = p.interaction.Slider;
    p.SliderMoved();
    p.Repaint();
    // A slope moved in place ends with the ground surface drawn: the labels of a press that
    // follows take its black pen, not the bed's red.
    if (p.interaction.Target == SliderTarget::Slope) {
        p.canvas.SetPenColor(clBlack);
    }
    return p.Update();
}

SceneUpdate DiagramScene::ChooseSliderTarget(SliderTarget target) {
    Parts& p = *parts_;
    if (p.interaction.TargetShown == target) {
        return p.Update();
    }
    p.interaction.Target = target;
    p.ShowTarget(target);
    p.Repaint();
    // The slider moves to the slope in place (the ground surface drawn last, in black); only a
    // slope direction other than the dip's then repaints the whole diagram (the bed last, red).
    if (target == SliderTarget::Slope && p.setting.SlopeDirection == p.setting.DipDirection) {
        p.canvas.SetPenColor(clBlack);
    }
    return p.Update();
}

SceneUpdate DiagramScene::ChooseDirection(Direction direction) {
    Parts& p = *parts_;
    if (p.interaction.DirectionShown == direction) {
        return p.Update();
    }
    p.interaction.DirectionShown = direction;
    if (p.interaction.Target == SliderTarget::Slope) {
        p.setting.SlopeDirection = direction;
    } else {
        p.setting = WithDipAzimuth(p.setting, AzimuthOf(direction));
    }
    p.PaintWhole();
    return p.Update();
}

SceneUpdate DiagramScene::SetDipAzimuth(std::int32_t azimuth) {
    Parts& p = *parts_;
    const DiagramSettings turned = WithDipAzimuth(p.setting, azimuth);
    if (turned == p.setting) {
        return p.Update();
    }
    p.setting = turned;
    // The direction group shows the dip's side while the slider sets the dip.
    if (p.interaction.Target == SliderTarget::Dip && p.interaction.DirectionShown) {
        p.interaction.DirectionShown = p.setting.DipDirection;
    }
    p.Repaint();
    return p.Update();
}

SceneUpdate DiagramScene::SetGround(const std::optional<GroundValley>& valley) {
    Parts& p = *parts_;
    const DiagramSettings grounded = WithValley(p.setting, valley);
    if (grounded == p.setting) {
        return p.Update();
    }
    p.setting = grounded;
    p.Repaint();
    return p.Update();
}

void DiagramScene::ChooseEntry(EntryTarget target) {
    parts_->interaction.Entry = target;
}

EntryTarget DiagramScene::Entry() const {
    return parts_->interaction.Entry;
}

std::optional<EntryRefusal> DiagramScene::TypeThickness(std::string_view text) {
    Parts& p = *parts_;
    p.interaction.Entry = EntryTarget::Thickness;
    const std::optional<std::int32_t> thickness = ParseInteger(TrimControlAndSpaces(text));
    if (!thickness) {
        return EntryRefusal::NotAnInteger;
    }
    p.setting.Thickness = *thickness;
    p.PaintWhole();
    return std::nullopt;
}

std::optional<EntryRefusal> DiagramScene::TypeOutcropWidth(std::string_view text) {
    Parts& p = *parts_;
    p.interaction.Entry = EntryTarget::OutcropWidth;
    const std::string trimmed = TrimControlAndSpaces(text);
    const char separator = p.language.TypedDecimalSeparator;
    std::optional<double> width = ParseFloat(trimmed, separator);
    if (!width && separator != '.') {
        width = ParseFloat(trimmed, '.');
    }
    if (!width) {
        return EntryRefusal::NotANumber;
    }
    const std::optional<std::int32_t> thickness = ThicknessFromOutcropWidth(*width, p.setting);
    if (!thickness) {
        return EntryRefusal::ThicknessTooLarge;
    }
    p.setting.Thickness = *thickness;
    p.PaintWhole();
    return std::nullopt;
}

std::optional<EntryRefusal> DiagramScene::TypeValue(std::string_view text) {
    return parts_->interaction.Entry == EntryTarget::Thickness ? TypeThickness(text)
                                                               : TypeOutcropWidth(text);
}

SceneUpdate DiagramScene::MovePointer(std::int32_t x, std::int32_t y) {
    Parts& p = *parts_;
    p.interaction.Pointer = TPoint{x, y};
    const std::int32_t column = p.ConstructionColumn(x);
    const DiagramState& d = p.state;
    const float fx = static_cast<float>(column);
    const float fy = static_cast<float>(y);
    p.interaction.OverBed = d.Turned
                                ? PointInOutline(d.Turned->OnGround.Corners, fx, fy) ||
                                      PointInOutline(d.Turned->OnFront.Corners, fx, fy)
                                : PointInFace(d.BedTop, fx, fy) || PointInFace(d.BedFront, fx, fy);
    return p.Update();
}

SceneUpdate DiagramScene::Press(std::int32_t /*x*/, std::int32_t /*y*/) {
    Parts& p = *parts_;
    if (!p.current) {
        p.PaintWhole();
    }
    // While a prediction is asked a press moves a marker (PressMarker), and shows nothing.
    if (p.interaction.Prediction) {
        return p.Update();
    }
    if (p.interaction.OverBed && !p.interaction.Problem) {
        p.interaction.LengthText = p.annotation.labelDiagram(p.state.DipAngle);
    }
    p.annotation.DrawContactContinuations();
    return p.Update();
}

SceneUpdate DiagramScene::Release() {
    Parts& p = *parts_;
    p.SliderMoved();
    p.PaintWhole();
    return p.Update();
}

std::optional<TPoint> DiagramScene::BedMiddle() const {
    const Parts& p = *parts_;
    std::optional<TPoint> middle = korvalen::BedMiddle(p.state);
    if (middle && p.canvas.Mirrored()) {
        middle->X = SatSub(SatSub(p.canvas.Width(), 1), middle->X);
    }
    return middle;
}

SceneUpdate DiagramScene::Resize(std::int32_t width, std::int32_t height) {
    Parts& p = *parts_;
    if (width == p.drawingWidth && height == p.drawingHeight) {
        return p.Update();
    }
    p.drawingWidth = width;
    p.drawingHeight = height;
    p.Repaint();
    return p.Update();
}

SceneUpdate DiagramScene::Paint() {
    Parts& p = *parts_;
    if (!p.current) {
        p.PaintWhole();
    }
    return p.Update();
}

SceneUpdate DiagramScene::PaintAgain() {
    Parts& p = *parts_;
    if (p.painted) {
        p.PaintWhole();
    }
    return p.Update();
}

void DiagramScene::PrepareSetting(const DiagramSettings& setting, SliderTarget target) {
    // What the steps store: the slider's angles within its range.
    Parts& p = *parts_;
    p.setting.Slope = std::clamp(setting.Slope, kSliderMinimum, kSliderMaximum);
    p.setting.SlopeDirection = setting.SlopeDirection;
    p.setting.Dip = std::clamp(setting.Dip, kSliderMinimum, kSliderMaximum);
    p.setting.DipDirection = setting.DipDirection;
    p.setting.DipAzimuth.reset();
    if (setting.DipAzimuth) {
        p.setting = WithDipAzimuth(p.setting, *setting.DipAzimuth);
    }
    p.setting.Thickness = setting.Thickness;
    p.setting = WithValley(p.setting, setting.Valley);
    p.interaction.Target = target;
    p.interaction.TargetShown = target;
    p.interaction.DirectionShown = p.DirectionOf(target);
    p.interaction.Slider = p.AngleOf(target);
    p.interaction.CaptionShown = true;
    p.interaction.Pointer.reset();
    p.Construct();
    p.current = false;
}

SceneUpdate DiagramScene::ShowSetting(const DiagramSettings& setting, SliderTarget target) {
    PrepareSetting(setting, target);
    parts_->PaintWhole();
    return parts_->Update();
}

SceneUpdate DiagramScene::ShowProblemLabels(std::string_view widthTag,
                                            std::string_view thicknessTag,
                                            const std::vector<std::string>& legend,
                                            std::string_view dipTag, std::string_view symbolDip) {
    Parts& p = *parts_;
    p.interaction.Prediction.reset();
    p.interaction.Problem = ProblemLabels{std::string(widthTag), std::string(thicknessTag), legend,
                                          std::string(dipTag), std::string(symbolDip)};
    p.PaintWhole();
    return p.Update();
}

SceneUpdate DiagramScene::ClearProblemLabels() {
    Parts& p = *parts_;
    if (p.interaction.Problem || p.interaction.Prediction) {
        p.interaction.Problem.reset();
        p.interaction.Prediction.reset();
        p.Repaint();
    }
    return p.Update();
}

void DiagramScene::SetTagMagnification(int magnification) {
    parts_->annotation.SetTagMagnification(magnification);
}

const SceneTexts& DiagramScene::Texts() const {
    parts_->lastTexts = parts_->ComputeTexts();
    return parts_->lastTexts;
}

const SceneControls& DiagramScene::Controls() const {
    parts_->lastControls = parts_->ComputeControls();
    return parts_->lastControls;
}

std::int32_t DiagramScene::Width() const {
    // The canvas's own width, which can differ from the recorded drawing size between
    // SetDrawingSize and the next whole paint.
    return parts_->canvas.Width();
}

std::int32_t DiagramScene::Height() const {
    return parts_->canvas.Height();
}

const std::uint32_t* DiagramScene::Pixels() const {
    return parts_->canvas.Pixels();
}

std::vector<SurfaceRect> DiagramScene::TakeChangedRects() {
    return parts_->canvas.TakeDirtyRegion().Rects();
}

DiagramSettings DiagramScene::Setting() const {
    return parts_->setting;
}

const DiagramState& DiagramScene::State() const {
    return parts_->state;
}

void DiagramScene::ReuseSurfaceMemory(std::vector<std::uint32_t> memory) {
    parts_->canvas.ReuseMemory(std::move(memory));
}

Canvas& DiagramScene::Surface() {
    return parts_->canvas;
}

const SceneLanguage& DiagramScene::Language() const {
    return parts_->language;
}

}  // namespace korvalen
