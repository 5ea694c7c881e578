#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace korvalen::testing_support {

// How much ink `text` leaves when drawn in black on white in `font`: the sum over the
// pixels of their darkness (0 white to 255 black). A face that really is bold leaves
// clearly more than the regular face of the same family.
inline long long TextInk(const QFont& font, const QString& text) {
    QImage image(400, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    long long ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += 255 - qGray(image.pixel(x, y));
        }
    }
    return ink;
}

// The ink of `text` in `font` over its ink in the same face without bold.
inline double BoldInkRatio(const QFont& font, const QString& text) {
    QFont regular = font;
    regular.setBold(false);
    return static_cast<double>(TextInk(font, text)) /
           static_cast<double>(std::max(1LL, TextInk(regular, text)));
}

// Ink at least this much darker than regular shows as bold to the eye; a face whose "bold"
// is the regular strokes spaced wider stays near 1.
inline constexpr double kVisiblyBold = 1.15;

}  // namespace korvalen::testing_support
