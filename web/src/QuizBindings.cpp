// The page's quiz for a learning platform: the file korvalen-render --quiz writes for the same
// choices and language, made in the module (the document by the words room, each figure drawn
// by a scene of its own and encoded by the plain PNG encoder), for the page to download. The
// figures' rows are deflated by the page's port of zlib (pako, fetched before the first quiz),
// which writes zlib's own bytes.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "render/Canvas.h"
#include "render/IndexedPng.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "teaching/ProblemKinds.h"
#include "teaching/QuizAnswer.h"
#include "web/src/PageLanguage.h"
#include "words/ProblemLabels.h"
#include "words/QuizDocument.h"

// The zlib stream of `size` bytes at `data` by the page's port of zlib at level 1 with the
// run-length strategy; its bytes are put in memory of the module's own (freed by the caller)
// at *out. Returns their number, or -1 without the port.
// clang-format off
EM_JS(int, kv_page_deflate, (const unsigned char* data, int size, int windowBits, unsigned char** out), {
    if (!globalThis.pako) {
        return -1;
    }
    const deflated = globalThis.pako.deflate(HEAPU8.subarray(data, data + size),
        {level: 1, windowBits: windowBits, memLevel: 8, strategy: 3});
    const at = _malloc(Math.max(1, deflated.length));
    HEAPU8.set(deflated, at);
    HEAPU32[out >> 2] = at;
    return deflated.length;
});
// clang-format on

namespace {

using namespace korvalen;

std::optional<std::string> PageDeflate(std::string_view data, int windowBits) {
    unsigned char* out = nullptr;
    const int size = kv_page_deflate(reinterpret_cast<const unsigned char*>(data.data()),
                                     static_cast<int>(data.size()), windowBits, &out);
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(reinterpret_cast<const char*>(out), static_cast<std::size_t>(size));
    std::free(out);
    return bytes;
}

std::string& QuizBytes() {
    static std::string bytes;
    return bytes;
}

// A problem's figure as practice shows it, with its labels in the page's language.
std::optional<std::string> FigurePng(const teaching::Problem& p) {
    const words::TextLanguage& language = web::PageTextLanguage();
    const teaching::ImageSize size;
    DiagramScene scene(size.Width, size.Height, words::SceneLanguageOf(language));
    ApplyRequest(scene, ProblemRequest(p, size));
    const words::ProblemLabels labels = words::ProblemLabelsOf(language, p);
    scene.ShowProblemLabels(labels.WidthTag, labels.ThicknessTag, labels.Legend, labels.DipTag,
                            labels.SymbolDip);
    const Canvas& canvas = scene.Surface();
    return IndexedPng(canvas.Pixels(), canvas.Width(), canvas.Height(), PageDeflate);
}

}  // namespace

extern "C" {

// Makes the quiz of `count` questions (clamped to 1 to the most a quiz takes) from the seed,
// the difficulty, special cases and the kind (-1: mixed; a kind whose answer is not a number
// is refused) and returns its length in bytes, 0 when it was not made; kv_quiz_bytes then
// points at them.
EMSCRIPTEN_KEEPALIVE int kv_quiz(int count, std::uint32_t seed, int level, int special, int find) {
    words::QuizOptions options;
    options.Questions = count < 1                          ? 1
                        : count > words::kMaxQuizQuestions ? words::kMaxQuizQuestions
                                                           : count;
    options.Seed = seed;
    if (find >= 0 && find < static_cast<int>(teaching::ProblemKindTable().size())) {
        options.Find = static_cast<teaching::ProblemKind>(find);
        if (!teaching::AnswerIsNumber(*options.Find)) {
            return 0;
        }
    }
    if (level >= 0 && level <= static_cast<int>(teaching::Difficulty::Mixed)) {
        options.Level = static_cast<teaching::Difficulty>(level);
    }
    options.SpecialCases = special != 0;
    std::optional<std::string> xml = words::QuizXml(web::PageTextLanguage(), options, FigurePng);
    QuizBytes() = xml ? std::move(*xml) : std::string();
    return static_cast<int>(QuizBytes().size());
}

EMSCRIPTEN_KEEPALIVE const char* kv_quiz_bytes() {
    return QuizBytes().data();
}

}  // extern "C"
