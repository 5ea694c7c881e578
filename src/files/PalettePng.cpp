#include "files/PalettePng.h"

#include "files/ImagePalette.h"

#include <png.h>
#include <zlib.h>

#include <QCoreApplication>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace korvalen {

namespace {

// Where libpng's error handler leaves its message before it jumps back.
struct ErrorNote {
    std::array<char, 256> Text{};
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* note = static_cast<ErrorNote*>(png_get_error_ptr(png));
    std::snprintf(note->Text.data(), note->Text.size(), "%s", message);
    png_longjmp(png, 1);
}

// libpng's warnings are of no use to someone saving a drawing, and must not reach the
// terminal.
void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp /*png*/) {}

// The part between setjmp and a possible longjmp: only plain values and pointers live here,
// so the jump skips no destructor; `packed` holds the rows at four bits a pixel when the
// palette is that small. Returns false after an error.
bool WriteRows(png_structp png, png_infop info, const QImage& indexed,
               const std::vector<png_color>& palette, const uchar* packed, QByteArray* out) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, out, &Append, &NoFlush);
    const int depth = IndexedDepth(indexed);
    png_set_IHDR(png, info, static_cast<png_uint_32>(indexed.width()),
                 static_cast<png_uint_32>(indexed.height()), depth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    const std::size_t rowBytes = (static_cast<std::size_t>(indexed.width()) + 1) / 2;
    for (int y = 0; y < indexed.height(); ++y) {
        // Eight bits a pixel are the image's own rows; four are packed already (libpng's
        // own packing goes bit by bit and took longer than the compression).
        png_write_row(png, depth == 8 ? indexed.constScanLine(y)
                                      : packed + static_cast<std::size_t>(y) * rowBytes);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::variant<QByteArray, QString> EncodeIndexedPng(const QImage& indexed) {
    const QList<QRgb> colours = indexed.colorTable();
    if (indexed.format() != QImage::Format_Indexed8 || indexed.isNull() || colours.isEmpty() ||
        colours.size() > 256) {
        return QCoreApplication::translate("FileMessages", "A PNG needs a drawing of at least 1x1");
    }
    std::vector<png_color> palette;
    palette.reserve(static_cast<std::size_t>(colours.size()));
    for (const QRgb colour : colours) {
        palette.push_back(png_color{static_cast<png_byte>(qRed(colour)),
                                    static_cast<png_byte>(qGreen(colour)),
                                    static_cast<png_byte>(qBlue(colour))});
    }
    ErrorNote note;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &note, &OnError, &OnWarning);
    if (png == nullptr) {
        return QCoreApplication::translate("FileMessages", "Out of memory");
    }
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    const QByteArray packed =
        IndexedDepth(indexed) == 4 ? PackedIndexedRows(indexed) : QByteArray();
    const bool written =
        info != nullptr && WriteRows(png, info, indexed, palette,
                                     reinterpret_cast<const uchar*>(packed.constData()), &bytes);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!written) {
        return note.Text[0] != '\0' ? QString::fromLocal8Bit(note.Text.data())
                                    : QCoreApplication::translate("FileMessages", "Out of memory");
    }
    return bytes;
}

}  // namespace korvalen
