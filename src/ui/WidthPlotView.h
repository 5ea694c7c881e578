#pragma once

#include <QChartView>
#include <array>

#include "teaching/WidthPlot.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace korvalen {

// Outcrop width against dip, 0 to 90 degrees: the relation's curve (in up to two branches,
// split where the bed is parallel to the ground), the widths the construction measures at
// every whole degree as points, and the current dip marked by a point and a vertical line.
// Or the width along the front edge against the dip azimuth, 0 to 360 degrees, alike.
// The width axis ends at the plot's round limit, which cuts the curve where it runs away.
class WidthPlotView : public QChartView {
    Q_OBJECT
  public:
    explicit WidthPlotView(QWidget* parent = nullptr);

    // What the plot runs across: the dip, 0 to 90 degrees, or the dip azimuth, 0 to 360.
    enum class Across { Dip, Azimuth };
    void ShowPlot(const teaching::WidthPlot& plot, Across across = Across::Dip);

    // The series and axes, for those who read the data back.
    // The curve's branches: two across the dip (split where the bed is parallel to the
    // ground), up to six across the azimuth (split where the front edge runs along the bed and
    // where the curve leaves the axis).
    static constexpr std::size_t kBranches = 6;
    const std::array<QLineSeries*, kBranches>& CurveSeries() const { return curve_; }
    QScatterSeries* MeasuredSeries() const { return measured_; }
    QScatterSeries* MeasuredCutSeries() const { return measuredCut_; }
    QScatterSeries* CurrentSeries() const { return current_; }
    QLineSeries* CurrentLine() const { return currentLine_; }
    QValueAxis* DipAxis() const { return dipAxis_; }
    QValueAxis* WidthAxis() const { return widthAxis_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The width axis' ticks for its range and the room the plot gives it.
    void FitWidthTicks();

    double widthLimit_ = 0.0;
    std::array<QLineSeries*, kBranches> curve_{};
    QScatterSeries* measured_ = nullptr;
    QScatterSeries* measuredCut_ = nullptr;
    QScatterSeries* current_ = nullptr;
    QLineSeries* currentLine_ = nullptr;
    QValueAxis* dipAxis_ = nullptr;
    QValueAxis* widthAxis_ = nullptr;
};

// The plot's legend as rich text, a line a series: its mark in its colour and its name.
QString PlotLegendHtml();

}  // namespace korvalen
