#include <string>
#include <vector>

#include "cli/OptionRules.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Problems.h"

namespace korvalen::options {

std::vector<OptionRule> WorksheetRules() {
    return {
        {"--worksheet", "N",
         "write a worksheet of N problems (1 to 100) with its answer key to --out: a web "
         "page for screen readers when FILE ends in .html or .htm, otherwise a PDF",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto count = ParseInRange(v, 1, kMaxWorksheetProblems);
             if (!count) {
                 return Refuse("--worksheet must be a number of problems from 1 to 100", v);
             }
             s.sheet.Problems = *count;
             s.sheetAsked = true;
             return std::nullopt;
         }},
        {"--seed", "S", "the worksheet's problems from seed S, 0 to 4294967295 (default 1)", true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto seed = ParseWhole(v);
             if (!seed || *seed < 0 || *seed > std::numeric_limits<std::uint32_t>::max()) {
                 return Refuse("--seed must be a whole number from 0 to 4294967295", v);
             }
             s.sheet.Seed = static_cast<std::uint32_t>(*seed);
             return std::nullopt;
         }},
        {"--kind", "K",
         "what the worksheet asks for: thickness, width, map-thickness (from the map width and "
         "the elevation difference), map-width, apparent-dip (on the front face, from the true "
         "dip and the strike), true-dip (from the apparent dips on both faces), "
         "oblique-thickness (from the width along the front edge with the strike oblique) or "
         "mixed (thickness or width; the default)",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto find = teaching::FindFromKey(v);
             if (!find) {
                 return Refuse(
                     "--kind must be thickness, width, map-thickness, map-width, "
                     "apparent-dip, true-dip, oblique-thickness or mixed",
                     v);
             }
             // A printed sheet cannot take an answer marked by dragging on the drawing.
             if (*find && teaching::KindRow(**find).MarkedOnDrawing) {
                 return Refuse(
                     "--kind predict asks for markers dragged on the drawing, which a worksheet "
                     "cannot ask for; use practice for it",
                     v);
             }
             s.sheet.Find = *find;
             return std::nullopt;
         }},
        {"--difficulty", "D",
         "the worksheet's settings: level (ground), same or opposite (directions), or mixed "
         "(default)",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto level = teaching::DifficultyFromKey(v);
             if (!level) {
                 return Refuse("--difficulty must be level, same, opposite or mixed", v);
             }
             s.sheet.Level = *level;
             return std::nullopt;
         }},
        {"--special", nullptr,
         "the worksheet includes special cases (parallel, vertical and horizontal beds, cliffs, "
         "outcrops past the block), about one problem in four",
         true,
         [](ParseState& s, const std::string&) -> Outcome {
             s.sheet.SpecialCases = true;
             return std::nullopt;
         }},
        {"--with-map", nullptr,
         "the worksheet puts each problem's map of the ground surface beside its diagram", true,
         [](ParseState& s, const std::string&) -> Outcome {
             s.sheet.WithMap = true;
             return std::nullopt;
         }},
        {"--students", "N",
         "a class set: one sheet with problems of its own for each of N students (1 to 200), "
         "from the seed, and one key ordered by student",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto students = ParseInRange(v, 1, kMaxClassStudents);
             if (!students) {
                 return Refuse("--students must be a number of students from 1 to 200", v);
             }
             s.sheet.Students = *students;
             return std::nullopt;
         }},
        {"--key", "FILE",
         "write the worksheet's answer key to FILE, a file of its own in the "
         "sheet's form",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             s.sheet.Key = AnswerKeyPlace::Separate;
             s.options.KeyFile = v;
             return CheckPath("--key", v);
         }},
        {"--no-key", nullptr, "leave the answer key out of the worksheet", true,
         [](ParseState& s, const std::string&) -> Outcome {
             s.sheet.Key = AnswerKeyPlace::Omitted;
             return std::nullopt;
         }},
    };
}

}  // namespace korvalen::options
