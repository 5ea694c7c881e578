#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The pieces of a worksheet written as a web page: text escaped for HTML, and a picture as a
// data: address. The page is written so that an XML reader can read it too (every element
// closed, every attribute quoted), which is still plain HTML to a browser.
namespace korvalen {

// The text with "&", "<", ">", '"' and "'" written as references, every other character as it
// is (the page is UTF-8); a line break becomes "<br/>" where `breaks` says so.
QString HtmlEscaped(const QString& text, bool breaks = false);

// The image as "data:image/png;base64,...", or nothing when it cannot be encoded.
std::optional<QString> PngDataAddress(const QImage& image);

// A length in millimetres as CSS writes it: "118.53mm".
QString Millimetres(double mm);

}  // namespace korvalen
