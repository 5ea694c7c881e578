#pragma once

namespace korvalen {

class TForm1;
class Tinputdlg;
class TAboutBox;
class TForm2;
class ExplanationWindow;

// Module-level references to the program's windows. The start-up creates the windows and
// sets these; the windows reach each other through them without knowing who owns them.
// Each is null while its window does not exist.
extern TForm1* Form1;
extern Tinputdlg* inputdlg;
extern TAboutBox* AboutBox;
extern TForm2* Form2;
extern ExplanationWindow* ExplanationForm;

}  // namespace korvalen
