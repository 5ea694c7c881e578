#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "teaching/Explanation.h"
#include "teaching/Setting.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;

namespace korvalen {

class WidthPlotView;

// Explains the diagram's current setting, large enough for a projector: the settings with
// their symbols, the relation in use with its numbers, the measured width and its difference,
// the vertical thickness, the map width and the special cases in words, beside a plot of
// outcrop width against dip. It does not block the main window and follows it: Refresh()
// (run after every change of the diagram) reads the setting from its source while the
// window is visible; a hidden window catches up when it is shown. Closing hides it.
class ExplanationWindow : public QWidget {
    Q_OBJECT
  public:
    // Where the setting to explain comes from, and the size of the drawing it is built in.
    struct Source {
        teaching::Setting Settings;
        teaching::ImageSize Image;
    };

    explicit ExplanationWindow(std::function<Source()> source, QWidget* parent = nullptr);

    // Shows the window without blocking the others and brings it to the front.
    void ShowWindow();

    // Explains the source's setting again if the window is visible.
    void Refresh();

    // What the window shows.
    const teaching::Explanation& Shown() const { return shown_; }
    // Every text of the window, one per line, as "Copy all" puts it on the clipboard.
    QString AllText() const;

    QLabel* SettingsLabel = nullptr;
    QLabel* RelationLabel = nullptr;
    QLabel* WidthLabel = nullptr;
    QLabel* MeasuredLabel = nullptr;
    QLabel* VerticalLabel = nullptr;
    QLabel* MapWidthLabel = nullptr;
    QLabel* SpecialCasesLabel = nullptr;
    QPushButton* CopyButton = nullptr;
    WidthPlotView* Plot = nullptr;  // built when the window is first shown

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowExplanation(const Source& source);

    QHBoxLayout* columns_ = nullptr;
    std::function<Source()> source_;
    teaching::Explanation shown_;
    std::optional<Source> lastShown_;
};

}  // namespace korvalen
