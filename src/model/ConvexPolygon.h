#pragma once

#include <array>
#include <cstddef>

#include "model/Plane.h"
#include "model/Vec3.h"

namespace korvalen::model {

// A convex polygon in space, its corners in order around it, of at most kCapacity corners
// (a face of the block cut by the ground and a bed's two contacts has at most 8; a valley's
// two grounds and a stack's contacts stay well inside). Empty when it has no corner; a
// polygon of no area (a bed of no thickness) keeps the one or two corners it has.
class ConvexPolygon {
  public:
    static constexpr std::size_t kCapacity = 16;

    ConvexPolygon() = default;
    ConvexPolygon(std::initializer_list<Vec3> corners);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Vec3& operator[](std::size_t i) const { return corners_[i]; }
    const Vec3* begin() const { return corners_.data(); }
    const Vec3* end() const { return corners_.data() + size_; }
    // Adds a corner, unless it repeats the last one within the clipping tolerance or the
    // polygon is full.
    void push_back(Vec3 corner);

  private:
    std::array<Vec3, kCapacity> corners_{};
    std::size_t size_ = 0;
};

// A corner within this distance (in world units, pixels of the front face) of a clipping
// plane counts as lying on it: it is kept, and no cut is made there. The block's corners
// are some hundreds of units from the origin, where doubles hold about 1e-13 units, so the
// tolerance is far above rounding and far below a pixel.
inline constexpr double kClipTolerance = 1e-9;

// The part of a convex polygon inside the half-space Dot(normal, p) <= offset (Sutherland and
// Hodgman's clipping, one plane at a time).
ConvexPolygon ClipBelow(const ConvexPolygon& polygon, const Plane& plane);

// The part between two parallel planes with Dot(normal, p) from low to high (in either order).
ConvexPolygon ClipToSlab(const ConvexPolygon& polygon, Vec3 normal, double low, double high);

// A square of the given half size on the plane, centred at the point of the plane nearest to
// centre: the start of a plane's section, before the block's faces clip it.
ConvexPolygon SquareOnPlane(const Plane& plane, Vec3 centre, double halfSize);

}  // namespace korvalen::model
