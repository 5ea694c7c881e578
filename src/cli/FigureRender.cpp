#include "cli/FigureRender.h"

#include "cli/ExplanationJson.h"
#include "render/DrawingFile.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"
#include "ui/FreshFigure.h"
#include "ui/HeadlessRenderer.h"
#include "ui/MainWindow.h"

namespace korvalen {

FigureResult RenderFigure(const RenderOptions& options) {
    FigureResult result;
    WithFreshFigure(options, [&options, &result](TForm1& window, HeadlessRenderer& driver) {
        if (options.OutFile) {
            if (const auto error = WriteDrawingFile(window.Surface().Image(),
                                                    QString::fromStdString(*options.OutFile))) {
                result.Error = error->toStdString();
                return;
            }
        }
        if (options.Json) {
            result.Json = driver.StateJson().toStdString();
        }
        if (options.Explain) {
            const auto explanation =
                teaching::Explain(teaching::CurrentSetting(), {options.Width, options.Height});
            result.Json = ExplanationJson(explanation);
        }
    });
    return result;
}

}  // namespace korvalen
