#include "ui/DrawingSaveDialog.h"

#include <QDir>

namespace korvalen {

DrawingSaveDialog::DrawingSaveDialog(QWidget* parent) : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Our own dialog, so that it looks and behaves the same everywhere; it asks before it
    // replaces a file (the toolkit's question, as DontConfirmOverwrite is left off).
    setOption(QFileDialog::DontUseNativeDialog, true);
    setNameFilters({BmpFilter(), PngFilter()});
    selectNameFilter(BmpFilter());
    setDefaultSuffix(QStringLiteral("bmp"));
    // No initial folder of our own: the dialog opens in the working directory, not in
    // whatever folder the toolkit remembers from another program.
    setDirectory(QDir::currentPath());
}

QString DrawingSaveDialog::BmpFilter() {
    return tr("BMP image (*.bmp)");
}

QString DrawingSaveDialog::PngFilter() {
    return tr("PNG image (*.png)");
}

void DrawingSaveDialog::accept() {
    setDefaultSuffix(selectedNameFilter() == PngFilter() ? QStringLiteral("png")
                                                         : QStringLiteral("bmp"));
    QFileDialog::accept();
}

}  // namespace korvalen
