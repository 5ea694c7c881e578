// The page's entry points into the diagram scene: plain C functions over numbers and UTF-8
// strings, called from the page's script. One scene lives at a time; the script reads its
// pixels straight from the module's memory and its texts as JSON.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "geometry/GroundValley.h"
#include "model/ObliqueView.h"
#include "model/ValleyDiagram.h"
#include "render/Canvas.h"
#include "render/GlyphTable.h"
#include "scene/DiagramScene.h"
#include "web/src/JsonText.h"
#include "web/src/PageDirection.h"
#include "web/src/PageLanguage.h"
#include "web/src/PagePixels.h"
#include "web/src/PageScene.h"

namespace {

using korvalen::DiagramScene;
using korvalen::EntryRefusal;

struct PageState {
    std::unique_ptr<DiagramScene> Scene;
    std::vector<std::int32_t> Rects;   // count, then x, y, width, height of each
    std::vector<std::int32_t> Middle;  // whether the bed shows, then its middle's x and y
    // What the scene's steps changed in the picture since the page last took it.
    std::vector<korvalen::SurfaceRect> Changed;
    // The picture as the canvas takes it, bytes R, G, B, A: kept up to date rectangle by
    // rectangle as the scene reports changes.
    std::vector<std::uint32_t> Rgba;
    std::string Json;
};

PageState& Page() {
    static PageState page;
    return page;
}

DiagramScene& Scene() {
    return *Page().Scene;
}

// Every step's update: its changed rectangles wait for the page to take them.
void Keep(const korvalen::SceneUpdate& update) {
    std::vector<korvalen::SurfaceRect>& changed = Page().Changed;
    changed.insert(changed.end(), update.Changed.begin(), update.Changed.end());
}

// -1 for a value taken, otherwise the reason it was refused.
int RefusalCode(const std::optional<EntryRefusal>& refusal) {
    if (!refusal) {
        return -1;
    }
    switch (*refusal) {
        case EntryRefusal::NotAnInteger:
            return 0;
        case EntryRefusal::NotANumber:
            return 1;
        case EntryRefusal::ThicknessTooLarge:
            break;
    }
    return 2;
}

// The lines of a text separated by "\n".
std::vector<std::string> LinesOf(std::string_view all) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        lines.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

namespace korvalen::web {

const DiagramScene& PageScene() {
    return Scene();
}

}  // namespace korvalen::web

extern "C" {

// A scene in the page's language (kv_use_language).
EMSCRIPTEN_KEEPALIVE void kv_create(int width, int height) {
    Page().Scene.reset();
    Page().Scene = std::make_unique<DiagramScene>(
        width, height, korvalen::words::SceneLanguageOf(korvalen::web::PageTextLanguage()));
    Page().Changed.clear();
}

// Unpacks the glyphs of every face now. The first paint unpacks only the upright faces; the
// page calls this once it is ready, so that the first turned label does not wait for the
// labels' face.
EMSCRIPTEN_KEEPALIVE void kv_prepare_glyphs() {
    for (int face = 0; face < korvalen::glyphs::TheTable().FaceCount; ++face) {
        korvalen::glyphs::GlyphsOfFace(face);
    }
}

// The face the module's glyph table keeps apart (the labels' turned face), whose stream the
// page fetches once it is ready; -1 where the table holds every face.
EMSCRIPTEN_KEEPALIVE int kv_apart_glyph_face() {
    const korvalen::glyphs::Table& table = korvalen::glyphs::TheTable();
    for (int face = 0; face < table.FaceCount; ++face) {
        if (table.Glyphs[face].Deflated == nullptr) {
            return face;
        }
    }
    return -1;
}

// Hands the module that face's stream, `size` bytes at `bytes` in its memory (the page frees
// them after); 1 where they are its glyphs.
EMSCRIPTEN_KEEPALIVE int kv_give_apart_glyphs(int face, const std::uint8_t* bytes, int size) {
    if (bytes == nullptr || size <= 0) {
        return 0;
    }
    return korvalen::glyphs::GiveApartGlyphs(
               face, std::vector<std::uint8_t>(bytes, bytes + static_cast<std::size_t>(size)))
               ? 1
               : 0;
}

// The labels' width and thickness texts drawn `magnification` times as large from the next
// labelling on, for a drawing shown reduced.
EMSCRIPTEN_KEEPALIVE void kv_set_tag_magnification(int magnification) {
    Scene().SetTagMagnification(magnification);
}

// How many pixel rows the capitals and digits of the labels' texts cover, unmagnified: the
// height a reader sees of "OW 50.00" or "TT ?".
EMSCRIPTEN_KEEPALIVE int kv_tag_ink_height() {
    constexpr int kLabelPointSize = 10;
    korvalen::Canvas canvas(200, 40);
    canvas.SetFontSize(kLabelPointSize);
    canvas.SetBrushStyle(korvalen::BrushStyle::bsClear);
    canvas.SetFontColor(korvalen::clBlack);
    canvas.TextOut(4, 4, "OWT 0123456789");
    int first = -1;
    int last = -1;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != korvalen::clWhite) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

EMSCRIPTEN_KEEPALIVE void kv_slider(int position) {
    Keep(Scene().SetSliderPosition(position));
}
EMSCRIPTEN_KEEPALIVE void kv_target(int target) {
    Keep(Scene().ChooseSliderTarget(target == 1 ? korvalen::SliderTarget::Dip
                                                : korvalen::SliderTarget::Slope));
}
EMSCRIPTEN_KEEPALIVE void kv_direction(int direction) {
    Keep(Scene().ChooseDirection(korvalen::web::DirectionOfLetter(direction)));
}
// The bed's dip azimuth in whole degrees, any number taken modulo 360 (90 east, 270 west).
EMSCRIPTEN_KEEPALIVE void kv_dip_azimuth(int azimuth) {
    Keep(Scene().SetDipAzimuth(azimuth));
}
// The ground: the plane of the slope (valley 0) or a valley of the given side slope and floor
// gradient in whole degrees, its floor falling north ('N') or south ('S'). 1 where it is taken;
// 0 for a valley the block cannot show from its view, which leaves the ground as it was.
EMSCRIPTEN_KEEPALIVE int kv_ground(int valley, int sideSlope, int gradient, int falls) {
    std::optional<korvalen::GroundValley> ground;
    if (valley != 0) {
        ground = korvalen::GroundValley{
            sideSlope, gradient,
            falls == 'S' ? korvalen::ValleyFalls::South : korvalen::ValleyFalls::North};
        if (korvalen::model::FitOfValley(korvalen::model::BoxOf(korvalen::model::BlockPixels{}),
                                         korvalen::model::BlockPixels{},
                                         *ground) != korvalen::model::ValleyFit::Fits) {
            return 0;
        }
    }
    Keep(Scene().SetGround(ground));
    return 1;
}
EMSCRIPTEN_KEEPALIVE int kv_type_thickness(const char* text) {
    const int code = RefusalCode(Scene().TypeThickness(text));
    Keep(Scene().Paint());
    return code;
}
EMSCRIPTEN_KEEPALIVE int kv_type_width(const char* text) {
    const int code = RefusalCode(Scene().TypeOutcropWidth(text));
    Keep(Scene().Paint());
    return code;
}
EMSCRIPTEN_KEEPALIVE void kv_move(int x, int y) {
    Keep(Scene().MovePointer(x, y));
}
EMSCRIPTEN_KEEPALIVE void kv_press(int x, int y) {
    Keep(Scene().Press(x, y));
}
EMSCRIPTEN_KEEPALIVE void kv_release() {
    Keep(Scene().Release());
}
// Where a press labels the bed, for the key that makes it: 1 and the drawing pixel x, y of the
// bed's middle as the picture shows it, or 0 where the picture shows no bed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* kv_bed_middle() {
    Keep(Scene().Paint());
    const std::optional<korvalen::TPoint> middle = Scene().BedMiddle();
    std::vector<std::int32_t>& out = Page().Middle;
    out = {middle ? 1 : 0, middle ? middle->X : 0, middle ? middle->Y : 0};
    return out.data();
}
EMSCRIPTEN_KEEPALIVE void kv_resize(int width, int height) {
    Keep(Scene().Resize(width, height));
}
EMSCRIPTEN_KEEPALIVE void kv_paint() {
    Keep(Scene().Paint());
}
// The whole picture painted again, once the labels' turned glyphs have arrived.
EMSCRIPTEN_KEEPALIVE void kv_paint_again() {
    Keep(Scene().PaintAgain());
}
// `azimuth` is the bed's dip azimuth, 0 to 359, or -1 where the dip direction alone gives it.
EMSCRIPTEN_KEEPALIVE void kv_show_settings(int slope, int slopeDirection, int dip, int dipDirection,
                                           int thickness, int azimuth) {
    korvalen::DiagramSettings setting{slope, korvalen::web::DirectionOfLetter(slopeDirection), dip,
                                      korvalen::web::DirectionOfLetter(dipDirection), thickness};
    if (azimuth >= 0) {
        setting = korvalen::WithDipAzimuth(setting, azimuth);
    }
    // As a user makes it: the slider on the dip, as the steps leave it before a typed value.
    Keep(Scene().ShowSetting(setting, korvalen::SliderTarget::Dip));
}

// A problem's labels on the diagram, kept on every paint: the tags along the bed and the
// legend, its lines separated by "\n", and on a turned strike the apparent dip's tag and the
// symbol's dip (empty for the bed's own); kv_clear_problem takes them away.
EMSCRIPTEN_KEEPALIVE void kv_label_problem(const char* widthTag, const char* thicknessTag,
                                           const char* legend, const char* dipTag,
                                           const char* symbolDip) {
    Keep(Scene().ShowProblemLabels(widthTag, thicknessTag, LinesOf(legend), dipTag, symbolDip));
}

// Predict, then see: the prediction asked with the legend's lines (separated by "\n"), the
// markers pressed, dragged, stepped by keys (pixels to the right as the picture shows them),
// switched and put back where they were, and the check's misses (see DiagramScene.h).
EMSCRIPTEN_KEEPALIVE void kv_start_prediction(const char* legend) {
    Keep(Scene().StartPrediction(LinesOf(legend)));
}
EMSCRIPTEN_KEEPALIVE void kv_press_marker(int x, int y) {
    Keep(Scene().PressMarker(x, y));
}
EMSCRIPTEN_KEEPALIVE void kv_drag_marker(int x, int y) {
    Keep(Scene().DragMarker(x, y));
}
EMSCRIPTEN_KEEPALIVE void kv_step_marker(int pixels) {
    Keep(Scene().StepMarker(pixels));
}
EMSCRIPTEN_KEEPALIVE void kv_switch_marker() {
    Keep(Scene().SwitchMarker());
}
EMSCRIPTEN_KEEPALIVE void kv_place_markers(double first, double second, int chosen) {
    Keep(Scene().PlaceMarkers({first, second}, chosen));
}
EMSCRIPTEN_KEEPALIVE void kv_reveal_prediction(const char* nearTag, const char* farTag) {
    Keep(Scene().RevealPrediction(nearTag, farTag));
}
// The markers as JSON, {"first": a, "second": b, "chosen": 0, "revealed": false} (distances
// along the front edge), or "null" while no prediction is asked.
EMSCRIPTEN_KEEPALIVE const char* kv_markers() {
    const std::optional<DiagramScene::MarkerState> markers = Scene().Markers();
    if (!markers) {
        Page().Json = "null";
        return Page().Json.c_str();
    }
    korvalen::web::JsonObject json;
    json.Number("first", markers->Along[0]);
    json.Number("second", markers->Along[1]);
    json.Number("chosen", markers->Chosen);
    json.Flag("revealed", markers->Revealed);
    Page().Json = json.Finish();
    return Page().Json.c_str();
}
EMSCRIPTEN_KEEPALIVE void kv_clear_problem() {
    Keep(Scene().ClearProblemLabels());
}

EMSCRIPTEN_KEEPALIVE int kv_width() {
    return Scene().Width();
}
EMSCRIPTEN_KEEPALIVE int kv_height() {
    return Scene().Height();
}
// Row after row, each pixel 0xffRRGGBB (in memory B, G, R, A).
EMSCRIPTEN_KEEPALIVE const std::uint32_t* kv_pixels() {
    return Scene().Pixels();
}

// The rectangles changed since the last call: a count, then x, y, width, height of each.
// Their pixels are copied into the canvas's byte order first (kv_rgba).
EMSCRIPTEN_KEEPALIVE const std::int32_t* kv_take_rects() {
    std::vector<std::int32_t>& out = Page().Rects;
    out.clear();
    Keep({Scene().TakeChangedRects(), {}, {}});
    const std::vector<korvalen::SurfaceRect> rects = std::move(Page().Changed);
    Page().Changed.clear();
    out.push_back(static_cast<std::int32_t>(rects.size()));
    const std::int32_t width = Scene().Width();
    const std::int32_t height = Scene().Height();
    const std::uint32_t* const pixels = Scene().Pixels();
    std::vector<std::uint32_t>& rgba = Page().Rgba;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const korvalen::SurfaceRect& changed : rects) {
        const korvalen::SurfaceRect r = korvalen::Intersected(changed, {0, 0, width, height});
        if (r.Empty()) {
            continue;
        }
        out.insert(out.end(), {r.X, r.Y, r.Width, r.Height});
        for (std::int32_t y = r.Y; y < r.Bottom(); ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(r.X);
            korvalen::web::SwapRedAndBlue(pixels + at, rgba.data() + at,
                                          static_cast<std::size_t>(r.Width));
        }
    }
    out[0] = static_cast<std::int32_t>((out.size() - 1) / 4);
    return out.data();
}

