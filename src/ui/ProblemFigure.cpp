/*
 * Draws a problem as an image by requesting fresh windows with the problem's setting, showing the
 * problem there and taking a picture of the surface.
 */
#include "ui/ProblemFigure.h"

#include "files/SurfaceImage.h"
#include "ui/FreshFigure.h"
#include "ui/HeadlessRenderer.h"
#include "ui/MainWindow.h"

namespace korvalen {

QImage DrawProblemFigure(const teaching::Problem& p, teaching::ImageSize size) {
    FigureRequest request;
    request.Width = size.Width;
    request.Height = size.Height;
    request.Slope = p.Settings.Slope;
    request.SlopeDirection = p.Settings.SlopeDirection;
    request.Dip = p.Settings.Dip;
    request.DipDirection = p.Settings.DipDirection;
    request.Thickness = p.Settings.Thickness;
    QImage image;
    WithFreshFigure(request, [&p, &image](TForm1& window, HeadlessRenderer& driver) {
        window.ShowProblem(p);
        driver.Settle();
        // copy() gives the image pixels of its own, so it can outlive the window it came from.
        image = SurfaceImage(window.Surface()).copy();
    });
    return image;
}

}  // namespace korvalen
