#pragma once

#include <QFileDialog>

namespace korvalen {

// The dialog of "Save as BMP": the file types BMP and PNG, the chosen type's extension added
// to a name that has none, and the toolkit's question before an existing file is replaced.
// It opens in the working directory and always looks the same, whatever the desktop.
class DrawingSaveDialog : public QFileDialog {
    Q_OBJECT
  public:
    explicit DrawingSaveDialog(QWidget* parent = nullptr);

    static QString BmpFilter();  // "BMP image (*.bmp)"
    static QString PngFilter();  // "PNG image (*.png)"

  public slots:
    // The extension of the file type chosen at this moment is the one added. A name that is
    // blank once trimmed, or holds control characters, is refused with an error box and the
    // dialog stays open.
    void accept() override;
};

}  // namespace korvalen
