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
    scene_.ChooseEntry(EntryTarget::OutcropWidth);
    if (windows_ != nullptr && windows_->InputDialog) {
        windows_->InputDialog->ShowModal();
    }
}

void TForm1::Label3Click() {
    scene_.ChooseEntry(EntryTarget::Thickness);
    if (windows_ != nullptr && windows_->InputDialog) {
        windows_->InputDialog->ShowModal();
    }
}

std::optional<EntryRefusal> TForm1::TypeValue(const QString& text) {
    FollowDrawingSize();
    const std::optional<EntryRefusal> refusal = scene_.TypeValue(text.toStdString());
    if (refusal) {
        return refusal;
    }
    // The scene has painted the whole diagram, a problem's labels on it: shown at once.
    Show(scene_.Paint());
    emit DiagramChanged();
    return std::nullopt;
}

}  // namespace korvalen
