#pragma once

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "files/LookAlikeFonts.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/DiagramAnnotation.h"
#include "render/DiagramControls.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "support/FakeControls.h"

namespace korvalen::testing {

// A painter on an 800 x 640 surface with the start-up defaults and the hatch loaded.
class PaintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDiagramDefaults(diagram);
        LoadHatchBitmap(diagram);
    }

    // Declares the diagram stale and paints it whole, as a direction change does.
    void FullPaint() {
        diagram.DiagramDrawn = false;
        painter.FormPaint();
    }

    // A slider step while the slider sets the slope.
    void MoveSlopeTo(int slope) {
        diagram.SlopeAngle = slope;
        painter.ChangeSlope(slope);
    }

    // A slider step while the slider sets the dip: erase, rebuild, draw.
    void MoveDipTo(int dip) {
        painter.PlotBed(clRed);
        diagram.DipAngle = dip;
        painter.ComputeBed();
        painter.PlotBed(clRed);
    }

    QImage Picture() const { return SurfaceImage(canvas).copy(); }

    // The picture a fresh full paint gives for the current settings, on a separate surface.
    QImage FreshPicture() const { return FreshFullPaint(diagram, controls.width, controls.height); }

    TColor At(int x, int y) const { return canvas.Pixel(x, y); }

    DiagramState diagram;
    FakeControls controls;
    Canvas canvas;
    DiagramPainter painter{diagram, canvas, controls};
    DiagramAnnotation annotation{diagram, canvas, controls};
};

}  // namespace korvalen::testing
