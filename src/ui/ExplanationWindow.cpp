#include "ui/ExplanationWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "sheets/InterfaceLanguage.h"
#include "sheets/TeachingTexts.h"
#include "teaching/WidthPlot.h"
#include "ui/WidthPlotView.h"
#include "ui/WindowPlacement.h"
#include "words/ExplanationTexts.h"

namespace korvalen {

namespace {

// Readable from the back of a lecture room on a screen of 1000 pixels' height or more; on a
// smaller screen smaller, but never below 14 pixels.
constexpr int kTextPixels = 22;
constexpr int kSmallestTextPixels = 14;
// The narrowest text column, in pixels at the smallest text size: it keeps a formula on a
// line of its own.
constexpr int kTextColumnWidth = 270;

QLabel* SelectableLabel(const char* objectName, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(accessibleName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Selectable with the mouse and, once reached with Tab, with the keyboard.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

}  // namespace

ExplanationWindow::ExplanationWindow(std::function<Source()> source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("ExplanationWindow"));
    setWindowTitle(ExplanationWindowTitle());
    setAccessibleName(ExplanationWindowTitle());
    // On its own (not docked) it never keeps the program running once the main window is
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font = this->font();
    font.setPixelSize(TextPixelsForScreen(*this, kTextPixels, kSmallestTextPixels));
    setFont(font);

    SettingsLabel = SelectableLabel("SettingsLabel", tr("Settings"), this);
    RuleOfVsLabel = SelectableLabel("RuleOfVsLabel", tr("Rule of Vs"), this);
    RelationLabel = SelectableLabel("RelationLabel", tr("Relation in use"), this);
    WidthLabel = SelectableLabel("WidthLabel", tr("Outcrop width from the relation"), this);
    MeasuredLabel =
        SelectableLabel("MeasuredLabel", tr("Outcrop width measured on the diagram"), this);
    ObliqueLabel = SelectableLabel(
        "ObliqueLabel", tr("Apparent dips and the width at right angles to the contacts"), this);
    VerticalLabel = SelectableLabel("VerticalLabel", tr("Vertical thickness"), this);
    MapWidthLabel = SelectableLabel("MapWidthLabel", tr("Map width"), this);
    SpecialCasesLabel = SelectableLabel("SpecialCasesLabel", tr("Special cases"), this);
    CopyButton = new QPushButton(tr("C&opy all"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAccessibleName(tr("Copy all texts"));
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(AllText()); });
    PlotBox = new QCheckBox(tr("Show the p&lot"), this);
    PlotBox->setObjectName(QStringLiteral("PlotBox"));
    PlotBox->setAccessibleName(tr("Show the plot of outcrop width against dip"));
    PlotBox->setChecked(true);
    connect(PlotBox, &QCheckBox::toggled, this, [this](bool shown) {
        if (Plot != nullptr) {
            Plot->setVisible(shown);
            PlotLegend->setVisible(shown);
        }
    });

    AzimuthPlotBox = new QCheckBox(tr("Plot against the a&zimuth"), this);
    AzimuthPlotBox->setObjectName(QStringLiteral("AzimuthPlotBox"));
    AzimuthPlotBox->setAccessibleName(
        tr("Plot the width along the front edge against the dip azimuth instead of the dip"));
    connect(AzimuthPlotBox, &QCheckBox::toggled, this, [this] {
        lastShown_.reset();
        Refresh();
    });

    // The texts above (or, in a wide panel below the drawing, beside) the plot: the texts
    // wrap to the panel's width and keep at least a formula's width.
    auto* texts = new QVBoxLayout();
    const int columnWidth = kTextColumnWidth * font.pixelSize() / kSmallestTextPixels;
    for (QLabel* label : {SettingsLabel, RuleOfVsLabel, RelationLabel, WidthLabel, MeasuredLabel,
                          ObliqueLabel, VerticalLabel, MapWidthLabel, SpecialCasesLabel}) {
        label->setMinimumWidth(columnWidth);
        texts->addWidget(label);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(CopyButton);
    buttons->addWidget(PlotBox);
    buttons->addStretch(1);
    texts->addLayout(buttons);
    // On a line of its own, so that the buttons' line stays as narrow as the text column.
    texts->addWidget(AzimuthPlotBox);
    texts->addStretch(1);
    columns_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    columns_->addLayout(texts);
}

void ExplanationWindow::SetWide(bool wide) {
    columns_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the texts and the plot share the width; one above the other, the plot
    // takes the height the texts leave.
    columns_->setStretch(0, wide ? 1 : 0);
}

void ExplanationWindow::ShowWindow() {
    BringForward(*this);
}

void ExplanationWindow::showEvent(QShowEvent* event) {
    // The plot is built when the window is first shown: a run that never opens the window
    // (every figure of the renderer) does without the charts.
    if (Plot == nullptr) {
        Plot = new WidthPlotView(this);
        Plot->setAccessibleName(tr("Outcrop width against dip"));
        PlotLegend = new QLabel(PlotLegendHtml(), this);
        PlotLegend->setObjectName(QStringLiteral("PlotLegend"));
        PlotLegend->setAccessibleName(tr("Legend of the plot"));
        PlotLegend->setTextFormat(Qt::RichText);
        PlotLegend->setWordWrap(true);
        auto* plotColumn = new QVBoxLayout();
        plotColumn->addWidget(Plot, 1);
        plotColumn->addWidget(PlotLegend);
        columns_->addLayout(plotColumn, 1);
        Plot->setVisible(PlotBox->isChecked());
        PlotLegend->setVisible(PlotBox->isChecked());
    }
    QWidget::showEvent(event);
    Refresh();
}

void ExplanationWindow::Refresh() {
    if (!isVisible() || !source_) {
        return;
    }
    const Source source = source_();
    // Slider steps that end where they started, and nested repaints, change nothing.
    if (lastShown_ && lastShown_->Settings == source.Settings &&
        lastShown_->Image == source.Image) {
        return;
    }
    ShowExplanation(source);
}

void ExplanationWindow::ShowExplanation(const Source& source) {
    lastShown_ = source;
    shown_ = teaching::Explain(source.Settings, source.Image);
    const words::ExplanationTexts texts =
        words::ExplanationTextsOf(InterfaceTextLanguage(), shown_);
    const QChar newline = QLatin1Char('\n');
    SettingsLabel->setText(ToQStringList(texts.Settings).join(newline));
    // A valley's case of the rule of Vs; where its width has no single value, no width.
    RuleOfVsLabel->setText(ToQString(texts.RuleOfVs));
    RuleOfVsLabel->setVisible(!texts.RuleOfVs.empty());
    RelationLabel->setText(ToQString(texts.Relation));
    WidthLabel->setText(ToQString(texts.Width));
    WidthLabel->setVisible(!texts.Width.empty());
    MeasuredLabel->setText(ToQString(texts.Measured));
    MeasuredLabel->setVisible(!texts.Measured.empty());
    // A turned strike's apparent dips and perpendicular width; today's strike has none.
    QStringList oblique = ToQStringList(texts.Apparent);
    if (!texts.Perpendicular.empty()) {
        oblique << ToQString(texts.Perpendicular);
    }
    ObliqueLabel->setText(oblique.join(newline));
    ObliqueLabel->setVisible(!oblique.isEmpty());
    VerticalLabel->setText(ToQString(texts.Vertical));
    MapWidthLabel->setText(ToQStringList(texts.MapWidth).join(newline));
    MapWidthLabel->setVisible(!texts.MapWidth.empty());
    SpecialCasesLabel->setText(ToQStringList(texts.SpecialCases).join(newline));
    SpecialCasesLabel->setVisible(!texts.SpecialCases.empty());
    if (AzimuthPlotBox->isChecked()) {
        Plot->ShowPlot(teaching::PlotWidthAgainstAzimuthOf(source.Settings, source.Image),
                       WidthPlotView::Across::Azimuth);
    } else {
        Plot->ShowPlot(teaching::PlotWidthAgainstDip(source.Settings, source.Image));
    }
}

QString ExplanationWindow::AllText() const {
    QStringList lines;
    for (const QLabel* label :
         {SettingsLabel, RuleOfVsLabel, RelationLabel, WidthLabel, MeasuredLabel, ObliqueLabel,
          VerticalLabel, MapWidthLabel, SpecialCasesLabel}) {
        if (!label->text().isEmpty()) {
            lines << label->text();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace korvalen
