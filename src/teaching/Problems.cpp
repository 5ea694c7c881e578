#include "teaching/Problems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "geometry/DipAzimuth.h"
#include "geometry/Numeric.h"
#include "model/TurnedDiagram.h"
#include "teaching/ObliqueAnswers.h"
#include "teaching/Prediction.h"

namespace korvalen::teaching {

namespace {

// Bounds the redrawing, so a relation and image size that rarely yield a fitting setting end in
// Fallback instead of an endless loop.
constexpr int kAttempts = 1000;

// Special cases a problem of each relation can be built around.
std::span<const SpecialCase> CasesFor(RelationKind relation, bool thicknessAsked) {
    // The lists are static because the returned span only points into them. Horizontal is missing
    // here since dip 0 on level ground is already the parallel bed.
    static constexpr std::array level{SpecialCase::Parallel, SpecialCase::Vertical,
                                      SpecialCase::BeyondBlock};
    static constexpr std::array same{SpecialCase::Parallel, SpecialCase::Vertical,
                                     SpecialCase::Horizontal, SpecialCase::Cliff,
                                     SpecialCase::BeyondBlock};
    static constexpr std::array opposite{SpecialCase::Vertical, SpecialCase::Horizontal,
                                         SpecialCase::Cliff, SpecialCase::BeyondBlock};
    // Without the parallel bed, which is first in each list where it can happen.
    const auto finite = [thicknessAsked](std::span<const SpecialCase> cases) {
        // Dropping one element is enough only while Parallel stays first in its lists.
        return thicknessAsked && cases.front() == SpecialCase::Parallel ? cases.subspan(1) : cases;
    };
    switch (relation) {
        case RelationKind::Level:
            return finite(level);
        case RelationKind::Same:
            return finite(same);
        case RelationKind::Opposite:
            break;
    }
    return opposite;
}

// Settings that fit on the block, used when no drawn candidate was kept.
Setting Fallback(RelationKind relation) {
    switch (relation) {
        case RelationKind::Level:
            return {0, Direction::East, 45, Direction::East, 50};
        case RelationKind::Same:
            return {20, Direction::East, 60, Direction::East, 50};
        case RelationKind::Opposite:
            break;
    }
    return {20, Direction::West, 45, Direction::East, 50};
}

Setting Forced(Setting s, SpecialCase c) {
    switch (c) {
        case SpecialCase::Parallel:
            s.Dip = s.Slope;
            break;
        case SpecialCase::Vertical:
            s.Dip = 90;
            break;
        case SpecialCase::Horizontal:
            s.Dip = 0;
            break;
        case SpecialCase::Cliff:
            s.Slope = 90;
            break;
        case SpecialCase::BeyondBlock:
        case SpecialCase::ThicknessNotPositive:
        case SpecialCase::AlongStrike:
            break;
    }
    return s;
}

}  // namespace

ProblemGenerator::ProblemGenerator(std::uint32_t Seed, ProblemOptions Options)
    : random_(Seed), options_(Options) {}

// Only Mixed uses up a random number, so the same seed gives a different stream position under a
// fixed level.
RelationKind ProblemGenerator::DrawRelation() {
    switch (options_.Level) {
        case Difficulty::LevelGround:
            return RelationKind::Level;
        case Difficulty::SameDirection:
            return RelationKind::Same;
        case Difficulty::OppositeDirections:
            return RelationKind::Opposite;
        case Difficulty::Mixed:
            break;
    }
    constexpr std::array kinds{RelationKind::Level, RelationKind::Same, RelationKind::Opposite};
    return kinds[static_cast<std::size_t>(random_.Between(0, 2))];
}

Setting ProblemGenerator::DrawSetting(RelationKind relation, bool wide) {
    Setting s;
    s.SlopeDirection = random_.Between(0, 1) == 0 ? Direction::West : Direction::East;
    s.Slope = relation == RelationKind::Level ? 0 : random_.Between(5, wide ? 60 : 40);
    switch (relation) {
        case RelationKind::Same:
            s.DipDirection = s.SlopeDirection;
            break;
        case RelationKind::Opposite:
            s.DipDirection = Opposite(s.SlopeDirection);
            break;
        case RelationKind::Level:
            s.DipDirection = random_.Between(0, 1) == 0 ? Direction::West : Direction::East;
            break;
    }
    s.Dip = wide ? random_.Between(0, 90) : random_.Between(5, 85);
    s.Thickness = random_.Between(20, 80);
    return s;
}

Setting ProblemGenerator::OrdinarySetting(RelationKind relation) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Setting s = DrawSetting(relation, false);
        // A candidate with any special case is thrown away, for example dip 20 on a slope of 20
        // the same way, which is parallel.
        if (Explain(s, options_.Image).SpecialCases.empty()) {
            return s;
        }
    }
    return Fallback(relation);
}

