#include "cli/ExplanationJson.h"

#include <charconv>
#include <optional>

#include "geometry/Direction.h"
#include "teaching/Relations.h"
#include "teaching/RuleOfVs.h"

namespace korvalen {

namespace {

std::string Number(double value) {
    char buffer[64];
    // The shortest form of a double has at most 24 characters, so the buffer cannot run out. No
    // closing zero is written, hence the end from ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Number(const std::optional<double>& value) {
    return value ? Number(*value) : std::string("null");
}

std::string Quoted(std::string_view text) {
    // Keys, relation names, directions and sides are plain words and hyphens: nothing to
    // escape.
    return '"' + std::string(text) + '"';
}

// The rule of Vs for the bed across the valley.
std::string VsJson(const teaching::VsVerdict& verdict) {
    return ", \"Ground\": \"valley\", \"VsCase\": " + Quoted(teaching::VsCaseKey(verdict.Case)) +
           ", \"ApparentDipDownstream\": " + Number(verdict.ApparentDipDownstream) +
           ", \"FloorGradient\": " + Number(verdict.FloorGradient) +
           ", \"ApparentDipAcross\": " + Number(verdict.ApparentDipAcross);
}

}  // namespace

std::string ExplanationJson(const teaching::Explanation& e) {
    std::string cases;
    for (const teaching::SpecialCase c : e.SpecialCases) {
        cases += (cases.empty() ? "" : ", ") + Quoted(teaching::SpecialCaseKey(c));
    }
    // A horizontal bed on sloping ground has no dip direction to pick one form of the relation.
    const std::string_view relation = teaching::HorizontalBedOnSlope(e.Settings)
                                          ? std::string_view("horizontal")
                                          : teaching::RelationKey(e.Relation);
    const std::string dipDirection =
        teaching::HasDipDirection(e.Settings)
            ? Quoted(std::string(1, DirectionLetter(e.Settings.DipDirection)))
            : std::string("null");
    return "{\"Relation\": " + Quoted(relation) + ", \"DipDirection\": " + dipDirection +
           ", \"SeenFrom\": " + Quoted(teaching::BlockSeenFromWest(e.Settings) ? "west" : "east") +
           ", \"TheoreticalWidth\": " + Number(e.TheoreticalWidth) +
           ", \"MeasuredWidth\": " + Number(e.MeasuredWidth) +
           ", \"TrueThickness\": " + std::to_string(e.Settings.Thickness) +
           ", \"VerticalThickness\": " + Number(e.VerticalThickness) +
           ", \"MapWidth\": " + Number(e.MapWidth) + ", \"FullWidth\": " + Number(e.FullWidth) +
           ", \"SpecialCases\": [" + cases + "]" +
           // The attitude of a bed of any strike: the dip azimuth and the strike by the
           // right-hand rule, the apparent dips on the front and the side face in degrees, and
           // the width at right angles to the contacts (TheoreticalWidth is that along the
           // front edge).
           ", \"DipAzimuth\": " + std::to_string(e.DipAzimuth) +
           ", \"StrikeAzimuth\": " + std::to_string(e.StrikeAzimuth) +
           ", \"ApparentDipFront\": " + Number(e.ApparentDipFront) +
           ", \"ApparentDipSide\": " + Number(e.ApparentDipSide) +
           ", \"PerpendicularWidth\": " + Number(e.PerpendicularWidth) +
           (e.Vs ? VsJson(*e.Vs) : std::string()) + "}";
}

}  // namespace korvalen
