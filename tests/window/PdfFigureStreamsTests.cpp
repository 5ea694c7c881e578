// The worksheet's figures go into its PDF in place of one-pixel stand-ins. Where the PDF does
// not hold the stand-ins as expected (none drawn, or more than there are figures), nothing is
// replaced and the caller learns it, instead of a PDF that shows red squares or cannot be read.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "sheets/PdfFigureStreams.h"

namespace korvalen {
namespace {

QImage Figure() {
    QImage figure(40, 30, QImage::Format_RGB32);
    figure.fill(Qt::white);
    for (int x = 0; x < figure.width(); ++x) {
        figure.setPixel(x, x % figure.height(), qRgb(200, 0, 0));
    }
    return figure;
}

// The whole number at `at`.
qsizetype NumberAt(const QByteArray& pdf, qsizetype at) {
    qsizetype value = 0;
    for (; at < pdf.size() && pdf.at(at) >= '0' && pdf.at(at) <= '9'; ++at) {
        value = value * 10 + (pdf.at(at) - '0');
    }
    return value;
}

// Whether an object starts at `offset`: "N 0 obj".
bool ObjectAt(const QByteArray& pdf, qsizetype offset) {
    qsizetype digits = offset;
    while (digits < pdf.size() && pdf.at(digits) >= '0' && pdf.at(digits) <= '9') {
        ++digits;
    }
    return digits > offset && pdf.mid(digits, 7) == " 0 obj\n";
}

// A one-page PDF with `drawn` images drawn on it.
QByteArray PdfWith(const std::vector<QImage>& drawn) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        int top = 0;
        for (const QImage& image : drawn) {
            painter.drawImage(QRect(0, top, 400, 300), image);
            top += 400;
        }
    }
    return bytes;
}

struct StandInCase {
    std::string name;
    int figures;    // figures given to the streams
    int standIns;   // stand-ins drawn into the PDF
    bool replaced;  // whether Replace succeeds
};

void PrintTo(const StandInCase& c, std::ostream* out) {
    *out << c.name;
}

class StandIns : public ::testing::TestWithParam<StandInCase> {};

TEST_P(StandIns, ReplacedOnlyWhenEveryStandInHasItsFigure) {
    const StandInCase& c = GetParam();
    PdfFigureStreams streams;
    PdfFigureStreams others;
    std::vector<QImage> drawn;
    for (int i = 0; i < c.figures; ++i) {
        const QImage standIn = streams.StandIn(Figure());
        if (i < c.standIns) {
            drawn.push_back(standIn);
        }
    }
    for (int i = c.figures; i < c.standIns; ++i) {
        drawn.push_back(others.StandIn(Figure()));
    }
    const QByteArray written = PdfWith(drawn);
    QByteArray pdf = written;
    EXPECT_EQ(streams.Replace(pdf), c.replaced);
    if (!c.replaced) {
        EXPECT_EQ(pdf, written);
        return;
    }
    EXPECT_EQ(pdf.count("/Width 40\n/Height 30\n"), c.figures);
    EXPECT_EQ(pdf.count("/Width 1\n/Height 1\n"), 0);
    // Every offset of the cross-reference table points at its object.
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype entries = pdf.indexOf('\n', table + 5) + 1;
    for (qsizetype entry = entries; pdf.mid(entry + 17, 1) == "n" || pdf.mid(entry + 17, 1) == "f";
         entry += 20) {
        if (pdf.at(entry + 17) == 'n') {
            EXPECT_TRUE(ObjectAt(pdf, NumberAt(pdf, entry))) << NumberAt(pdf, entry);
        }
    }
    const qsizetype start = pdf.lastIndexOf("startxref\n") + 10;
    EXPECT_EQ(NumberAt(pdf, start), table);
}

INSTANTIATE_TEST_SUITE_P(Pdfs, StandIns,
                         ::testing::Values(StandInCase{"NoFigures", 0, 0, true},
                                           StandInCase{"OneFigure", 1, 1, true},
                                           StandInCase{"ThreeFigures", 3, 3, true},
                                           StandInCase{"AStandInNotDrawn", 2, 1, false},
                                           StandInCase{"MoreStandInsThanFigures", 1, 2, false}),
                         [](const ::testing::TestParamInfo<StandInCase>& tested) {
                             return tested.param.name;
                         });

}  // namespace
}  // namespace korvalen
