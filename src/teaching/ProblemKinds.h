#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "teaching/ApparentDip.h"
#include "teaching/ObliqueRelations.h"
#include "teaching/Setting.h"

namespace korvalen::teaching {

// The numbers a problem can give or ask for.
enum class Quantity {
    TrueThickness,        // t, perpendicular to the contacts
    OutcropWidth,         // w, along the ground, at right angles to the strike
    MapWidth,             // h = w · cos α, the outcrop's horizontal extent
    ElevationDifference,  // Δz = w · sin α, the height between the contacts along the traverse
    // Of a bed whose strike is turned from the block's front face:
    TrueDip,           // δ, the dip of the bed itself
    ApparentDipFront,  // the dip of the bed's trace on the front face (a west–east section)
    ApparentDipSide,   // the dip of its trace on the side face (a south–north section)
    FrontEdgeWidth,    // L, the outcrop's width along the front edge, oblique to the strike
};

// Whether the quantity is an angle in degrees (checked within 1°) rather than a length.
bool IsAngle(Quantity q);

// What a problem asks. The order is kept: the first two are the kinds of the earliest sheets.
enum class ProblemKind {
    OutcropWidth,      // t and the angles → w
    TrueThickness,     // w and the angles → t
    ThicknessFromMap,  // h, Δz and the angles → t (t = h · sin δ ± Δz · cos δ)
    MapWidth,          // t and the angles → h
    // On a bed whose strike is turned (a dip azimuth other than 90 and 270):
    ApparentDip,       // δ and the strike → the apparent dip on the front face
    TrueDip,           // the apparent dips on both faces, with their down sides → δ
    ObliqueThickness,  // L along the front edge and the attitude → t
    // Predict, then see: t and the angles → where the contacts cross the ground's front edge,
    // marked on the drawing, not typed (see Prediction.h).
    Predict,
};

// One kind of problem: what is given, what is asked, how the answer is found and checked, and
// the word that names it and its texts.
struct ProblemKindRow {
    ProblemKind Kind;
    // The word on a command line and in the texts' lookup: "width", "thickness",
    // "map-thickness", "map-width", "apparent-dip", "true-dip", "oblique-thickness", "predict".
    std::string_view Key;
    Quantity Given;
    std::optional<Quantity> AlsoGiven;  // a second given number, if any
    Quantity Asked;
    // The given number is a finite width: a bed parallel to the ground, whose outcrop has no
    // finite width, cannot be asked this way. Kinds that may be built on it take the answer
    // "no finite value" as a possible answer.
    bool NeedsFiniteWidth;
    // Whether the answer is the value of the slope form of the relation with the given numbers
    // put in (w or t), or of the map form (h, Δz). Every kind's answer is checked against the
    // same tolerance (see AnswerCheck.h).
    bool MapForm;
    // The kind's problems are set on a bed whose strike is turned from the front face: the
    // answer comes from the relations of a bed of any strike, and it never starts from a bed
    // parallel to the ground or from one of the special cases.
    bool Turned;
    // The answer is marked on the drawing (the two crossings of the front edge), not typed: a
    // printed sheet cannot ask for it, and the round checks it with CheckPrediction.
    bool MarkedOnDrawing;
};

// Every kind, in the order of the enumeration.
std::span<const ProblemKindRow> ProblemKindTable();
const ProblemKindRow& KindRow(ProblemKind kind);

// Whether a kind gives or asks for the quantity.
bool Gives(ProblemKind kind, Quantity q);
bool Asks(ProblemKind kind, Quantity q);
// Whether the kind's answer is an angle.
bool AsksAngle(ProblemKind kind);

// The setting as the relations of a bed of any strike take it.
ObliqueSetting ObliqueSettingOf(const Setting& s);

// The bed's trace on a face as a problem states it: the apparent dip to two decimals, with
// the end of the face it goes down towards.
FaceTrace StatedTrace(const Setting& s, Face face);

// The given value of a quantity for a setting, as a problem states it: the thickness and the
// dip as set, widths, the elevation difference and apparent dips to two decimals. Nothing for
// a width of a bed parallel to the ground (or one along the strike), nor for the dip on a face
// that lies in the bed.
std::optional<double> StatedValue(const Setting& s, Quantity q);

// The value of a quantity in the setting itself, before a statement rounds it: |t| for the
// thickness, the relation's width and its map width and elevation difference in full, the
// apparent dips and the width along the front edge by the relations of a bed of any strike.
// Nothing where StatedValue has nothing.
std::optional<double> ExactValue(const Setting& s, Quantity q);

// The map form of the relation: t = h · sin δ + Δz · cos δ where ground and bed are inclined
// opposite ways, t = |h · sin δ − Δz · cos δ| the same way, t = h · sin δ on level ground
// (where Δz is 0). h and Δz are magnitudes; the sign comes from the directions.
double ThicknessFromMapWidth(double MapWidth, double ElevationDifference, const Setting& Angles);

// The sign that the map form takes for the setting's directions: +1 opposite ways (and on
// level ground, where the term is 0), -1 the same way.
int MapFormSign(const Setting& s);

}  // namespace korvalen::teaching
