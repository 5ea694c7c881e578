#include "scene/DiagramScene.h"

#include "scene/SceneFigure.h"

#include <algorithm>
#include <utility>

#include "geometry/BedConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "render/Canvas.h"
#include "render/DiagramAnnotation.h"
#include "render/DiagramControls.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "render/SceneWords.h"
#include "teaching/Setting.h"
#include "teaching/ThicknessFromWidth.h"
#include "teaching/ValueConversion.h"

namespace korvalen {

namespace {

constexpr std::int32_t kSliderMinimum = 0;
constexpr std::int32_t kSliderMaximum = 90;
// The slider's position when the window is made, before its handler is attached.
constexpr std::int32_t kSliderLoadPosition = 1;
// As many idle paints as the event loop would run before the picture settles.
constexpr int kMostIdlePaints = 100;

}  // namespace

// The controls the handlers read and write, kept as values: the radio groups and the slider
// run their handlers when set to something new from code, as the window's controls do.
struct DiagramScene::Parts : DiagramControls {
    Parts(std::int32_t width, std::int32_t height, SceneLanguage words)
        : language(std::move(words)),
          painter(state, canvas, *this, language),
          annotation(state, canvas, *this, language),
          drawingWidth(width),
          drawingHeight(height) {
        canvas.SetChangeCallback([this] {
            paintPending = true;
            ++pictureChanges;
        });
    }

    // ---- DiagramControls ----
    int ImageWidth() const override { return drawingWidth; }
    int ImageHeight() const override { return drawingHeight; }
    void SetLabel2Caption(const std::string& text) override { texts.WidthLine = text; }
    void SetLabel3Caption(const std::string& text) override { texts.ThicknessLine = text; }
    void SetRadioGroup2ItemIndex(int index) override {
        if (index < 0 || index > 1 || index == setGroup) {
            return;
        }
        setGroup = index;
        RadioGroup2Click();
    }
    void SetRadioGroup1ItemIndex(int index) override {
        if (index < 0 || index > 1 || index == directionGroup) {
            return;
        }
        directionGroup = index;
        RadioGroup1Click();
    }
    void SetRadioGroup1Caption(const std::string& text) override { texts.DirectionCaption = text; }
    void SetStatusPanelText(int panel, const std::string& text) override {
        if (panel >= 0 && panel < static_cast<int>(texts.StatusPanels.size())) {
            texts.StatusPanels[static_cast<std::size_t>(panel)] = text;
        }
    }

    // ---- the window's handlers, step for step ----
    void FormCreate() {
        SetDiagramDefaults(state);
        ShowAngleTexts();
        LoadHatchBitmap(state);
    }

    void ShowAngleTexts() {
        texts.StatusPanels[0] = SlopeStatusWords(language, state.SlopeAngle);
        texts.SlopeLine = SlopeLineWords(language, state.SlopeAngle);
        texts.DipLine = DipLineWords(language, state.DipAngle);
        texts.StatusPanels[1] = DipStatusWords(language, state.DipAngle);
    }

    void FormPaint() { painter.FormPaint(); }

    void RepaintNow() { FormPaint(); }

    // The program sets the slider: its handler runs when the position changes.
    void SetSliderFromCode(std::int32_t position) {
        position = std::clamp(position, kSliderMinimum, kSliderMaximum);
        if (position == slider) {
            return;
        }
        slider = position;
        TrackBar1Change();
    }

    void TrackBar1Change() {
        const std::int32_t position = slider;
        if (state.SetTarget == 0) {
            state.SlopeAngle = position;
            painter.ChangeSlope(state.SlopeAngle);
            texts.StatusPanels[0] = SlopeStatusWords(language, state.SlopeAngle);
            texts.SlopeLine = SlopeLineWords(language, state.SlopeAngle);
        } else {
            painter.PlotBed(clRed);
            state.DipAngle = position;
            painter.ComputeBed();
            painter.PlotBed(clRed);
            texts.DipLine = DipLineWords(language, state.DipAngle);
            texts.StatusPanels[1] = DipStatusWords(language, state.DipAngle);
        }
    }

    void RadioGroup2Click() {
        state.SetTarget = static_cast<std::uint8_t>(setGroup);
        if (state.SetTarget == 1) {
            SetSliderFromCode(state.DipAngle);
            texts.DirectionCaption = DirectionCaptionWords(language, 1);
        } else {
            SetSliderFromCode(state.SlopeAngle);
            texts.DirectionCaption = DirectionCaptionWords(language, 0);
        }
        TrackBar1Change();
    }

    void RadioGroup1Click() {
        const char direction = directionGroup == 0 ? 'L' : 'R';
        if (state.SetTarget == 0) {
            state.SlopeDirection = direction;
        }
        if (state.SetTarget == 1) {
            state.DipDirection = direction;
        }
        state.DiagramDrawn = false;
        RepaintNow();
    }