Setting ProblemGenerator::SpecialSetting(RelationKind relation) {
    // A kind that states a width cannot be asked of a parallel bed, so that case is left out
    // before drawing.
    const std::span<const SpecialCase> cases =
        CasesFor(relation, options_.Find && KindRow(*options_.Find).NeedsFiniteWidth);
    const SpecialCase wanted =
        cases[static_cast<std::size_t>(random_.Between(0, static_cast<int>(cases.size()) - 1))];
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Setting s = Forced(DrawSetting(relation, true), wanted);
        // Only the wanted case is required; others may come with it, such as Vertical beside Cliff
        // when dip 90 was drawn.
        if (Explain(s, options_.Image).Has(wanted)) {
            return s;
        }
    }
    return Fallback(relation);
}

Setting ProblemGenerator::TurnedSetting(const Setting& drawn, RelationKind relation) {
    Setting kept = drawn;
    kept.Slope = std::min(kept.Slope, 40);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Setting s = kept;
        s.Dip = random_.Between(10, 80);
        const std::int32_t turn = random_.Between(10, 70);
        const std::int32_t side = AzimuthOf(kept.DipDirection);
        // The same side of the north-south line either way, so the relation is kept.
        s = WithDipAzimuth(s, random_.Between(0, 1) == 0 ? side - turn : side + turn);
        if (Explain(s, options_.Image).SpecialCases.empty()) {
            return s;
        }
    }
    const Setting fallback = Fallback(relation);
    return WithDipAzimuth(fallback, fallback.DipDirection == Direction::East ? 120 : 240);
}

bool ProblemGenerator::Predictable(const Setting& s) const {
    DiagramState d;
    model::ConstructAnyDiagram(d, s, options_.Image.Width, options_.Image.Height);
    return PredictionFits(d);
}

Setting ProblemGenerator::PredictableSetting(const Setting& drawn, RelationKind relation) {
    if (Predictable(drawn)) {
        return drawn;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Setting s = OrdinarySetting(relation);
        if (Predictable(s)) {
            return s;
        }
    }
    return Fallback(relation);
}

Problem ProblemGenerator::MakeProblem(const Setting& drawn) {
    const Explanation drawnExplanation = Explain(drawn, options_.Image);
    const bool finite = drawnExplanation.TheoreticalWidth.has_value();
    const bool drewWidth = !finite || random_.Between(0, 1) == 0;
    const bool turned = options_.Find && KindRow(*options_.Find).Turned;
    // A turned kind's own draws follow all the others, so that they leave those of a seed
    // as they are.
    const Setting s = turned ? TurnedSetting(drawn, drawnExplanation.Relation) : drawn;
    const Explanation e = turned ? Explain(s, options_.Image) : drawnExplanation;
    Problem p;
    p.Settings = s;
    p.Relation = e.Relation;
    p.SpecialCases = e.SpecialCases;
    p.Find = drewWidth ? ProblemKind::OutcropWidth : ProblemKind::TrueThickness;
    if (options_.Find) {
        p.Find = turned || finite || !KindRow(*options_.Find).NeedsFiniteWidth
                     ? *options_.Find
                     : ProblemKind::OutcropWidth;
    }
    const ProblemKindRow& row = KindRow(p.Find);
    p.Given = StatedValue(s, row.Given).value_or(0.0);
    if (row.AlsoGiven) {
        p.AlsoGiven = StatedValue(s, *row.AlsoGiven).value_or(0.0);
    }
    p.Answer = KindAnswer(p, e);
    if (p.Answer) {
        p.MadeFrom = ExactValue(s, row.Asked);
    }
    return p;
}

