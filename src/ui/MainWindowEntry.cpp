// The main window's value lines: each opens the entry dialog, and a value confirmed there is
// typed into the scene.
#include <optional>
#include <string>

#include "geometry/DiagramState.h"
#include "scene/DiagramScene.h"
#include "ui/Application.h"
#include "ui/InputDialog.h"
#include "ui/MainWindow.h"

namespace korvalen {

// The dialog is reached through the program's list of windows, given at start-up.
void TForm1::Label2Click() {
    MutableState().EntryTarget = 2;
    if (windows_ != nullptr && windows_->InputDialog) {
        windows_->InputDialog->ShowModal();
    }
}

void TForm1::Label3Click() {
    MutableState().EntryTarget = 1;
    if (windows_ != nullptr && windows_->InputDialog) {
        windows_->InputDialog->ShowModal();
    }
}

std::optional<EntryRefusal> TForm1::TypeValue(const QString& text) {
    FollowDrawingSize();
    const std::string typed = text.toStdString();
    const std::optional<EntryRefusal> refusal =
        State().EntryTarget == 1 ? scene_.TypeThickness(typed) : scene_.TypeOutcropWidth(typed);
    if (refusal) {
        return refusal;
    }
    // The scene has painted the whole diagram: a problem's labels go on it again, and the
    // paint's drawing is shown now, with no idle round of its own.
    problemLabelsDrawn_ = false;
    ShowPaintedScene();
    ShowDrawing();
    emit DiagramChanged();
    return std::nullopt;
}

}  // namespace korvalen
