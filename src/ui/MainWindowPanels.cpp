// The panels the main window shows beside its drawing, and the room they share with it.
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/ExplanationWindow.h"
#include "ui/MainWindow.h"
#include "ui/PanelDock.h"

namespace korvalen {

namespace {

// What a panel needs across (or, below the drawing, down) besides its content's own least
// size: the scroll bar, and the frame and title of the dock.
int PanelExtra(const PanelDock& panel, Qt::Orientation across) {
    const QScrollArea* scroller = panel.Scroller();
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    const int frame =
        2 * panel.style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, &panel);
    if (across == Qt::Horizontal) {
        return bar + frame;
    }
    return bar + frame + panel.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &panel);
}

}  // namespace

void TForm1::AddPanel(PanelDock* panel) {
    addDockWidget(panel->RememberedArea(), panel);
    // Panels on the same side share it as tabs: the explanation is put away while practice
    // shows its problems, so the two are seldom open at once.
    for (PanelDock* other : {ExplanationPanel, MapPanel, PracticePanel}) {
        if (other != nullptr && other != panel && dockWidgetArea(other) == dockWidgetArea(panel)) {
            tabifyDockWidget(other, panel);
            break;
        }
    }
    const auto arrange = [this, panel] {
        if (auto* explanation = qobject_cast<ExplanationWindow*>(panel->Content())) {
            explanation->SetWide(!panel->isFloating() &&
                                 dockWidgetArea(panel) == Qt::BottomDockWidgetArea);
        }
        FitPanel(*panel);
    };
    arrange();
    // Fitted once the panel's contents are laid out for their first showing.
    connect(panel, &PanelDock::Opened, this,
            [this, arrange] { QTimer::singleShot(0, this, arrange); });
    connect(panel, &QDockWidget::dockLocationChanged, this, arrange);
}

void TForm1::FitPanel(PanelDock& panel) {
    if (panel.isFloating() || panel.Content() == nullptr || panel.isHidden()) {
        return;
    }
    const QSize drawing = Image1->MinimumDrawingSize();
    const QSize least = panel.Content()->minimumSizeHint();
    // A panel beside the drawing is never narrower than its texts' column: a window too
    // narrow for both grows instead of squeezing the panel to a sliver.
    panel.setMinimumWidth(dockWidgetArea(&panel) == Qt::RightDockWidgetArea
                              ? least.width() + PanelExtra(panel, Qt::Horizontal)
                              : 0);
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    if (dockWidgetArea(&panel) == Qt::BottomDockWidgetArea) {
        // The room below the menu and above the status bar, shared with the drawing.
        const int room = height() - menuBar()->height() - statusBar()->height() - separator;
        const int most = room - std::max(drawing.height() / 2, Panel1->minimumHeight());
        const int wanted = room - drawing.height();
        const int needed = least.height() + PanelExtra(panel, Qt::Vertical);
        resizeDocks({&panel}, {std::clamp(wanted, std::min(needed, most), most)}, Qt::Vertical);
        return;
    }
    // Beside the drawing: the drawing keeps what it needs at the scale the window's height
    // allows (at full size where there is room), the panel takes the rest, at least the width
    // of its narrowest text column and at most what leaves the drawing at half size. The
    // width follows the window and the type size only, never the texts shown: a longer text
    // scrolls in the panel instead of taking room from the drawing.
    const int room = width() - Panel1->width() - separator;
    const int drawingHeight = centralWidget()->height();
    const double scale = std::min(1.0, static_cast<double>(drawingHeight) / drawing.height());
    const int wanted = room - static_cast<int>(drawing.width() * scale);
    const int most = room - drawing.width() / 2;
    const int leastWidth = least.width() + PanelExtra(panel, Qt::Horizontal);
    resizeDocks({&panel}, {std::max(leastWidth, std::min(wanted, most))}, Qt::Horizontal);
}

}  // namespace korvalen
