#include "sheets/PdfFigureStreams.h"

#include <zlib.h>

#include <cstring>

namespace korvalen {

namespace {

// The PNG predictors a PDF's FlateDecode filter undoes with /Predictor 15: each row starts
// with its own predictor's number.
constexpr unsigned char kLeft = 1;   // each byte less the one of the pixel to its left
constexpr unsigned char kAbove = 2;  // each byte less the one above it

// The pixels as 8-bit RGB rows, each predicted from its left neighbours, or from the row
// above where it repeats it (most rows above and below the block).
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

// Deflated at zlib's fastest level.
QByteArray Deflated(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// The image dictionary and stream of a figure, as far as the stand-in's end of stream.
QByteArray ImageObjectBody(int width, int height, const QByteArray& lengthObject,
                           const QByteArray& stream) {
    return "<<\n/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(width) +
           "\n/Height " + QByteArray::number(height) +
           "\n/BitsPerComponent 8\n/ColorSpace /DeviceRGB\n/Length " + lengthObject +
           " 0 R\n/Filter /FlateDecode\n/DecodeParms << /Predictor 15 /Colors 3 "
           "/BitsPerComponent 8 /Columns " +
           QByteArray::number(width) + " >>\n>>\nstream\n" + stream;
}

// One stretch of the PDF put in place of another.
struct Edit {
    qsizetype Start = 0;
    qsizetype End = 0;
    QByteArray Bytes;
};

// Where the byte at `offset` of the old PDF is after the edits (none of which covers it).
qsizetype Moved(const std::vector<Edit>& edits, qsizetype offset) {
    qsizetype moved = offset;
    for (const Edit& edit : edits) {
        if (edit.End > offset) {
            break;
        }
        moved += edit.Bytes.size() - (edit.End - edit.Start);
    }
    return moved;
}

// The whole number written at `at`, up to the first byte that is not a digit; -1 if none.
qsizetype NumberAt(const QByteArray& pdf, qsizetype at, qsizetype* end) {
    qsizetype value = -1;
    qsizetype i = at;
    for (; i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '9'; ++i) {
        value = (value < 0 ? 0 : value * 10) + (pdf[i] - '0');
    }
    *end = i;
    return value;
}

}  // namespace

QImage PdfFigureStreams::StandIn(const QImage& figure) {
    figures_.push_back({figure.width(), figure.height(), Deflated(PredictedRows(figure))});
    // A new image every time: the writer keeps one object for each image it is given.
    QImage standIn(1, 1, QImage::Format_RGB32);
    standIn.fill(qRgb(255, 0, 0));
    return standIn;
}

bool PdfFigureStreams::Replace(QByteArray& pdf) const {
    if (figures_.empty()) {
        return true;
    }
    static const QByteArray kStandIn =
        QByteArrayLiteral("<<\n/Type /XObject\n/Subtype /Image\n/Width 1\n/Height 1\n");
    static const QByteArray kLength = QByteArrayLiteral("/Length ");
    static const QByteArray kStream = QByteArrayLiteral(">>\nstream\n");
    static const QByteArray kStreamEnd = QByteArrayLiteral("\nendstream\nendobj\n");
    std::vector<Edit> edits;
    qsizetype from = 0;
    for (const Figure& figure : figures_) {
        // "<<\n/Type /XObject ... /Length L 0 R ... >>\nstream\n" data "\nendstream\nendobj\n"
        // "L 0 obj\n" length "\nendobj\n", as the writer writes an image.
        const qsizetype start = pdf.indexOf(kStandIn, from);
        const qsizetype lengthKey = start < 0 ? -1 : pdf.indexOf(kLength, start);
        const qsizetype streamKey = start < 0 ? -1 : pdf.indexOf(kStream, start);
        if (figure.Stream.isEmpty() || lengthKey < 0 || streamKey < lengthKey) {
            return false;
        }
        qsizetype lengthEnd = 0;
        if (NumberAt(pdf, lengthKey + kLength.size(), &lengthEnd) < 0) {
            return false;
        }
        const QByteArray lengthObject =
            pdf.mid(lengthKey + kLength.size(), lengthEnd - lengthKey - kLength.size());
        const qsizetype dataEnd = pdf.indexOf(kStreamEnd, streamKey + kStream.size());
        const QByteArray lengthHead = lengthObject + " 0 obj\n";
        const qsizetype numberStart = dataEnd + kStreamEnd.size() + lengthHead.size();
        qsizetype numberEnd = 0;
        if (dataEnd < 0 || pdf.mid(dataEnd + kStreamEnd.size(), lengthHead.size()) != lengthHead ||
            NumberAt(pdf, numberStart, &numberEnd) < 0) {
            return false;
        }
        edits.push_back(
            {start, dataEnd,
             ImageObjectBody(figure.Width, figure.Height, lengthObject, figure.Stream)});
        edits.push_back({numberStart, numberEnd, QByteArray::number(figure.Stream.size())});
        from = numberEnd;
    }
    if (pdf.indexOf(kStandIn, from) >= 0) {
        return false;  // more stand-ins than figures
    }

    // The cross-reference table: "xref\n0 N\n", then N entries of 20 bytes, the offset first
    // ("0000012345 00000 n \n"); at the end "startxref\n" and the table's offset.
    static const QByteArray kStartXref = QByteArrayLiteral("startxref\n");
    const qsizetype startXref = pdf.lastIndexOf(kStartXref);
    qsizetype xrefNumberEnd = 0;
    const qsizetype xref =
        startXref < 0 ? -1 : NumberAt(pdf, startXref + kStartXref.size(), &xrefNumberEnd);
    if (xref < from || !QByteArrayView(pdf).sliced(xref).startsWith("xref\n0 ")) {
        return false;
    }
    qsizetype countEnd = 0;
    const qsizetype count = NumberAt(pdf, xref + 7, &countEnd);
    const qsizetype entries = countEnd + 1;
    if (count < 0 || pdf.mid(countEnd, 1) != "\n" || entries + count * 20 > startXref) {
        return false;
    }

    QByteArray out;
    out.reserve(pdf.size());
    qsizetype at = 0;
    for (const Edit& edit : edits) {
        out += QByteArrayView(pdf).sliced(at, edit.Start - at);
        out += edit.Bytes;
        at = edit.End;
    }
    out += QByteArrayView(pdf).sliced(at, startXref + kStartXref.size() - at);
    out += QByteArray::number(Moved(edits, xref));
    out += QByteArrayView(pdf).sliced(xrefNumberEnd);
    const qsizetype newEntries = Moved(edits, entries);
    for (qsizetype i = 0; i < count; ++i) {
        char* const entry = out.data() + newEntries + i * 20;
        if (entry[17] != 'n') {
            continue;
        }
        qsizetype digitsEnd = 0;
        const qsizetype offset = NumberAt(out, newEntries + i * 20, &digitsEnd);
        if (offset < 0 || digitsEnd != newEntries + i * 20 + 10) {
            return false;
        }
        const QByteArray moved =
            QByteArray::number(Moved(edits, offset)).rightJustified(10, '0', true);
        std::memcpy(entry, moved.constData(), 10);
    }
    pdf = std::move(out);
    return true;
}

}  // namespace korvalen
