#include "words/ValleyProblemTexts.h"

#include <cmath>

#include "geometry/DipAzimuth.h"
#include "teaching/Attitude.h"
#include "words/Fill.h"
#include "words/Numbers.h"

namespace korvalen::words {

namespace {

std::string FallsText(const TextLanguage& l, ValleyFalls falls) {
    return std::string(
        falls == ValleyFalls::North
            ? l.Tr("TeachingTexts", "towards the north", "the valley's floor falls")
            : l.Tr("TeachingTexts", "towards the south", "the valley's floor falls"));
}

}  // namespace

std::string ValleyQuestionText(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "In which direction does the outcrop V?"));
}

std::string ValleyProblemText(const TextLanguage& l, const teaching::ValleyProblem& p) {
    const teaching::Setting& s = p.Settings;
    const GroundValley valley = s.Valley.value_or(GroundValley{});
    const std::string ground = Fill(
        l.Tr("TeachingTexts",
             "The map shows a valley running south\u2013north: its floor falls %1 %2, its sides "
             "rise at %3."),
        {Degrees(valley.FloorGradient), FallsText(l, valley.Falls), Degrees(valley.SideSlope)});
    const std::string bed =
        s.Dip == 0 ? std::string(l.Tr("TeachingTexts", "A horizontal bed crosses it."))
                   : Fill(l.Tr("TeachingTexts",
                               "A bed of dip/dip direction %1 crosses it (the strike-and-dip "
                               "symbol)."),
                          teaching::DipDirectionText(s.Dip, DipAzimuthOf(s)));
    return ground + " " + bed + " " + ValleyQuestionText(l);
}

std::string VDirectionText(const TextLanguage& l, teaching::VDirection d) {
    switch (d) {
        case teaching::VDirection::Upstream:
            return std::string(l.Tr("TeachingTexts", "upstream", "the outcrop's V points"));
        case teaching::VDirection::Downstream:
            return std::string(l.Tr("TeachingTexts", "downstream", "the outcrop's V points"));
        case teaching::VDirection::AlongValley:
            return std::string(l.Tr("TeachingTexts", "along the valley", "the outcrop runs"));
        case teaching::VDirection::Straight:
            return std::string(l.Tr("TeachingTexts", "straight", "the outcrop runs"));
        case teaching::VDirection::NoV:
            break;
    }
    return std::string(l.Tr("TeachingTexts", "no V: crosses obliquely"));
}

std::string ValleyAnswerText(const TextLanguage& l, const teaching::ValleyProblem& p) {
    switch (p.Answer) {
        case teaching::VDirection::Upstream:
            return std::string(l.Tr("TeachingTexts", "The outcrop Vs upstream."));
        case teaching::VDirection::Downstream:
            return std::string(l.Tr("TeachingTexts", "The outcrop Vs downstream."));
        case teaching::VDirection::AlongValley:
            return std::string(l.Tr("TeachingTexts", "The outcrop runs along the valley."));
        case teaching::VDirection::Straight:
            return std::string(l.Tr("TeachingTexts", "The outcrop runs straight."));
        case teaching::VDirection::NoV:
            break;
    }
    return std::string(
        l.Tr("TeachingTexts", "The outcrop makes no V: it crosses the valley obliquely."));
}

std::string ValleyReasonText(const TextLanguage& l, const teaching::ValleyProblem& p) {
    const teaching::VsVerdict& v = p.Verdict;
    const std::string along = NumberText(l, std::fabs(v.ApparentDipDownstream));
    const std::string floor = NumberText(l, v.FloorGradient);
    switch (v.Case) {
        case teaching::VsCase::FollowsContours:
            return std::string(l.Tr("TeachingTexts",
                                    "The bed is horizontal: its outcrop follows the contours, "
                                    "which V upstream."));
        case teaching::VsCase::Straight:
            return std::string(l.Tr("TeachingTexts",
                                    "The bed is vertical: its outcrop is its strike line, "
                                    "straight on the map whatever the floor's fall."));
        case teaching::VsCase::AlongValley:
            return Fill(l.Tr("TeachingTexts",
                             "Along the floor the bed dips %1\u00B0 downstream, as steeply as "
                             "the floor falls (%2\u00B0): it runs parallel to the floor."),
                        {along, floor});
        case teaching::VsCase::NoV:
            return Fill(
                l.Tr("TeachingTexts",
                     "Across the valley the bed dips %1\u00B0, more steeply than the sides "
                     "rise (%2\u00B0): the outcrop crosses the valley obliquely, one arm up it "
                     "and one down."),
                {NumberText(l, v.ApparentDipAcross),
                 NumberText(l, static_cast<double>(
                                   p.Settings.Valley.value_or(GroundValley{}).SideSlope))});
        case teaching::VsCase::VsDownstream:
            return Fill(l.Tr("TeachingTexts",
                             "Along the floor the bed dips %1\u00B0 downstream, more steeply "
                             "than the floor falls (%2\u00B0): the floor meets it farther "
                             "downstream than the sides do."),
                        {along, floor});
        case teaching::VsCase::VsUpstream:
            break;
    }
    if (v.ApparentDipDownstream < 0.0) {
        return Fill(l.Tr("TeachingTexts",
                         "Along the floor the bed dips %1\u00B0 upstream, against the floor's "
                         "fall of %2\u00B0: the floor meets it farther upstream than the sides "
                         "do."),
                    {along, floor});
    }
    return Fill(l.Tr("TeachingTexts",
                     "Along the floor the bed dips %1\u00B0 downstream, more gently than the "
                     "floor falls (%2\u00B0): the floor meets it farther upstream than the sides "
                     "do."),
                {along, floor});
}

}  // namespace korvalen::words