    // The idle paints the event loop runs after a step, until drawing asks for no more.
    void SettlePaints() {
        for (int round = 0; round < kMostIdlePaints && paintPending; ++round) {
            paintPending = false;
            FormPaint();
        }
    }

    DiagramState state;
    SceneLanguage language;
    Canvas canvas;
    DiagramPainter painter;
    DiagramAnnotation annotation;
    std::int32_t drawingWidth = 0;
    std::int32_t drawingHeight = 0;
    SceneTexts texts;
    int setGroup = -1;        // what the slider sets, as the "Set" group shows it
    int directionGroup = -1;  // the direction group's choice
    std::int32_t slider = kSliderLoadPosition;
    bool paintPending = false;
    std::uint64_t pictureChanges = 0;
    bool overBed = false;
    SceneControls shownControls;
};

DiagramScene::DiagramScene(std::int32_t width, std::int32_t height, SceneLanguage language)
    : parts_(std::make_unique<Parts>(width, height, std::move(language))) {
    parts_->FormCreate();
    // The first showing asks for a paint.
    parts_->state.DiagramDrawn = false;
    parts_->paintPending = true;
}

DiagramScene::~DiagramScene() = default;

void DiagramScene::SetSliderPosition(std::int32_t position) {
    // A drag: the handler runs for the new position and once more at the drag's end.
    const std::int32_t clamped = std::clamp(position, kSliderMinimum, kSliderMaximum);
    if (clamped != parts_->slider) {
        parts_->slider = clamped;
        parts_->TrackBar1Change();
    }
    parts_->TrackBar1Change();
}

void DiagramScene::MoveSlider(std::int32_t position) {
    parts_->slider = std::clamp(position, kSliderMinimum, kSliderMaximum);
    parts_->TrackBar1Change();
}

void DiagramScene::ChooseSliderTarget(std::uint8_t target) {
    if (target > 1 || static_cast<int>(target) == parts_->setGroup) {
        return;
    }
    parts_->setGroup = target;
    parts_->RadioGroup2Click();
}

void DiagramScene::ChooseDirection(char direction) {
    const int item = direction == 'L' ? 0 : 1;
    if (item == parts_->directionGroup) {
        return;
    }
    parts_->directionGroup = item;
    parts_->RadioGroup1Click();
}

std::optional<EntryRefusal> DiagramScene::TypeThickness(std::string_view text) {
    parts_->state.EntryTarget = 1;
    const std::string trimmed = TrimControlAndSpaces(text);
    const std::optional<std::int32_t> thickness = ParseInteger(trimmed);
    if (!thickness) {
        return EntryRefusal::NotAnInteger;
    }
    parts_->state.TrueThickness = *thickness;
    parts_->texts.ThicknessLine = ThicknessLineWords(parts_->language, trimmed);
    parts_->state.DiagramDrawn = false;
    parts_->RepaintNow();
    return std::nullopt;
}

std::optional<EntryRefusal> DiagramScene::TypeOutcropWidth(std::string_view text) {
    parts_->state.EntryTarget = 2;
    const std::string trimmed = TrimControlAndSpaces(text);
    const char separator = parts_->language.TypedDecimalSeparator;
    std::optional<double> width = ParseFloat(trimmed, separator);
    if (!width && separator != '.') {
        width = ParseFloat(trimmed, '.');
    }
    if (!width) {
        return EntryRefusal::NotANumber;
    }
    const std::optional<std::int32_t> thickness =
        ThicknessFromOutcropWidth(*width, teaching::CurrentSetting(parts_->state));
    if (!thickness) {
        return EntryRefusal::ThicknessTooLarge;
    }
    parts_->state.OutcropWidth = *width;
    parts_->texts.WidthLine = WidthLineWords(parts_->language, parts_->state.OutcropWidth);
    parts_->state.TrueThickness = *thickness;
    parts_->state.DiagramDrawn = false;
    parts_->RepaintNow();
    return std::nullopt;
}

void DiagramScene::MovePointer(std::int32_t x, std::int32_t y) {
    parts_->texts.StatusPanels[0] = PointerStatusWords(x, y);
    // A picture seen from the west shows the construction in a mirror: the pointer's column
    // there is the construction's column width - 1 - x.
    const std::int32_t column =
        parts_->canvas.Mirrored() ? SatSub(SatSub(parts_->canvas.Width(), 1), x) : x;
    parts_->state.OverBedTop =
        PointInFace(parts_->state.BedTop, static_cast<float>(column), static_cast<float>(y));
    parts_->state.OverBedFront =
        PointInFace(parts_->state.BedFront, static_cast<float>(column), static_cast<float>(y));
    parts_->overBed = parts_->state.OverBedTop || parts_->state.OverBedFront;
}

void DiagramScene::Press(std::int32_t /*x*/, std::int32_t /*y*/) {
    if (parts_->state.OverBedTop || parts_->state.OverBedFront) {
        parts_->annotation.labelDiagram(parts_->state.DipAngle);
    }
    parts_->annotation.DrawContactContinuations();
}

void DiagramScene::Release() {
    parts_->state.DiagramDrawn = false;
    parts_->TrackBar1Change();
    parts_->canvas.SetPenStyle(PenStyle::psSolid);
}

void DiagramScene::Resize(std::int32_t width, std::int32_t height) {
    if (width == parts_->drawingWidth && height == parts_->drawingHeight) {
        return;
    }
    SetDrawingSize(width, height);
    parts_->state.DiagramDrawn = false;
    parts_->paintPending = true;
}

void DiagramScene::SetDrawingSize(std::int32_t width, std::int32_t height) {
    parts_->drawingWidth = width;
    parts_->drawingHeight = height;
}

void DiagramScene::Paint() {
    parts_->SettlePaints();
}

void DiagramScene::PaintNow() {
    parts_->paintPending = false;
    parts_->FormPaint();
}

void DiagramScene::PrepareSetting(std::int32_t slope, char slopeDirection, std::int32_t dip,
                                  char dipDirection, std::uint8_t target) {
    // What the steps store: the slider's angles within its range, any direction but west
    // taken as east, as the direction group knows only the two.
    DiagramState& state = parts_->state;
    state.SlopeAngle = std::clamp(slope, kSliderMinimum, kSliderMaximum);
    state.SlopeDirection = slopeDirection == 'L' ? 'L' : 'R';
    state.DipAngle = std::clamp(dip, kSliderMinimum, kSliderMaximum);
    state.DipDirection = dipDirection == 'L' ? 'L' : 'R';
    state.SetTarget = target == 1 ? 1 : 0;
    const bool setsDip = state.SetTarget == 1;
    parts_->setGroup = state.SetTarget;
    parts_->directionGroup = (setsDip ? state.DipDirection : state.SlopeDirection) == 'L' ? 0 : 1;
    parts_->slider = setsDip ? state.DipAngle : state.SlopeAngle;
    parts_->ShowAngleTexts();
    parts_->texts.DirectionCaption = DirectionCaptionWords(parts_->language, state.SetTarget);
    state.DiagramDrawn = false;
    parts_->paintPending = true;
}

void DiagramScene::ShowSettings(std::int32_t slope, char slopeDirection, std::int32_t dip,
                                char dipDirection, std::int32_t thickness) {
    FigureRequest request;
    request.Width = Width();
    request.Height = Height();
    request.Slope = slope;
    request.SlopeDirection = slopeDirection;
    request.Dip = dip;
    request.DipDirection = dipDirection;
    request.Thickness = thickness;
    ApplyRequest(*this, request);
}

void DiagramScene::LabelProblem(std::string_view widthTag, std::string_view thicknessTag,
                                const std::vector<std::string>& legend) {
    parts_->annotation.LabelProblem(parts_->state.DipAngle, widthTag, thicknessTag, legend);
}

void DiagramScene::SetTagMagnification(int magnification) {
    parts_->annotation.SetTagMagnification(magnification);
}

std::vector<SurfaceRect> DiagramScene::TakeChangedRects() {
    return parts_->canvas.TakeDirtyRegion().Rects();
}

const SceneTexts& DiagramScene::Texts() const {
    return parts_->texts;
}

const SceneControls& DiagramScene::Controls() const {
    SceneControls& shown = parts_->shownControls;
    const DiagramState& state = parts_->state;
    shown.SliderTarget = state.SetTarget;
    shown.SliderPosition = parts_->slider;
    shown.Direction = parts_->directionGroup == 0 ? 'L' : 'R';
    shown.SlopeLineEnabled = state.SetTarget == 0;
    shown.DipLineEnabled = state.SetTarget == 1;
    shown.PointerOverBed = parts_->overBed;
    return shown;
}

bool DiagramScene::PaintPending() const {
    return parts_->paintPending;
}

std::uint64_t DiagramScene::PictureChanges() const {
    return parts_->pictureChanges;
}

std::int32_t DiagramScene::Width() const {
    return parts_->canvas.Width();
}

std::int32_t DiagramScene::Height() const {
    return parts_->canvas.Height();
}

const std::uint32_t* DiagramScene::Pixels() const {
    return parts_->canvas.Pixels();
}

const DiagramState& DiagramScene::State() const {
    return parts_->state;
}

DiagramState& DiagramScene::MutableState() {
    return parts_->state;
}

Canvas& DiagramScene::Surface() {
    return parts_->canvas;
}

const SceneLanguage& DiagramScene::Language() const {
    return parts_->language;
}

}  // namespace korvalen
