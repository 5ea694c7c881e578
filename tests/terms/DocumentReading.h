#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

#include "QtPrinters.h"

namespace korvalen::test {

// The raw text of each paragraph, as stored (no conversion of special characters).
inline QStringList Paragraphs(const QTextDocument& doc) {
    QStringList paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        paragraphs << block.text();
    }
    return paragraphs;
}

// The formatting of the character at `offset` in paragraph `paragraph`.
inline QTextCharFormat FormatAt(const QTextDocument& doc, int paragraph, int offset) {
    const QTextBlock block = doc.findBlockByNumber(paragraph);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offset + 1);
    return cursor.charFormat();
}

// A stretch of one formatting inside a paragraph.
struct Run {
    QString text;
    QTextCharFormat format;
};

inline std::vector<Run> Runs(const QTextBlock& block) {
    std::vector<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid()) {
            runs.push_back({fragment.text(), fragment.charFormat()});
        }
    }
    return runs;
}

// The runs of a paragraph, neighbours of equal formatting joined.
inline std::vector<Run> MergedRuns(const QTextBlock& block) {
    std::vector<Run> merged;
    for (const Run& run : Runs(block)) {
        if (!merged.empty() && merged.back().format == run.format) {
            merged.back().text += run.text;
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

inline QString Family(const QTextCharFormat& format) {
    return format.fontFamilies().toStringList().value(0);
}

// The explicit text colour, or an invalid colour when the text keeps the viewer's own.
inline QColor Foreground(const QTextCharFormat& format) {
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : QColor();
}

inline QColor Background(const QTextCharFormat& format) {
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                            : QColor();
}

}  // namespace korvalen::test
