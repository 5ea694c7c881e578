#pragma once

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "files/LookAlikeFonts.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/DiagramAnnotation.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "support/FakeControls.h"

namespace korvalen::testing {

// A painter's drawing of 800 x 640 pixels with the start-up defaults and the hatch loaded: the
// diagram's settings are written, then the construction and the whole picture follow.
class PaintingTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDiagramDefaults(diagram); }

    // The whole diagram from its settings: the construction, then the picture, and the value
    // lines as the window shows them.
    void FullPaint() {
        ConstructDiagram(diagram, CurrentSettings(diagram), controls.width, controls.height);
        PaintDiagram(diagram, hatch, canvas, controls.width, controls.height);
        controls.label2 = WidthLineOf(diagram);
        controls.label3 = ThicknessLineOf(diagram);
    }

    // A slider step while the slider sets the slope, or the dip.
    void MoveSlopeTo(int slope) {
        diagram.SlopeAngle = slope;
        FullPaint();
    }
    void MoveDipTo(int dip) {
        diagram.DipAngle = dip;
        FullPaint();
    }

    QImage Picture() const { return SurfaceImage(canvas).copy(); }

    // The picture a fresh full paint gives for the current settings, on a separate surface.
    QImage FreshPicture() const { return FreshFullPaint(diagram, controls.width, controls.height); }

    TColor At(int x, int y) const { return canvas.Pixel(x, y); }

    DiagramState diagram;
    FakeControls controls;
    PatternBitmap hatch = LoadHatchPattern();
    Canvas canvas;
    DiagramAnnotation annotation{diagram, canvas};
};

}  // namespace korvalen::testing
