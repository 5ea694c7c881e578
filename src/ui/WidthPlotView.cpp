#include "ui/WidthPlotView.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "sheets/TeachingTexts.h"

namespace korvalen {

namespace {

constexpr int kFontPixels = 16;
// A plot narrower than this (in a panel beside the drawing) labels its axes in smaller type
// and its dip axis every 30 degrees.
constexpr int kNarrowPlotWidth = 480;
constexpr int kNarrowFontPixels = 12;
constexpr int kDipTicks = 10;
constexpr int kLowPlotHeight = 300;
constexpr int kNarrowDipTicks = 4;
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

// The width axis is divided into about six parts where its labels have room, fewer on a low
// plot: the labels stand at least twice their type's height apart, so that the axis shows
// every one of them (it leaves out a label that would touch its neighbour).
constexpr int kWidthParts = 6;
constexpr double kLabelSpacing = 2.0;

// A round interval that divides the width axis into at most `parts` parts (and at least about
// half as many): 1, 2, 2.5 or 5 times a power of ten.
double TickInterval(double limit, int parts) {
    const double rough = limit / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 2.5, 5.0}) {
        if (step * power >= rough) {
            return step * power;
        }
    }
    return 10.0 * power;
}

QFont PlotFont(int pixels = kFontPixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// A legend line: the series' mark in its colour, then its name.
QString LegendLine(const QColor& color, const QString& mark, const QString& name) {
    return QStringLiteral("<span style=\"color:%1\">%2</span> %3")
        .arg(color.name(), mark, name.toHtmlEscaped());
}

}  // namespace

WidthPlotView::WidthPlotView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("WidthPlot"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 200);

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
    dipAxis_->setTickCount(kDipTicks);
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
    for (std::size_t i = 1; i < curve_.size(); ++i) {
        chart->legend()->markers(curve_[i]).front()->setVisible(false);
    }
    chart->legend()->markers(currentLine_).front()->setVisible(false);
    // The chart's own legend keeps its entries on one line, which a narrow panel cuts: the
    // panel shows PlotLegendHtml() below the plot instead, wrapped to its width.
    chart->legend()->hide();

    setChart(chart);
    // The ticks follow the room the laid-out chart gives the width axis.
    connect(chart, &QChart::plotAreaChanged, this, [this] { FitWidthTicks(); });
}

void WidthPlotView::resizeEvent(QResizeEvent* event) {
    const bool narrow = width() < kNarrowPlotWidth;
    const QFont font = PlotFont(narrow ? kNarrowFontPixels : kFontPixels);
    if (dipAxis_->labelsFont() != font) {
        for (QValueAxis* axis : {dipAxis_, widthAxis_}) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
        dipAxis_->setTickCount(narrow ? kNarrowDipTicks : kDipTicks);
        chart()->setTitleFont(font);
    }
    FitWidthTicks();
    // The width axis' title runs up its side; a plot too short for it has it above instead.
    const bool low = height() < kLowPlotHeight;
    if (widthAxis_->isTitleVisible() == low) {
        widthAxis_->setTitleVisible(!low);
        chart()->setTitle(low ? PlotWidthAxisTitle() : QString());
    }
    QChartView::resizeEvent(event);
}

QString PlotLegendHtml() {
    return QStringList{
        LegendLine(kCurveColor, QStringLiteral("\u2501"), PlotCurveName()),
        LegendLine(kMeasuredColor, QStringLiteral("\u25CF"), PlotMeasuredName()),
        LegendLine(kMeasuredColor, QStringLiteral("\u25CB"), PlotMeasuredCutName()),
        LegendLine(kCurrentColor, QStringLiteral("\u25CF \u2506"), PlotCurrentName())}
        .join(QStringLiteral("<br>"));
}

void WidthPlotView::ShowPlot(const teaching::WidthPlot& plot, Across across) {
    const bool azimuth = across == Across::Azimuth;
    dipAxis_->setRange(0.0, azimuth ? 360.0 : 90.0);
    dipAxis_->setTitleText(azimuth ? PlotAzimuthAxisTitle() : PlotDipAxisTitle());
    for (std::size_t i = 0; i < curve_.size(); ++i) {
        curve_[i]->replace(i < plot.Curve.size() ? Points(plot.Curve[i]) : QList<QPointF>{});
    }
    measured_->replace(Points(plot.Measured));
    measuredCut_->replace(Points(plot.MeasuredCut));
    current_->replace({QPointF(plot.Current.Dip, plot.Current.Width)});
    currentLine_->replace(
        {QPointF(plot.Current.Dip, 0.0), QPointF(plot.Current.Dip, plot.WidthLimit)});
    widthLimit_ = plot.WidthLimit;
    FitWidthTicks();
}

void WidthPlotView::FitWidthTicks() {
    if (!(widthLimit_ > 0.0)) {
        return;
    }
    // The axis' length: the plot area once the chart is laid out, else what the view's height
    // leaves beside the dip axis' labels and title.
    const int labelPixels = widthAxis_->labelsFont().pixelSize();
    const double laidOut = chart()->plotArea().height();
    const double length = laidOut > 0.0 ? laidOut : height() - 5.0 * labelPixels;
    const int parts =
        std::clamp(static_cast<int>(length / (kLabelSpacing * labelPixels)), 1, kWidthParts);
    const double interval = TickInterval(widthLimit_, parts);
    // The axis lays its ticks out at each change: of a far larger range with the old interval
    // it would make millions. So the interval grows before the range, and shrinks after it.
    if (interval >= widthAxis_->tickInterval()) {
        widthAxis_->setTickInterval(interval);
        widthAxis_->setRange(0.0, widthLimit_);
    } else {
        widthAxis_->setRange(0.0, widthLimit_);
        widthAxis_->setTickInterval(interval);
    }
}

}  // namespace korvalen
