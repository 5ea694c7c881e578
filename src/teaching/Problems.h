#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "teaching/Explanation.h"
#include "teaching/PortableRandom.h"
#include "teaching/Relations.h"
#include "teaching/Setting.h"

namespace korvalen::teaching {

enum class Difficulty { LevelGround, SameDirection, OppositeDirections, Mixed };

// What the student is asked for.
enum class Unknown { OutcropWidth, TrueThickness };

struct ProblemOptions {
    ProblemOptions() = default;
    ProblemOptions(Difficulty level, bool specialCases, ImageSize image = {},
                   std::optional<Unknown> find = {})
        : Level(level), SpecialCases(specialCases), Image(image), Find(find) {}

    Difficulty Level = Difficulty::Mixed;
    // Also settings that need a word of their own (see SpecialCase), about one problem in
    // four, including a bed parallel to the ground, whose outcrop width has no finite value.
    bool SpecialCases = false;
    // The drawing in which the setting must fit (see Explain).
    ImageSize Image;
    // What every problem asks for; none: the width or the thickness, with equal chances.
    // Problems that ask for the thickness leave out the bed parallel to the ground, whose
    // width has no finite value to start from.
    std::optional<Unknown> Find;
};

struct Problem {
    // Slope, dip and directions, and the bed's true thickness.
    Setting Settings;
    Unknown Find = Unknown::OutcropWidth;
    // The true thickness when the width is asked for; the outcrop width (the relation's
    // width, to two decimals) when the thickness is asked for.
    double Given = 0.0;
    // The answer from the given value through the relation; none when the bed is parallel
    // to the ground (only asked as an outcrop width).
    std::optional<double> Answer;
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
//     is made also when the options fix the unknown, so that the settings of a seed are the
//     same whatever is asked.
class ProblemGenerator {
  public:
    explicit ProblemGenerator(std::uint32_t Seed, ProblemOptions Options = {});

    Problem Next();

  private:
    RelationKind DrawRelation();
    Setting DrawSetting(RelationKind relation, bool wide);
    Setting OrdinarySetting(RelationKind relation);
    Setting SpecialSetting(RelationKind relation);
    Problem MakeProblem(const Setting& s);

    PortableRandom random_;
    ProblemOptions options_;
};

// Words for the choices, as a command line takes them: "level", "same", "opposite", "mixed";
// "width", "thickness" for a fixed unknown and "mixed" for none.
std::string_view DifficultyKey(Difficulty level);
std::optional<Difficulty> DifficultyFromKey(std::string_view key);
std::string_view FindKey(std::optional<Unknown> find);
// Nothing for a word that names no choice; "mixed" gives an empty unknown.
std::optional<std::optional<Unknown>> FindFromKey(std::string_view key);

std::vector<Problem> GenerateProblems(std::uint32_t Seed, int Count, ProblemOptions Options = {});

}  // namespace korvalen::teaching
