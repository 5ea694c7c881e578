#include "ui/MapWindow.h"

#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "files/SurfaceImage.h"
#include "model/GroundMap.h"
#include "render/HatchPattern.h"
#include "sheets/InterfaceLanguage.h"
#include "ui/WindowPlacement.h"
#include "words/MapWords.h"

namespace korvalen {

MapWindow::MapWindow(std::function<Drawn()> source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), hatch_(LoadHatchPattern()) {
    setObjectName(QStringLiteral("MapWindow"));
    const words::MapPanelWords panel = words::MapPanelWordsOf(InterfaceTextLanguage());
    setWindowTitle(ToQString(panel.Name));
    // On its own (not docked) it never keeps the program running once the main window is
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    MapView = new SurfaceView(this);
    MapView->setObjectName(QStringLiteral("MapView"));
    MapView->setAccessibleName(ToQString(panel.Name));
    if (const QScreen* shown = screen(); shown != nullptr) {
        side_ = std::clamp(shown->availableGeometry().height() * 45 / 100, 240, 400);
    }
    MapView->setFixedSize(side_, side_);
    ValuesLabel = new QLabel(this);
    ValuesLabel->setObjectName(QStringLiteral("ValuesLabel"));
    ValuesLabel->setWordWrap(true);
    ValuesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MapView);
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
    const Drawn drawn = source_();
    if (drawn.State == nullptr) {
        return;
    }
    const DiagramSettings setting = CurrentSettings(*drawn.State);
    // The map in device pixels, shown at MapSide() logical ones.
    const double ratio = devicePixelRatioF();
    const int side = static_cast<int>(std::lround(side_ * ratio));
    // Its texts as large as the window's other texts: each glyph pixel about a logical pixel.
    const std::int32_t magnification = model::MapTextMagnification(ratio);
    if (lastShown_ == setting && lastSide_ == side && lastMagnification_ == magnification) {
        return;
    }
    lastShown_ = setting;
    lastSide_ = side;
    lastMagnification_ = magnification;
    const model::GroundMap map =
        model::MapOfDrawn(*drawn.State, setting, drawn.Width, drawn.Height, side, side,
                          model::kContourInterval, magnification);
    const words::TextLanguage language = InterfaceTextLanguage();
    // Only what the paint changed is shown again, straight from the surface.
    const SurfaceRect changed = painter_.Paint(map, words::MapLanguageOf(language), hatch_, canvas_,
                                               side, side, givens_ ? &*givens_ : nullptr);
    MapView->Show(&canvas_, ratio, changed);
    // In words: the problem's givens where it shows them, else the map's own values, as the
    // page writes them.
    const QString values =
        ToQString(givens_ ? words::MapGivensText(*givens_) : words::MapValuesText(language, map));
    ValuesLabel->setText(values);
    MapView->setAccessibleDescription(values);
}

QImage MapWindow::Picture() const {
    return SurfaceImage(canvas_).copy();
}

}  // namespace korvalen