// The picture in the canvas's byte order, Width() x Height() pixels of 4 bytes.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* kv_rgba() {
    return Page().Rgba.data();
}

// What the controls show, as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* kv_texts() {
    const korvalen::SceneTexts& t = Scene().Texts();
    const korvalen::SceneControls& c = Scene().Controls();
    korvalen::web::JsonObject json;
    json.Text("slopeLine", t.SlopeLine);
    json.Text("dipLine", t.DipLine);
    json.Text("thicknessLine", t.ThicknessLine);
    json.Text("widthLine", t.WidthLine);
    json.Text("directionCaption", t.DirectionCaption);
    json.Texts("status", {t.StatusPanels.begin(), t.StatusPanels.end()});
    json.Number("target", c.Target == korvalen::SliderTarget::Dip ? 1 : 0);
    json.Number("position", c.SliderPosition);
    json.Text("direction", korvalen::web::LetterOf(c.Direction));
    json.Number("dipAzimuth", c.DipAzimuth);
    json.Flag("slopeEnabled", c.SlopeLineEnabled);
    json.Flag("dipEnabled", c.DipLineEnabled);
    json.Flag("overBed", c.PointerOverBed);
    json.Flag("groupsChosen", c.GroupsChosen);
    json.Number("sliderMinimum", c.SliderMinimum);
    json.Number("sliderMaximum", c.SliderMaximum);
    json.Flag("settingLocked", c.SettingLocked);
    // The setting, for the explanation and the drawing's description.
    const korvalen::DiagramState& state = Scene().State();
    json.Number("slope", state.SlopeAngle);
    json.Text("slopeDirection", korvalen::web::LetterOf(state.SlopeDirection));
    json.Number("dip", state.DipAngle);
    json.Text("dipDirection", korvalen::web::LetterOf(state.DipDirection));
    json.Number("trueThickness", state.TrueThickness);
    json.Number("outcropWidth", state.OutcropWidth);
    // The ground: a valley's side slope, floor gradient and the way its floor falls ("N" or
    // "S"); a side slope of -1 for the plane.
    const std::optional<korvalen::GroundValley> valley = Scene().Setting().Valley;
    json.Number("valleySlope", valley ? valley->SideSlope : -1);
    json.Number("valleyGradient", valley ? valley->FloorGradient : 0);
    json.Text("valleyFalls",
              std::string(1, korvalen::ValleyFallsLetter(valley ? valley->Falls
                                                                : korvalen::ValleyFalls::North)));
    Page().Json = json.Finish();
    return Page().Json.c_str();
}

}  // extern "C"
