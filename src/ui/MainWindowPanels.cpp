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
    for (PanelDock* other : {ExplanationPanel, PracticePanel}) {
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
    // allows (at full size where there is room), the panel takes the rest, at least what its
    // texts need and at most what leaves the drawing at half size.
    const int room = width() - Panel1->width() - separator;
    const int drawingHeight = centralWidget()->height();
    const double scale = std::min(1.0, static_cast<double>(drawingHeight) / drawing.height());
    const int wanted = room - static_cast<int>(drawing.width() * scale);
    const int most = room - drawing.width() / 2;
    const int extra = PanelExtra(panel, Qt::Horizontal);
    int fitted = std::clamp(wanted, std::min(least.width() + extra, most), most);
    // Wrapped texts grow shorter as the panel grows wider: where the panel's content would
    // scroll, it is widened (taking from the drawing, which is reduced) until it fits.
    const QWidget& content = *panel.Content();
    const int tall = centralWidget()->height() - PanelExtra(panel, Qt::Vertical) + extra;
    constexpr int kWidthStep = 10;
    while (content.hasHeightForWidth() && fitted < most &&
           content.heightForWidth(fitted - extra) > tall) {
        fitted = std::min(most, fitted + kWidthStep);
    }
    resizeDocks({&panel}, {fitted}, Qt::Horizontal);
}

}  // namespace korvalen
