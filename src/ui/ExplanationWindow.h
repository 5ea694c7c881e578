#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "teaching/Explanation.h"
#include "teaching/Setting.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace korvalen {

class WidthPlotView;

// Explains the diagram's current setting, large enough for a projector: the settings with
// their symbols, the relation in use with its numbers, the measured width and its difference,
// the vertical thickness, the map width and the special cases in words, above a plot of
// outcrop width against dip that can be hidden. The main window shows it as a panel beside
// the drawing; it follows the diagram: Refresh() (run after every change of the diagram)
// reads the setting from its source while it is visible; hidden, it catches up when it is
// shown. Closing hides it.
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
    QLabel* RuleOfVsLabel = nullptr;
    QLabel* RelationLabel = nullptr;
    QLabel* WidthLabel = nullptr;
    QLabel* MeasuredLabel = nullptr;
    QLabel* ObliqueLabel = nullptr;
    QLabel* VerticalLabel = nullptr;
    QLabel* MapWidthLabel = nullptr;
    QLabel* SpecialCasesLabel = nullptr;
    QPushButton* CopyButton = nullptr;
    QCheckBox* PlotBox = nullptr;   // shows or hides the plot
    QCheckBox* AzimuthPlotBox = nullptr;  // the plot across the dip azimuth, not the dip
    WidthPlotView* Plot = nullptr;  // built when the window is first shown
    QLabel* PlotLegend = nullptr;   // below the plot, built with it

    // The texts beside the plot (a panel below the drawing) or above it (a panel beside it).
    void SetWide(bool wide);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowExplanation(const Source& source);

    QBoxLayout* columns_ = nullptr;
    std::function<Source()> source_;
    teaching::Explanation shown_;
    std::optional<Source> lastShown_;
};

}  // namespace korvalen
