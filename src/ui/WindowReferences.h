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

// Keeps the references as they are while another set of the program's windows is created
// and destroyed (a figure drawn by fresh windows inside the running program): the destructor
// puts every reference back.
class PreservedWindowReferences {
  public:
    PreservedWindowReferences();
    ~PreservedWindowReferences();
    PreservedWindowReferences(const PreservedWindowReferences&) = delete;
    PreservedWindowReferences& operator=(const PreservedWindowReferences&) = delete;

  private:
    TForm1* form1_;
    Tinputdlg* inputdlg_;
    TAboutBox* aboutBox_;
    TForm2* form2_;
    ExplanationWindow* explanationForm_;
};

}  // namespace korvalen
