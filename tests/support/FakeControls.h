#pragma once

#include <QImage>
#include <QString>
#include <ostream>

#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/DiagramControls.h"
#include "render/DiagramPainter.h"

// Shows QStrings readably in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvalen::testing {

// Records what painting writes to the window's controls. Selecting an item runs nothing
// here: the nesting of click handlers belongs to the window and is tested there.
class FakeControls : public DiagramControls {
  public:
    int width = 800;
    int height = 640;
    QString label2;
    QString label3;
    int radioGroup2 = -1;
    int radioGroup1 = -1;
    QString radioGroup1Caption;
    QString panels[3];

    int ImageWidth() const override { return width; }
    int ImageHeight() const override { return height; }
    void SetLabel2Caption(const std::string& text) override {
        label2 = QString::fromStdString(text);
    }
    void SetLabel3Caption(const std::string& text) override {
        label3 = QString::fromStdString(text);
    }
    void SetRadioGroup2ItemIndex(int index) override { radioGroup2 = index; }
    void SetRadioGroup1ItemIndex(int index) override { radioGroup1 = index; }
    void SetRadioGroup1Caption(const std::string& text) override {
        radioGroup1Caption = QString::fromStdString(text);
    }
    void SetStatusPanelText(int panel, const std::string& text) override {
        panels[panel] = QString::fromStdString(text);
    }
};

// Counts the pixels where two pictures differ.
inline int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                ++count;
            }
        }
    }
    return count;
}

// What a fresh full paint of the settings of `state` shows on a surface of the given size: the
// picture and the two value lines it writes. Paints a copy; `state` is left as it was.
struct FreshPaint {
    QImage picture;
    QString label2;
    QString label3;
};

inline FreshPaint FreshFullPaintWithTexts(const DiagramState& state, int width, int height) {
    DiagramState copy = state;
    FakeControls controls;
    controls.width = width;
    controls.height = height;
    Canvas canvas;
    DiagramPainter painter(copy, canvas, controls);
    copy.DiagramDrawn = false;
    painter.FormPaint();
    return {SurfaceImage(canvas).copy(), controls.label2, controls.label3};
}

// The picture a fresh full paint gives for the settings of `state` on a surface of the given
// size.
inline QImage FreshFullPaint(const DiagramState& state, int width, int height) {
    return FreshFullPaintWithTexts(state, width, height).picture;
}

}  // namespace korvalen::testing
