#include "cli/FigureRender.h"

#include "cli/ExplanationJson.h"
#include "geometry/DiagramState.h"
#include "render/DrawingFile.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"
#include "ui/FreshFigure.h"
#include "ui/HeadlessRenderer.h"
#include "ui/MainWindow.h"

namespace korvalen {

DrawnFigure DrawFigure(const RenderOptions& options) {
    DrawnFigure figure;
    WithFreshFigure(options, [&options, &figure](TForm1& window, HeadlessRenderer& driver) {
        // Shares the pixels, which outlive the window's surface.
        figure.Drawing = window.Surface().Image();
        figure.PressMissedBed = options.Press && !Diagram.OverBedTop && !Diagram.OverBedFront;
        if (options.Json) {
            figure.Json = driver.StateJson().toStdString();
        }
        if (options.Explain) {
            const auto explanation =
                teaching::Explain(teaching::CurrentSetting(), {options.Width, options.Height});
            figure.Json = ExplanationJson(explanation);
        }
    });
    return figure;
}

FigureResult RenderFigure(const RenderOptions& options) {
    DrawnFigure figure = DrawFigure(options);
    FigureResult result;
    if (options.OutFile) {
        if (const auto error =
                WriteDrawingFile(figure.Drawing, QString::fromStdString(*options.OutFile))) {
            result.Error = error->toStdString();
            return result;
        }
    }
    result.Json = std::move(figure.Json);
    result.PressMissedBed = figure.PressMissedBed;
    return result;
}

}  // namespace korvalen
