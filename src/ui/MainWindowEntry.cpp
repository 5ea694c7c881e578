// The main window's value lines: each opens the entry dialog.
#include "geometry/DiagramState.h"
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

}  // namespace korvalen
