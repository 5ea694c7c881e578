#include "model/Relations.h"

#include <cmath>

namespace korvalen::model {

double ApparentDip(const Bed& bed, Vec3 faceNormal) {
    // The trace runs along both planes, at right angles to both normals.
    const Vec3 trace = Cross(bed.normal, faceNormal);
    const double horizontal = std::hypot(trace.x, trace.y);
    if (horizontal == 0.0 && trace.z == 0.0) {
        // The bed is the face's own plane: a vertical bed along the face.
        return 90.0;
    }
    return Degrees(std::atan2(std::fabs(trace.z), horizontal));
}

double ThicknessFromTraverse(const Bed& bed, double widthAlong, Vec3 traverse) {
    return widthAlong * std::fabs(Dot(Normalized(traverse), bed.normal));
}

std::optional<double> WidthAlongTraverse(const Bed& bed, Vec3 traverse) {
    const double across = std::fabs(Dot(Normalized(traverse), bed.normal));
    if (across == 0.0) {
        return std::nullopt;
    }
    return std::fabs(bed.thickness) / across;
}

std::optional<double> PerpendicularWidth(const Bed& bed, const Plane& ground) {
    const double sine = Norm(Cross(bed.normal, ground.normal));
    if (sine == 0.0) {
        return std::nullopt;
    }
    return std::fabs(bed.thickness) / sine;
}

Vec3 FrontEdgeDirection(const Plane& ground) {
    // Along the ground and along the front face (normal south).
    Vec3 along = Normalized(Cross(ground.normal, kFrontFaceNormal));
    if (along.x < 0.0 || (along.x == 0.0 && along.z > 0.0)) {
        along = -along;
    }
    return along;
}

}  // namespace korvalen::model
