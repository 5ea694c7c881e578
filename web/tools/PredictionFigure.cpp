// korvalen-prediction-figure <width> <height> <seed> <first> <second> <chosen> <checked>: the
// picture of a prediction as the desktop's scene draws it, for the browser tests to put the
// page's beside it. The first problem of a round of the kind "predict" from `seed` (mixed
// difficulty, no special cases), in English, on a drawing of width x height; its markers at
// the distances `first` and `second` along the front edge, `chosen` (0 or 1) chosen; with
// `checked` 1, the guess checked and the misses drawn. Writes the picture as a binary PPM (P6)
// to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scene/DiagramScene.h"
#include "teaching/PracticeRound.h"
#include "words/PredictionTexts.h"
#include "words/ProblemLabels.h"

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: korvalen-prediction-figure <width> <height> <seed> <first> <second> "
                     "<chosen> <checked>\n");
        return 2;
    }
    using namespace korvalen;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    teaching::PracticeRound round(
        static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)),
        {teaching::Difficulty::Mixed, false, {}, teaching::ProblemKind::Predict});
    const teaching::Problem& p = round.Current();
    const words::TextLanguage english;
    DiagramScene scene(width, height);
    // The slider on the dip, as the page shows a problem's setting.
    scene.ShowSetting(p.Settings, SliderTarget::Dip);
    scene.StartPrediction(words::ProblemLabelsOf(english, p).Legend);
    scene.PlaceMarkers({std::atof(argv[4]), std::atof(argv[5])}, std::atoi(argv[6]));
    if (std::atoi(argv[7]) != 0) {
        const auto markers = *scene.Markers();
        const auto score = round.CheckPrediction(markers.Along[0], markers.Along[1]);
        if (score) {
            scene.RevealPrediction(
                words::PredictionMissTag(english, score->NearMiss, score->NearPercent),
                words::PredictionMissTag(english, score->FarMiss, score->FarPercent));
        }
    }
    std::printf("P6\n%d %d\n255\n", scene.Width(), scene.Height());
    const std::uint32_t* pixels = scene.Pixels();
    for (int i = 0; i < scene.Width() * scene.Height(); ++i) {
        const std::uint32_t c = pixels[i];
        std::putchar(static_cast<int>((c >> 16) & 0xff));
        std::putchar(static_cast<int>((c >> 8) & 0xff));
        std::putchar(static_cast<int>(c & 0xff));
    }
    return 0;
}
