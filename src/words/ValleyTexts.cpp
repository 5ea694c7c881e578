#include "words/ValleyTexts.h"

#include <cmath>

#include "words/Fill.h"
#include "words/Numbers.h"
#include "words/ObliqueTexts.h"

namespace korvalen::words {

namespace {

using teaching::Explanation;
using teaching::VsCase;
using teaching::VsVerdict;

std::string Compass(const TextLanguage& l, ValleyFalls way) {
    return std::string(way == ValleyFalls::North
                           ? l.Tr("TeachingTexts", "north", "a compass point")
                           : l.Tr("TeachingTexts", "south", "a compass point"));
}

ValleyFalls Other(ValleyFalls way) {
    return way == ValleyFalls::North ? ValleyFalls::South : ValleyFalls::North;
}

std::string Angle(const TextLanguage& l, double degrees) {
    return NumberText(l, degrees) + "\u00B0";
}

// The case, named with the way its V points.
std::string CaseText(const TextLanguage& l, const VsVerdict& v, const GroundValley& valley) {
    const std::string downstream = Compass(l, valley.Falls);
    const std::string upstream = Compass(l, Other(valley.Falls));
    switch (v.Case) {
        case VsCase::FollowsContours:
            if (valley.FloorGradient == 0) {
                return std::string(l.Tr("TeachingTexts",
                                        "Rule of Vs: a horizontal bed follows the contours, which "
                                        "run along a level floor."));
            }
            return Fill(l.Tr("TeachingTexts",
                             "Rule of Vs: a horizontal bed follows the contours, so its outcrop "
                             "Vs upstream (%1)."),
                        upstream);
        case VsCase::VsUpstream:
            if (v.ApparentDipDownstream < 0.0) {
                return Fill(l.Tr("TeachingTexts",
                                 "Rule of Vs: the bed dips upstream, so its outcrop Vs upstream "
                                 "(%1)."),
                            upstream);
            }
            return Fill(l.Tr("TeachingTexts",
                             "Rule of Vs: the bed dips downstream more gently than the floor "
                             "falls, so its outcrop Vs upstream (%1)."),
                        upstream);
        case VsCase::VsDownstream:
            return Fill(l.Tr("TeachingTexts",
                             "Rule of Vs: the bed dips downstream more steeply than the floor "
                             "falls, so its outcrop Vs downstream (%1)."),
                        downstream);
        case VsCase::AlongValley:
            return std::string(l.Tr("TeachingTexts",
                                    "Rule of Vs: the bed dips downstream as steeply as the floor "
                                    "falls, so its outcrop runs along the valley."));
        case VsCase::Straight:
            return std::string(l.Tr("TeachingTexts",
                                    "Rule of Vs: a vertical bed's outcrop runs straight across "
                                    "the valley."));
        case VsCase::NoV:
            break;
    }
    return std::string(l.Tr("TeachingTexts", "Rule of Vs: the outcrop makes no V."));
}

// Why, in numbers.
std::string ReasonText(const TextLanguage& l, const VsVerdict& v, const GroundValley& valley) {
    const std::string gradient = Degrees(static_cast<std::int64_t>(std::lround(v.FloorGradient)));
    const std::string along = Angle(l, std::fabs(v.ApparentDipDownstream));
    switch (v.Case) {
        case VsCase::Straight:
            return std::string(l.Tr("TeachingTexts",
                                    "Its contacts are vertical planes, which any ground cuts "
                                    "along their strike."));
        case VsCase::NoV:
            return Fill(l.Tr("TeachingTexts",
                             "Across the valley its apparent dip is %1, no gentler than the "
                             "sides' slope of %2: the outcrop crosses the valley obliquely, one "
                             "arm up the valley and one down."),
                        {Angle(l, v.ApparentDipAcross), Degrees(valley.SideSlope)});
        case VsCase::AlongValley:
            return Fill(l.Tr("TeachingTexts",
                             "Along the floor its apparent dip, %1, equals the floor's gradient: "
                             "the bed is parallel to the floor."),
                        along);
        case VsCase::VsDownstream:
            return Fill(l.Tr("TeachingTexts",
                             "Along the floor its apparent dip is %1 downstream, steeper than "
                             "the floor's gradient of %2."),
                        {along, gradient});
        case VsCase::FollowsContours:
        case VsCase::VsUpstream:
            break;
    }
    if (v.ApparentDipDownstream < 0.0) {
        return Fill(l.Tr("TeachingTexts",
                         "Along the floor its apparent dip is %1 upstream, against the floor's "
                         "fall of %2."),
                    {along, gradient});
    }
    return Fill(l.Tr("TeachingTexts",
                     "Along the floor its apparent dip is %1, gentler than the floor's gradient "
                     "of %2."),
                {along, gradient});
}

}  // namespace

std::string ValleySettingText(const TextLanguage& l, const GroundValley& valley) {
    const std::string sides = Degrees(valley.SideSlope);
    if (valley.FloorGradient == 0) {
        return Fill(
            l.Tr("TeachingTexts", "Ground: a valley, its sides sloping %1, its floor level"),
            sides);
    }
    const std::string_view text =
        valley.Falls == ValleyFalls::North
            ? l.Tr("TeachingTexts",
                   "Ground: a valley, its sides sloping %1, its floor falling %2 towards the "
                   "north (into the block)")
            : l.Tr("TeachingTexts",
                   "Ground: a valley, its sides sloping %1, its floor falling %2 towards the "
                   "south (towards the viewer)");
    return Fill(text, {sides, Degrees(valley.FloorGradient)});
}

std::string RuleOfVsText(const TextLanguage& l, const Explanation& e) {
    if (!e.Valley || !e.Vs) {
        return {};
    }
    return CaseText(l, *e.Vs, *e.Valley) + " " + ReasonText(l, *e.Vs, *e.Valley);
}

std::string NoSingleWidthText(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts",
                            "The front edge bends at the valley's floor: the outcrop width along "
                            "it has no single value, and no relation of a plane ground gives "
                            "one."));
}

ExplanationTexts ValleyExplanationTextsOf(const TextLanguage& l, const Explanation& e) {
    Explanation plane = e;
    plane.Valley.reset();
    ExplanationTexts texts =
        e.StrikeTurned ? ObliqueExplanationTextsOf(l, plane) : ExplanationTextsOf(l, plane);
    // The settings: the valley in place of the slope and of the relation's kind, which are the
    // level front edge's; a valley is always seen from the east.
    texts.Settings = {ValleySettingText(l, *e.Valley), DipSettingText(l, e.Settings),
                      ThicknessSettingText(l, e.Settings), ViewSideText(l, e.Settings)};
    texts.RuleOfVs = RuleOfVsText(l, e);
    if (!e.SingleWidth) {
        texts.Relation = NoSingleWidthText(l);
        texts.Width.clear();
        texts.Measured.clear();
        texts.Perpendicular.clear();
        texts.MapWidth.clear();
    }
    return texts;
}

}  // namespace korvalen::words
