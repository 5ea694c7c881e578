#include "sheets/PdfFigureStreams.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QThread>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace korvalen {

namespace {

// A stand-in is one pixel of full red whose green and blue give the figure's number; white
// (number 0xFFFF) is left out, so that no stand-in is black, white or grey, which the writer
// might store in fewer bits.
constexpr int kStandInRed = 255;
constexpr std::size_t kStandIns = 0xFFFF;

QRgb StandInColour(std::size_t figure) {
    return qRgb(kStandInRed, static_cast<int>(figure >> 8), static_cast<int>(figure & 0xFF));
}

// The figure whose stand-in `object` is: an image of one pixel of 8-bit RGB in a stand-in's
// colour.
std::optional<std::size_t> StandInFigure(QPDFObjectHandle& object) {
    if (!object.isStream()) {
        return std::nullopt;
    }
    QPDFObjectHandle dict = object.getDict();
    const auto isInteger = [&dict](const char* key, int value) {
        QPDFObjectHandle entry = dict.getKey(key);
        return entry.isInteger() && entry.getIntValue() == value;
    };
    if (!dict.getKey("/Subtype").isNameAndEquals("/Image") || !isInteger("/Width", 1) ||
        !isInteger("/Height", 1) || !isInteger("/BitsPerComponent", 8)) {
        return std::nullopt;
    }
    const std::shared_ptr<Buffer> pixel = object.getStreamData(qpdf_dl_generalized);
    if (pixel->getSize() != 3 || pixel->getBuffer()[0] != kStandInRed) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(pixel->getBuffer()[1]) << 8 | pixel->getBuffer()[2];
}

QPDFObjectHandle Integer(int value) {
    return QPDFObjectHandle::newInteger(value);
}

QPDFObjectHandle Name(const char* name) {
    return QPDFObjectHandle::newName(name);
}

// Makes the stand-in's image object the figure's.
void PutFigure(QPDFObjectHandle& object, const PdfFigureImage& figure) {
    QPDFObjectHandle colours = Name("/DeviceRGB");
    if (!figure.Palette.isEmpty()) {
        colours = QPDFObjectHandle::newArray(
            {Name("/Indexed"), Name("/DeviceRGB"),
             Integer(static_cast<int>(figure.Palette.size() / 3) - 1),
             QPDFObjectHandle::newString(std::string(
                 figure.Palette.constData(), static_cast<std::size_t>(figure.Palette.size())))});
    }
    object.replaceDict(QPDFObjectHandle::newDictionary({
        {"/Type", Name("/XObject")},
        {"/Subtype", Name("/Image")},
        {"/Width", Integer(figure.Width)},
        {"/Height", Integer(figure.Height)},
        {"/ColorSpace", colours},
        {"/BitsPerComponent", Integer(figure.BitsPerComponent)},
    }));
    QPDFObjectHandle parameters = QPDFObjectHandle::newNull();
    if (figure.Predicted) {
        parameters = QPDFObjectHandle::newDictionary({{"/Predictor", Integer(15)},
                                                      {"/Colors", Integer(3)},
                                                      {"/BitsPerComponent", Integer(8)},
                                                      {"/Columns", Integer(figure.Width)}});
    }
    // The writer reads the stream from the figure's own bytes, without a copy.
    const QByteArray data = figure.Data;
    object.replaceStreamData(
        [data](Pipeline* out) {
            out->write(reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<std::size_t>(data.size()));
            out->finish();
        },
        Name("/FlateDecode"), parameters);
}

}  // namespace

PdfFigureStreams::PdfFigureStreams() {
    encoders_.setMaxThreadCount(QThread::idealThreadCount());
    room_.release(2 * encoders_.maxThreadCount());
}

QImage PdfFigureStreams::StandIn(const QImage& figure) {
    if (figures_.size() >= kStandIns) {
        return figure;
    }
    const QRgb colour = StandInColour(figures_.size());
    PdfFigureImage* const encoded = &figures_.emplace_back();
    if (encoders_.maxThreadCount() < 2) {
        // One processor: the pages and the figures would only take turns, and slower.
        *encoded = EncodePdfFigure(figure);
    } else {
        room_.acquire();
        encoders_.start([this, encoded, figure] {
            *encoded = EncodePdfFigure(figure);
            room_.release();
        });
    }
    // A new image every time: the writer keeps one object for each image it is given.
    QImage standIn(1, 1, QImage::Format_RGB32);
    standIn.fill(colour);
    return standIn;
}

std::optional<QByteArray> PdfFigureStreams::Rewritten(const QByteArray& pdf) {
    encoders_.waitForDone();
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("worksheet", pdf.constData(),
                                   static_cast<std::size_t>(pdf.size()));
        std::vector<bool> placed(figures_.size(), false);
        for (QPDFObjectHandle& object :
             figures_.empty() ? std::vector<QPDFObjectHandle>{} : document.getAllObjects()) {
            const std::optional<std::size_t> figure = StandInFigure(object);
            if (!figure) {
                continue;
            }
            if (*figure >= figures_.size() || placed[*figure] || figures_[*figure].Data.isEmpty()) {
                return std::nullopt;
            }
            PutFigure(object, figures_[*figure]);
            placed[*figure] = true;
        }
        if (std::find(placed.begin(), placed.end(), false) != placed.end()) {
            return std::nullopt;
        }
        // The writer stamps the time of writing, which would make two runs of the same sheet
        // differ.
        QPDFObjectHandle info = document.getTrailer().getKey("/Info");
        if (info.isDictionary()) {
            info.removeKey("/CreationDate");
        }

        QPDFWriter writer(document);
        writer.setOutputMemory();
        // Every stream as it is: the writer's streams are deflated already, and the figures'
        // must not be inflated and deflated again.
        writer.setCompressStreams(false);
        writer.setDecodeLevel(qpdf_dl_none);
        // The document's identifier from its contents, not from the time.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          static_cast<qsizetype>(written->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace korvalen