namespace {

// The answer of a kind on a turned strike, from the problem's givens.
std::optional<double> TurnedAnswer(const Problem& p) {
    const Setting& s = p.Settings;
    switch (p.Find) {
        case ProblemKind::ApparentDip:
            return ApparentDipAnswer(p.Given, StrikeOf(korvalen::DipAzimuthOf(s)), Face::Front).Dip;
        case ProblemKind::TrueDip: {
            // The givens with the ends the traces go down towards, as the statement gives them.
            const FaceTrace front{p.Given, StatedTrace(s, Face::Front).DownTowards};
            const FaceTrace side{p.AlsoGiven, StatedTrace(s, Face::Side).DownTowards};
            return TrueDipAnswer(front, side).Dip;
        }
        case ProblemKind::OutcropWidth:
        case ProblemKind::TrueThickness:
        case ProblemKind::ThicknessFromMap:
        case ProblemKind::MapWidth:
        case ProblemKind::ObliqueThickness:
        case ProblemKind::Predict:
            break;
    }
    return ThicknessAnswer(p.Given, ObliqueSettingOf(s));
}

}  // namespace

std::optional<double> KindAnswer(const Problem& p, const Explanation& e) {
    if (KindRow(p.Find).Turned) {
        return TurnedAnswer(p);
    }
    if (!e.TheoreticalWidth) {
        return std::nullopt;
    }
    switch (p.Find) {
        case ProblemKind::OutcropWidth:
        case ProblemKind::Predict:
            return e.TheoreticalWidth;
        case ProblemKind::TrueThickness:
            return StoreDouble(static_cast<Extended>(p.Given) * SinDegrees(e.Angle));
        case ProblemKind::ThicknessFromMap:
            return ThicknessFromMapWidth(p.Given, p.AlsoGiven, p.Settings);
        case ProblemKind::MapWidth:
        case ProblemKind::ApparentDip:
        case ProblemKind::TrueDip:
        case ProblemKind::ObliqueThickness:
            break;
    }
    return MapWidth(*e.TheoreticalWidth, p.Settings.Slope);
}

Problem ProblemGenerator::Next() {
    const RelationKind relation = DrawRelation();
    // A prediction is never special: its problems need the whole outcrop on the front edge.
    const bool predict = options_.Find && KindRow(*options_.Find).MarkedOnDrawing;
    const bool special = !predict && options_.SpecialCases && random_.Between(0, 3) == 0;
    const Setting drawn = special ? SpecialSetting(relation) : OrdinarySetting(relation);
    return MakeProblem(predict ? PredictableSetting(drawn, relation) : drawn);
}

std::string_view DifficultyKey(Difficulty level) {
    switch (level) {
        case Difficulty::LevelGround:
            return "level";
        case Difficulty::SameDirection:
            return "same";
        case Difficulty::OppositeDirections:
            return "opposite";
        case Difficulty::Mixed:
            break;
    }
    return "mixed";
}

// Compares against DifficultyKey, so each word is spelled in one place; the match is exact,
// including case.
std::optional<Difficulty> DifficultyFromKey(std::string_view key) {
    for (const Difficulty level : {Difficulty::LevelGround, Difficulty::SameDirection,
                                   Difficulty::OppositeDirections, Difficulty::Mixed}) {
        if (key == DifficultyKey(level)) {
            return level;
        }
    }
    return std::nullopt;
}

std::string_view FindKey(std::optional<ProblemKind> find) {
    return find ? KindRow(*find).Key : "mixed";
}

// The two levels of optional differ in meaning: an empty outer one is an unknown word, while an
// empty inner one is "mixed", a valid choice of no fixed kind.
std::optional<std::optional<ProblemKind>> FindFromKey(std::string_view key) {
    if (key == FindKey(std::nullopt)) {
        // in_place makes the outer optional hold an empty inner one; returning nullopt would
        // report an unknown word instead.
        return std::optional<std::optional<ProblemKind>>(std::in_place);
    }
    for (const ProblemKindRow& row : ProblemKindTable()) {
        if (key == row.Key) {
            return std::optional(row.Kind);
        }
    }
    return std::nullopt;
}

// A larger Count only extends the list: the first 5 of 10 problems equal a run of 5 with the same
// seed and options. A Count of 0 or less gives an empty list.
std::vector<Problem> GenerateProblems(std::uint32_t Seed, int Count, ProblemOptions Options) {
    ProblemGenerator generator(Seed, Options);
    std::vector<Problem> problems;
    for (int i = 0; i < Count; ++i) {
        problems.push_back(generator.Next());
    }
    return problems;
}

}  // namespace korvalen::teaching
