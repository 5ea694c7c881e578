#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "geometry/Types.h"
#include "render/Colors.h"
#include "render/SurfaceRect.h"

namespace korvalen {

enum class PenMode { pmCopy, pmNotXor };
enum class PenStyle { psSolid, psDot };
enum class BrushStyle { bsSolid, bsClear };

// What the canvas's font is built from. Escapement turns the text in tenths of a degree,
// counter-clockwise as seen on the screen, about the top-left corner of the unturned text.
struct FontDescription {
    std::string Family = "MS Sans Serif";  // the platform's default dialog face
    int PointSize = 8;
    bool Bold = false;
    int Escapement = 0;
    TColor Color = clBlack;
    // Each pixel of the face's glyphs drawn as a square this many pixels wide, about the
    // text's origin: a larger text of the same pixels where a drawing is shown reduced.
    int Magnification = 1;
};

// The drawing surface: a 24-bit RGB raster, kept as 32-bit pixels 0xffRRGGBB row after row, with a
// pen, a brush and a font, drawing exactly pixel for pixel so that a figure drawn twice in pmNotXor
// restores the picture.
//
// Lines cover their start pixel and not their end pixel; the same ends in the same
// direction always give the same pixels; a dotted pen's pattern restarts at MoveTo.
// Polygons are filled by the even-odd rule, then outlined segment by segment as LineTo
// would draw them, closing from the last point to the first. Coordinates may lie anywhere
// in the 32-bit range; everything is clipped to the surface. Every drawing operation calls
// the change callback once and adds the rectangle it may have changed to the dirty rectangle.
class Canvas {
  public:
    Canvas();
    Canvas(int width, int height);

    // Re-creates the surface at a new size (white); a 0 x 0 surface draws nothing.
    void Resize(int width, int height);
    int Width() const;
    int Height() const;
    // The pixels, Width() x Height() of them row after row without gaps, each 0xffRRGGBB;
    // null for a surface without area.
    const std::uint32_t* Pixels() const;
    // The pixels moved out, for a picture that outlives the surface without a copy; the
    // surface is left 0 x 0, as after Resize(0, 0).
    std::vector<std::uint32_t> TakePixels();
    // Memory for the pixels of a surface without area, whatever it holds: the next Resize
    // writes the new surface into it where it is large enough. Ignored while the surface has
    // pixels.
    void ReuseMemory(std::vector<std::uint32_t> memory);

    // Mirrored, the canvas draws its figures (lines, polygons, rectangles) as the mirror
    // image about the surface's vertical middle: a figure at column x lands at column
    // Width() - 1 - x, and every figure is the exact mirror image, pixel for pixel, of what
    // the plain canvas draws, its hatch included. Texts are not mirrored: a text goes where
    // the mirror puts its box and reads as ever, its turn mirrored. Pixel and SetPixel, the
    // dirty region and the change callback speak of the surface's own columns.
    void SetMirrored(bool mirrored);
    bool Mirrored() const { return mirrored_; }

    // Called after every drawing operation (not after MoveTo or a change of pen or brush).
    void SetChangeCallback(std::function<void()> callback);

    // The part of the surface that drawing may have changed since the last TakeDirtyRegion:
    // the union of the bounding boxes of the figures drawn, clipped to the surface; the whole
    // surface after Resize; empty when nothing was drawn. A rectangle overwritten in pmCopy
    // exactly as the previous overwrite did (same corners, solid pen, solid colour brush)
    // writes and counts only where figures have been drawn into it since: everywhere else
    // the pixels hold what it writes already. So clearing and redrawing an unchanged picture
    // costs and reports only what the figures touched.
    const SurfaceRegion& DirtyRegion() const { return dirty_; }
    // How many times the surface has been drawn on or made anew: it changes with every
    // drawing operation and every Resize, and only then.
    std::uint64_t Drawings() const { return drawings_; }
    SurfaceRegion TakeDirtyRegion();

    // The pixels of a rectangle (as much of it as lies on the surface), to be put back later.
    struct SavedPixels {
        SurfaceRect Rect;
        std::vector<std::uint32_t> Pixels;
    };
    SavedPixels Save(const SurfaceRect& rect) const;
    // Puts saved pixels back: a drawing operation, which changes their rectangle.
    void Restore(const SavedPixels& saved);
    // The surface's rectangle that TextOut of an unturned text at (x, y) may draw into in the
    // current font, mirrored or not, its solid brush's margin included.
    SurfaceRect TextBox(std::int32_t x, std::int32_t y, std::string_view text) const;

