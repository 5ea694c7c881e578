#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "DiagramFixture.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/ViewSide.h"
#include "support/BlockOutline.h"
#include "support/PictureCases.h"

// Every whole-degree setting at thicknesses from 1 pixel to more than twice the default, and a
// negative one, in two image sizes, against the textbook and against the picture's block:
//  - where the relation's outcrop fits on the ground's front edge, the width the diagram shows
//    lies within the practice tolerance of t / sin(angle between bed and ground), worked out
//    here in doubles from the setting alone;
//  - a setting and its mirror image show widths within 2 pixels of each other;
//  - a horizontal bed is built the same whichever way it is said to dip;
//  - the ground surface as drawn faces the view, so an outcrop on it can be seen;
//  - every corner of every figure the painter draws for the bed (its faces, the back edge of
//    its outcrop and the dotted trace across the hidden back face) lies inside the block's
//    outline, the convex hull of the block that the ground leaves; being convex, every line and
//    fill between those corners then does too.
namespace korvalen {
namespace {

using enum Direction;

// The outcrop width of the textbook for the setting: |t| / |sin(delta -+ alpha)|; 0 where the
// bed is parallel to the ground.
double TextbookWidth(const Setting& s) {
    const double pi = std::acos(-1.0);
    double between = s.Dip;
    if (s.Slope != 0 && s.Dip != 0) {
        between = s.SlopeDirection == s.DipDirection ? s.Dip - s.Slope : s.Dip + s.Slope;
    } else if (s.Dip == 0) {
        between = s.Slope;  // a horizontal bed meets the ground at the ground's slope
    }
    const double sine = std::fabs(std::sin(between * pi / 180.0));
    return sine < 1e-12 ? 0.0 : std::fabs(static_cast<double>(s.Thickness)) / sine;
}

std::string Describe(const Setting& s) {
    std::ostringstream text;
    text << "slope " << s.Slope << DirectionLetter(s.SlopeDirection) << ", dip " << s.Dip
         << DirectionLetter(s.DipDirection) << ", thickness " << s.Thickness;
    return text.str();
}

class PictureTruthSweep : public ::testing::TestWithParam<testing::PictureCase> {
  protected:
    void Fault(const Setting& s, const std::string& what) {
        if (++faults_ <= 8) {
            ADD_FAILURE() << what << " at " << Describe(s);
        }
    }
    int faults_ = 0;
};

TEST_P(PictureTruthSweep, EveryWholeDegreeSettingIsDrawnTrue) {
    const testing::PictureCase c = GetParam();
    DiagramState d;
    DiagramState mirror;
    DiagramState other;
    int fitting = 0;
    for (const Direction slopeDirection : {West, East}) {
        for (const Direction dipDirection : {West, East}) {
            for (std::int32_t slope = 0; slope <= 90; ++slope) {
                for (std::int32_t dip = 0; dip <= 90; ++dip) {
                    const Setting s{slope, slopeDirection, dip, dipDirection, c.Thickness};
                    BuildDiagram(d, s, c.Width, c.Height);

                    const double edge = std::hypot(d.SurfacePlane[1].X - d.SurfacePlane[0].X,
                                                   d.SurfacePlane[1].Y - d.SurfacePlane[0].Y);
                    const double textbook = TextbookWidth(s);
                    if (textbook > 0.0 && textbook < edge - 2.0) {
                        ++fitting;
                        const double tolerance = std::max(1.0, 0.02 * textbook);
                        if (std::fabs(d.OutcropWidth - textbook) > tolerance) {
                            Fault(s, "width " + std::to_string(d.OutcropWidth) + " against " +
                                         std::to_string(textbook));
                        }
                    }

                    BuildDiagram(mirror,
                                 {slope, slopeDirection == West ? East : West, dip,
                                  dipDirection == West ? East : West, c.Thickness},
                                 c.Width, c.Height);
                    if (std::fabs(mirror.OutcropWidth - d.OutcropWidth) > 2.0) {
                        Fault(s, "mirror image's width " + std::to_string(mirror.OutcropWidth) +
                                     " against " + std::to_string(d.OutcropWidth));
                    }

                    if (dip == 0) {
                        BuildDiagram(other,
                                     {slope, slopeDirection, 0, dipDirection == West ? East : West,
                                      c.Thickness},
                                     c.Width, c.Height);
                        if (other.BedTop != d.BedTop || other.BedFront != d.BedFront ||
                            other.BedSide != d.BedSide || other.OutcropWidth != d.OutcropWidth) {
                            Fault(s, "a horizontal bed depends on its dip direction");
                        }
                    }

                    // The ground as drawn faces the view: its front edge, from left to right,
                    // turns clockwise (on the screen) into its back edge.
                    const TPoint s0 = d.SurfacePlane[0];
                    const TPoint s1 = d.SurfacePlane[1];
                    const TPoint s3 = d.SurfacePlane[3];
                    const double facing =
                        double(s1.X - s0.X) * (s3.Y - s0.Y) - double(s1.Y - s0.Y) * (s3.X - s0.X);
                    if (facing > 0.0) {
                        Fault(s, "the ground faces away from the view");
                    }

                    const std::vector<testing::OutlinePoint> hull = testing::BlockOutlineOf(d);
                    std::vector<TPoint> corners;
                    for (const FacePolygon* face : {&d.BedTop, &d.BedFront}) {
                        corners.insert(corners.end(), face->begin(), face->begin() + 5);
                    }
                    const bool side = d.BedSide != FacePolygon{};
                    if (side) {
                        corners.insert(corners.end(), d.BedSide.begin(), d.BedSide.begin() + 5);
                    }
                    corners.push_back(
                        {d.BedFront[2].X + d.BlockDepth, d.BedFront[2].Y - d.BlockDepth / 2});
                    for (const TPoint p : corners) {
                        if (testing::OutsideOutline(hull, p.X, p.Y) > 1.0) {
                            Fault(s, "a corner of the bed's figures lies outside the block at (" +
                                         std::to_string(p.X) + ", " + std::to_string(p.Y) + ")");
                            break;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(fitting, 25000);
    EXPECT_EQ(faults_, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryThickness, PictureTruthSweep,
                         ::testing::ValuesIn(testing::EveryThicknessInTwoSizes()),
                         testing::PictureCaseName);

}  // namespace
}  // namespace korvalen
