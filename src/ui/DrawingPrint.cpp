/*
 * Lays out a caption and an image on one page through a single QPainter opened on the printer.
 * Each failure returns at once with a translated message, and those about the printer get its name
 * from PrinterName. The caption is measured first because its height decides where the drawing
 * starts.
 */
#include "ui/DrawingPrint.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace korvalen {

namespace {

constexpr int kCaptionPointSize = 11;

// A file or printer name in quotes, as the messages quote names.
QString Quoted(const QString& name) {
    return QCoreApplication::translate("DrawingPrint", "\"%1\"", "a file or printer name in quotes")
        .arg(name);
}

QString PrinterName(const QPrinter& printer) {
    // An output file name wins over the printer's name; with neither, the unquoted general words
    // are used.
    if (!printer.outputFileName().isEmpty()) {
        return Quoted(printer.outputFileName());
    }
    return printer.printerName().isEmpty()
               ? QCoreApplication::translate("DrawingPrint", "the printer")
               : Quoted(printer.printerName());
}

}  // namespace

std::optional<QString> PrintDrawing(QPrinter& printer, const QImage& drawing,
                                    const QString& caption) {
    if (drawing.isNull()) {
        return QCoreApplication::translate("DrawingPrint", "Cannot print: there is no drawing yet");
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QCoreApplication::translate("DrawingPrint", "Cannot print to %1")
            .arg(PrinterName(printer));
    }
    const QRect page = painter.viewport();

    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(kCaptionPointSize);
    painter.setFont(font);
    const QRect captionArea = painter.boundingRect(page, Qt::AlignLeft | Qt::TextWordWrap, caption);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::TextWordWrap, caption);

    // Below the caption, a gap of one line, then the drawing scaled to the room left.
    const int top = captionArea.bottom() + 1 + painter.fontMetrics().height();
    // bottom() is the last row inside the page, hence the + 1: rows 0 to 999 with top 100 leave
    // 900. A caption that fills the page leaves height 0, not a negative one.
    const QRect room(page.left(), top, page.width(), std::max(0, page.bottom() + 1 - top));
    const QSize size = drawing.size().scaled(room.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(room.topLeft(), size), drawing);

    // Ended explicitly because the destructor would discard the result.
    if (!painter.end()) {
        return QCoreApplication::translate("DrawingPrint", "Cannot finish printing to %1")
            .arg(PrinterName(printer));
    }
    return std::nullopt;
}

}  // namespace korvalen
