#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "teaching/Explanation.h"
#include "teaching/PortableRandom.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Relations.h"
#include "teaching/Setting.h"

namespace korvalen::teaching {

enum class Difficulty { LevelGround, SameDirection, OppositeDirections, Mixed };

struct ProblemOptions {
    ProblemOptions() = default;
    ProblemOptions(Difficulty level, bool specialCases, ImageSize image = {},
                   std::optional<ProblemKind> find = {})
        : Level(level), SpecialCases(specialCases), Image(image), Find(find) {}

    Difficulty Level = Difficulty::Mixed;
    // Also settings that need a word of their own (see SpecialCase), about one problem in
    // four, including a bed parallel to the ground, whose outcrop width has no finite value.
    bool SpecialCases = false;
    // The drawing in which the setting must fit (see Explain).
    ImageSize Image;
    // What every problem asks for; none: the width or the thickness, with equal chances.
    // Kinds that start from a finite width (see ProblemKindRow::NeedsFiniteWidth) leave out
    // the bed parallel to the ground.
    std::optional<ProblemKind> Find;
};

struct Problem {
    // Slope, dip and directions, and the bed's true thickness.
    Setting Settings;
    ProblemKind Find = ProblemKind::OutcropWidth;
    // The value of the kind's given quantity (see StatedValue): the true thickness when a
    // width is asked for; the outcrop width or the map width, to two decimals, when the
    // thickness is; the true dip, the apparent dip on the front face or the width along the
    // front edge for the kinds on a turned strike.
    double Given = 0.0;
    // The kind's second given quantity where it has one (the elevation difference, the
    // apparent dip on the side face), else 0.
    double AlsoGiven = 0.0;
    // The answer from the given values through the relation; none when the bed is parallel
    // to the ground (only for kinds that may start from such a bed).
    std::optional<double> Answer;
    // The value of the asked quantity in the setting the problem was made from, before its
    // givens were rounded for the statement (the thickness itself, where a rounded width is
    // given); none without a finite answer. An answer counts against this value too (see
    // AnswerCheck.h).
    std::optional<double> MadeFrom;
    RelationKind Relation = RelationKind::Level;
    std::vector<SpecialCase> SpecialCases;

    friend bool operator==(const Problem&, const Problem&) = default;
};

// Problems from a seed: the same seed and options give the same problems on every platform.
//
// Each problem draws, in this order, from a PortableRandom seeded with the seed:
//  1. the relation (Mixed: level, same, opposite with equal chances; otherwise the one asked);
//  2. with special cases asked, whether this problem is special (a chance of one in four),
//     and if so which special case, from those that the relation allows;
//  3. candidate settings: slope direction, then slope (5 to 40 degrees; 5 to 60 for special
//     problems; 0 on level ground), dip direction (the slope's or the other for same and
//     opposite, either on level ground), dip (5 to 85; 0 to 90 for special problems) and
//     thickness (20 to 80). An ordinary problem keeps the first candidate without any
//     special case (so it fits on the block and has a finite answer); a special problem
//     forces its case on the candidate (dip = slope, dip 90, dip 0 or slope 90) and keeps
//     the first one that shows it. After 1000 refused candidates a fixed setting is used.
//  4. the unknown (width or thickness, equal chances; the width for a parallel bed). The draw
//     is made also when the options fix the kind, so that the settings of a seed are the
//     same whatever is asked; a fixed kind that needs a finite width asks for the outcrop
//     width of a parallel bed instead.
//  5. for a fixed kind on a turned strike (see ProblemKindRow::Turned) only, after all of the
//     above: candidate attitudes for the drawn setting, which keeps its slope (at most 40
//     degrees), the sides of slope and dip and so its relation, and its thickness: a dip (10
//     to 80), then how far the dip azimuth turns from due east or west (10 to 70 degrees),
//     then which way (towards the viewer or into the block). The first candidate without
//     any special case is kept; after 1000 refused candidates a fixed setting of azimuth 120
//     or 240 is used. The draws of the other kinds are those they always were.
//  6. for the kind "predict" (see ProblemKindRow::MarkedOnDrawing): never a special problem
//     (step 2 is not drawn); where the drawn ordinary setting cannot be asked as a prediction
//     (see PredictionFits, in the options' image), further ordinary settings are drawn until
//     one can; after 1000 refused candidates the fixed setting of the relation is used.
class ProblemGenerator {
  public:
    explicit ProblemGenerator(std::uint32_t Seed, ProblemOptions Options = {});

    Problem Next();

  private:
    RelationKind DrawRelation();
    Setting DrawSetting(RelationKind relation, bool wide);
    Setting OrdinarySetting(RelationKind relation);
    Setting SpecialSetting(RelationKind relation);
    Setting TurnedSetting(const Setting& drawn, RelationKind relation);
    bool Predictable(const Setting& s) const;
    Setting PredictableSetting(const Setting& drawn, RelationKind relation);
    Problem MakeProblem(const Setting& drawn);

    PortableRandom random_;
    ProblemOptions options_;
};

// Words for the choices, as a command line takes them: "level", "same", "opposite", "mixed";
// the kind's key (see ProblemKindRow) for a fixed kind and "mixed" for none.
std::string_view DifficultyKey(Difficulty level);
std::optional<Difficulty> DifficultyFromKey(std::string_view key);
std::string_view FindKey(std::optional<ProblemKind> find);
// Nothing for a word that names no choice; "mixed" gives an empty kind.
std::optional<std::optional<ProblemKind>> FindFromKey(std::string_view key);

// The answer to a problem of the kind from its given values, through the relation's slope
// form or its map form, or for a turned strike through the relations of a bed of any strike
// (the true dip from the two traces' apparent dips and the ends they go down towards);
// nothing where the bed is parallel to the ground.
std::optional<double> KindAnswer(const Problem& p, const Explanation& e);

std::vector<Problem> GenerateProblems(std::uint32_t Seed, int Count, ProblemOptions Options = {});

}  // namespace korvalen::teaching
