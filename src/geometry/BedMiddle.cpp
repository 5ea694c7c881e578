#include "geometry/BedMiddle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "geometry/Primitives.h"

namespace korvalen {

namespace {

// A face's twice signed area and the numerators of its centre of area (the shoelace sums).
struct AreaSums {
    double TwiceArea = 0.0;
    double X = 0.0;
    double Y = 0.0;
};

AreaSums SumsOf(std::span<const TPoint> corners) {
    AreaSums s;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TPoint& a = corners[i];
        const TPoint& b = corners[(i + 1) % corners.size()];
        const double cross = static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
        s.TwiceArea += cross;
        s.X += (static_cast<double>(a.X) + b.X) * cross;
        s.Y += (static_cast<double>(a.Y) + b.Y) * cross;
    }
    return s;
}

bool Inside(std::span<const TPoint> corners, TPoint p) {
    return PointInOutline(corners, static_cast<float>(p.X), static_cast<float>(p.Y));
}

// The face's centre of area rounded to a pixel if the press finds the face there, otherwise
// the pixel of the face nearest to the centre (a sliver narrower than a pixel may have none).
std::optional<TPoint> MiddleOf(std::span<const TPoint> corners, const AreaSums& s) {
    const double x = s.X / (3.0 * s.TwiceArea);
    const double y = s.Y / (3.0 * s.TwiceArea);
    const TPoint centre{static_cast<std::int32_t>(std::lround(x)),
                        static_cast<std::int32_t>(std::lround(y))};
    if (Inside(corners, centre)) {
        return centre;
    }
    auto [left, right] = std::minmax_element(corners.begin(), corners.end(),
                                             [](TPoint a, TPoint b) { return a.X < b.X; });
    auto [top, bottom] = std::minmax_element(corners.begin(), corners.end(),
                                             [](TPoint a, TPoint b) { return a.Y < b.Y; });
    std::optional<TPoint> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (std::int32_t py = top->Y; py <= bottom->Y; ++py) {
        for (std::int32_t px = left->X; px <= right->X; ++px) {
            const double distance = std::hypot(px - x, py - y);
            if (distance < best && Inside(corners, {px, py})) {
                best = distance;
                nearest = TPoint{px, py};
            }
        }
    }
    return nearest;
}

}  // namespace

std::optional<TPoint> BedMiddle(const DiagramState& d) {
    std::vector<std::span<const TPoint>> faces;
    if (d.Turned) {
        faces = {d.Turned->OnGround.Corners, d.Turned->OnFront.Corners};
    } else {
        faces = {d.BedTop, d.BedFront};
    }
    // The larger face first: a press there finds the bed most surely.
    std::vector<std::pair<std::span<const TPoint>, AreaSums>> measured;
    for (const std::span<const TPoint> face : faces) {
        if (face.size() >= 3) {
            measured.emplace_back(face, SumsOf(face));
        }
    }
    std::sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) {
        return std::abs(a.second.TwiceArea) > std::abs(b.second.TwiceArea);
    });
    for (const auto& [face, sums] : measured) {
        if (std::abs(sums.TwiceArea) < 1.0) {
            continue;
        }
        if (const std::optional<TPoint> middle = MiddleOf(face, sums)) {
            return middle;
        }
    }
    return std::nullopt;
}

}  // namespace korvalen
