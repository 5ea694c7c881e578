#include "render/DiagramAnnotation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "render/LabelPlacement.h"
#include "render/SceneWords.h"
#include "render/TurnedLabels.h"
#include "teaching/ApparentDip.h"

namespace korvalen {

namespace {

constexpr int kLabelPointSize = 10;

void DottedLine(Canvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

void SetMagnification(Canvas& canvas, int magnification) {
    FontDescription font = canvas.Font();
    font.Magnification = magnification;
    canvas.SetFont(font);
}

void DrawPlacedText(Canvas& canvas, const TextPlacement& placed, std::string_view text) {
    FontDescription font = canvas.Font();
    font.Escapement = placed.Escapement;
    canvas.SetFont(font);
    canvas.TextOut(placed.At.X, placed.At.Y, text);
}

// The legend of a problem: its lines at the top left, in the labels' blue.
constexpr int kLegendLeft = 8;
constexpr int kLegendTop = 6;
constexpr int kLegendLineHeight = 18;

}  // namespace

void DrawRotatedText(Canvas& canvas, std::string_view Text, std::int32_t X, std::int32_t Y,
                     std::int32_t Angle) {
    const TextPlacement placed = PlaceRotatedText(canvas, Text, X, Y, Angle);
    canvas.TextOut(placed.At.X, placed.At.Y, Text);
}

DiagramAnnotation::DiagramAnnotation(const DiagramState& diagram, Canvas& canvas,
                                     SceneLanguage language)
    : diagram_(diagram), canvas_(canvas), language_(std::move(language)) {}

std::string DiagramAnnotation::labelDiagram(std::int32_t Dip) {
    const double length =
        DrawLabels(Dip,
                   WidthTagWords(language_, WithSeparator(FormatTwoDecimals(diagram_.OutcropWidth),
                                                          language_.DecimalSeparator)),
                   ThicknessTagWords(language_, std::to_string(diagram_.TrueThickness)));
    // The length with the regional settings' separator.
    return WithSeparator(std::string_view(FormatGeneral(length, '.')),
                         std::string_view(language_.LengthDecimalSeparator));
}

void DiagramAnnotation::LabelProblem(std::int32_t Dip, std::string_view WidthLabel,
                                     std::string_view ThicknessLabel,
                                     const std::vector<std::string>& Legend,
                                     std::string_view DipLabel) {
    DrawLabels(Dip, WidthLabel, ThicknessLabel, DipLabel);
    DrawLegend(Legend);
}

void DiagramAnnotation::DrawLegend(const std::vector<std::string>& Legend) {
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    for (std::size_t line = 0; line < Legend.size(); ++line) {
        canvas_.TextOut(kLegendLeft, kLegendTop + static_cast<int>(line) * kLegendLineHeight,
                        Legend[line]);
    }
}

void DiagramAnnotation::SetTagMagnification(int magnification) {
    tagMagnification_ = std::max(1, magnification);
}

double DiagramAnnotation::DrawTurnedLabels(std::string_view widthTag, std::string_view thicknessTag,
                                           std::string_view givenDipTag) {
    SetMagnification(canvas_, tagMagnification_);
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    const teaching::FaceTrace front =
        teaching::TraceOnFace(diagram_.DipAngle, *diagram_.DipAzimuth, teaching::Face::Front);
    const std::string dipTag =
        givenDipTag.empty() ? ApparentDipTagWords(language_, std::lround(front.Dip.value_or(0.0)))
                            : std::string(givenDipTag);
    const TurnedLabelLayout layout =
        LayOutTurnedLabels(diagram_, canvas_, widthTag, thicknessTag, dipTag);
    canvas_.SetPenStyle(PenStyle::psDot);
    if (layout.WidthLine) {
        const LineSeg& w = *layout.WidthLine;
        DottedLine(canvas_, {w.X1, w.Y1}, {w.X2, w.Y2});
    }
    DrawPlacedText(canvas_, layout.WidthText, widthTag);
    canvas_.SetPenStyle(PenStyle::psDot);
    const LineSeg& t = layout.ThicknessLine;
    DottedLine(canvas_, {t.X1, t.Y1}, {t.X2, t.Y2});
    canvas_.SetPenStyle(PenStyle::psSolid);
    DrawPlacedText(canvas_, layout.ThicknessText, thicknessTag);
    if (layout.DipText && (front.Dip || !givenDipTag.empty())) {
        DrawPlacedText(canvas_, *layout.DipText, dipTag);
    }
    SetMagnification(canvas_, 1);
    return std::hypot(static_cast<double>(t.X2) - t.X1, static_cast<double>(t.Y2) - t.Y1);
}

double DiagramAnnotation::DrawLabels(std::int32_t Dip, std::string_view widthTag,
                                     std::string_view thicknessTag, std::string_view dipTag) {
    if (diagram_.Turned) {
        return DrawTurnedLabels(widthTag, thicknessTag, dipTag);
    }
    // Laid out first, each line and text inside the block and the two texts apart, then drawn.
    SetMagnification(canvas_, tagMagnification_);
    const LabelLayout layout = LayOutLabels(diagram_, canvas_, widthTag, thicknessTag, Dip);
    canvas_.SetPenStyle(PenStyle::psDot);
    DottedLine(canvas_, layout.WidthFrom, layout.WidthTo);
    canvas_.SetFontSize(kLabelPointSize);
    canvas_.SetBrushStyle(BrushStyle::bsClear);
    canvas_.SetFontColor(clBlue);
    DrawPlacedText(canvas_, layout.WidthText, widthTag);

    canvas_.SetPenStyle(PenStyle::psDot);
    DottedLine(canvas_, layout.ThicknessFrom, layout.ThicknessTo);
    canvas_.SetPenStyle(PenStyle::psSolid);
    DrawPlacedText(canvas_, layout.ThicknessText, thicknessTag);
    SetMagnification(canvas_, 1);
    return layout.ThicknessLength;
}

void DiagramAnnotation::DrawContactContinuations() {
    // The parts of the contacts that the ground cut away, above the outcrop. An outcrop wider
    // than the block, or a bed along the ground, has none on the block.
    if (diagram_.Outcrop != OutcropExtent::Whole || diagram_.Turned) {
        return;
    }
    // Each runs from where the contact meets the ground up to its start, as far as the block's
    // outline reaches.
    const std::vector<DrawingPoint> outline = BlockOutlinePolygon(diagram_);
    canvas_.SetPenStyle(PenStyle::psDot);
    for (const auto& [contact, onGround] :
         {std::pair{diagram_.LowerContact, diagram_.BedFront[0]},
          std::pair{diagram_.UpperContact, diagram_.BedFront[1]}}) {
        const TPoint start{contact.X1, contact.Y1};
        DottedLine(canvas_, WithinOutline(outline, onGround, start), onGround);
    }
}

}  // namespace korvalen
