#pragma once

#include <string>

namespace korvalen {

// The controls of the main window that painting reads or writes (texts in UTF-8): the image
// control's size, the two value lines, the two radio groups and the status bar. The main window
// implements it; tests use a plain recording fake, so painting can be tested without windows.
class DiagramControls {
  public:
    virtual ~DiagramControls() = default;

    virtual int ImageWidth() const = 0;
    virtual int ImageHeight() const = 0;

    virtual void SetLabel2Caption(const std::string& text) = 0;  // outcrop-width line
    virtual void SetLabel3Caption(const std::string& text) = 0;  // true-thickness line

    // Selecting an item other than the one shown runs the group's click handler at once,
    // inside the call; selecting the item already shown runs nothing.
    virtual void SetRadioGroup2ItemIndex(int index) = 0;  // "Set"
    virtual void SetRadioGroup1ItemIndex(int index) = 0;  // direction
    virtual void SetRadioGroup1Caption(const std::string& text) = 0;

    virtual void SetStatusPanelText(int panel, const std::string& text) = 0;
};

}  // namespace korvalen
