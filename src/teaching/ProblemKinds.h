#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "teaching/Setting.h"

namespace korvalen::teaching {

// The numbers a problem can give or ask for.
enum class Quantity {
    TrueThickness,        // t, perpendicular to the contacts
    OutcropWidth,         // w, along the ground, at right angles to the strike
    MapWidth,             // h = w · cos α, the outcrop's horizontal extent
    ElevationDifference,  // Δz = w · sin α, the height between the contacts along the traverse
};

// What a problem asks. The order is kept: the first two are the kinds of the earliest sheets.
enum class ProblemKind {
    OutcropWidth,      // t and the angles → w
    TrueThickness,     // w and the angles → t
    ThicknessFromMap,  // h, Δz and the angles → t (t = h · sin δ ± Δz · cos δ)
    MapWidth,          // t and the angles → h
};

// One kind of problem: what is given, what is asked, how the answer is found and checked, and
// the word that names it and its texts.
struct ProblemKindRow {
    ProblemKind Kind;
    // The word on a command line and in the texts' lookup: "width", "thickness",
    // "map-thickness", "map-width".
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
};

// Every kind, in the order of the enumeration.
std::span<const ProblemKindRow> ProblemKindTable();
const ProblemKindRow& KindRow(ProblemKind kind);

// Whether a kind gives or asks for the quantity.
bool Gives(ProblemKind kind, Quantity q);
bool Asks(ProblemKind kind, Quantity q);

// The given value of a quantity for a setting, as a problem states it: the thickness as set,
// widths and the elevation difference of the relation's width to two decimals. Nothing for a
// width of a bed parallel to the ground.
std::optional<double> StatedValue(const Setting& s, Quantity q);

// The value of a quantity in the setting itself, before a statement rounds it: |t| for the
// thickness, the relation's width and its map width and elevation difference in full. Nothing
// for a width of a bed parallel to the ground.
std::optional<double> ExactValue(const Setting& s, Quantity q);

// The map form of the relation: t = h · sin δ + Δz · cos δ where ground and bed are inclined
// opposite ways, t = |h · sin δ − Δz · cos δ| the same way, t = h · sin δ on level ground
// (where Δz is 0). h and Δz are magnitudes; the sign comes from the directions.
double ThicknessFromMapWidth(double MapWidth, double ElevationDifference, const Setting& Angles);

// The sign that the map form takes for the setting's directions: +1 opposite ways (and on
// level ground, where the term is 0), -1 the same way.
int MapFormSign(const Setting& s);

}  // namespace korvalen::teaching
