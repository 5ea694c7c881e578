#pragma once

#include <memory>

#include "ui/ProgramSettings.h"

class QApplication;

namespace korvalen {

class TForm1;
class Tinputdlg;
class TAboutBox;
class TForm2;
class ExplanationWindow;
class MapWindow;

// The one list of the program's windows, created hidden at start-up in this order and kept
// until the program ends: the main window, the value entry dialog, the About box, the terms
// window, the explanation window. The main window is given the list and reaches the others
// through it; a window that was not created is null. The list also holds the user's settings
// that the windows keep (the panels' sides, the worksheet dialog's choices).
struct ApplicationWindows {
    // Written by windows that hold the list as it is (unchanged).
    mutable ProgramSettings Settings;
    std::unique_ptr<TForm1> MainWindow;
    std::unique_ptr<Tinputdlg> InputDialog;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TForm2> TermsWindow;
    std::unique_ptr<ExplanationWindow> Explanation;
    std::unique_ptr<MapWindow> Map;

    ApplicationWindows();
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;
};

// Sets the application title "Korvalen" (the caption of every message box), its icon and
// the fonts the windows ask for by name.
void InitialiseApplication(QApplication& application);

// Creates the windows, hidden, main window first, and hands the main window the list. The
// explanation window follows every change of the main window's diagram.
std::unique_ptr<ApplicationWindows> CreateApplicationWindows();

// Only what drawing a figure uses: the main window and the value entry dialog. The other
// windows stay absent (null in the list), which changes nothing of the drawing.
std::unique_ptr<ApplicationWindows> CreateFigureWindows();

}  // namespace korvalen
