#include "cli/StateJson.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "geometry/Direction.h"
#include "geometry/ViewSide.h"
#include "teaching/Setting.h"

namespace korvalen {

namespace {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: bytes from 0x80 up would be negative
                // there, and the parts of a UTF-8 letter would be escaped as if they were control
                // characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string PointJson(TPoint p) {
    return "[" + std::to_string(p.X) + ", " + std::to_string(p.Y) + "]";
}

// Nested pairs in stored order: a face that starts with (1, 2) and (3, 4) begins [[1, 2], [3, 4].
std::string FaceJson(const FacePolygon& face) {
    std::string out = "[";
    for (std::size_t i = 0; i < face.size(); ++i) {
        out += (i == 0 ? "" : ", ") + PointJson(face[i]);
    }
    return out + "]";
}

// A turned bed's face: its corners, then corner 0 again, as today's faces close.
std::string OutlineJson(const BedOutline& face) {
    std::string out = "[";
    for (std::size_t i = 0; i < face.Corners.size(); ++i) {
        out += (i == 0 ? "" : ", ") + PointJson(face.Corners[i]);
    }
    if (!face.Corners.empty()) {
        out += ", " + PointJson(face.Corners.front());
    }
    return out + "]";
}

// One flat list of four numbers, unlike the nested pairs of a face.
std::string SegmentJson(const LineSeg& s) {
    return "[" + std::to_string(s.X1) + ", " + std::to_string(s.Y1) + ", " + std::to_string(s.X2) +
           ", " + std::to_string(s.Y2) + "]";
}

// 17 significant digits, enough to give back the double exactly.
std::string DoubleJson(double value) {
    // The longest finite result has a sign, 17 digits, a point and an exponent such as e-308, 24
    // characters in all.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : ", ") + parts[i];
    }
    return out;
}

std::string PointsJson(const std::vector<TPoint>& points) {
    std::vector<std::string> out;
    for (const TPoint& p : points) {
        out.push_back(PointJson(p));
    }
    return "[" + Joined(out) + "]";
}

// The valley's ground: its numbers, the sides' outlines (each closed), the block's edges in
// sight and hidden, and the bed's faces on every side after the first (outcrop, front and side
// section of each, closed as BedTop is).
std::string ValleyJson(const DiagramState& state) {
    const ValleyDrawing& valley = *state.ValleyFaces;
    const GroundValley numbers = state.Valley.value_or(GroundValley{});
    std::vector<std::string> pieces;
    for (std::vector<TPoint> piece : valley.GroundPieces) {
        if (!piece.empty()) {
            piece.push_back(piece.front());
        }
        pieces.push_back(PointsJson(piece));
    }
    std::vector<std::string> edges;
    for (const LineSeg& edge : valley.Edges) {
        edges.push_back(SegmentJson(edge));
    }
    std::vector<std::string> hidden;
    for (const std::vector<TPoint>& edge : valley.HiddenEdges) {
        hidden.push_back(PointsJson(edge));
    }
    std::vector<std::string> faces;
    if (state.Turned) {
        for (const BedOutline& face : state.Turned->MoreFaces) {
            faces.push_back(OutlineJson(face));
        }
    }
    const std::vector<std::string> fields = {
        "\"SideSlope\": " + std::to_string(numbers.SideSlope),
        "\"FloorGradient\": " + std::to_string(numbers.FloorGradient),
        "\"FloorFalls\": " + JsonString(std::string(1, ValleyFallsLetter(numbers.Falls))),
        "\"SingleFrontEdge\": " + std::string(valley.SingleFrontEdge ? "true" : "false"),
        "\"GroundPieces\": [" + Joined(pieces) + "]",
        "\"Edges\": [" + Joined(edges) + "]",
        "\"HiddenEdges\": [" + Joined(hidden) + "]",
        "\"MoreBedFaces\": [" + Joined(faces) + "]",
    };
    return "\"Valley\": {" + Joined(fields) + "}";
}

}  // namespace

std::string StateJson(const DiagramState& state, const SceneTexts& texts, SliderTarget target) {
    const auto direction = [](Direction d) {
        return JsonString(std::string(1, DirectionLetter(d)));
    };
    std::vector<std::string> fields = {
        "\"FrontTopLeft\": " + PointJson(state.FrontTopLeft),
        "\"FrontTopRight\": " + PointJson(state.FrontTopRight),
        "\"SurfacePlane\": " + FaceJson(state.SurfacePlane),
        "\"BasePlane\": " + FaceJson(state.BasePlane),
        "\"BedTop\": " +
            (state.Turned ? OutlineJson(state.Turned->OnGround) : FaceJson(state.BedTop)),
        "\"BedFront\": " +
            (state.Turned ? OutlineJson(state.Turned->OnFront) : FaceJson(state.BedFront)),
        "\"BedSide\": " +
            (state.Turned ? OutlineJson(state.Turned->OnSide) : FaceJson(state.BedSide)),
        "\"LowerContact\": " + SegmentJson(state.LowerContact),
        "\"UpperContact\": " + SegmentJson(state.UpperContact),
        "\"OutcropWidth\": " + DoubleJson(state.OutcropWidth),
        "\"TrueThickness\": " + std::to_string(state.TrueThickness),
        "\"SlopeAngle\": " + std::to_string(state.SlopeAngle),
        "\"DipAngle\": " + std::to_string(state.DipAngle),
        "\"SlopeDirection\": " + direction(state.SlopeDirection),
        // A horizontal bed has no dip direction: null, whatever the controls hold.
        "\"DipDirection\": " + (teaching::HasDipDirection(teaching::CurrentSetting(state))
                                    ? direction(state.DipDirection)
                                    : std::string("null")),
    };
    if (state.DipAzimuth) {
        // A turned strike: the dip azimuth, 0 into the block, 90 east, 180 towards the viewer.
        fields.push_back("\"DipAzimuth\": " + std::to_string(*state.DipAzimuth));
    }
    if (state.ValleyFaces) {
        fields.push_back(ValleyJson(state));
    }
    fields.insert(fields.end(),
                  {
                      "\"SetTarget\": " + std::string(target == SliderTarget::Dip ? "1" : "0"),
                      // Seen from the west the picture shows the construction above in a mirror: a
                      // point (X, Y) of it is drawn at (width - 1 - X, Y).
                      "\"SeenFrom\": " + JsonString(SeenFromWest(state) ? "west" : "east"),
                  });
    std::vector<std::string> shown = {
        "\"Label1\": " + JsonString(texts.SlopeLine),
        "\"Label2\": " + JsonString(texts.WidthLine),
        "\"Label3\": " + JsonString(texts.ThicknessLine),
        "\"Label5\": " + JsonString(texts.DipLine),
        "\"RadioGroup1\": " + JsonString(texts.DirectionCaption),
    };
    for (std::size_t panel = 0; panel < texts.StatusPanels.size(); ++panel) {
        shown.push_back("\"StatusPanel" + std::to_string(panel) +
                        "\": " + JsonString(texts.StatusPanels[panel]));
    }
    fields.push_back("\"texts\": {" + Joined(shown) + "}");
    return "{" + Joined(fields) + "}";
}

}  // namespace korvalen
