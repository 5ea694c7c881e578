// The canvas's font and text.
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "render/Canvas.h"
#include "render/RasterOps.h"

namespace korvalen {

namespace {

using raster::kOpaque;
using raster::kRgbBits;

// Text sizes are given in points; the surface has 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
// Far beyond any label, and small enough for the glyph rasteriser.
constexpr std::int64_t kLargestFontPixels = 16384;

int PixelSizeFor(int pointSize) {
    const std::int64_t pixels =
        std::llround(static_cast<double>(pointSize) * kPixelsPerInch / kPointsPerInch);
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kLargestFontPixels));
}

QColor OpaqueColor(TColor colour) {
    return QColor::fromRgb(kOpaque | (colour & kRgbBits));
}

}  // namespace

const FontDescription& Canvas::Font() const {
    return font_;
}

void Canvas::SetFont(const FontDescription& font) {
    font_ = font;
}

void Canvas::SetFontSize(int pointSize) {
    // A new size builds the font from its stored attributes, which carry no turn.
    font_.PointSize = pointSize;
    font_.Escapement = 0;
}

void Canvas::SetFontColor(TColor color) {
    font_.Color = color & kRgbBits;
}

QFont Canvas::BuildFont() const {
    QFont font(font_.Family);
    font.setPixelSize(PixelSizeFor(font_.PointSize));
    font.setBold(font_.Bold);
    // Pure colours only: the text must not blend into the picture's exclusive-or colours.
    // A bitmap face cannot be turned (its strikes come out misplaced and misshapen), so
    // turned text takes the nearest outline face instead, as a font mapper would.
    const bool turned = font_.Escapement % 3600 != 0;
    font.setStyleStrategy(turned ? QFont::StyleStrategy(QFont::NoAntialias | QFont::ForceOutline)
                                 : QFont::NoAntialias);
    return font;
}

// The pixels the text can cover: its box and the glyphs' ink (which may overhang the box),
// with a pixel's allowance for rasterising, turned as the text is.
QRect Canvas::TextBounds(std::int32_t x, std::int32_t y, const QString& text,
                         const QFontMetrics& metrics) const {
    QRectF box(0.0, 0.0, metrics.horizontalAdvance(text), metrics.height());
    box |= QRectF(metrics.boundingRect(text)).translated(0.0, metrics.ascent());
    QTransform turn;
    turn.rotate(-font_.Escapement / 10.0);
    const QRectF reach = turn.mapRect(box.adjusted(-2.0, -2.0, 2.0, 2.0));
    const auto whole = [](double value) { return static_cast<std::int64_t>(std::floor(value)); };
    return ClippedBounds(x + whole(reach.left()), y + whole(reach.top()),
                         x + whole(reach.right()) + 1, y + whole(reach.bottom()) + 1);
}

TPoint Canvas::TextExtent(const QString& text) const {
    if (image_.isNull() || text.isEmpty()) {
        return {0, 0};
    }
    const QFontMetrics metrics(BuildFont(), &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    QRect touched;
    if (!image_.isNull() && !text.isEmpty()) {
        const QFont font = BuildFont();
        const QFontMetrics metrics(font, &image_);
        const int boxWidth = metrics.horizontalAdvance(text);
        const int boxHeight = metrics.height();
        touched = TextBounds(x, y, text, metrics);
        // However it is turned, the text stays within this distance of (x, y); text that
        // cannot reach the surface is skipped before any huge coordinate meets the painter.
        const double reach = std::hypot(static_cast<double>(boxWidth), boxHeight) + 2.0;
        const double px = x;
        const double py = y;
        if (px + reach >= 0.0 && px - reach <= image_.width() && py + reach >= 0.0 &&
            py - reach <= image_.height()) {
            QPainter painter(&image_);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.translate(px, py);
            // Escapement counts tenths of a degree counter-clockwise on the screen; with y
            // pointing down that is a negative turn for the painter.
            painter.rotate(-font_.Escapement / 10.0);
            if (brushStyle_ == BrushStyle::bsSolid) {
                painter.fillRect(QRectF(0.0, 0.0, boxWidth, boxHeight), OpaqueColor(brushColor_));
            }
            painter.setFont(font);
            painter.setPen(OpaqueColor(font_.Color));
            painter.drawText(QPointF(0.0, metrics.ascent()), text);
        }
    }
    Changed(touched);
}

}  // namespace korvalen
