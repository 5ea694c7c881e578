#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "cli/RenderOptions.h"
#include "files/PixelStore.h"
#include "geometry/DiagramConstruction.h"

namespace korvalen {

struct FigureResult {
    std::optional<std::string> Error;  // why the drawing could not be written
    std::string Json;  // the diagram state, or the explanation, when the options ask for it
    bool PressMissedBed = false;  // --press held the button off the bed: nothing was labelled
};

// A figure drawn but not yet written: its picture and what it prints.
struct DrawnFigure {
    QImage Drawing;
    QImage Map;        // the map of the final setting, where the options ask for it
    std::string Json;  // the diagram state, or the explanation, when the options ask for it
    bool PressMissedBed = false;  // --press held the button off the bed: nothing was labelled
};

// Draws one figure as a separate start of the program would: a scene of its own at the
// start-up settings, the settings applied as a user would make them, the state read. Needs
// the running QGuiApplication (for the picture's files); the picture stays with the result.
// With a store, the surface is drawn in memory taken from it and the picture's memory goes
// back to it when the picture is done with.
DrawnFigure DrawFigure(const RenderOptions& options, std::shared_ptr<PixelStore> store = nullptr);

// The map of the setting's ground surface at width x height, in the renderer's English.
QImage DrawMap(const DiagramSettings& settings, std::int32_t width, std::int32_t height,
               std::int32_t textMagnification = 1);

// DrawFigure, then the drawing written to the options' output file and the map to their map
// file, when they name them.
FigureResult RenderFigure(const RenderOptions& options);

}  // namespace korvalen
