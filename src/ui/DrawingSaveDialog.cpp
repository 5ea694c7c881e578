#include "ui/DrawingSaveDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>

#include "ui/ErrorBox.h"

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
    // The name as typed, before any extension is added: blanks alone, or characters that
    // cannot be typed or shown, would make a file no one can find again. An empty box or a
    // folder is left to the dialog, which then stays or changes folder.
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit != nullptr ? edit->text() : QString();
    const QString name = typed.section(QLatin1Char('/'), -1);
    const bool unprintable = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    if (!typed.isEmpty() && !typed.endsWith(QLatin1Char('/')) &&
        !QFileInfo(selectedFiles().value(0)).isDir() && (name.trimmed().isEmpty() || unprintable)) {
        ShowErrorBox(this, tr("Type a name for the file; a name of blanks alone or with control "
                              "characters cannot be saved"));
        return;
    }
    setDefaultSuffix(selectedNameFilter() == PngFilter() ? QStringLiteral("png")
                                                         : QStringLiteral("bmp"));
    QFileDialog::accept();
}

}  // namespace korvalen
