#include "sheets/HtmlMarkup.h"

#include <variant>

#include "files/PngFile.h"

namespace korvalen {

QString HtmlEscaped(const QString& text, bool breaks) {
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                escaped += QStringLiteral("&amp;");
                break;
            case u'<':
                escaped += QStringLiteral("&lt;");
                break;
            case u'>':
                escaped += QStringLiteral("&gt;");
                break;
            case u'"':
                escaped += QStringLiteral("&quot;");
                break;
            case u'\'':
                escaped += QStringLiteral("&#39;");
                break;
            case u'\n':
                escaped += breaks ? QStringLiteral("<br/>") : QStringLiteral(" ");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::optional<QString> PngDataAddress(const QImage& image) {
    const auto png = EncodePng(image);
    if (const auto* bytes = std::get_if<QByteArray>(&png)) {
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes->toBase64());
    }
    return std::nullopt;
}

QString Millimetres(double mm) {
    return QString::number(mm, 'f', 2) + QStringLiteral("mm");
}

}  // namespace korvalen
