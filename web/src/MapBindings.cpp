// The page's entry points into the map of the ground surface: the map of the scene's current
// setting painted at the size the page asks for, in the page's language, its pixels handed
// over in the canvas's byte order as the drawing's are, and its words and values as text;
// during practice, a problem read from a map has its givens on it.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "render/MapRepainter.h"
#include "web/src/JsonText.h"
#include "web/src/PageLanguage.h"
#include "web/src/PagePixels.h"
#include "web/src/PagePractice.h"
#include "web/src/PageScene.h"
#include "words/MapWords.h"

namespace {

namespace words = korvalen::words;

struct MapPage {
    korvalen::Canvas Canvas;
    korvalen::MapRepainter Painter;                // paints only what a step changes
    std::optional<korvalen::PatternBitmap> Hatch;  // loaded on the first paint
    // What the map shows now: the setting, the size and the magnification it was painted for.
    std::optional<korvalen::DiagramSettings> Shown;
    // A practice problem read from a map: the texts its front edge carries instead of the
    // map's own values.
    std::optional<korvalen::MapGivens> Givens;
    std::optional<korvalen::MapGivens> ShownGivens;
    std::int32_t Magnification = 0;
    std::vector<std::uint32_t> Rgba;
    std::string Values;
    std::string Json;
};

MapPage& Map() {
    static MapPage page;
    return page;
}

}  // namespace

extern "C" {

// The map of the scene's current setting at width x height map pixels, shown at
// `devicePixelRatio` of them a CSS pixel (its texts magnified to match): 1 where it was
// painted again, 0 where the setting, the size and the magnification are those it already shows.
EMSCRIPTEN_KEEPALIVE int kv_map_paint(int width, int height, double devicePixelRatio) {
    MapPage& page = Map();
    const korvalen::DiagramScene& scene = korvalen::web::PageScene();
    const korvalen::DiagramSettings setting = korvalen::CurrentSettings(scene.State());
    const std::int32_t magnification = korvalen::model::MapTextMagnification(devicePixelRatio);
    if (page.Shown == setting && page.ShownGivens == page.Givens && page.Canvas.Width() == width &&
        page.Canvas.Height() == height && page.Magnification == magnification) {
        return 0;
    }
    if (!page.Hatch) {
        page.Hatch = korvalen::LoadHatchPattern();
    }
    // From the diagram the scene has just constructed.
    const korvalen::model::GroundMap map =
        korvalen::model::MapOfDrawn(scene.State(), setting, scene.Width(), scene.Height(), width,
                                    height, korvalen::model::kContourInterval, magnification);
    const words::TextLanguage& language = korvalen::web::PageTextLanguage();
    const korvalen::SurfaceRect painted =
        page.Painter.Paint(map, words::MapLanguageOf(language), *page.Hatch, page.Canvas, width,
                           height, page.Givens ? &*page.Givens : nullptr);
    const std::size_t count = static_cast<std::size_t>(page.Canvas.Width()) *
                              static_cast<std::size_t>(page.Canvas.Height());
    if (page.Rgba.size() != count) {
        page.Rgba.assign(count, 0);
        korvalen::web::SwapRedAndBlue(page.Canvas.Pixels(), page.Rgba.data(), count);
    } else {
        // Only the rows of the painted rectangle, from its first column to its last.
        for (std::int32_t y = painted.Y; y < painted.Bottom(); ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(painted.X);
            korvalen::web::SwapRedAndBlue(page.Canvas.Pixels() + at, page.Rgba.data() + at,
                                          static_cast<std::size_t>(painted.Width));
        }
    }
    page.Values =
        page.Givens ? words::MapGivensText(*page.Givens) : words::MapValuesText(language, map);
    page.Shown = setting;
    page.ShownGivens = page.Givens;
    page.Magnification = magnification;
    return 1;
}

// With `on` 1, the map carries the givens of the practice round's problem on its front edge
// (and says them as its values) where the problem is read from a map: 1 where it is, 0 for
// any other problem, whose map the page keeps hidden. With `on` 0 the map shows its own
// values again. The next kv_map_paint paints what changed.
EMSCRIPTEN_KEEPALIVE int kv_map_givens(int on) {
    MapPage& page = Map();
    page.Givens = on != 0 ? korvalen::web::PracticeMapGivens() : std::nullopt;
    return page.Givens ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kv_map_width() {
    return Map().Canvas.Width();
}
EMSCRIPTEN_KEEPALIVE int kv_map_height() {
    return Map().Canvas.Height();
}
// The map last painted in the canvas's byte order, kv_map_width() x kv_map_height() pixels
// of 4 bytes.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* kv_map_rgba() {
    return Map().Rgba.data();
}
// The map last painted, its values as text.
EMSCRIPTEN_KEEPALIVE const char* kv_map_values() {
    return Map().Values.c_str();
}

// The map panel's words in the page's language, as a JSON object: the menu entry ("menu",
// its mnemonic marked with "&") and the map's name for a reader ("name").
EMSCRIPTEN_KEEPALIVE const char* kv_map_words() {
    const words::MapPanelWords w = words::MapPanelWordsOf(korvalen::web::PageTextLanguage());
    korvalen::web::JsonObject json;
    json.Text("menu", w.Menu);
    json.Text("name", w.Name);
    Map().Json = json.Finish();
    return Map().Json.c_str();
}

}  // extern "C"
