// The main window's dip-azimuth control: a compass dial with its value line, in the control
// column between the groups and the angle labels, to the left of the slider.
#include <QLabel>

#include "ui/MainWindow.h"

namespace korvalen {

namespace {

constexpr int kDialSide = 76;
constexpr int kAzimuthLineHeight = 18;
// Above the dial, and between the dial and its value line.
constexpr int kAzimuthGap = 3;

}  // namespace

void TForm1::BuildAzimuthControl() {
    DipAzimuthDial = new AzimuthDial(Panel1);
    DipAzimuthDial->setObjectName(QStringLiteral("DipAzimuthDial"));
    DipAzimuthDial->SetPointLetters(tr("N", "compass point: north"), tr("E", "compass point: east"),
                                    tr("S", "compass point: south"),
                                    tr("W", "compass point: west"));
    DipAzimuthDial->SetAzimuth(scene_.Controls().DipAzimuth);
    DipAzimuthDial->setAccessibleName(tr("Dip azimuth"));
    DipAzimuthLabel = new QLabel(Panel1);
    DipAzimuthLabel->setObjectName(QStringLiteral("DipAzimuthLabel"));
    DipAzimuthLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    DipAzimuthLabel->setBuddy(DipAzimuthDial);
    ShowDipAzimuth(scene_.Controls().DipAzimuth);
}

void TForm1::ArrangeAzimuthControl(int left, int right, int top, int bottom) {
    const int width = std::max(0, right - left);
    const int side =
        std::max(0, std::min(kDialSide, bottom - top - 2 * kAzimuthGap - kAzimuthLineHeight));
    DipAzimuthDial->setGeometry(left + (width - side) / 2, top + kAzimuthGap, side, side);
    DipAzimuthLabel->setGeometry(left, top + kAzimuthGap + side + kAzimuthGap, width,
                                 kAzimuthLineHeight);
}

void TForm1::ShowDipAzimuth(int azimuth) {
    DipAzimuthDial->SetAzimuth(azimuth);
    const QString line = tr("Dip azi&muth: %1\u00B0").arg(azimuth);
    if (DipAzimuthLabel->text() != line) {
        DipAzimuthLabel->setText(line);
        DipAzimuthDial->setAccessibleDescription(
            tr("%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by "
               "1 degree, Page Up and Page Down by 15.")
                .arg(azimuth));
    }
}

void TForm1::DipAzimuthChange() {
    if (showingScene_) {
        return;
    }
    FollowDrawingSize();
    Show(scene_.SetDipAzimuth(DipAzimuthDial->Azimuth()));
    emit DiagramChanged();
}

}  // namespace korvalen
