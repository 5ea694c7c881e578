#pragma once

#include <QImage>
#include <QString>
#include <ostream>
#include <string>

#include "files/SurfaceImage.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/TurnedDiagram.h"
#include "render/Canvas.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "render/SceneLanguage.h"
#include "render/SceneWords.h"

// Shows QStrings readably in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvalen::testing {

// What a painting test reads beside the picture: the drawing's size, the value lines a paint
// leaves and the status panels.
struct FakeControls {
    int width = 800;
    int height = 640;
    QString label2;
    QString label3;
    QString panels[3];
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

// The value lines of a painted diagram, in the program's English words.
inline QString WidthLineOf(const DiagramState& state) {
    return QString::fromStdString(WidthLineWords(SceneLanguage{}, state.OutcropWidth));
}
inline QString ThicknessLineOf(const DiagramState& state) {
    return QString::fromStdString(
        ThicknessLineWords(SceneLanguage{}, std::to_string(state.TrueThickness)));
}

// What a fresh full paint of the settings of `state` shows on a surface of the given size: the
// picture and the two value lines. Paints a construction of its own; `state` is left as it was.
struct FreshPaint {
    QImage picture;
    QString label2;
    QString label3;
};

inline FreshPaint FreshFullPaintWithTexts(const DiagramState& state, int width, int height) {
    DiagramState fresh;
    model::ConstructAnyDiagram(fresh, CurrentSettings(state), width, height);
    Canvas canvas;
    PaintDiagram(fresh, LoadHatchPattern(), canvas, width, height);
    return {SurfaceImage(canvas).copy(), WidthLineOf(fresh), ThicknessLineOf(fresh)};
}

// The picture a fresh full paint gives for the settings of `state` on a surface of the given
// size.
inline QImage FreshFullPaint(const DiagramState& state, int width, int height) {
    return FreshFullPaintWithTexts(state, width, height).picture;
}

}  // namespace korvalen::testing
