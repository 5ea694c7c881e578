#include "FreshFigure.h"

#include <QApplication>

#include "HeadlessRenderer.h"
#include "geometry/DiagramState.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace korvalen {

void WithFreshFigure(const FigureRequest& request,
                     const std::function<void(TForm1& window, HeadlessRenderer& driver)>& use) {
    {
        const auto windows = CreateFigureWindows();
        // Shown as far as the toolkit is concerned, but never put on the screen, and its
        // controls are not painted: the figure is the drawing's own picture.
        windows->MainWindow->setAttribute(Qt::WA_DontShowOnScreen);
        windows->MainWindow->setUpdatesEnabled(false);
        HeadlessRenderer driver(*windows->MainWindow);
        driver.Apply(request);
        use(*windows->MainWindow, driver);
    }
    // What the closed windows left for later goes now, so that nothing reaches the next one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace korvalen
