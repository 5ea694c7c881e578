#include "ui/GroundDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace korvalen {

namespace {

// The steepest sides and floor the dialog offers, as the renderer takes them.
constexpr int kMostSideSlope = 60;
constexpr int kMostGradient = 45;

}  // namespace

GroundDialog::GroundDialog(std::function<bool(const std::optional<GroundValley>&)> apply,
                           QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("GroundDialog"));
    setWindowTitle(tr("Ground"));
    ValleyBox = new QCheckBox(tr("A &valley instead of the plane"), this);
    ValleyBox->setObjectName(QStringLiteral("ValleyBox"));
    ValleyBox->setAccessibleName(tr("The ground is a valley instead of the plane of the slope"));
    SideSlopeBox = new QSpinBox(this);
    SideSlopeBox->setObjectName(QStringLiteral("SideSlopeBox"));
    SideSlopeBox->setRange(0, kMostSideSlope);
    SideSlopeBox->setSuffix(QStringLiteral("\u00B0"));
    SideSlopeBox->setAccessibleName(tr("Slope of the valley's sides in degrees"));
    GradientBox = new QSpinBox(this);
    GradientBox->setObjectName(QStringLiteral("GradientBox"));
    GradientBox->setRange(0, kMostGradient);
    GradientBox->setSuffix(QStringLiteral("\u00B0"));
    GradientBox->setAccessibleName(tr("Gradient of the valley's floor in degrees"));
    FallsBox = new QComboBox(this);
    FallsBox->setObjectName(QStringLiteral("FallsBox"));
    FallsBox->addItem(tr("towards the north, into the block"));
    FallsBox->addItem(tr("towards the south, towards the viewer"));
    FallsBox->setAccessibleName(tr("The way the valley's floor falls"));
    RefusalLabel = new QLabel(this);
    RefusalLabel->setObjectName(QStringLiteral("RefusalLabel"));
    RefusalLabel->setWordWrap(true);

    auto* form = new QFormLayout();
    form->addRow(ValleyBox);
    auto* sideLabel = new QLabel(tr("&Side slope:"), this);
    sideLabel->setBuddy(SideSlopeBox);
    form->addRow(sideLabel, SideSlopeBox);
    auto* gradientLabel = new QLabel(tr("Floor &gradient:"), this);
    gradientLabel->setBuddy(GradientBox);
    form->addRow(gradientLabel, GradientBox);
    auto* fallsLabel = new QLabel(tr("The floor &falls:"), this);
    fallsLabel->setBuddy(FallsBox);
    form->addRow(fallsLabel, FallsBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(RefusalLabel);
    layout->addWidget(buttons);

    connect(ValleyBox, &QCheckBox::toggled, this, [this] { Apply(); });
    connect(SideSlopeBox, &QSpinBox::valueChanged, this, [this] { Apply(); });
    connect(GradientBox, &QSpinBox::valueChanged, this, [this] { Apply(); });
    connect(FallsBox, &QComboBox::currentIndexChanged, this, [this] { Apply(); });
}

void GroundDialog::ShowGround(const std::optional<GroundValley>& valley) {
    showing_ = true;
    ValleyBox->setChecked(valley.has_value());
    if (valley) {
        SideSlopeBox->setValue(valley->SideSlope);
        GradientBox->setValue(valley->FloorGradient);
        FallsBox->setCurrentIndex(valley->Falls == ValleyFalls::North ? 0 : 1);
    }
    RefusalLabel->clear();
    showing_ = false;
}

void GroundDialog::Apply() {
    if (showing_ || !apply_) {
        return;
    }
    const bool valley = ValleyBox->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(SideSlopeBox),
                             static_cast<QWidget*>(GradientBox), static_cast<QWidget*>(FallsBox)}) {
        control->setEnabled(valley);
    }
    std::optional<GroundValley> ground;
    if (valley) {
        ground =
            GroundValley{SideSlopeBox->value(), GradientBox->value(),
                         FallsBox->currentIndex() == 0 ? ValleyFalls::North : ValleyFalls::South};
    }
    RefusalLabel->setText(apply_(ground) ? QString()
                                         : tr("The block cannot show this valley from its "
                                              "view: a side or the floor would be seen from "
                                              "beneath, or the floor would fall below the "
                                              "block's base."));
}

}  // namespace korvalen