    // Pen.
    void SetPenColor(TColor color);
    void SetPenStyle(PenStyle style);
    void SetPenMode(PenMode mode);
    TColor PenColor() const;
    PenStyle PenStyleValue() const;
    PenMode PenModeValue() const;

    // Brush. Selecting the pattern sets the colour to white and the style to solid; a later
    // change of colour or style drops the pattern; setting a colour while the style is clear
    // makes it solid; setting the clear style makes the colour white. The pattern is tiled
    // from the surface's origin.
    void SetBrushColor(TColor color);
    void SetBrushStyle(BrushStyle style);
    void SetBrushPattern(const PatternBitmap* pattern);
    TColor BrushColor() const;
    BrushStyle BrushStyleValue() const;
    const PatternBitmap* BrushPattern() const;

    // Font. Changing the size rebuilds the font unturned (escapement 0); changing the
    // colour keeps the turn.
    const FontDescription& Font() const;
    void SetFont(const FontDescription& font);
    void SetFontSize(int pointSize);
    void SetFontColor(TColor color);

    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    TPoint PenPos() const;
    // Points name pixel centres, as for lines. The brush covers pixel (x, y) when the point
    // (x, y) lies inside by the even-odd rule, points on left and top edges counting as
    // inside and on right and bottom edges as outside; then the pen draws the outline, its
    // dotted pattern starting at the first point. The current position stays.
    void Polygon(std::span<const TPoint> points);
    // The corners are put in order first. The pen outlines columns x1 and x2 - 1 and rows y1
    // and y2 - 1 (each pixel once, clockwise from (x1, y1)); the brush fills what lies strictly
    // inside that outline. The current position stays.
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Text in the current font with its top-left corner at (x, y); with a clear brush the
    // background stays untouched, with a solid one the text's box takes the brush colour.
    // The pen mode does not apply. The text is UTF-8; its glyphs come from the glyph table
    // made at build time from the desktop's faces.
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
    // The box TextOut fills for the text in the current font, unturned: its advance and the
    // font's height. (0, 0) for an empty text or surface.
    TPoint TextExtent(std::string_view text) const;

    TColor Pixel(std::int32_t x, std::int32_t y) const;  // clWhite outside the surface
    void SetPixel(std::int32_t x, std::int32_t y, TColor color);

  private:
    // A pmCopy rectangle with a solid pen and a solid colour brush: what it writes depends
    // on these only.
    struct Overwrite {
        std::int32_t X1, Y1, X2, Y2;
        TColor Pen;
        TColor Brush;
        bool operator==(const Overwrite&) const = default;
    };

    SurfaceRect ClippedBounds(std::int64_t left, std::int64_t top, std::int64_t right,
                              std::int64_t bottom) const;
    // The same for a figure's bounds in the canvas's own columns, mirrored or not.
    SurfaceRect FigureBounds(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom) const;
    // Stamps the text at (x, y) of the surface's own columns, unmirrored.
    void StampText(std::int32_t x, std::int32_t y, std::string_view text);
    // Records that the pixels within `touched` may have changed, then calls the callback.
    void Changed(const SurfaceRect& touched);
    // Records drawing into `touched` since the last overwrite.
    void Touch(const SurfaceRect& touched);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool mirrored_ = false;
    std::vector<std::uint32_t> pixels_;  // every pixel 0xffRRGGBB
    TColor penColor_ = clBlack;
    PenStyle penStyle_ = PenStyle::psSolid;
    PenMode penMode_ = PenMode::pmCopy;
    TColor brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::bsSolid;
    const PatternBitmap* brushPattern_ = nullptr;
    FontDescription font_;
    TPoint penPos_;
    std::uint64_t dotPhase_ = 0;  // covered pixels since the last MoveTo, for the dotted pen
    std::function<void()> onChange_;
    SurfaceRegion dirty_;
    std::uint64_t drawings_ = 0;
    SurfaceRegion touchedSinceOverwrite_;  // drawn into since the last overwrite
    std::optional<Overwrite> lastOverwrite_;
    // Set while every pixel outside touchedSinceOverwrite_ still holds the value a new
    // surface starts with (no overwrite since).
    std::optional<std::uint32_t> freshPixel_;
};

}  // namespace korvalen
