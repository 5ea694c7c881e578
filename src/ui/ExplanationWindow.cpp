#include "ui/ExplanationWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "sheets/MapProblemTexts.h"
#include "sheets/TeachingTexts.h"
#include "teaching/WidthPlot.h"
#include "ui/WidthPlotView.h"
#include "ui/WindowPlacement.h"

namespace korvalen {

namespace {

// Readable from the back of a lecture room.
constexpr int kTextPixels = 22;
constexpr int kTextColumnWidth = 620;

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
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
    setObjectName(QStringLiteral("ExplanationWindow"));
    setWindowTitle(ExplanationWindowTitle());
    setAccessibleName(ExplanationWindowTitle());
    // A secondary window: it never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    setFont(font);

    SettingsLabel = SelectableLabel("SettingsLabel", tr("Settings"), this);
    RelationLabel = SelectableLabel("RelationLabel", tr("Relation in use"), this);
    WidthLabel = SelectableLabel("WidthLabel", tr("Outcrop width from the relation"), this);
    MeasuredLabel =
        SelectableLabel("MeasuredLabel", tr("Outcrop width measured on the diagram"), this);
    VerticalLabel = SelectableLabel("VerticalLabel", tr("Vertical thickness"), this);
    MapWidthLabel = SelectableLabel("MapWidthLabel", tr("Map width"), this);
    SpecialCasesLabel = SelectableLabel("SpecialCasesLabel", tr("Special cases"), this);
    CopyButton = new QPushButton(tr("&Copy all"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAccessibleName(tr("Copy all texts"));
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(AllText()); });

    auto* texts = new QVBoxLayout();
    for (QLabel* label : {SettingsLabel, RelationLabel, WidthLabel, MeasuredLabel, VerticalLabel,
                          MapWidthLabel, SpecialCasesLabel}) {
        label->setFixedWidth(kTextColumnWidth);
        texts->addWidget(label);
    }
    texts->addStretch(1);
    texts->addWidget(CopyButton, 0, Qt::AlignLeft);
    columns_ = new QHBoxLayout(this);
    columns_->addLayout(texts);

    resize(1280, 720);
    CentreOnScreen(*this);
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
        columns_->addWidget(Plot, 1);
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
    const teaching::Setting& s = source.Settings;
    SettingsLabel->setText(QStringList{SlopeSettingText(s), DipSettingText(s),
                                       ThicknessSettingText(s), RelationKindText(shown_.Relation)}
                               .join(QLatin1Char('\n')));
    RelationLabel->setText(RelationFormulaText(shown_));
    WidthLabel->setText(TheoreticalWidthText(shown_));
    MeasuredLabel->setText(MeasuredWidthText(shown_));
    VerticalLabel->setText(VerticalThicknessText(shown_));
    const QString mapForm = MapFormAgreementText(shown_);
    MapWidthLabel->setText(mapForm.isEmpty() ? MapWidthText(shown_)
                                             : MapWidthText(shown_) + QLatin1Char('\n') + mapForm);
    const QStringList special = SpecialCaseTexts(shown_);
    SpecialCasesLabel->setText(special.join(QLatin1Char('\n')));
    SpecialCasesLabel->setVisible(!special.isEmpty());
    Plot->ShowPlot(teaching::PlotWidthAgainstDip(s, source.Image));
}

QString ExplanationWindow::AllText() const {
    QStringList lines;
    for (const QLabel* label : {SettingsLabel, RelationLabel, WidthLabel, MeasuredLabel,
                                VerticalLabel, MapWidthLabel, SpecialCasesLabel}) {
        if (!label->text().isEmpty()) {
            lines << label->text();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace korvalen
