// korvalen-problem-map <width> <height> <scale> <seed> <kind>: the map of a practice problem
// read from a map as the desktop's map panel shows it while the problem is shown, for the
// browser tests to put the page's beside it. The first problem of a round of the kind `kind`
// (its key, "map-thickness" or "map-width"; mixed difficulty, no special cases) from `seed`,
// in English; its setting shown on the main window's scene as practice shows it, its map at
// width x height map pixels with the texts magnified `scale` times and the problem's givens on
// the front edge. Writes the map as a binary PPM (P6) to standard output, its values in words
// as the header's comment line.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "geometry/DiagramConstruction.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "scene/DiagramScene.h"
#include "teaching/PracticeRound.h"
#include "teaching/ProblemKinds.h"
#include "words/MapWords.h"
#include "words/ProblemLabels.h"

namespace {

std::optional<korvalen::teaching::ProblemKind> KindOfKey(std::string_view key) {
    for (const korvalen::teaching::ProblemKindRow& row : korvalen::teaching::ProblemKindTable()) {
        if (row.Key == key) {
            return row.Kind;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korvalen;
    const std::optional<teaching::ProblemKind> kind = argc == 6 ? KindOfKey(argv[5]) : std::nullopt;
    if (!kind) {
        std::fprintf(stderr,
                     "usage: korvalen-problem-map <width> <height> <scale> <seed> <kind>\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int scale = std::atoi(argv[3]);
    teaching::PracticeRound round(static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)),
                                  {teaching::Difficulty::Mixed, false, {}, *kind});
    const teaching::Problem& p = round.Current();
    const words::TextLanguage english;
    const std::optional<MapGivens> givens = words::ProblemLabelsOf(english, p).Map;
    if (!givens) {
        std::fprintf(stderr, "korvalen-problem-map: a %s problem shows no map\n", argv[5]);
        return 1;
    }
    DiagramScene scene(800, 640);
    scene.ShowSetting(p.Settings, SliderTarget::Dip);
    const model::GroundMap map =
        model::MapOf(CurrentSettings(scene.State()), width, height, model::kContourInterval, scale);
    Canvas canvas;
    PaintMap(map, words::MapLanguageOf(english), LoadHatchPattern(), canvas, width, height,
             &*givens);
    std::printf("P6\n# %s\n%d %d\n255\n", words::MapGivensText(*givens).c_str(), canvas.Width(),
                canvas.Height());
    const std::uint32_t* pixels = canvas.Pixels();
    for (int i = 0; i < canvas.Width() * canvas.Height(); ++i) {
        const std::uint32_t c = pixels[i];
        std::putchar(static_cast<int>((c >> 16) & 0xff));
        std::putchar(static_cast<int>((c >> 8) & 0xff));
        std::putchar(static_cast<int>(c & 0xff));
    }
    return 0;
}
