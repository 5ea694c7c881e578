#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/PatternBitmap.h"
#include "render/Canvas.h"
#include "render/MapLanguage.h"
#include "render/MapRepainter.h"
#include "ui/SurfaceView.h"

class QLabel;
class QShowEvent;

namespace korvalen {

// The map of the diagram's ground surface in plan, beside the drawing as a panel of the main
// window: contours with their elevations, the outcrop between its contacts, the strike-and-dip
// symbol, the front edge with its map length and elevation difference, north arrow and scale
// bar, drawn on the program's own canvas (the pixels korvalen-render --map writes). It follows
// the diagram: Refresh() (run after every change of the diagram) reads the diagram from its
// source while the map is visible; hidden, it catches up when shown.
class MapWindow : public QWidget {
    Q_OBJECT
  public:
    // The diagram the map follows, as drawn at its drawing's size (the map takes today's
    // construction from it instead of constructing it again).
    struct Drawn {
        const DiagramState* State = nullptr;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
    };
    explicit MapWindow(std::function<Drawn()> source, QWidget* parent = nullptr);

    // Shows the window without blocking the others and brings it to the front.
    void ShowWindow();
    // Draws the source's setting again if the window is visible.
    void Refresh();
    // A problem read from a map: the front edge carries its givens ("?" for the one asked)
    // instead of the map's own values, in the picture and in words; nothing ends that.
    void ShowGivens(std::optional<MapGivens> givens);

    // The map's side in device-independent pixels: 45 % of the screen's height, from 240 to 400,
    // so that the drawing keeps its room beside it; the picture has as many device pixels per
    // logical one as the screen, so that it is crisp at every scale.
    int MapSide() const { return side_; }

    // The map as drawn last, in device pixels.
    QImage Picture() const;

    SurfaceView* MapView = nullptr;  // the map's picture, shown from the map's surface
    QLabel* ValuesLabel = nullptr;   // the map in words

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::function<Drawn()> source_;
    std::optional<DiagramSettings> lastShown_;
    std::optional<MapGivens> givens_;
    int lastSide_ = 0;
    std::int32_t lastMagnification_ = 0;
    int side_ = 400;
    PatternBitmap hatch_;
    Canvas canvas_;
    MapRepainter painter_;  // paints only what a step changes
};

}  // namespace korvalen
