#include "teaching/RoundRecord.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "geometry/Direction.h"
#include "geometry/NumberText.h"

namespace korvalen::teaching {

namespace {

// A field as CSV writes it: quoted where it holds a comma, a quote or a line break.
std::string Field(std::string_view text) {
    // Other text, the empty one included, stays unquoted; 2"5 becomes "2""5", as an inner quote is
    // doubled.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Rounds to tenths first, because cutting the last digit alone would truncate: 12.37 becomes 12.4,
// then "12.40", then "12.4".
std::string OneDecimal(double value) {
    const std::string two = FormatTwoDecimals(std::round(value * 10.0) / 10.0);
    return two.substr(0, two.size() - 1);
}

// The expected value of a problem's row.
std::string ExpectedField(const ProblemRecord& r) {
    const bool judged = r.Result == Outcome::Right || r.Result == Outcome::Wrong;
    if (judged && r.Check.Expected) {
        return VerdictNumberText(*r.Check.Expected, r.Check.Decimals);
    }
    return r.Asked.Answer ? FormatTwoDecimals(*r.Asked.Answer) : std::string("none");
}

// The dip direction's letter, or the dip azimuth where the strike is turned; nothing for a
// horizontal bed.
std::string DipDirectionField(const Setting& s) {
    if (!HasDipDirection(s)) {
        return {};
    }
    return s.DipAzimuth ? std::to_string(*s.DipAzimuth)
                        : std::string(1, DirectionLetter(s.DipDirection));
}

}  // namespace

std::string_view OutcomeKey(Outcome o) {
    switch (o) {
        case Outcome::Right:
            return "right";
        case Outcome::Wrong:
            return "wrong";
        case Outcome::SolutionShown:
            return "solution-shown";
        case Outcome::NotAnswered:
            break;
    }
    return "not-answered";
}

std::string RoundCsv(std::uint32_t Seed, const ProblemOptions& Options, int Length,
                     const std::vector<ProblemRecord>& Records) {
    const auto right = std::count_if(Records.begin(), Records.end(), [](const ProblemRecord& r) {
        return r.Result == Outcome::Right;
    });
    std::string csv = "seed,difficulty,kind,special cases,problems,right\n";
    csv += std::to_string(Seed) + "," + std::string(DifficultyKey(Options.Level)) + "," +
           std::string(FindKey(Options.Find)) + "," + (Options.SpecialCases ? "yes" : "no") + "," +
           std::to_string(Length) + "," + std::to_string(right) + "\n\n";
    csv +=
        "problem,kind,slope,slope direction,dip,dip direction,thickness,given,also given,answer "
        "given,result,expected,seconds\n";
    for (const ProblemRecord& r : Records) {
        const Problem& p = r.Asked;
        const Setting& s = p.Settings;
        const ProblemKindRow& row = KindRow(p.Find);
        csv += std::to_string(r.Number) + "," + std::string(row.Key) + "," +
               std::to_string(s.Slope) + "," + DirectionLetter(s.SlopeDirection) + "," +
               std::to_string(s.Dip) + "," + DipDirectionField(s) + "," +
               std::to_string(s.Thickness) + "," + FormatTwoDecimals(p.Given) + "," +
               (row.AlsoGiven ? FormatTwoDecimals(p.AlsoGiven) : std::string()) + "," +
               Field(r.Answer) + "," + std::string(OutcomeKey(r.Result)) + "," + ExpectedField(r) +
               "," + OneDecimal(r.Seconds) + "\n";
    }
    return csv;
}

}  // namespace korvalen::teaching
