/*
 * Holds the shared window pointers, null at the start, and a scope guard that copies them when
 * built and writes them back when destroyed; it neither creates nor deletes a window.
 */
#include "ui/WindowReferences.h"

namespace korvalen {

TForm1* Form1 = nullptr;
Tinputdlg* inputdlg = nullptr;
TAboutBox* AboutBox = nullptr;
TForm2* Form2 = nullptr;
ExplanationWindow* ExplanationForm = nullptr;

PreservedWindowReferences::PreservedWindowReferences()
    : form1_(Form1),
      inputdlg_(inputdlg),
      aboutBox_(AboutBox),
      form2_(Form2),
      explanationForm_(ExplanationForm) {}

PreservedWindowReferences::~PreservedWindowReferences() {
    Form1 = form1_;
    inputdlg = inputdlg_;
    AboutBox = aboutBox_;
    Form2 = form2_;
    ExplanationForm = explanationForm_;
}

}  // namespace korvalen
