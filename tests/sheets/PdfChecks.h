#pragma once

// What the PDF tools say about a written PDF: qpdf's check of its structure and the images
// poppler's pdfimages lists in it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "support/RenderProcess.h"

namespace korvalen::testing {

// Whether qpdf finds the PDF sound: no syntax or stream errors, no warnings.
inline ::testing::AssertionResult PassesQpdfCheck(const QString& pdf) {
    const RenderResult check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (check.exitCode == 0 && check.out.contains("No syntax or stream encoding errors found")) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "qpdf --check " << pdf.toStdString() << ": exit " << check.exitCode << "\n"
           << check.out.toStdString() << check.err.toStdString();
}

struct ListedImage {
    int width = 0;
    int height = 0;
    QString colour;  // "index", "rgb", ...
    int bits = 0;
};

// The images pdfimages lists, page by page.
inline std::vector<ListedImage> ListedImages(const QString& pdf) {
    const QString list = QString::fromUtf8(
        RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out);
    static const QRegularExpression row(
        QStringLiteral(
            "^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s+(\\w+)\\s+\\d+\\s+(\\d+)\\s"),
        QRegularExpression::MultilineOption);
    std::vector<ListedImage> images;
    for (auto it = row.globalMatch(list); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        images.push_back(
            {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4).toInt()});
    }
    return images;
}

}  // namespace korvalen::testing
