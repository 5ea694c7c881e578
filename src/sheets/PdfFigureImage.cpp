#include "sheets/PdfFigureImage.h"

#include <zlib.h>

#include <cstring>
#include <optional>

#include "files/ImagePalette.h"

namespace korvalen {

namespace {

// The PNG predictors a PDF's FlateDecode filter undoes with /Predictor 15: each row starts
// with its own predictor's number.
constexpr unsigned char kLeft = 1;   // each byte less the one of the pixel to its left
constexpr unsigned char kAbove = 2;  // each byte less the one above it

// The pixels as 8-bit RGB rows, each predicted from its left neighbours, or from the row
// above where it repeats it.
QByteArray PredictedRows(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const auto rowBytes = static_cast<qsizetype>(width) * 3;
    QByteArray rows((rowBytes + 1) * rgb.height(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(rows.data());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        if (y > 0 && std::memcmp(pixels, rgb.constScanLine(y - 1),
                                 static_cast<std::size_t>(width) * sizeof(QRgb)) == 0) {
            *out = kAbove;  // and every difference is zero
            out += 1 + rowBytes;
            continue;
        }
        *out++ = kLeft;
        QRgb left = 0;  // left of the first pixel counts as black
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            *out++ = static_cast<unsigned char>(qRed(pixel) - qRed(left));
            *out++ = static_cast<unsigned char>(qGreen(pixel) - qGreen(left));
            *out++ = static_cast<unsigned char>(qBlue(pixel) - qBlue(left));
            left = pixel;
        }
    }
    return rows;
}

// A zlib stream of `data` at zlib's fastest level; empty when zlib fails. (Looking for runs
// alone, zlib's run-length strategy, is no quicker on a figure's rows and a tenth larger.)
QByteArray Deflated(const QByteArray& data) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto size = static_cast<qsizetype>(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace

PdfFigureImage EncodePdfFigure(const QImage& figure) {
    PdfFigureImage image;
    image.Width = figure.width();
    image.Height = figure.height();
    if (const std::optional<QImage> indexed = WithExactPalette(figure)) {
        image.BitsPerComponent = IndexedDepth(*indexed);
        for (const QRgb colour : indexed->colorTable()) {
            image.Palette.append(static_cast<char>(qRed(colour)));
            image.Palette.append(static_cast<char>(qGreen(colour)));
            image.Palette.append(static_cast<char>(qBlue(colour)));
        }
        image.Data = Deflated(PackedIndexedRows(*indexed));
        return image;
    }
    image.Predicted = true;
    image.Data = Deflated(PredictedRows(figure));
    return image;
}

}  // namespace korvalen
