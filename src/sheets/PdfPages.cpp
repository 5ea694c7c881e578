#include "sheets/PdfPages.h"

#include <QFontMetricsF>

#include "sheets/Worksheet.h"

namespace korvalen {

namespace {

constexpr double kMarginSidesMm = 15.0;
constexpr double kMarginTopBottomMm = 12.0;

// Metadata without the time of writing, so that it cannot differ between two runs.
QByteArray XmpMetadata(const QString& title) {
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt>"
               "</dc:title></rdf:Description>"
               "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
               "<xmp:CreatorTool>Korvalen</xmp:CreatorTool></rdf:Description>"
               "</rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(title.toHtmlEscaped())
        .toUtf8();
}

}  // namespace

QPageLayout SheetPageLayout() {
    return QPageLayout(
        WorksheetPageSize(), QPageLayout::Portrait,
        QMarginsF(kMarginSidesMm, kMarginTopBottomMm, kMarginSidesMm, kMarginTopBottomMm),
        QPageLayout::Millimeter);
}

PdfPages::PdfPages(const QString& title, PdfFigures figures) : buffer_(&bytes_), mode_(figures) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(kSheetResolution);
    writer_->setPageLayout(SheetPageLayout());
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Korvalen"));
    writer_->setDocumentXmpMetadata(XmpMetadata(title));
    page_ = writer_->pageLayout().paintRectPixels(kSheetResolution).size();
}

double PdfPages::TextHeight(const QFont& font, const QString& text) const {
    const QFontMetricsF metrics(font, writer_.get());
    return metrics.boundingRect(QRectF(0, 0, page_.width(), 1e9), Qt::TextWordWrap, text).height();
}

double PdfPages::DrawText(const QFont& font, double top, const QString& text, Qt::Alignment align) {
    const double height = TextHeight(font, text);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, top, page_.width(), height),
                      static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, text);
    return top + height;
}

void PdfPages::NextPage() {
    if (!started_) {
        started_ = true;
        painter_.begin(writer_.get());
        // Drawings keep their exact pixels: no smoothing, no lossy compression.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.setRenderHint(QPainter::LosslessImageRendering, true);
        return;
    }
    writer_->newPage();
}

void PdfPages::DrawFigure(const QRect& place, const QImage& figure) {
    painter_.drawImage(place, mode_ == PdfFigures::StandIns ? figures_.StandIn(figure) : figure);
}

std::optional<QByteArray> PdfPages::Finish() {
    if (painter_.isActive()) {
        painter_.end();
    }
    writer_.reset();
    buffer_.close();
    std::optional<QByteArray> finished = figures_.Rewritten(bytes_);
    if (!finished && mode_ == PdfFigures::Drawn) {
        return bytes_;
    }
    return finished;
}

}  // namespace korvalen
