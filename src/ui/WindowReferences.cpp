#include "ui/WindowReferences.h"

namespace korvalen {

TForm1* Form1 = nullptr;
Tinputdlg* inputdlg = nullptr;
TAboutBox* AboutBox = nullptr;
TForm2* Form2 = nullptr;
ExplanationWindow* ExplanationForm = nullptr;

}  // namespace korvalen
