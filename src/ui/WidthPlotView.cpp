#include "ui/WidthPlotView.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "sheets/TeachingTexts.h"

namespace korvalen {

namespace {

constexpr int kFontPixels = 16;
const QColor kCurveColor(0, 90, 200);
const QColor kMeasuredColor(40, 40, 40);
const QColor kCurrentColor(220, 0, 0);

QList<QPointF> Points(const std::vector<teaching::PlotPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const teaching::PlotPoint& p : points) {
        list.append(QPointF(p.Dip, p.Width));
    }
    return list;
}

// A round interval that divides the width axis into about four to eight parts:
// 1, 2, 2.5 or 5 times a power of ten.
double TickInterval(double limit) {
    const double rough = limit / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 2.5, 5.0}) {
        if (step * power >= rough) {
            return step * power;
        }
    }
    return 10.0 * power;
}

QFont PlotFont() {
    QFont font;
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

WidthPlotView::WidthPlotView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("WidthPlot"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(420, 320);

    auto* chart = new QChart();
    chart->legend()->setFont(PlotFont());
    chart->legend()->setAlignment(Qt::AlignBottom);

    for (auto& branch : curve_) {
        branch = new QLineSeries(chart);
        branch->setName(PlotCurveName());
        branch->setPen(QPen(kCurveColor, 2.5));
        chart->addSeries(branch);
    }
    measured_ = new QScatterSeries(chart);
    measured_->setName(PlotMeasuredName());
    measured_->setMarkerSize(6.0);
    measured_->setColor(kMeasuredColor);
    measured_->setBorderColor(kMeasuredColor);
    chart->addSeries(measured_);
    // Widths cut by the block, or of a bed along the ground, are no widths of the relation:
    // hollow marks of their own.
    measuredCut_ = new QScatterSeries(chart);
    measuredCut_->setName(PlotMeasuredCutName());
    measuredCut_->setMarkerSize(7.0);
    measuredCut_->setColor(Qt::white);
    measuredCut_->setBorderColor(kMeasuredColor);
    chart->addSeries(measuredCut_);
    currentLine_ = new QLineSeries(chart);
    currentLine_->setPen(QPen(kCurrentColor, 1.5, Qt::DashLine));
    chart->addSeries(currentLine_);
    current_ = new QScatterSeries(chart);
    current_->setName(PlotCurrentName());
    current_->setMarkerSize(14.0);
    current_->setColor(kCurrentColor);
    current_->setBorderColor(kCurrentColor);
    chart->addSeries(current_);

    dipAxis_ = new QValueAxis(chart);
    dipAxis_->setRange(0.0, 90.0);
    dipAxis_->setTickCount(10);
    dipAxis_->setLabelFormat(QStringLiteral("%d"));
    dipAxis_->setTitleText(PlotDipAxisTitle());
    widthAxis_ = new QValueAxis(chart);
    widthAxis_->setLabelFormat(QStringLiteral("%g"));
    widthAxis_->setTickType(QValueAxis::TicksDynamic);
    widthAxis_->setTickAnchor(0.0);
    widthAxis_->setTitleText(PlotWidthAxisTitle());
    for (QValueAxis* axis : {dipAxis_, widthAxis_}) {
        axis->setLabelsFont(PlotFont());
        axis->setTitleFont(PlotFont());
    }
    chart->addAxis(dipAxis_, Qt::AlignBottom);
    chart->addAxis(widthAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dipAxis_);
        series->attachAxis(widthAxis_);
    }
    // One legend entry for the curve, none for the line under the current point.
    chart->legend()->markers(curve_[1]).front()->setVisible(false);
    chart->legend()->markers(currentLine_).front()->setVisible(false);

    setChart(chart);
}

void WidthPlotView::ShowPlot(const teaching::WidthPlot& plot) {
    for (std::size_t i = 0; i < curve_.size(); ++i) {
        curve_[i]->replace(i < plot.Curve.size() ? Points(plot.Curve[i]) : QList<QPointF>{});
    }
    measured_->replace(Points(plot.Measured));
    measuredCut_->replace(Points(plot.MeasuredCut));
    current_->replace({QPointF(plot.Current.Dip, plot.Current.Width)});
    currentLine_->replace(
        {QPointF(plot.Current.Dip, 0.0), QPointF(plot.Current.Dip, plot.WidthLimit)});
    // The axis lays its ticks out at each change: of a far larger range with the old interval
    // it would make millions. So the interval grows before the range, and shrinks after it.
    const double interval = TickInterval(plot.WidthLimit);
    if (interval >= widthAxis_->tickInterval()) {
        widthAxis_->setTickInterval(interval);
        widthAxis_->setRange(0.0, plot.WidthLimit);
    } else {
        widthAxis_->setRange(0.0, plot.WidthLimit);
        widthAxis_->setTickInterval(interval);
    }
}

}  // namespace korvalen
