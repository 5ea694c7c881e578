#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "geometry/DiagramState.h"
#include "scene/DiagramScene.h"
#include "sheets/DiagramTexts.h"
#include "ui/InputDialog.h"

namespace korvalen::testing_support {

// The main window's side of the entry dialog on a real scene, without the window: the
// dialog shows the scene's diagram, and the text confirmed with OK is typed into the scene
// as the window types it. Records the texts handed over.
class SceneHost : public InputDialogHost {
  public:
    SceneHost() { Open(); }

    // A new scene in the texts and regional settings now in force, as the main window makes
    // its own when it opens, painted once.
    void Open() {
        scene = std::make_unique<DiagramScene>(800, 640, TranslatedSceneLanguage());
        scene->Paint();
        shownWidth.reset();
    }

    // The diagram the dialog shows; with a width given, its width is shown as that number
    // (one with more decimals than a drawing measures, say).
    const DiagramState& EntryDiagram() const override {
        shown = scene->State();
        if (shownWidth) {
            shown.OutcropWidth = *shownWidth;
        }
        return shown;
    }
    EntryTarget Entry() const override { return scene->Entry(); }

    // A value taken draws the diagram again, which measures its width anew.
    std::optional<EntryRefusal> TypeValue(const QString& text) override {
        handed << text;
        const std::optional<EntryRefusal> refusal = scene->TypeValue(text.toStdString());
        if (!refusal) {
            shownWidth.reset();
        }
        return refusal;
    }

    std::unique_ptr<DiagramScene> scene;
    QStringList handed;
    std::optional<double> shownWidth;
    mutable DiagramState shown;
};

}  // namespace korvalen::testing_support
