#include "ui/MapWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "files/SurfaceImage.h"
#include "model/GroundMap.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "sheets/InterfaceLanguage.h"
#include "ui/WindowPlacement.h"
#include "words/MapWords.h"

namespace korvalen {

MapWindow::MapWindow(std::function<DiagramSettings()> source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), hatch_(LoadHatchPattern()) {
    setObjectName(QStringLiteral("MapWindow"));
    setWindowTitle(tr("Map"));
    // On its own (not docked) it never keeps the program running once the main window is
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    MapLabel = new QLabel(this);
    MapLabel->setObjectName(QStringLiteral("MapLabel"));
    MapLabel->setAccessibleName(tr("Map of the ground surface"));
    if (const QScreen* shown = screen(); shown != nullptr) {
        side_ = std::clamp(shown->availableGeometry().height() * 45 / 100, 240, 400);
    }
    MapLabel->setFixedSize(side_, side_);
    ValuesLabel = new QLabel(this);
    ValuesLabel->setObjectName(QStringLiteral("ValuesLabel"));
    ValuesLabel->setWordWrap(true);
    ValuesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MapLabel);
    layout->addWidget(ValuesLabel);
    layout->addStretch(1);
}

void MapWindow::ShowWindow() {
    BringForward(*this);
}

void MapWindow::ShowGivens(std::optional<MapGivens> givens) {
    if (givens_ == givens) {
        return;
    }
    givens_ = std::move(givens);
    lastShown_.reset();
    Refresh();
}

void MapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void MapWindow::Refresh() {
    if (!isVisible() || !source_) {
        return;
    }
    const DiagramSettings setting = source_();
    // The map in device pixels, shown at MapSide() logical ones.
    const double ratio = devicePixelRatioF();
    const int side = static_cast<int>(std::lround(side_ * ratio));
    if (lastShown_ == setting && lastSide_ == side) {
        return;
    }
    lastShown_ = setting;
    lastSide_ = side;
    const model::GroundMap map = model::MapOf(setting, side, side);
    const words::TextLanguage language = InterfaceTextLanguage();
    PaintMap(map, words::MapLanguageOf(language), hatch_, canvas_, side, side,
             givens_ ? &*givens_ : nullptr);
    picture_ = SurfaceImage(canvas_).copy();
    QPixmap pixmap = QPixmap::fromImage(picture_);
    pixmap.setDevicePixelRatio(ratio);
    MapLabel->setPixmap(pixmap);
    // In words: the problem's givens where it shows them, else the map's own values.
    QString values = ToQString(words::MapDescriptionText(language, map));
    if (givens_) {
        model::GroundMap withoutValues = map;
        withoutValues.frontEdge.crossings.reset();
        values = ToQString(words::MapDescriptionText(language, withoutValues));
        for (const std::string& given : {givens_->MapLength, givens_->HeightDifference}) {
            if (!given.empty()) {
                values += QStringLiteral("; ") + ToQString(given);
            }
        }
    }
    ValuesLabel->setText(values);
    MapLabel->setAccessibleDescription(values);
}

}  // namespace korvalen
