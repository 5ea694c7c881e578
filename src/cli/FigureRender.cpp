#include "cli/FigureRender.h"

#include <QApplication>

#include "cli/ExplanationJson.h"
#include "cli/HeadlessRenderer.h"
#include "geometry/DiagramState.h"
#include "render/DrawingFile.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace korvalen {

FigureResult RenderFigure(const RenderOptions& options) {
    FigureResult result;
    Diagram = DiagramState{};
    {
        const auto windows = CreateApplicationWindows();
        HeadlessRenderer renderer(*windows->MainWindow);
        renderer.Apply(options);
        if (options.OutFile) {
            result.Error = [&]() -> std::optional<std::string> {
                const auto error = WriteDrawingFile(windows->MainWindow->Surface().Image(),
                                                    QString::fromStdString(*options.OutFile));
                return error ? std::optional(error->toStdString()) : std::nullopt;
            }();
        }
        if (options.Json && !result.Error) {
            result.Json = renderer.StateJson().toStdString();
        }
        if (options.Explain && !result.Error) {
            const auto explanation =
                teaching::Explain(teaching::CurrentSetting(), {options.Width, options.Height});
            result.Json = ExplanationJson(explanation);
        }
    }
    // What the closed windows left for later goes now, so that nothing reaches the next one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

}  // namespace korvalen
